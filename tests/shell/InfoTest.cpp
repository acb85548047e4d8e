// The message window: the label centred on each activation (truncating toward zero), the Ok
// picture ending the modal showing, the window centred at its first showing only.
#include "Info.h"
#include "Controls.h"
#include "Module.h"
#include "WindowTest.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class Windows : public ::testing::Environment {
public:
    void SetUp() override { Application->CreateForm(MessPage); }
};
const auto* const windows = ::testing::AddGlobalTestEnvironment(new Windows);

TEST(MessageWindow, CentresTheLabelTruncatingTowardZero) {
    struct Case {
        int width, left;
    } cases[] = {{91, 181}, {300, 77}, {477, -11}, {478, -12}};
    for (const Case& c : cases) {
        MessPage->MessPhrase->resize(c.width, MessPage->MessPhrase->height());
        MessPage->FormActivate();
        EXPECT_EQ(MessPage->MessPhrase->x(), c.left) << "width " << c.width;
        EXPECT_EQ(MessPage->MessPhrase->y(), 40);
    }
}

TEST(MessageWindow, ShowsTheTextCentredUntilOkIsClicked) {
    const QString text = QStringLiteral("Choisissez une valeur de tolérance !");
    QString shown;
    int left = 0, width = 0;
    bool visible = false;
    WhenModal([&] {
        Pump(); // let the activation arrive
        visible = MessPage->isVisible();
        shown = MessPage->MessPhrase->text();
        left = MessPage->MessPhrase->x();
        width = MessPage->MessPhrase->width();
        ClickOn(MessPage->Image1);
    });
    ShowMessagePage(text); // returns once Ok has closed the window
    EXPECT_TRUE(visible);
    EXPECT_FALSE(MessPage->isVisible());
    EXPECT_EQ(shown, text);
    EXPECT_GE(width, MessPage->MessPhrase->fontMetrics().horizontalAdvance(text));
    EXPECT_EQ(left, (454 - width) / 2);
}

TEST(MessageWindow, CentredOnTheScreenAtTheFirstShowingOnly) {
    // The previous test showed it first; it is where it was centred then, until moved.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(MessPage->pos(), QPoint((screen.width() - 454) / 2, (screen.height() - 113) / 2));
    MessPage->move(10, 20);
    QPoint at;
    WhenModal([&] {
        at = MessPage->pos();
        ClickOn(MessPage->Image1);
    });
    ShowMessagePage(QStringLiteral("Entrer une valeur de resistance !"));
    EXPECT_EQ(at, QPoint(10, 20));
}

} // namespace
