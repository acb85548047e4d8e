/*
 * Keeps each message text in one static list that tests read and clear.
 */
#include "RecordingMessagePage.h"

#include "Module.h"

QStringList& RecordedMessages() {
    static QStringList messages;
    return messages;
}

void ShowMessagePage(const QString& text) {
    RecordedMessages().append(text);
}
