/*
 * Holds the error records and input helpers that the window tests share, plus the test main that
 * prepares the application before any test runs. main chooses the offscreen platform unless one is
 * already set, creates the TApplication, and points system-scope INI settings at a temporary
 * directory. It then sets the title and sends every report to the reporter, which appends it to
 * the two lists that tests clear and then read.
 */
#include "WindowTest.h"

#include "Application.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace testing_support {

QStringList& ErrorReports() {
    static QStringList reports;
    return reports;
}

QStringList& ErrorTitles() {
    static QStringList titles;
    return titles;
}

// A zero delay queues the callback for the next turn of the event loop, so a caller that then
// enters a modal loop has it run inside that loop.
void WhenModal(std::function<void()> answer) { QTimer::singleShot(0, qApp, std::move(answer)); }

void ClickOn(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void PressOn(QWidget* widget, int button) {
    QTest::mousePress(widget, Qt::MouseButton(button));
    QTest::mouseRelease(widget, Qt::MouseButton(button));
}

void Pump() {
    // Several passes also run events that were posted while earlier ones were being handled.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

} // namespace testing_support

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    // The windows read the machine-wide preferences: point them at an empty store of the test's
    // own, never at the machine's real one.
    QTemporaryDir store;
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, store.path());
    app.SetTitle(QStringLiteral("Bandix 7"));
    app.SetErrorReporter([](const QString& title, const QString& text) {
        testing_support::ErrorTitles().append(title);
        testing_support::ErrorReports().append(text);
    });
    return RUN_ALL_TESTS();
}
