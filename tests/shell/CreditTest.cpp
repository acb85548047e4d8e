// The credits window offscreen: where the text starts, how it scrolls and wraps, what an
// activation resets and what it does not, and the click that closes it.
#include "Credit.h"
#include "Controls.h"
#include "WindowTest.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {

TForm* MainStandIn = nullptr; // the main window: closing the credits only hides them

constexpr int kBelowViewport = 185;

class CreditsWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (Apropos) return;
        Application->CreateForm(MainStandIn);
        Application->CreateForm(Apropos);
    }

    // The scroll is driven by calling the tick handler; the real timer is slowed down so that it
    // cannot move the text between two checks (the interval is checked on its own).
    void SetUp() override {
        Apropos->defil->setInterval(3600 * 1000);
        if (Apropos->defil->isActive()) Apropos->defil->start();
    }
    void TearDown() override {
        if (Apropos->isVisible()) Apropos->Close();
    }

    static int Top() { return Apropos->Memo1->y(); }
    static void Tick(int times = 1) {
        for (int i = 0; i < times; ++i)
            Apropos->defilTimer();
    }

    // Shows the credits from the active main window, as the menu does, and runs `inside` within
    // their modal loop once they are active; the window must be closed from there. After they
    // close, the activation goes back to the main window, as the window manager does.
    static void ShowModalAnd(std::function<void()> inside) {
        MainStandIn->Show();
        MainStandIn->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(MainStandIn));
        WhenModal([inside = std::move(inside)] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(Apropos));
            inside();
        });
        Apropos->ShowModal();
    }
};

TEST_F(CreditsWindow, CreatedHiddenWithTheTextBelowTheViewportAndTheTimerRunning) {
    TApropos fresh; // as built from its description, before its creation handler
    EXPECT_EQ(fresh.Memo1->y(), 190);
    EXPECT_EQ(fresh.defil->interval(), 90);
    EXPECT_FALSE(fresh.defil->isActive());
    EXPECT_EQ(fresh.size(), QSize(425, 283));
    EXPECT_TRUE(fresh.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(fresh.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The viewport clips the text: the text is its child, taller than it.
    EXPECT_EQ(fresh.Panel1->geometry(), QRect(94, 48, 273, 185));
    EXPECT_EQ(fresh.Memo1->parentWidget(), fresh.Panel1);
    EXPECT_EQ(fresh.Memo1->size(), QSize(273, 279));
    const QStringList lines = fresh.Memo1->text().split(u'\n');
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], QStringLiteral("BANDIX 7"));
    EXPECT_EQ(lines[11], QStringLiteral("Systeme compatible : Windows 95/98/Me - Non tester "));
    EXPECT_EQ(lines[19], QStringLiteral("Contact : bandix@example.org"));

    // The application's copy went through its creation handler.
    EXPECT_FALSE(Apropos->isVisible());
    EXPECT_TRUE(Apropos->defil->isActive());
}

TEST_F(CreditsWindow, TheTimerScrollsTheTextWhileTheWindowIsHidden) {
    ASSERT_FALSE(Apropos->isVisible());
    Apropos->Memo1->move(0, kBelowViewport);
    Apropos->defil->start(1);
    for (int waited = 0; Top() == kBelowViewport && waited < 5000; waited += 10)
        QTest::qWait(10);
    Apropos->defil->start(3600 * 1000);
    EXPECT_LT(Top(), kBelowViewport);
}

TEST_F(CreditsWindow, OneCycleRisesPixelByPixelAndWrapsWithinTheTick) {
    Apropos->Memo1->move(0, kBelowViewport);
    Tick();
    EXPECT_EQ(Top(), kBelowViewport - 1);
    Apropos->Memo1->move(0, -278);
    Tick(); // reaches -279 and goes back below the viewport in the same tick
    EXPECT_EQ(Top(), kBelowViewport);

    Apropos->Memo1->move(0, kBelowViewport);
    int lowest = Top();
    for (int i = 0; i < 463; ++i) {
        Tick();
        lowest = std::min(lowest, Top());
    }
    EXPECT_EQ(lowest, -278);
    EXPECT_EQ(Top(), -278);
    Tick();
    EXPECT_EQ(Top(), kBelowViewport); // 464 ticks a cycle
}

TEST_F(CreditsWindow, EachShowingStartsFromBelowTheViewport) {
    Tick(40); // wherever the scroll had got to while hidden
    bool running = false;
    int topWhenShown = 0;
    ShowModalAnd([&] {
        topWhenShown = Top();
        running = Apropos->defil->isActive();
        ClickOn(Apropos->CreditImg);
    });
    EXPECT_EQ(topWhenShown, kBelowViewport);
    EXPECT_TRUE(running);
}

TEST_F(CreditsWindow, ComingBackFromAnotherProgramLeavesTheScrollWhereItIs) {
    int before = 0, after = 0;
    ShowModalAnd([&] {
        Tick(5);
        before = Top();
        QApplication::setActiveWindow(nullptr);
        Pump();
        QApplication::setActiveWindow(Apropos);
        Pump();
        after = Top();
        ClickOn(Apropos->CreditImg);
    });
    EXPECT_EQ(before, kBelowViewport - 5);
    EXPECT_EQ(after, before);
}

// A click on the picture, the viewport or the text stops the scroll, resets it and closes the
// window; the next showing starts the scroll again.
TEST_F(CreditsWindow, AClickAnywhereStopsResetsAndCloses) {
    const std::vector<std::pair<const char*, QWidget*>> targets = {
        {"picture", Apropos->CreditImg}, {"viewport", Apropos->Panel1}, {"text", Apropos->Memo1}};
    for (const auto& [name, target] : targets) {
        SCOPED_TRACE(name);
        bool closedAtOnce = false;
        ShowModalAnd([&] {
            Tick(kBelowViewport); // the text's top at the viewport's top
            ClickOn(target);
            closedAtOnce = !Apropos->isVisible();
            if (!closedAtOnce) Apropos->Close();
        });
        EXPECT_TRUE(closedAtOnce);
        EXPECT_FALSE(Apropos->defil->isActive());
        EXPECT_EQ(Top(), kBelowViewport);
        EXPECT_TRUE(MainStandIn->isVisible()); // the program goes on

        bool runningAgain = false;
        ShowModalAnd([&] {
            runningAgain = Apropos->defil->isActive();
            Apropos->Close();
        });
        EXPECT_TRUE(runningAgain);
    }
}

TEST_F(CreditsWindow, ARightClickDoesNotClose) {
    ShowModalAnd([&] {
        PressOn(Apropos->Memo1, Qt::RightButton);
        PressOn(Apropos->CreditImg, Qt::RightButton);
        EXPECT_TRUE(Apropos->isVisible());
        Apropos->Close();
    });
}

} // namespace
