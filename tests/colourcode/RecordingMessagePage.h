// A stand-in for the message window: ShowMessagePage records each text here instead of showing
// it, so that the tests can see which messages a call produced, and in which order.
#pragma once

#include <QString>
#include <QStringList>

// The texts passed to ShowMessagePage since the last clear, oldest first.
QStringList& RecordedMessages();
