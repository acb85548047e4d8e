// The form: base of every window of the program.
//
// A form is built hidden by its constructor (controls from its .ui description, handlers bound),
// then the application object stores it in its reference and runs its creation handler (the
// Create signal). It has a single fixed border with a caption bar and no system buttons, or no
// border at all; it may stay on top; it opens at its designed place, or centred at its first
// showing only. Show is modeless (a visible form is only raised), ShowModal returns when the form
// closes. Closing hides a form; closing the main form ends the program. Activate is emitted when
// a showing activates the form, or when the activation moves to it from another form of the
// program, never when the program as a whole is merely reactivated.
//
// No form of the program has a taskbar button or a window-switcher entry.
#pragma once

#include "Application.h"

#include <QPoint>
#include <QWidget>

class TForm : public QWidget {
    Q_OBJECT
public:
    enum TBorderStyle { bsSingle, bsNone };
    enum TPosition { poDesigned, poScreenCenter };

    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Window settings; the constructor of each form sets them after building its controls.
    void SetBorderStyle(TBorderStyle style);
    void SetStayOnTop(bool stayOnTop);
    void SetPosition(TPosition position) { position_ = position; }
    void SetDesignedPlace(int left, int top) { designedPlace_ = QPoint(left, top); }
    void SetClientSize(int width, int height);
    void SetVisibleAtCreation(bool visible) { visibleAtCreation_ = visible; }
    void SetBackground(const QColor& colour);
    bool VisibleAtCreation() const { return visibleAtCreation_; }

    void Show();
    int ShowModal();
    void Close();
    bool IsShownModal() const { return modalLoop_ != nullptr; }

    // Runs the creation handler; called once by the application object.
    void DoCreate() { emit Create(); }

signals:
    void Create();
    void Activate();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void ApplyWindowFlags();
    void PlaceBeforeFirstShowing();
    void ShowNow();

    TBorderStyle borderStyle_ = bsSingle;
    bool stayOnTop_ = false;
    TPosition position_ = poDesigned;
    QPoint designedPlace_{0, 0};
    bool visibleAtCreation_ = false;
    bool shownOnce_ = false;
    bool activatePending_ = false;
    class QEventLoop* modalLoop_ = nullptr;
};
