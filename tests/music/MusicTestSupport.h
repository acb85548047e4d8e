// Shared by the music tests: a preference store in a temporary directory (never the machine's
// own), the audio output captured by SDL's disk driver, and printing of Qt strings.
#pragma once

#include "AudioFixtures.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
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
