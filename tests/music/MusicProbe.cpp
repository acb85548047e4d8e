// A small program that prepares the music as the main menu does, beside its own executable, and
// prints the outcome: "state N", "player N message" or "error message". It waits for the music
// to end before leaving. It reads the preference store only from the directory named by
// BANDIX_PROBE_SETTINGS, never the machine's own.
#include "MusicStart.h"

#include <QCoreApplication>
#include <QSettings>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const char* settings = std::getenv("BANDIX_PROBE_SETTINGS");
    if (!settings) {
        std::fprintf(stderr, "BANDIX_PROBE_SETTINGS is not set\n");
        return 1;
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QString::fromUtf8(settings));

    TElPlayerMan playerMan;
    TElPlayer* player = nullptr;
    try {
        PrepareMusic(&playerMan, player);
        std::printf("state %d\n", player->GetPlayerMode());
        for (int i = 0; i < 6000 && player->GetPlayerMode() == 4; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } catch (const TElSException& e) {
        std::printf("player %d %s\n", e.Code(), e.what());
    } catch (const std::exception& e) {
        std::printf("error %s\n", e.what());
    }
    return 0;
}
