// The credits window: a framed picture with a black viewport through which the credits text
// rises one pixel at a time, without end.
//
// The text (Memo1) is a child of the viewport (Panel1), which clips it; the 90 ms timer defil
// only moves Memo1 up, and puts it back just below the viewport when its lower edge has reached
// the viewport's upper edge. The timer runs from the window's creation on, also while the window
// is hidden. Every activation (each showing from the main menu) and the creation put the text
// back below the viewport and start the timer; a click anywhere stops it, resets and closes.
#pragma once

#include "Form.h"

namespace Ui {
class TApropos;
}
class QLabel;
class QTimer;
class TImage;

class TApropos : public TForm {
    Q_OBJECT
public:
    TApropos();
    ~TApropos() override;

    TImage* CreditImg;
    QTimer* defil;
    QWidget* Panel1;
    QLabel* Memo1;

    void FormCreate();
    void defilTimer();
    void FrameClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::TApropos* ui;
};

extern TApropos* Apropos;
