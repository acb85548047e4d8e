// The music preparation of the main menu's creation: in a temporary directory standing for the
// executable's, and through a copy of a real program (the probe) run from an empty directory.
#include "MusicStart.h"
#include "Module.h"
#include "ModuleResource.h"
#include "MusicTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <chrono>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Copies the bytes that ProgramResource returns into a QByteArray, so they compare directly with
// what Contents reads from disk.
QByteArray Resource() {
    const auto bytes = ProgramResource("MP3AMP", "EXEFILE");
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// A file that cannot be opened reads as an empty array, so a missing module only matches an empty
// expectation.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives 0 when stat fails. A file removed and written anew normally gets another inode, so an
// unchanged inode shows the module was used where it lay.
ino_t Inode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// For an executable at the root, DirectoryOf gives "/" and ModulePathIn still adds a separator,
// giving "//ELAMP.ESP"; the last check shows that such a path resolves to the intended file.
TEST(ModulePlace, IsBesideTheExecutableAndKeepsTheRootsSeparator) {
    EXPECT_EQ(DirectoryOf("/usr/lib/bandix7/bandix7"), "/usr/lib/bandix7");
    EXPECT_EQ(DirectoryOf("/bandix7"), "/");
    EXPECT_EQ(ModulePathIn("/usr/lib/bandix7"), "/usr/lib/bandix7/ELAMP.ESP");
    EXPECT_EQ(ModulePathIn("/"), "//ELAMP.ESP");
    // The doubled separator names the same file.
    EXPECT_EQ(QFileInfo("//etc/hostname").canonicalFilePath(), "/etc/hostname");
}

// A "program" folder inside the work directory stands for the executable's directory, and
// modulePath is where the module is expected in it.
class Preparation : public MusicTest {
protected:
    void SetUp() override {
        MusicTest::SetUp();
        ASSERT_TRUE(QDir(work.path()).mkdir("program"));
        program = Path("program");
        modulePath = program + "/ELAMP.ESP";
    }
    // Fills `player` through PrepareMusicAt, which may throw, so a test that expects an error
    // wraps the call in CodeOf.
    void Prepare() { PrepareMusicAt(&playerMan, player, program); }

    QString program;
    QString modulePath;
    TElPlayerMan playerMan;
    TElPlayer* player = nullptr;
};

// Nothing is stored in the preferences, so the player ends idle with no input. The listing
// includes hidden entries, so a leftover temporary file would also fail the check.
TEST_F(Preparation, FirstStartWritesTheModuleAndLoadsIt) {
    Prepare();
    EXPECT_EQ(player, playerMan.Players(0));
    EXPECT_EQ(QDir(program).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{"ELAMP.ESP"});
    EXPECT_EQ(Contents(modulePath), Resource());
    EXPECT_EQ(Contents(modulePath), Contents(ELAMP_BUILT_MODULE));
    EXPECT_EQ(player->PathToDLL(), modulePath);
    EXPECT_EQ(player->GetPlayerMode(), 0);
    EXPECT_EQ(player->InputName(), "");
}

// A second manager prepares from the same folder, as a later start of the program would.
TEST_F(Preparation, ALaterStartUsesTheModuleInPlace) {
    Prepare();
    const ino_t written = Inode(modulePath);
    TElPlayerMan second;
    TElPlayer* item = nullptr;
    PrepareMusicAt(&second, item, program);
    EXPECT_EQ(Inode(modulePath), written);
    EXPECT_EQ(item->GetPlayerMode(), 0);
}

// A module that is not ours is refused (code 10), before the preferences are even read, and
// stays as it is.
TEST_F(Preparation, ADifferingModuleIsRefusedAndKept) {
    const QString music = Path("Sine.mp3");
    ASSERT_TRUE(fixtures::MakeMpeg(music.toStdString(), {}, 3));
    WritePreference("Pathzik", music);
    WritePreference("Zik", "Oui");
    // Half of the resource stands in for a module that differs from the one compiled in. The
    // preferences ask for music, so an empty input name shows they were never read.
    QByteArray damaged = Resource();
    damaged.truncate(damaged.size() / 2);
    QFile file(modulePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    EXPECT_EQ(CodeOf([&] { Prepare(); }), 10);
    EXPECT_EQ(Contents(modulePath), damaged);
    EXPECT_EQ(player->InputName(), "");
    // Code 11 from GetPlayerMode shows the player was left without a loaded module.
    EXPECT_EQ(CodeOf([&] { player->GetPlayerMode(); }), 11);
}

// One row of the preference cases. For "missing", a path is stored but no file is made there.
struct Stored {
    const char* what;
    const char* zik;  // nullptr: not stored
    const char* file; // "mp3", "wav", "dir", "missing", nullptr: no path stored
    int code;         // the error that ends the preparation, 0 for none
    int state;        // the player's state afterwards; -1: neither 0 nor 4
};

void PrintTo(const Stored& s, std::ostream* os) {
    *os << s.what;
}

class FromThePreferences : public Preparation, public ::testing::WithParamInterface<Stored> {};

TEST_P(FromThePreferences, OpensPreparesAndPlays) {
    const Stored& s = GetParam();
    // Mixed case and accents: the path must reach the player exactly as stored.
    ASSERT_TRUE(QDir(work.path()).mkdir("Musique Été"));
    const QString folder = Path("Musique Été");
    QString music;
    if (s.file) {
        const QString kind = s.file;
        // The upper-case "WAV" and mixed-case "Mp3" extensions check that the case of the stored
        // path is kept.
        music = folder + "/Sine Ambiance." + (kind == "wav" ? "WAV" : "Mp3");
        if (kind == "mp3") {
            ASSERT_TRUE(fixtures::MakeMpeg(music.toStdString(), {}, 3));
        } else if (kind == "wav") {
            fixtures::WriteSineWav(music.toStdString(), {});
        } else if (kind == "dir") {
            ASSERT_TRUE(QDir().mkdir(music));
        }
        ASSERT_TRUE(WritePreference("Pathzik", music));
    }
    if (s.zik) {
        ASSERT_TRUE(WritePreference("Zik", s.zik));
    }

    EXPECT_EQ(CodeOf([&] { Prepare(); }), s.code);
    EXPECT_EQ(player->InputName(), music);
    const int state = player->GetPlayerMode();
    // A state of -1 in the row accepts any state except idle (0) and playing (4).
    if (s.state >= 0)
        EXPECT_EQ(state, s.state);
    else
        EXPECT_TRUE(state != 0 && state != 4) << state;

    // Waits up to 3000 × 10 ms, that is 30 s, for playback to end, then expects about half a
    // second of captured sound, ±0.05 s.
    if (state == 4) {
        for (int i = 0; i < 3000 && player->GetPlayerMode() == 4; ++i)
            std::this_thread::sleep_for(10ms);
        const auto sound = fixtures::Analyse(fixtures::ReadSamples(output.toStdString()), 1, 44100);
        EXPECT_NEAR(sound.seconds, 0.5, 0.05);
    } else {
        // A file size of -1 means the output file was never created.
        EXPECT_EQ(fixtures::FileSize(output.toStdString()), -1) << "nothing may be played";
    }
}

// In the rows, a file that is missing, unstored or a folder ends with code 2 and an idle player. A
// wave file ends with code 5 and a state that is neither 0 nor 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromThePreferences,
    ::testing::Values(Stored{"NothingStored", nullptr, nullptr, 0, 0},
                      Stored{"MusicOnPlays", "Oui", "mp3", 0, 4},
                      Stored{"MusicOnStoredByAnotherToolInLowerCase", "oui", "mp3", 0, 4},
                      Stored{"MusicOffPreparesButStaysSilent", "Non", "mp3", 0, -1},
                      Stored{"MusicOnWithTheFileMissing", "Oui", "missing", 2, 0},
                      Stored{"MusicOnWithoutAFileStored", "Oui", nullptr, 2, 0},
                      Stored{"MusicOnWithAFolderForAFile", "Oui", "dir", 2, 0},
                      Stored{"MusicOnWithAWaveFile", "Oui", "wav", 5, -1}),
    [](const auto& info) { return std::string(info.param.what); });

// One folder does not exist and the other, /proc/self, does not accept new files. Each error must
// carry the full module path, leave no file behind and leave the player with no module.
TEST_F(Preparation, AModuleThatCannotBeWrittenIsReportedWithItsName) {
    for (const QString& directory : {Path("no such folder"), QStringLiteral("/proc/self")}) {
        try {
            PrepareMusicAt(&playerMan, player, directory);
            ADD_FAILURE() << "no error for " << directory.toStdString();
        } catch (const EModuleWriteError& e) {
            EXPECT_EQ(e.FileName(), ModulePathIn(directory));
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(ModulePathIn(directory))) << e.what();
        }
        EXPECT_FALSE(QFileInfo::exists(ModulePathIn(directory)));
        EXPECT_EQ(CodeOf([&] { player->GetPlayerMode(); }), 11);
    }
}

