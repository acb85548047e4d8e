#include "Barre.h"

#include "CV.h"
#include "Controls.h"
#include "Credit.h"
#include "MusicStart.h"
#include "Option.h"
#include "Player.h"
#include "VC.h"
#include "ui_Barre.h"

TMain* Main = nullptr;

TMain::TMain() : ui(new Ui::TMain) {
    ui->setupUi(this);
    CreditKEy = ui->CreditKEy;
    CVKey = ui->CVKey;
    VCKey = ui->VCKey;
    OptionKey = ui->OptionKey;
    QuitKey = ui->QuitKey;
    Image1 = ui->Image1;
    PlayerMan = new TElPlayerMan(this);

    SetBorderStyle(bsSingle);
    SetPosition(poDesigned);
    SetDesignedPlace(52, 157);
    SetClientSize(224, 256);
    SetVisibleAtCreation(true);
    setWindowTitle(QStringLiteral("Menu principal"));

    connect(this, &TForm::Create, this, Handler(this, &TMain::FormCreate));
    connect(CVKey, &QAbstractButton::clicked, this, Handler(this, &TMain::CVKeyClick));
    connect(VCKey, &QAbstractButton::clicked, this, Handler(this, &TMain::VCKey2Click));
    connect(OptionKey, &QAbstractButton::clicked, this, Handler(this, &TMain::OptionKeyClick));
    connect(CreditKEy, &QAbstractButton::clicked, this, Handler(this, &TMain::CreditKEyClick));
    connect(QuitKey, &QAbstractButton::clicked, this, Handler(this, &TMain::QuitKeyClick));
}

TMain::~TMain() {
    delete ui;
}

void TMain::FormCreate() {
    PlaceImage1();
    PrepareMusic(PlayerMan, Player);
}

void TMain::PlaceImage1() {
    if (!Image1) return;
    // The strip hangs from the bottom of the outer window (caption bar and frame included), 20
    // pixels short of it. Before the window manager has framed the window, Qt knows no frame and
    // the outer height is the client height; event() places the strip again once the frame is
    // known.
    Image1->move(0, frameGeometry().height() - Image1->height() - 20);
}

bool TMain::event(QEvent* e) {
    const bool handled = TForm::event(e);
    // The frame size arrives with the window manager's first move or resize of the framed window.
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        PlaceImage1();
        break;
    default:
        break;
    }
    return handled;
}

void TMain::CVKeyClick() {
    ResiPage1->Show();
}

void TMain::VCKey2Click() {
    ResiPage2->Show();
}

void TMain::OptionKeyClick() {
    OptPage->ShowModal();
}

void TMain::CreditKEyClick() {
    Apropos->ShowModal();
}

void TMain::QuitKeyClick() {
    Close();
}
