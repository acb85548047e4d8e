// The splash window and the program's start-up sequence.
//
// StartUp shows the splash, sets the application title, then creates every window of the program
// once, in a fixed order, through the application object; before each creation the splash's
// status line names the step and is painted on screen at once, since no message loop runs yet.
// The splash is destroyed at the end; main.cpp then runs the message loop.
#pragma once

#include "Form.h"

#include <functional>

namespace Ui {
class TSplatch;
}
class QLabel;
class TImage;

class TSplatch : public TForm {
    Q_OBJECT
public:
    TSplatch();
    ~TSplatch() override;

    TImage* Fonsplach;
    QLabel* Etat;

    // Shows the splash and waits (a bounded time) until the window system has put it on screen,
    // so that the paints that follow really reach the screen.
    void ShowAndWait();
    // Sets the status line and paints it now; true when the label was painted.
    bool SetStatus(const QString& text);
    // Paints the whole splash now; true when the status line was painted.
    bool PaintNow();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ReachScreen();

    Ui::TSplatch* ui;
    bool statusPainted_ = false;
};

// Called with each status text once its label has been painted on screen, in order.
using StatusPainted = std::function<void(const QString& text)>;

// The start-up sequence: splash, title, the windows in their order, splash gone. Runs without the
// message loop; an error in a window's creation handler is reported and the sequence goes on.
void StartUp(const StatusPainted& painted = {});
