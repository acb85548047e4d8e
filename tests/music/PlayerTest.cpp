// The player control over the real decoder module, playing into SDL's disk driver.
#include "Player.h"
#include "ModuleResource.h"
#include "MusicTestSupport.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <dlfcn.h>
#include <functional>
#include <thread>

using namespace std::chrono_literals;

namespace {

class Player : public MusicTest {
protected:
    // Points the player at the built decoder module and loads it. Tests that need a working player
    // call this first, because without a loaded module every operation except naming the input
    // throws code 11.
    TElPlayer& LoadedPlayer() {
        player.SetPathToDLL(ELAMP_BUILT_MODULE);
        player.LoadModule();
        return player;
    }
    // Builds an MPEG fixture of the given length (0.5 s unless stated) in the working directory
    // and returns its path. A failed write is recorded as a test failure, but the path is still
    // returned.
    QString Mp3(const QString& name, double seconds = 0.5) {
        const QString path = Path(name);
        EXPECT_TRUE(fixtures::MakeMpeg(path.toStdString(), {44100, 1, seconds, 440}, 3));
        return path;
    }
    // The start sequence, in this order: name, Open, InitStream, Play. Once a file is open, a new
    // name or a Play before InitStream has succeeded throws code 2.
    void StartSequence(const QString& path) {
        player.SetInputName(path);
        player.Open();
        player.InitStream();
        player.Play();
    }
    // Polls every 10 ms, for at most 3000 rounds (about 30 s), while the mode stays 4, the mode
    // reported during playback. The assertion fails the test if playback never ends.
    void WaitForEnd() {
        for (int i = 0; i < 3000 && player.GetPlayerMode() == 4; ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_NE(player.GetPlayerMode(), 4);
    }
    // After the step, the captured output does not grow any more.
    void ExpectSilenceAfter(const char* step) {
        // Measures the capture, waits 300 ms and measures again. An equal size means nothing was
        // written in that interval, which a still-running paced stream would have done.
        const long long size = fixtures::FileSize(output.toStdString());
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(fixtures::FileSize(output.toStdString()), size) << step;
    }

    // The fixture creates a fresh player for each test, so no module or input carries over from
    // one test to the next.
    TElPlayer player;
};

// Each code maps to one fixed text, and the same text comes back from Message and from the
// standard what().
TEST(PlayerErrors, CarryTheirFixedMessages) {
    const std::pair<int, const char*> table[] = {
        {2, "Incorrect decoder mode"},
        {5, "Input stream failure"},
        {10, "Failed to load or initialize decoder module"},
        {11, "Module not initialized"},
    };
    for (const auto& [code, message] : table) {
        const TElSException e(code);
        EXPECT_EQ(e.Code(), code);
        EXPECT_EQ(e.Message(), message);
        EXPECT_STREQ(e.what(), message);
    }
}

// Before LoadModule, naming and reading the input name work. Every other call listed is run
// through CodeOf and must throw code 11.
TEST_F(Player, WithoutAModuleEveryOperationButNamingTheFileFails) {
    player.SetInputName("/music/Sine.mp3");
    EXPECT_EQ(player.InputName(), "/music/Sine.mp3");
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"Open", [&] { player.Open(); }}, {"InitStream", [&] { player.InitStream(); }},
        {"Play", [&] { player.Play(); }}, {"GetPlayerMode", [&] { player.GetPlayerMode(); }},
        {"Stop", [&] { player.Stop(); }}, {"Close", [&] { player.Close(); }},
    };
    for (const auto& [name, operation] : operations)
        EXPECT_EQ(CodeOf(operation), 11) << name;
}

// Only a file whose bytes equal the compiled-in module is loaded; anything else is refused
// before any of its code runs, and is left as it was.
TEST_F(Player, LoadModuleRefusesEveryFileButTheBuiltModule) {
    // The reference bytes are the program's own MP3AMP resource. Each refused variant below is
    // built from them or from a foreign shared object.
    const auto resource = ProgramResource("MP3AMP", "EXEFILE");
    const QByteArray module(reinterpret_cast<const char*>(resource.data()),
                            static_cast<qsizetype>(resource.size()));
    ASSERT_GT(module.size(), 0);
    QByteArray changed = module;
    // Flipping the lowest bit of the middle byte keeps the length. Only the content differs, so a
    // size check alone cannot accept this file.
    changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 1);
    QFile planted(PLANTED_MODULE);
    ASSERT_TRUE(planted.open(QIODevice::ReadOnly));

    const QString marker = Path("planted-ran");
    // The planted object's constructor creates the file named here as soon as it is loaded. If the
    // marker is still missing at the end, none of the variants was loaded.
    qputenv("BANDIX_PLANTED_MARKER", marker.toUtf8());
    const std::pair<const char*, QByteArray> files[] = {
        {"empty", QByteArray()},
        {"truncated", module.left(module.size() - 1)},
        {"one byte changed", changed},
        {"another shared object", planted.readAll()},
    };
    // Each variant is written under its own name and then loaded. The load must throw 10, leave no
    // module, give 11 on use, and leave the file unchanged.
    for (const auto& [what, bytes] : files) {
        const QString path = Path(QStringLiteral("ELAMP-%1.ESP").arg(what));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        player.SetPathToDLL(path);
        EXPECT_EQ(CodeOf([&] { player.LoadModule(); }), 10) << what;
        EXPECT_FALSE(player.ModuleLoaded()) << what;
        EXPECT_EQ(CodeOf([&] { player.GetPlayerMode(); }), 11) << what;
        // Reading the file back shows that the refusal neither removed nor rewrote it.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes) << what;
    }
    // A path that does not exist and the working directory itself must also fail with code 10.
    for (const QString& path : {Path("missing.ESP"), work.path()}) {
        player.SetPathToDLL(path);
        EXPECT_EQ(CodeOf([&] { player.LoadModule(); }), 10) << path.toStdString();
    }
    EXPECT_FALSE(QFile::exists(marker)) << "the planted object's code ran";

    // The marker does show a load: dlopen it directly.
    void* handle = dlopen(PLANTED_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr);
    dlclose(handle);
    EXPECT_TRUE(QFile::exists(marker));
}

