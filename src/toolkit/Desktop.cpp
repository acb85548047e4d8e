/*
 * Sets window-manager states on X11 through Qt's own xcb connection, and moves windows with the
 * mouse. Atoms are interned afresh on each call; on any platform other than xcb the state
 * functions do nothing or report false. KeepOutOfTaskbar merges the two skip states into the
 * window's existing _NET_WM_STATE list. DragWindow hands the move to the window manager when it
 * accepts it; otherwise a ManualDrag filters every event of the application and deletes itself
 * when the drag ends or the window goes.
 */
#include "Desktop.h"

#include "Controls.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <vector>

namespace {

xcb_connection_t* X11Connection() {
    // Null off X11, which makes every caller return early.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

std::vector<xcb_atom_t> States(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmState) {
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, netWmState, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (!reply) return atoms;
    // A missing property, or one of another type or format, leaves the list empty.
    if (reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 12 bytes give 3 atoms. At most 1024 values are read.
        atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return atoms;
}

bool Contains(const std::vector<xcb_atom_t>& atoms, xcb_atom_t a) {
    for (xcb_atom_t x : atoms)
        if (x == a) return true;
    return false;
}

// Follows the mouse while a button is held, for window managers that refuse to move the window.
class ManualDrag : public QObject {
public:
    ManualDrag(QWidget* window, QPoint grabOffset) : window_(window), offset_(grabOffset) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // The window is gone: the drag object removes itself without handling the event.
        if (!window_) {
            deleteLater();
            return false;
        }
        if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            // A move with no button held means the release was never seen here, so the drag ends.
            if (m->buttons() == Qt::NoButton) {
                Stop();
                return false;
            }
            // Swallowed, so that no widget reacts while the window follows the mouse.
            window_->move(m->globalPosition().toPoint() - offset_);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            Stop();
            return true;
        }
        return false;
    }

private:
    void Stop() {
        qApp->removeEventFilter(this);
        deleteLater();
    }
    QPointer<QWidget> window_;
    QPoint offset_;
};

} // namespace

void KeepOutOfTaskbar(QWidget* window) {
    xcb_connection_t* c = X11Connection();
    if (!c || !window) return;
    const xcb_window_t w = xcb_window_t(window->winId());
    const xcb_atom_t netWmState = Atom(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> atoms = States(c, w, netWmState);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = Atom(c, name);
        // Added only when the atom is known and absent, so the states already set survive the
        // replace below and a repeated call adds no duplicates.
        if (a != XCB_ATOM_NONE && !Contains(atoms, a)) atoms.push_back(a);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netWmState, XCB_ATOM_ATOM, 32,
                        uint32_t(atoms.size()), atoms.data());
    // A window already on screen is changed through the window manager.
    if (window->isVisible()) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
            xcb_client_message_event_t ev{};
            ev.response_type = XCB_CLIENT_MESSAGE;
            ev.format = 32;
            ev.window = w;
            ev.type = netWmState;
            ev.data.data32[0] = 1; // _NET_WM_STATE_ADD
            ev.data.data32[1] = Atom(c, name);
            // data32[2] stays 0: each message carries one state.
            ev.data.data32[3] = 1;
            // These masks make the message reach the window manager that manages the root's
            // children.
            xcb_send_event(c, 0, root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&ev));
        }
    }
    // Sends the requests at once, before the caller maps the window.
    xcb_flush(c);
}

bool IsKeptOutOfTaskbar(QWidget* window) {
    xcb_connection_t* c = X11Connection();
    if (!c || !window) return false;
    const std::vector<xcb_atom_t> atoms =
        States(c, xcb_window_t(window->winId()), Atom(c, "_NET_WM_STATE"));
    // Both states must be present; one alone gives false.
    return Contains(atoms, Atom(c, "_NET_WM_STATE_SKIP_TASKBAR")) &&
           Contains(atoms, Atom(c, "_NET_WM_STATE_SKIP_PAGER"));
}

void DragWindow(QWidget* widget) {
    if (!widget) return;
    QWidget* window = widget->window();
    // A widget holding an explicit mouse grab gives it up before the move starts.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    if (QWindow* handle = window->windowHandle(); handle && handle->startSystemMove()) return;
    const auto* picture = qobject_cast<TImage*>(widget);
    const QPoint pressed = picture ? picture->LastPressGlobal() : QCursor::pos();
    // Example: pressed at (500,300) with the window at (400,250), the offset is (100,50); the
    // mouse at (520,310) then moves the window to (420,260).
    new ManualDrag(window, pressed - window->pos());
}
