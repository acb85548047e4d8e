// An error raised while the main menu is created (as the music start-up may raise) is reported
// once, captioned with the application title, and the start-up goes on to the end.
#include "Barre.h"
#include "CV.h"
#include "Info.h"
#include "Loading.h"
#include "WindowTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace testing_support;

namespace {

TEST(StartUp, AnErrorInACreationHandlerIsReportedAndTheStartUpGoesOn) {
    ErrorReports().clear();
    ErrorTitles().clear();
    TMain::CreationProbe = [] {
        throw std::runtime_error("Failed to load or initialize decoder module");
    };
    QStringList painted;
    StartUp([&](const QString& text) { painted << text; });
    TMain::CreationProbe = nullptr;

    EXPECT_EQ(ErrorReports(),
              QStringList{QStringLiteral("Failed to load or initialize decoder module.")});
    EXPECT_EQ(ErrorTitles(), QStringList{QStringLiteral("Bandix 7")});
    ASSERT_NE(Main, nullptr);
    EXPECT_TRUE(Main->isVisible());
    EXPECT_NE(ResiPage1, nullptr);
    EXPECT_NE(MessPage, nullptr);
    EXPECT_EQ(painted.size(), 8);
    EXPECT_EQ(painted.value(7), QStringLiteral("Chargement terminer ..."));
}

} // namespace