// A name is either refused at Open with code 5, leaving mode 0, or it opens and then fails
// InitStream with code 5. In the second case, renaming and Play throw 2 until Stop and Close bring
// the mode back to 0.
TEST_F(Player, RefusesFilesItCannotPlayWithInputStreamFailure) {
    LoadedPlayer();
    // A directory named like an MP3 file, so the extension alone cannot get it through Open.
    QDir(work.path()).mkdir("Folder.mp3");
    fixtures::WriteSineWav(Path("sine.wav").toStdString(), {});
    fixtures::WriteMidi(Path("tune.mid").toStdString());
    struct Case {
        QString name;
        bool opens; // else refused by Open, and no input is open
    } cases[] = {
        {Path("missing.mp3"), false}, {"", false},
        {Path("Folder.mp3"), false},  {Path("sine.wav"), true},
        {Path("tune.mid"), true},
    };
    for (const Case& c : cases) {
        player.SetInputName(c.name);
        if (!c.opens) {
            EXPECT_EQ(CodeOf([&] { player.Open(); }), 5) << c.name.toStdString();
            EXPECT_EQ(player.GetPlayerMode(), 0);
            continue;
        }
        player.Open();
        EXPECT_EQ(CodeOf([&] { player.InitStream(); }), 5) << c.name.toStdString();
        EXPECT_NE(player.GetPlayerMode(), 0);
        EXPECT_NE(player.GetPlayerMode(), 4);
        // Open but not prepared: no new name, no play, until the stop sequence.
        EXPECT_EQ(CodeOf([&] { player.SetInputName(Path("other.mp3")); }), 2);
        EXPECT_EQ(player.InputName(), c.name);
        EXPECT_EQ(CodeOf([&] { player.Play(); }), 2);
        player.Stop();
        player.Close();
        EXPECT_EQ(player.GetPlayerMode(), 0);
    }
    // A size of -1 here means the capture file was never created, so no case reached the audio
    // output.
    EXPECT_EQ(fixtures::FileSize(output.toStdString()), -1) << "nothing may be played";
}

// With a module loaded but no input open, Play throws 2 rather than 11.
TEST_F(Player, PlayWithNothingOpenIsIncorrectDecoderMode) {
    LoadedPlayer();
    EXPECT_EQ(CodeOf([&] { player.Play(); }), 2);
}

// The start and stop sequences of the options window; after a file has played out, the state
// is 0 again, so the same start sequence plays it once more.
TEST_F(Player, StartAndStopSequences) {
    LoadedPlayer();
    const QString first = Mp3("First.mp3");
    StartSequence(first);
    EXPECT_EQ(player.GetPlayerMode(), 4);
    WaitForEnd();
    EXPECT_EQ(player.GetPlayerMode(), 0);
    // Reads the capture as one channel at 44100 Hz. The decoded length must match the 0.5 s
    // written by Mp3, within 50 ms.
    const auto sound = fixtures::Analyse(fixtures::ReadSamples(output.toStdString()), 1, 44100);
    EXPECT_NEAR(sound.seconds, 0.5, 0.05);

    // The same start sequence works again without Stop or Close, because the mode returned to 0
    // when the file ended.
    StartSequence(first);
    EXPECT_EQ(player.GetPlayerMode(), 4);
    WaitForEnd();

    // Paced output keeps the 3 s file playing, so the stop after 200 ms interrupts it mid-file.
    fixtures::UseDiskAudio(output.toStdString(), /*paced=*/true);
    StartSequence(Mp3("Long.mp3", 3.0));
    std::this_thread::sleep_for(200ms);
    player.Stop();
    player.Close();
    EXPECT_EQ(player.GetPlayerMode(), 0);
    ExpectSilenceAfter("stop sequence");
    // After the stop sequence, a new start sequence reaches mode 4 again.
    StartSequence(first);
    EXPECT_EQ(player.GetPlayerMode(), 4);
}

// Leaving the inner block destroys the manager while a 3 s file is still playing. After that, the
// capture must stop growing.
TEST_F(Player, DestroyingThePlayerComponentEndsPlayback) {
    fixtures::UseDiskAudio(output.toStdString(), /*paced=*/true);
    const QString path = Mp3("Long.mp3", 3.0);
    {
        TElPlayerMan playerMan;
        TElPlayer* item = playerMan.Players(0);
        ASSERT_NE(item, nullptr);
        // Players(0) exists and Players(1) is null, so this manager holds exactly one player.
        EXPECT_EQ(playerMan.Players(1), nullptr);
        item->SetPathToDLL(ELAMP_BUILT_MODULE);
        item->LoadModule();
        item->SetInputName(path);
        item->Open();
        item->InitStream();
        item->Play();
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(item->GetPlayerMode(), 4);
    }
    // Some audio was written before destruction, so the silence check cannot pass on an empty
    // capture.
    EXPECT_GT(fixtures::FileSize(output.toStdString()), 0);
    ExpectSilenceAfter("destruction");
}

} // namespace
