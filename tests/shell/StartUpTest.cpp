// The start-up sequence as the program runs it: the splash's status texts, each painted before
// its step, the windows created in their order through the application object, the main menu
// shown and the splash gone; then the main menu's buttons, and Quitter ending the message loop.
#include "Barre.h"
#include "CV.h"
#include "Controls.h"
#include "Info.h"
#include "Loading.h"
#include "WindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// What was on screen when each status text had been painted.
struct Moment {
    QString text;
    bool splashVisible = false;
    bool main = false, mainVisible = false, page = false, pageVisible = false, messages = false;
};
QList<Moment> moments;

bool SplashVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TSplatch*>(w) && w->isVisible()) return true;
    return false;
}

class StartedProgram : public ::testing::Environment {
public:
    void SetUp() override {
        Application->SetTitle(QString()); // the start-up names the application itself
        ErrorReports().clear();
        StartUp([](const QString& text) {
            moments.append({text, SplashVisible(), Main != nullptr, Main && Main->isVisible(),
                            ResiPage1 != nullptr, ResiPage1 && ResiPage1->isVisible(),
                            MessPage != nullptr});
        });
    }
};
const auto* const program = ::testing::AddGlobalTestEnvironment(new StartedProgram);

QStringList Texts() {
    QStringList texts;
    for (const Moment& m : moments)
        texts << m.text;
    return texts;
}

const Moment* At(const char* text) {
    for (const Moment& m : moments)
        if (m.text == QString::fromUtf8(text)) return &m;
    return nullptr;
}

TEST(StartUp, PaintsEveryStatusTextInOrderOnTheSplash) {
    EXPECT_EQ(Texts(), (QStringList{
                           QStringLiteral("Ouverture ..."),
                           QStringLiteral("Lecture des préferences ..."),
                           QStringLiteral("Création de la page [CV]"),
                           QStringLiteral("Création de la page [VC]"),
                           QStringLiteral("Création des options"),
                           QStringLiteral("Création des crédits"),
                           QStringLiteral("Création de la fenetre des messages"),
                           QStringLiteral("Chargement terminer ..."),
                       }));
    for (const Moment& m : moments)
        EXPECT_TRUE(m.splashVisible) << m.text.toStdString();
    EXPECT_TRUE(ErrorReports().isEmpty());
    EXPECT_EQ(Application->Title(), QStringLiteral("Bandix 7"));
}

TEST(StartUp, CreatesTheWindowsInOrderAfterNamingEachStep) {
    const Moment* reading = At("Lecture des préferences ...");
    const Moment* page = At("Création de la page [CV]");
    const Moment* nextPage = At("Création de la page [VC]");
    const Moment* messages = At("Création de la fenetre des messages");
    const Moment* done = At("Chargement terminer ...");
    ASSERT_TRUE(reading && page && nextPage && messages && done);
    EXPECT_FALSE(reading->main);
    // The main menu is on screen, under the splash, while the other windows are still to come.
    EXPECT_TRUE(page->main && page->mainVisible);
    EXPECT_FALSE(page->page);
    EXPECT_TRUE(nextPage->page);
    EXPECT_FALSE(nextPage->pageVisible);
    EXPECT_FALSE(messages->messages);
    EXPECT_TRUE(done->messages);
}

TEST(StartUp, LeavesTheMainMenuAloneOnScreenAndTheSplashDestroyed) {
    EXPECT_EQ(Application->MainForm(), Main);
    QStringList visible;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_EQ(qobject_cast<TSplatch*>(w), nullptr);
        if (w->isVisible()) visible << w->windowTitle();
    }
    EXPECT_EQ(visible, QStringList{QStringLiteral("Menu principal")});
    EXPECT_FALSE(MessPage->isVisible());
}

TEST(MainMenu, HasItsSizePlaceButtonsAndTitleStrip) {
    EXPECT_EQ(Main->size(), QSize(224, 256));
    EXPECT_EQ(Main->frameGeometry().topLeft(), QPoint(52, 157));
    const TExplorerButton* buttons[] = {Main->CVKey, Main->VCKey, Main->OptionKey, Main->CreditKEy,
                                        Main->QuitKey};
    int top = 10;
    for (const TExplorerButton* b : buttons) {
        EXPECT_EQ(b->geometry(), QRect(46, top, 160, 33)) << b->objectName().toStdString();
        top += 48;
    }
    EXPECT_FALSE(Main->CreditKEy->noFocusBitmap().isEmpty());
    EXPECT_TRUE(Main->CVKey->noFocusBitmap().isEmpty());
    // The strip hangs from the outer window, frame included, 20 pixels short of its bottom.
    EXPECT_EQ(Main->Image1->geometry(),
              QRect(0, Main->frameGeometry().height() - 227 - 20, 28, 227));
}

TEST(MainMenu, ShowsTheColourToValuePageOnceAndKeepsIt) {
    ClickOn(Main->CVKey);
    EXPECT_TRUE(ResiPage1->isVisible());
    ResiPage1->ComboBox1->setCurrentIndex(2);
    ClickOn(Main->CVKey); // already open: only brought to the front
    EXPECT_TRUE(ResiPage1->isVisible());
    EXPECT_EQ(ResiPage1->ComboBox1->currentIndex(), 2);
    EXPECT_TRUE(Main->isVisible());
}

// Last: it ends the message loop and takes every window with it.
TEST(MainMenu, QuitEndsTheProgramWithPagesOpen) {
    ResiPage1->Show();
    QTimer::singleShot(0, [] { ClickOn(Main->QuitKey); });
    EXPECT_EQ(Application->Run(), 0);
    EXPECT_FALSE(Main->isVisible());
    EXPECT_FALSE(ResiPage1->isVisible());
}

} // namespace
