#include "Form.h"

#include "Application.h"
#include "Desktop.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

namespace {
// The form that was active last; activation coming back to the same form (the user returning
// from another program) is not a new activation.
TForm* lastActiveForm = nullptr;
} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetBackground(Qt::black);
    ApplyWindowFlags();
}

TForm::~TForm() {
    if (lastActiveForm == this) lastActiveForm = nullptr;
}

void TForm::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetStayOnTop(bool stayOnTop) {
    stayOnTop_ = stayOnTop;
    ApplyWindowFlags();
}

void TForm::SetClientSize(int width, int height) { setFixedSize(width, height); }

void TForm::SetBackground(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void TForm::ApplyWindowFlags() {
    Qt::WindowFlags flags = Qt::Window;
    if (borderStyle_ == bsNone)
        flags |= Qt::FramelessWindowHint;
    else // a caption bar and nothing on it: no system menu, no minimise, maximise or close box
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (stayOnTop_) flags |= Qt::WindowStaysOnTopHint;
    const bool visible = isVisible();
    setWindowFlags(flags);
    if (visible) ShowNow();
}

void TForm::PlaceBeforeFirstShowing() {
    if (shownOnce_) return;
    shownOnce_ = true;
    if (position_ == poDesigned) {
        move(designedPlace_);
        return;
    }
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect s = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(s.left() + qMax(0, (s.width() - outer.width()) / 2),
         s.top() + qMax(0, (s.height() - outer.height()) / 2));
}

void TForm::ShowNow() {
    winId(); // the native window must exist to carry the desktop hints before it is mapped
    KeepOutOfTaskbar(this);
    setVisible(true);
}

void TForm::Show() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    PlaceBeforeFirstShowing();
    activatePending_ = true;
    ShowNow();
    raise();
    activateWindow();
    // Qt may still hold a form that was hidden as the active window when no other window took
    // over; showing it again then brings no activation event, so the showing activates it here.
    if (activatePending_ && (isActiveWindow() || QGuiApplication::focusWindow() == windowHandle())) {
        activatePending_ = false;
        lastActiveForm = this;
        Guard([&] { emit Activate(); });
    }
}

int TForm::ShowModal() {
    if (modalLoop_) return 0;
    if (isVisible()) hide();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    Show();
    if (isVisible()) loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    return 0;
}

void TForm::Close() {
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    hide();
}

void TForm::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (modalLoop_ && !e->spontaneous()) modalLoop_->quit();
}

void TForm::closeEvent(QCloseEvent* e) {
    // A close asked by the window system (there is no close box, but a window manager may still
    // offer one) behaves like the form's own close.
    e->ignore();
    Close();
}

bool TForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        TForm* previous = lastActiveForm;
        lastActiveForm = this;
        if (activatePending_ || (previous && previous != this)) {
            activatePending_ = false;
            const bool handled = QWidget::event(e);
            Guard([&] { emit Activate(); });
            return handled;
        }
    }
    return QWidget::event(e);
}
