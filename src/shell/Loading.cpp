#include "Loading.h"

#include "Barre.h"
#include "CV.h"
#include "Controls.h"
#include "Credit.h"
#include "Info.h"
#include "Option.h"
#include "VC.h"
#include "ui_Loading.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QWindow>

TSplatch::TSplatch() : ui(new Ui::TSplatch) {
    ui->setupUi(this);
    Fonsplach = ui->Fonsplach;
    Etat = ui->Etat;

    SetBorderStyle(bsNone);
    SetStayOnTop(true);
    SetPosition(poScreenCenter);
    SetClientSize(428, 229);
    SetVisibleAtCreation(false);

    Etat->installEventFilter(this);
}

TSplatch::~TSplatch() {
    delete ui;
}

bool TSplatch::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Etat && e->type() == QEvent::Paint) statusPainted_ = true;
    return TForm::eventFilter(watched, e);
}

void TSplatch::ShowAndWait() {
    Show();
    // The window system maps the window asynchronously; until it is exposed, a repaint paints
    // nothing. Wait for that, but never for long: a splash is not worth hanging the start-up.
    const QDeadlineTimer deadline(2000);
    while (!(windowHandle() && windowHandle()->isExposed()) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
}

void TSplatch::ReachScreen() {
    // Lets the window system take the painted pixels now. The user's clicks and keys wait for the
    // message loop: a click on the main menu must not reach a window that is not created yet.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TSplatch::PaintNow() {
    statusPainted_ = false;
    repaint();
    ReachScreen();
    return statusPainted_;
}

bool TSplatch::SetStatus(const QString& text) {
    Etat->setText(text);
    statusPainted_ = false;
    Etat->repaint();
    ReachScreen();
    return statusPainted_;
}

namespace {

// One step of the sequence: the status text, painted before the window of the step is created.
void Status(TSplatch* splash, const QString& text, const StatusPainted& painted) {
    if (splash->SetStatus(text) && painted) painted(text);
}

} // namespace

void StartUp(const StatusPainted& painted) {
    // No window of the program has a taskbar button or a window-switcher entry: every form marks
    // itself when it is shown (KeepOutOfTaskbar), the splash included.
    auto* splash = new TSplatch();
    splash->ShowAndWait();
    if (splash->PaintNow() && painted) painted(splash->Etat->text());

    Application->SetTitle(QStringLiteral("Bandix 7"));

    // The first window created through the application object is the main window.
    // "Lecture des préferences": the main menu's creation reads them and starts the music.
    Status(splash, QStringLiteral("Lecture des préferences ..."), painted);
    Application->CreateForm(Main);
    Status(splash, QStringLiteral("Création de la page [CV]"), painted);
    Application->CreateForm(ResiPage1);
    Status(splash, QStringLiteral("Création de la page [VC]"), painted);
    Application->CreateForm(ResiPage2);
    Status(splash, QStringLiteral("Création des options"), painted);
    Application->CreateForm(OptPage);
    Status(splash, QStringLiteral("Création des crédits"), painted);
    Application->CreateForm(Apropos);
    Status(splash, QStringLiteral("Création de la fenetre des messages"), painted);
    Application->CreateForm(MessPage);
    Status(splash, QStringLiteral("Chargement terminer ..."), painted);

    // Gone at once: the last text is on screen only until here.
    splash->hide();
    delete splash;
}
