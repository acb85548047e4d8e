// The program: the application object, the start-up sequence, then the message loop until the
// main menu window is closed.
#include "Application.h"
#include "Loading.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool Unset(const char* name) {
    const char* value = std::getenv(name);
    return !value || !*value;
}

// Qt aborts when it cannot open its display; the user gets one clear line instead. Returns false
// when no graphical display can be reached.
bool DisplayAvailable() {
    if (!Unset("QT_QPA_PLATFORM")) return true; // the user chose the platform: Qt's own words
    if (Unset("DISPLAY") && Unset("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "bandix7: aucun affichage graphique disponible (DISPLAY n'est pas défini)\n");
        return false;
    }
    if (Unset("WAYLAND_DISPLAY")) {
        // X11 alone: check that its server answers.
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const bool ok = !xcb_connection_has_error(c);
        xcb_disconnect(c);
        if (!ok) {
            std::fprintf(stderr, "bandix7: impossible d'ouvrir l'affichage graphique %s\n",
                         std::getenv("DISPLAY"));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable()) return 1;
    TApplication app(argc, argv);
    StartUp();
    return Application->Run();
}
