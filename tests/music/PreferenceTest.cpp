// The preference store against an INI file in a temporary directory.
#include "Module.h"
#include "MusicTestSupport.h"

#include <QDir>
#include <QFile>

namespace {

class Preferences : public MusicTest {
protected:
    // Writes the store as another tool would.
    void WriteStore(const QByteArray& text) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(StoreFile()).path()));
        QFile file(StoreFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QStringList StoredNames() { return QSettings(StoreFile(), QSettings::IniFormat).childKeys(); }
    QVariant Stored(const QString& name) {
        return QSettings(StoreFile(), QSettings::IniFormat).value(name);
    }
};

TEST_F(Preferences, FirstRunReadsEmptyTextThenKeepsWhatIsWritten) {
    EXPECT_EQ(ReadPreference("Pathzik"), "");
    EXPECT_EQ(ReadPreference("Zik"), "");
    EXPECT_TRUE(WritePreference("Pathzik", "/home/ana/Sine.mp3"));
    EXPECT_TRUE(WritePreference("Zik", "Oui"));
    EXPECT_EQ(ReadPreference("Pathzik"), "/home/ana/Sine.mp3");
    EXPECT_EQ(ReadPreference("Zik"), "OUI");
}

// Everything is upper-cased on the way in and out, except the music path: on Linux its letter
// case is part of the file's name.
TEST_F(Preferences, UpperCasesEveryValueButThePath) {
    struct Case {
        const char* name;
        QString value;
        const char* readAs;
        QString read;
    } cases[] = {
        {"Zik", "Oui", "Zik", "OUI"},
        {"Zik", "Non", "ZIK", "NON"},
        {"Zik", "déjà vu", "zik", "DÉJÀ VU"},
        {"Pathzik", "/home/Ana/Musique/Été/Sine.mp3", "PathZik", "/home/Ana/Musique/Été/Sine.mp3"},
        {"Pathzik", "", "Pathzik", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WritePreference(c.name, c.value)) << c.name;
        EXPECT_EQ(ReadPreference(c.readAs), c.read) << c.name;
        EXPECT_EQ(Stored(c.name).toString(), c.read) << "as stored";
    }
    // An empty path is a present, empty value, not a missing one.
    EXPECT_TRUE(StoredNames().contains("Pathzik"));
}

TEST_F(Preferences, NamesMatchWithoutRegardToCaseAndKeepTheirSpelling) {
    WriteStore("[General]\npathZIK=/mnt/Music/Lower.mp3\nzik=oui\n");
    EXPECT_EQ(ReadPreference("Pathzik"), "/mnt/Music/Lower.mp3");
    EXPECT_EQ(ReadPreference("PathZik"), "/mnt/Music/Lower.mp3");
    EXPECT_EQ(ReadPreference("Zik"), "OUI");

    ASSERT_TRUE(WritePreference("Pathzik", "/mnt/Music/New.mp3"));
    ASSERT_TRUE(WritePreference("ZIK", "Non"));
    EXPECT_EQ(StoredNames(), QStringList({"pathZIK", "zik"}));
    EXPECT_EQ(Stored("pathZIK").toString(), "/mnt/Music/New.mp3");
    EXPECT_EQ(Stored("zik").toString(), "NON");
}

TEST_F(Preferences, ValuesThatAreNotTextReadEmpty) {
    WriteStore("[General]\n"
               "Zik=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n" // an integer
               "Pathzik=/a.mp3, /b.mp3\n"                   // a list
               "Other=@ByteArray(OUI)\n");                  // raw bytes
    EXPECT_EQ(ReadPreference("Zik"), "");
    EXPECT_EQ(ReadPreference("Pathzik"), "");
    EXPECT_EQ(ReadPreference("Other"), "");
}

TEST_F(Preferences, AStoreThatCannotBeCreatedReadsEmptyAndRefusesWrites) {
    // A file where the store's directory should be: even root cannot create the store.
    QFile blocker(storeDir.filePath("Orvanel"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(WritePreference("Zik", "Oui"));
    EXPECT_FALSE(WritePreference("Pathzik", "/a.mp3"));
    EXPECT_EQ(ReadPreference("Zik"), "");
    EXPECT_EQ(ReadPreference("Pathzik"), "");
}

} // namespace
