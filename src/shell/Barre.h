// The main menu: the program's main window, a title strip on the left and five picture buttons.
//
// The buttons show the two conversion pages (modeless), the options and the credits window
// (modal), and close this window, which ends the program. The creation handler places the title
// strip from the window's outer height; since the frame is only known once the window manager
// has framed the window, the strip is placed again whenever the outer size becomes known.
#pragma once

#include "Form.h"


namespace Ui {
class TMain;
}
class TElPlayer;
class TElPlayerMan;
class TExplorerButton;
class TImage;

class TMain : public TForm {
    Q_OBJECT
public:
    TMain();
    ~TMain() override;

    TExplorerButton* CreditKEy;
    TExplorerButton* CVKey;
    TExplorerButton* VCKey;
    TExplorerButton* OptionKey;
    TExplorerButton* QuitKey;
    TElPlayerMan* PlayerMan;     // the background music, one player item
    TImage* Image1 = nullptr;    // set once the controls exist; event() may come before
    TElPlayer* Player = nullptr; // item 0 of PlayerMan, taken by the music start-up

    void FormCreate();
    void CVKeyClick();
    void VCKey2Click();
    void OptionKeyClick();
    void CreditKEyClick();
    void QuitKeyClick();

protected:
    bool event(QEvent* e) override;

private:
    void PlaceImage1();

    Ui::TMain* ui;
};

extern TMain* Main;
