// An error raised while the main menu is created is reported once, captioned with the
// application title, and the start-up goes on to the end: here the music start-up, with the
// music on and its file gone.
#include "Barre.h"
#include "CV.h"
#include "Info.h"
#include "Loading.h"
#include "Module.h"
#include "WindowTest.h"

#include <gtest/gtest.h>


using namespace testing_support;

namespace {

TEST(StartUp, AnErrorInACreationHandlerIsReportedAndTheStartUpGoesOn) {
    ErrorReports().clear();
    ErrorTitles().clear();
    ASSERT_TRUE(WritePreference(QStringLiteral("Pathzik"), QStringLiteral("/nowhere/Gone.mp3")));
    ASSERT_TRUE(WritePreference(QStringLiteral("Zik"), QStringLiteral("Oui")));
    QStringList painted;
    StartUp([&](const QString& text) { painted << text; });

    EXPECT_EQ(ErrorReports(), QStringList{QStringLiteral("Incorrect decoder mode.")});
    EXPECT_EQ(ErrorTitles(), QStringList{QStringLiteral("Bandix 7")});
    ASSERT_NE(Main, nullptr);
    EXPECT_TRUE(Main->isVisible());
    EXPECT_NE(ResiPage1, nullptr);
    EXPECT_NE(MessPage, nullptr);
    EXPECT_EQ(painted.size(), 8);
    EXPECT_EQ(painted.value(7), QStringLiteral("Chargement terminer ..."));
}

} // namespace
