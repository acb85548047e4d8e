// The message window: one line of yellow text on black, closed by its Ok picture.
//
// ShowMessagePage (declared in Module.h) puts the text into MessPhrase and shows the window
// modally; each activation centres the label horizontally on the window. A press of any mouse
// button on the background drags the window.
#pragma once

#include "Form.h"

namespace Ui {
class TMessPage;
}
class QLabel;
class TImage;

class TMessPage : public TForm {
    Q_OBJECT
public:
    TMessPage();
    ~TMessPage() override;

    QLabel* MessPhrase;
    TImage* Image1;
    TImage* fondmess;

    void Image1Click();
    void FormActivate();
    void fondmessMouseDown(Qt::MouseButton button);

private:
    Ui::TMessPage* ui;
};

extern TMessPage* MessPage;
