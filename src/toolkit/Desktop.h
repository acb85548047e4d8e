// What the program asks of the desktop: staying out of the taskbar and the window switcher,
// and moving a window with the mouse from anywhere on its background.
#pragma once

class QWidget;

// Marks a top-level window as skipped by the taskbar and the pager (X11: the
// _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER states). Call it on the window's
// native handle before the window is mapped; elsewhere it does nothing.
void KeepOutOfTaskbar(QWidget* window);

// Whether the window carries both skip states (X11 only; false elsewhere).
bool IsKeptOutOfTaskbar(QWidget* window);

// Starts moving the window that holds `widget` with the mouse, whichever button is down:
// the window manager moves it when it can; otherwise the program follows the mouse itself until
// the button is released.
void DragWindow(QWidget* widget);
