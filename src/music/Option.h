// The options window: the background music on or off, and the music file.
//
// Each showing by the main menu loads the two stored preferences into the controls (the check
// box and the path field Chem); nothing else is kept between showings but the file dialog, which
// remembers the last file confirmed in it. Apply stores the path and the music choice, then
// restarts or stops the music at once on item 0 of the main menu's player component, looked up
// afresh each time; cancel stores nothing and leaves the player alone. A player refusal ends the
// apply at that step and the window stays open.
#pragma once

#include "Form.h"

namespace Ui {
class TOptPage;
}
class QCheckBox;
class QFileDialog;
class QLineEdit;
class QPushButton;
class TElPlayer;
class TExplorerButton;
class TImage;

class TOptPage : public TForm {
    Q_OBJECT
public:
    TOptPage();
    ~TOptPage() override;

    TImage* Image1;
    QCheckBox* CheckBox1;
    QLineEdit* Chem;
    QPushButton* Button1;
    TExplorerButton* ExplorerButton1;
    TExplorerButton* ExplorerButton2;
    QFileDialog* OpenDialog1;

    void FormActivate();
    void CheckBox1Click();
    void Button1Click();
    void BackOptKeyClick();
    void AnnulOptKeyClick();
    void Image1MouseDown(Qt::MouseButton button);

private:
    static void StartSequence(TElPlayer* player, const QString& path);
    static void StopSequence(TElPlayer* player);

    Ui::TOptPage* ui;
};

extern TOptPage* OptPage;
