// The options window and the main menu's music start-up, through the real windows offscreen: the
// real decoder module plays into SDL's disk driver at a real device's pace, and the preferences
// live in a temporary directory, never in the machine's store.
#include "Option.h"
#include "Barre.h"
#include "Controls.h"
#include "Info.h"
#include "Module.h"
#include "MusicStart.h"
#include "Player.h"
#include "WindowTest.h"

#include "AudioFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace testing_support;
using namespace std::chrono_literals;

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The music files, made once: two long enough to be still playing while a test looks, in
// folders and names of mixed case with accents.
QTemporaryDir* work = nullptr;
QString musicA, musicB, missing, wave, output, modulePath;

class Program : public ::testing::Environment {
public:
    void SetUp() override {
        work = new QTemporaryDir;
        ASSERT_TRUE(work->isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, work->filePath("store"));
        ASSERT_TRUE(QDir(work->path()).mkdir("Musique Été"));
        musicA = work->filePath("Musique Été/Ambiance Longue.Mp3");
        musicB = work->filePath("Autre Morceau.mp3");
        missing = work->filePath("Musique Été/Introuvable.mp3");
        wave = work->filePath("Son.WAV");
        output = work->filePath("played.raw");
        ASSERT_TRUE(fixtures::MakeMpeg(musicA.toStdString(), {44100, 1, 20.0, 440}, 3));
        ASSERT_TRUE(fixtures::MakeMpeg(musicB.toStdString(), {44100, 1, 20.0, 660}, 3));
        fixtures::WriteSineWav(wave.toStdString(), {});
        fixtures::UseDiskAudio(output.toStdString(), /*paced=*/true);

        // A module left by an earlier build would differ from the one compiled in: start as a
        // first run does, with none beside the program.
        modulePath = ModulePathIn(ExecutableDirectory());
        QFile::remove(modulePath);

        ErrorReports().clear();
        Application->CreateForm(Main);
        Application->CreateForm(OptPage);
        Application->CreateForm(MessPage);
        ASSERT_TRUE(ErrorReports().isEmpty()) << ErrorReports().join(' ').toStdString();
        ASSERT_TRUE(Main->PlayerMan->Players(0)->ModuleLoaded());
    }
    void TearDown() override {
        delete OptPage;
        delete Main; // ends playback and unloads the module while the files still exist
        OptPage = nullptr;
        Main = nullptr;
        delete work;
    }
};
const auto* const program = ::testing::AddGlobalTestEnvironment(new Program);

void ClearStore() {
    QSettings store(QSettings::IniFormat, QSettings::SystemScope, "Orvanel", "Bandix7");
    store.clear();
    store.sync();
}

void Store(const QString& path, const QString& zik) {
    ASSERT_TRUE(WritePreference("Pathzik", path));
    ASSERT_TRUE(WritePreference("Zik", zik));
}

TElPlayer* Item() {
    return Main->PlayerMan->Players(0);
}

long long Played() {
    return fixtures::FileSize(output.toStdString());
}

// Waits until at least `bytes` of sound have come out (false if they never do).
bool WaitForSound(long long bytes) {
    for (int i = 0; i < 500; ++i) {
        if (Played() >= bytes) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// Shows the options from the main menu's button, as the user does, and runs `inside` once the
// window is active. Returns whether the window was still open after `inside`; it is then
// cancelled, so the modal showing always ends.
bool WithOptions(const std::function<void()>& inside) {
    // The menu is active when its button is clicked: the window manager gives the activation
    // back to it whenever the options close.
    Main->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Main));
    bool active = false, open = false;
    WhenModal([&] {
        active = QTest::qWaitForWindowActive(OptPage);
        Pump();
        inside();
        open = OptPage->isVisible();
        if (open) ClickOn(OptPage->ExplorerButton2);
    });
    ClickOn(Main->OptionKey); // returns when the options window closes
    EXPECT_TRUE(active);
    EXPECT_FALSE(OptPage->isVisible());
    return open;
}

// Runs `inside` within the file dialog's own modal loop, opened by "Parcourir".
void WithDialog(const std::function<void(QFileDialog*)>& inside) {
    bool shown = false;
    WhenModal([&] {
        shown = OptPage->OpenDialog1->isVisible();
        inside(OptPage->OpenDialog1);
        if (OptPage->OpenDialog1->isVisible()) OptPage->OpenDialog1->reject();
    });
    ClickOn(OptPage->Button1);
    EXPECT_TRUE(shown);
}

class Options : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorReports().clear();
        ClearStore();
        TElPlayer* item = Item();
        if (!item->ModuleLoaded()) {
            item->SetPathToDLL(modulePath);
            item->LoadModule();
        }
        item->Stop();
        item->Close();
    }
};

