// Support for tests that drive the real windows offscreen: the application object is created by
// the test main (QT_QPA_PLATFORM=offscreen unless set), error reports are recorded instead of
// shown, and a modal window is answered from inside its own loop by a zero-delay timer.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace testing_support {

// The default error reports made since the last Clear (their texts, full stop included).
QStringList& ErrorReports();
QStringList& ErrorTitles();

// Runs `answer` as soon as the event loop turns, that is inside the next modal loop.
void WhenModal(std::function<void()> answer);

// A left click in the middle of a widget (or at a point of it), through Qt's event delivery.
void ClickOn(QWidget* widget);
void PressOn(QWidget* widget, int button); // a mouse press of the given Qt::MouseButton

// Lets pending events run.
void Pump();

} // namespace testing_support
