// Shared by the music tests: a preference store in a temporary directory (never the machine's
// own), the audio output captured by SDL's disk driver, and printing of Qt strings.
#pragma once

#include "AudioFixtures.h"
#include "Player.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// The code of the player error that the operation raises, 0 when it raises none.
inline int CodeOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const TElSException& e) {
        return e.Code();
    }
    return 0;
}

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(storeDir.isValid() && work.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, storeDir.path());
        output = Path("played.raw");
        fixtures::UseDiskAudio(output.toStdString(), /*paced=*/false);
    }

    QString Path(const QString& name) const { return work.filePath(name); }
    QString StoreFile() const { return storeDir.filePath(QStringLiteral("Orvanel/Bandix7.ini")); }

    QTemporaryDir storeDir;
    QTemporaryDir work;
    QString output;
};