TEST_F(Options, BuiltAsDesigned) {
    EXPECT_EQ(OptPage->size(), QSize(426, 227));
    EXPECT_TRUE(OptPage->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(OptPage->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(OptPage->isVisible());
    EXPECT_EQ(OptPage->Image1->geometry(), QRect(0, 0, 426, 227));
    EXPECT_EQ(OptPage->CheckBox1->geometry(), QRect(72, 72, 217, 17));
    EXPECT_EQ(OptPage->CheckBox1->text(), QStringLiteral("Musique d'ambience (MP3)"));
    EXPECT_EQ(OptPage->Chem->geometry(), QRect(72, 96, 297, 21));
    EXPECT_EQ(OptPage->Button1->geometry(), QRect(296, 70, 73, 17));
    EXPECT_EQ(OptPage->Button1->text(), QStringLiteral("Parcourir"));
    EXPECT_EQ(OptPage->ExplorerButton1->geometry(), QRect(136, 192, 121, 25));
    EXPECT_EQ(OptPage->ExplorerButton2->geometry(), QRect(272, 192, 121, 25));
    const QFileDialog* dialog = OptPage->OpenDialog1;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Musique d'ambience"));
    EXPECT_EQ(dialog->nameFilters(),
              (QStringList{"Musique MP3 (*.MP3 *.mp3)", "Musique Midi (*.MID *.mid)",
                           "Musique Wave (*.WAV *.wav)"}));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("MP3"));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
}

struct Stored {
    const char* what;
    const char* path; // "A" (mixed case), "" or nullptr: nothing stored
    const char* zik;  // nullptr: nothing stored
    bool ticked;
};

void PrintTo(const Stored& s, std::ostream* os) {
    *os << s.what;
}

class Loading : public Options, public ::testing::WithParamInterface<Stored> {};

TEST_P(Loading, EachShowingLoadsTheStoredValues) {
    const Stored& s = GetParam();
    const QString path = !s.path ? QString() : QString(s.path) == "A" ? musicA : QString();
    if (s.path) {
        ASSERT_TRUE(WritePreference("Pathzik", path));
    }
    if (s.zik) {
        ASSERT_TRUE(WritePreference("Zik", s.zik));
    }
    // What an earlier, cancelled showing left in the controls must not survive.
    OptPage->Chem->setText("reste d'avant");
    OptPage->CheckBox1->setChecked(!s.ticked);

    WithOptions([&] {
        EXPECT_EQ(OptPage->Chem->text(), path);
        EXPECT_EQ(OptPage->CheckBox1->isChecked(), s.ticked);
        EXPECT_EQ(OptPage->Chem->isEnabled(), s.ticked);
        EXPECT_EQ(OptPage->Button1->isEnabled(), s.ticked);
    });
    EXPECT_TRUE(ErrorReports().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Loading,
                         ::testing::Values(Stored{"NothingStored", nullptr, nullptr, false},
                                           Stored{"OuiAndAMixedCasePath", "A", "Oui", true},
                                           Stored{"OuiStoredInLowerCase", "A", "oui", true},
                                           Stored{"NonWithAPath", "A", "Non", false},
                                           Stored{"OuiWithAnEmptyPath", "", "OUI", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Options, UntickingKeepsThePathWhichApplyStillStores) {
    Store(musicA, "Oui");
    WithOptions([] {
        ClickOn(OptPage->CheckBox1);
        EXPECT_FALSE(OptPage->CheckBox1->isChecked());
        EXPECT_FALSE(OptPage->Chem->isEnabled());
        EXPECT_FALSE(OptPage->Button1->isEnabled());
        EXPECT_EQ(OptPage->Chem->text(), musicA);
        ClickOn(OptPage->CheckBox1); // and back
        EXPECT_TRUE(OptPage->Chem->isEnabled());
        EXPECT_TRUE(OptPage->Button1->isEnabled());
        ClickOn(OptPage->CheckBox1);
        ClickOn(OptPage->ExplorerButton1);
    });
    EXPECT_EQ(ReadPreference("Pathzik"), musicA);
    EXPECT_EQ(ReadPreference("Zik"), "NON");
}

TEST_F(Options, CancelStoresNothingAndLeavesThePlayerAlone) {
    Store(musicA, "Oui");
    TElPlayer* item = Item();
    item->SetInputName(musicA);
    item->Open();
    item->InitStream();
    item->Play();
    QFile ini(work->filePath("store/Orvanel/Bandix7.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray before = ini.readAll();
    ini.close();

    const bool open = WithOptions([] {
        QTest::keyClicks(OptPage->Chem, " change");
        ClickOn(OptPage->CheckBox1);
        ClickOn(OptPage->ExplorerButton2);
    });
    EXPECT_FALSE(open);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), before);
    EXPECT_EQ(item->GetPlayerMode(), 4);
    EXPECT_EQ(item->InputName(), musicA);
    // The next showing shows the stored values again.
    WithOptions([] {
        EXPECT_EQ(OptPage->Chem->text(), musicA);
        EXPECT_TRUE(OptPage->CheckBox1->isChecked());
    });
}

// The player's state before the apply, as the tests drive it.
enum Before { NoInput = 0, Prepared = 2, Playing = 4 };

void DrivePlayer(Before state, const QString& name) {
    TElPlayer* item = Item();
    item->SetInputName(name);
    if (state == NoInput) return;
    item->Open();
    item->InitStream();
    if (state == Playing) {
        item->Play();
        ASSERT_TRUE(WaitForSound(64 * 1024)); // well under way: a restart would show
    }
    ASSERT_EQ(item->GetPlayerMode(), state);
}

struct Row {
    const char* what;
    bool ticked;
    bool samePath; // P, the field's text, equals N, the player's name
    Before before;
    int after;             // the player's state afterwards
    bool playsP;           // the player's name is P afterwards (else still N)
    const char* report;    // the error report, nullptr for none (the window then closes)
    bool restarted = true; // when playing before and after: whether the sound started again
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.what;
}

class Apply : public Options, public ::testing::WithParamInterface<Row> {};

TEST_P(Apply, StoresThenDrivesThePlayerAsTheTableSays) {
    const Row& r = GetParam();
    const QString n = musicA;
    const QString p = r.samePath ? musicA : musicB;
    Store(n, "Oui");
    DrivePlayer(r.before, n);
    const long long playedBefore = Played();

    const bool open = WithOptions([&] {
        OptPage->Chem->setText(p); // as typed
        if (!r.ticked) ClickOn(OptPage->CheckBox1);
        ClickOn(OptPage->ExplorerButton1);
        if (r.report) {
            EXPECT_TRUE(OptPage->isVisible()) << "the window stays open";
        }
    });

    EXPECT_EQ(open, r.report != nullptr);
    EXPECT_EQ(ErrorReports(), r.report ? QStringList{r.report} : QStringList{});
    // The preferences are stored before the player is driven, whatever it does then.
    EXPECT_EQ(ReadPreference("Pathzik"), p);
    EXPECT_EQ(ReadPreference("Zik"), r.ticked ? "OUI" : "NON");
    TElPlayer* item = Item();
    EXPECT_EQ(item->GetPlayerMode(), r.after);
    EXPECT_EQ(item->InputName(), r.playsP ? p : n);
    if (r.before == Playing && r.after == Playing) {
        // Starting again reopens the output, which starts the captured sound afresh.
        if (r.restarted) {
            EXPECT_LT(Played(), playedBefore);
        } else {
            EXPECT_GE(Played(), playedBefore);
        }
    }
    if (r.after == Playing) {
        EXPECT_TRUE(WaitForSound(16 * 1024)) << "no sound came out";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Apply,
    ::testing::Values(
        Row{"TickedOtherFileWhilePlayingRestartsWithIt", true, false, Playing, 4, true, nullptr},
        Row{"TickedOtherFileWithNoInputStartsIt", true, false, NoInput, 4, true, nullptr},
        Row{"TickedOtherFileWhilePreparedIsRefused", true, false, Prepared, 2, false,
            "Incorrect decoder mode."},
        Row{"TickedSameFileWithNoInputStartsIt", true, true, NoInput, 4, true, nullptr},
        Row{"TickedSameFileWhilePlayingGoesOn", true, true, Playing, 4, true, nullptr, false},
        Row{"TickedSameFileWhilePreparedDoesNothing", true, true, Prepared, 2, true, nullptr},
        Row{"UntickedWhilePlayingStops", false, false, Playing, 0, false, nullptr},
        Row{"UntickedWhilePreparedDoesNothing", false, true, Prepared, 2, true, nullptr},
        Row{"UntickedWithNoInputDoesNothing", false, false, NoInput, 0, false, nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

// A path that differs from the player's name only in letter case is another file.
TEST_F(Options, APathDifferingOnlyInCaseIsAnotherFile) {
    const QString upper = work->filePath("Musique Été/AMBIANCE LONGUE.MP3");
    Store(musicA, "Oui");
    DrivePlayer(Playing, musicA);
    WithOptions([&] {
        OptPage->Chem->setText(upper);
        ClickOn(OptPage->ExplorerButton1);
    });
    // The player was stopped and refused the missing file.
    EXPECT_EQ(ErrorReports(), QStringList{"Input stream failure."});
    EXPECT_EQ(Item()->GetPlayerMode(), 0);
    EXPECT_EQ(Item()->InputName(), upper);
}

TEST_F(Options, AFileThatCannotBePlayedIsReportedAndTheWindowStaysOpen) {
    for (const QString& p : {missing, wave}) {
        SetUp();
        Store(musicA, "Non");
        const bool open = WithOptions([&] {
            ClickOn(OptPage->CheckBox1);
            OptPage->Chem->setText(p);
            ClickOn(OptPage->ExplorerButton1);
        });
        EXPECT_TRUE(open) << p.toStdString();
        EXPECT_EQ(ErrorReports(), QStringList{"Input stream failure."}) << p.toStdString();
        EXPECT_EQ(ReadPreference("Pathzik"), p);
        EXPECT_EQ(ReadPreference("Zik"), "OUI");
        EXPECT_NE(Item()->GetPlayerMode(), 4);
    }
}

TEST_F(Options, WithoutAModuleOnlyCancelCloses) {
    TElPlayer* item = Item();
    item->SetPathToDLL(work->filePath("Son.WAV")); // not a module: the load fails
    try {
        item->LoadModule();
    } catch (const TElSException&) {
    }
    ASSERT_FALSE(item->ModuleLoaded());
    for (bool ticked : {true, false}) {
        ErrorReports().clear();
        Store(musicA, "Oui");
        const bool open = WithOptions([&] {
            OptPage->Chem->setText(musicB);
            if (!ticked) ClickOn(OptPage->CheckBox1);
            ClickOn(OptPage->ExplorerButton1);
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(ErrorReports(), QStringList{"Module not initialized."});
        EXPECT_EQ(ReadPreference("Pathzik"), musicB);
    }
}

TEST_F(Options, ChoosingAFileKeepsItsCaseAndACancelLeavesTheField) {
    Store("", "Oui");
    WithOptions([] {
        WithDialog([](QFileDialog* dialog) {
            dialog->selectFile(musicA);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own, checked
        });
        EXPECT_EQ(OptPage->Chem->text(), musicA);
        // Coming back from the dialog is no new showing: nothing was reloaded over the choice.
        QTest::keyClicks(OptPage->Chem, "x");
        WithDialog([](QFileDialog* dialog) {
            // The last file confirmed is offered again.
            EXPECT_EQ(dialog->selectedFiles(), QStringList{musicA});
            dialog->reject();
        });
        EXPECT_EQ(OptPage->Chem->text(), musicA + "x");
    });
    EXPECT_EQ(ReadPreference("Pathzik"), "");
}

TEST_F(Options, ComingBackFromAnotherApplicationDoesNotReload) {
    Store(musicA, "Non");
    WithOptions([] {
        ClickOn(OptPage->CheckBox1);
        OptPage->Chem->clear();
        QTest::keyClicks(OptPage->Chem, "/tmp/Ma Musique.mp3");
        QApplication::setActiveWindow(nullptr);
        Pump();
        QApplication::setActiveWindow(OptPage);
        EXPECT_TRUE(QTest::qWaitForWindowActive(OptPage));
        Pump();
        EXPECT_EQ(OptPage->Chem->text(), "/tmp/Ma Musique.mp3");
        EXPECT_TRUE(OptPage->CheckBox1->isChecked());
    });
}

TEST_F(Options, PressingAnyButtonOnTheBackgroundDrags) {
    QPoint moved;
    WithOptions([&] {
        const QPoint at = OptPage->pos();
        const QPoint press(20, 150); // on the background, clear of the controls
        QTest::mousePress(OptPage->Image1, Qt::RightButton, {}, press);
        QTest::mouseMove(OptPage->Image1, press + QPoint(30, 20));
        QTest::mouseRelease(OptPage->Image1, Qt::RightButton, {}, press + QPoint(30, 20));
        Pump();
        moved = OptPage->pos() - at;
    });
    EXPECT_EQ(moved, QPoint(30, 20));
}

// The main menu's creation prepares the music from the preferences.
struct Start {
    const char* what;
    bool fileExists;
    int state;
    const char* report;
};

void PrintTo(const Start& s, std::ostream* os) {
    *os << s.what;
}

class MenuCreation : public Options, public ::testing::WithParamInterface<Start> {};

TEST_P(MenuCreation, StartsTheMusicFromThePreferences) {
    const Start& s = GetParam();
    const QString path = s.fileExists ? musicA : missing;
    Store(path, "Oui");
    TMain* menu = nullptr;
    Application->CreateForm(menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ErrorReports(), s.report ? QStringList{s.report} : QStringList{});
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->Player, menu->PlayerMan->Players(0));
    EXPECT_EQ(menu->Player->InputName(), path);
    EXPECT_EQ(menu->Player->GetPlayerMode(), s.state);
    if (s.state == 4) {
        EXPECT_TRUE(WaitForSound(16 * 1024));
    }
    delete menu; // ends its playback
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuCreation,
                         ::testing::Values(Start{"MusicOnWithTheFilePlays", true, 4, nullptr},
                                           Start{"MusicOnWithTheFileMissing", false, 0,
                                                 "Incorrect decoder mode."}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