// A write that fails half-way (here: the file size limit) leaves nothing behind, neither the
// module nor its temporary file, so the next start tries again.
TEST_F(Preparation, AWriteThatFailsHalfWayLeavesNoFile) {
    // The soft file size limit drops to 16 KiB. SIGXFSZ is ignored, so an oversized write fails
    // with an error instead of ending the test process. Both are restored before the second
    // Prepare, which would otherwise fail in the same way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 16 * 1024;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(Prepare(), EModuleWriteError);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    // Hidden entries are included, so a temporary file left beside the module would be caught.
    EXPECT_TRUE(QDir(program).isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden));
    Prepare();
    EXPECT_EQ(Contents(modulePath), Resource());
}

// ----- A real program: the probe runs PrepareMusic on its own executable's directory -----

class Probe : public MusicTest {
protected:
    // Runs the program at `path`; its standard output.
    QString Run(const QString& path) {
        // The child gets this test's store directory through BANDIX_PROBE_SETTINGS. Up to 60 s are
        // allowed, and on a nonzero exit its error output is printed. The trimmed output is one
        // line such as "state 4".
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("BANDIX_PROBE_SETTINGS", storeDir.path());
        process.setProcessEnvironment(environment);
        process.start(path, {});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    // The copy is named "bandix7" inside `folder`, and the folder is created first if needed.
    QString CopyProbeTo(const QString& folder) {
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString copy = folder + "/bandix7";
        EXPECT_TRUE(QFile::copy(MUSIC_PROBE, copy));
        return copy;
    }
};

// The copy starts in a folder holding nothing else, so the module must be written there from the
// resource before the stored MP3 can play.
TEST_F(Probe, ACopyAloneInAnEmptyDirectoryWritesItsModuleAndPlays) {
    const QString music = Path("Ma Musique/Sine.Mp3");
    ASSERT_TRUE(QDir().mkpath(Path("Ma Musique")));
    ASSERT_TRUE(fixtures::MakeMpeg(music.toStdString(), {}, 3));
    ASSERT_TRUE(WritePreference("Pathzik", music));
    ASSERT_TRUE(WritePreference("Zik", "Oui"));

    const QString program = CopyProbeTo(Path("alone"));
    EXPECT_EQ(Run(program), "state 4");
    EXPECT_EQ(Contents(Path("alone/ELAMP.ESP")), Contents(ELAMP_BUILT_MODULE));
    const auto sound = fixtures::Analyse(fixtures::ReadSamples(output.toStdString()), 1, 44100);
    EXPECT_NEAR(sound.seconds, 0.5, 0.05);
}

// The program is run through a symbolic link. The module must appear beside the real file and not
// beside the link. Nothing is stored, so the probe reports state 0.
TEST_F(Probe, StartedThroughALinkFindsTheModuleBesideTheRealFile) {
    const QString program = CopyProbeTo(Path("real"));
    ASSERT_TRUE(QDir().mkpath(Path("elsewhere")));
    ASSERT_TRUE(QFile::link(program, Path("elsewhere/bandix7")));
    EXPECT_EQ(Run(Path("elsewhere/bandix7")), "state 0");
    EXPECT_TRUE(QFileInfo::exists(Path("real/ELAMP.ESP")));
    EXPECT_FALSE(QFileInfo::exists(Path("elsewhere/ELAMP.ESP")));
}

} // namespace
