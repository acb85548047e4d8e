// The decoder module through its C interface, loaded with dlopen as the player loads it, playing
// into SDL's disk driver; and the recogniser of MPEG audio on its own.
#include "AudioFixtures.h"
#include "ModuleApi.h"
#include "MpegProbe.h"
#include "elamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using fixtures::TempDir;

namespace {

using Api = ModuleApi;

// Each test gets a fresh decoder that plays into a capture file in its own temporary directory.
class Decoder : public ::testing::Test {
protected:
    void SetUp() override {
        // A null library means the module did not load; dlerror then puts the loader's reason into
        // the failure message.
        ASSERT_NE(api.library, nullptr) << dlerror();
        // A module built for another interface version is refused before any of its other
        // functions are called.
        ASSERT_EQ(api.abiVersion(), ELAMP_ABI_VERSION);
        output = dir / "played.raw";
        fixtures::UseDiskAudio(output, /*paced=*/false);
        // Created only after UseDiskAudio, so the device the decoder opens later already sees the
        // capture file and the pacing.
        decoder = api.create();
        ASSERT_NE(decoder, nullptr);
    }
    void TearDown() override { api.destroy(decoder); }

    // Opens and prepares a file; the state is then "ready".
    void Prepare(const std::string& path) {
        // The ASSERTs in this helper return only from the helper, so after a failure here the test
        // body goes on.
        ASSERT_EQ(api.open(decoder, path.c_str()), ELAMP_OK);
        ASSERT_EQ(api.initStream(decoder, 0, 8, 16384), ELAMP_OK);
        ASSERT_EQ(api.state(decoder), ELAMP_STATE_READY);
    }

    // Waits (with a generous safety limit, not a timing check) for playback to leave state 4.
    void WaitForEnd() {
        // Up to 3000 rounds of 10 ms, about 30 s at most, before the assertion below reports that
        // playback never ended.
        for (int i = 0; i < 3000 && api.state(decoder) == ELAMP_STATE_PLAYING; ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_NE(api.state(decoder), ELAMP_STATE_PLAYING);
    }

    Api api;
    // The directory and the capture file in it last exactly as long as one test.
    TempDir dir;
    std::string output;
    elamp_decoder* decoder = nullptr;
};

// One parameter of PlaysToTheEnd: name becomes the test's name, and the sine is encoded with the
// given layer.
struct Fixture {
    const char* name;
    int layer;
    fixtures::Sine sine;
};

// Makes GoogleTest messages show a parameter by its name instead of as raw bytes.
void PrintTo(const Fixture& f, std::ostream* os) {
    *os << f.name;
}

class PlaysToTheEnd : public Decoder, public ::testing::WithParamInterface<Fixture> {};

TEST_P(PlaysToTheEnd, DeliversTheSineOnceAndClosesTheInput) {
    const Fixture& f = GetParam();
    const std::string mpeg = dir / "sine.mp";
    ASSERT_TRUE(fixtures::MakeMpeg(mpeg, f.sine, f.layer));
    Prepare(mpeg);

    // Start and end 0 play the whole file, which the 0.5 s duration check below relies on.
    ASSERT_EQ(api.play(decoder, 0, 0), ELAMP_OK);
    WaitForEnd();
    // At the end the module closes the input by itself: a new file can be opened at once.
    EXPECT_EQ(api.state(decoder), ELAMP_STATE_NO_INPUT);

    const auto sound =
        fixtures::Analyse(fixtures::ReadSamples(output), f.sine.channels, f.sine.rate);
    // Within 0.05 s of the encoded length: a repeated file would show about double, and a cut one
    // clearly less.
    EXPECT_NEAR(sound.seconds, f.sine.seconds, 0.05); // once, not repeated, not cut
    // A 1 % margin: 440 Hz must measure between 435.6 and 444.4 Hz.
    EXPECT_NEAR(sound.frequency, f.sine.frequency, f.sine.frequency * 0.01);
    // Opening succeeds only with no input, so a successful open here shows the input was closed.
    EXPECT_EQ(api.open(decoder, mpeg.c_str()), ELAMP_OK);
}

// MPEG-1 has no 22050 Hz rate, so the third fixture comes out as MPEG-2 audio; the lambda makes
// each fixture's name the test name.
INSTANTIATE_TEST_SUITE_P(Layers, PlaysToTheEnd,
                         ::testing::Values(Fixture{"LayerIIIMono44k", 3, {44100, 1, 0.5, 440}},
                                           Fixture{"LayerIIStereo48k", 2, {48000, 2, 0.5, 1000}},
                                           Fixture{"LayerIIIMpeg2At22k", 3, {22050, 1, 0.5, 300}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Decoder, PlaysBetweenStartAndEndPositions) {
    const std::string mpeg = dir / "sine.mp3";
    ASSERT_TRUE(fixtures::MakeMpeg(mpeg, {44100, 1, 1.0, 440}, 3));
    Prepare(mpeg);
    // Positions are in milliseconds: 300 to 500 leaves 200 ms, which the check below matches to
    // within 20 ms.
    ASSERT_EQ(api.play(decoder, 300, 500), ELAMP_OK);
    WaitForEnd();
    const auto sound = fixtures::Analyse(fixtures::ReadSamples(output), 1, 44100);
    EXPECT_NEAR(sound.seconds, 0.2, 0.02);
}

// Stop, Close and destruction return only once no more samples go to the device: the captured
// output no longer grows afterwards.
TEST_F(Decoder, StopCloseAndDestroyEndPlaybackBeforeReturning) {
    // A 4 s sound, long enough for each step below to interrupt it partway.
    const std::string mpeg = dir / "long.mp3";
    ASSERT_TRUE(fixtures::MakeMpeg(mpeg, {44100, 1, 4.0, 440}, 3));
    // Paced, so that after 200 ms only part of the sound has reached the capture file.
    fixtures::UseDiskAudio(output, /*paced=*/true);
    Prepare(mpeg);
    // A full capture would be 4 s × 44100 frames × 2 bytes = 352800 bytes of mono 16-bit samples.
    const long long fullSize = 4 * 44100 * 2;

    // Reads the file size, waits 300 ms and checks the file has not grown; a size below fullSize
    // shows the sound was cut short.
    auto expectSilentAfter = [&](const char* step) {
        const long long size = fixtures::FileSize(output);
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(fixtures::FileSize(output), size) << step;
        EXPECT_LT(size, fullSize) << step;
    };

    ASSERT_EQ(api.play(decoder, 0, 0), ELAMP_OK);
    EXPECT_EQ(api.state(decoder), ELAMP_STATE_PLAYING);
    std::this_thread::sleep_for(200ms);
    // Stop leaves the state stopped, not closed, so the same file can be played again without
    // being reopened.
    ASSERT_EQ(api.stop(decoder), ELAMP_OK);
    EXPECT_EQ(api.state(decoder), ELAMP_STATE_STOPPED);
    expectSilentAfter("stop");

    // After a stop the same file plays again, from the start.
    ASSERT_EQ(api.play(decoder, 0, 0), ELAMP_OK);
    std::this_thread::sleep_for(200ms);
    // Close also ends the playback and leaves no input.
    ASSERT_EQ(api.close(decoder), ELAMP_OK);
    EXPECT_EQ(api.state(decoder), ELAMP_STATE_NO_INPUT);
    expectSilentAfter("close");

    // After a close the file must be opened and prepared again before it can play.
    Prepare(mpeg);
    ASSERT_EQ(api.play(decoder, 0, 0), ELAMP_OK);
    std::this_thread::sleep_for(200ms);
    // Destroyed during playback so the capture can be checked after destruction returns; TearDown
    // then gets a null decoder.
    api.destroy(decoder);
    decoder = nullptr;
    expectSilentAfter("destroy");
}

// Calls out of order are refused with code 2 and change nothing.
TEST_F(Decoder, RefusesCallsTheStateDoesNotAccept) {
    const std::string mpeg = dir / "sine.mp3";
    ASSERT_TRUE(fixtures::MakeMpeg(mpeg, {}, 3));

    // Before any open, preparing and playing are refused with the mode error, while stopping is
    // accepted.
    EXPECT_EQ(api.initStream(decoder, 0, 8, 16384), ELAMP_ERR_MODE);
    EXPECT_EQ(api.play(decoder, 0, 0), ELAMP_ERR_MODE);
    EXPECT_EQ(api.stop(decoder), ELAMP_OK); // nothing to stop
    EXPECT_EQ(api.state(decoder), ELAMP_STATE_NO_INPUT);

    ASSERT_EQ(api.open(decoder, mpeg.c_str()), ELAMP_OK);
    EXPECT_EQ(api.state(decoder), ELAMP_STATE_OPEN);
    // A second open while a file is open is refused, and the state stays as it was.
    EXPECT_EQ(api.open(decoder, mpeg.c_str()), ELAMP_ERR_MODE);
    EXPECT_EQ(api.play(decoder, 0, 0), ELAMP_ERR_MODE);
    EXPECT_EQ(api.state(decoder), ELAMP_STATE_OPEN);

    ASSERT_EQ(api.initStream(decoder, 0, 8, 16384), ELAMP_OK);
    // Preparing twice is refused, and so is opening another file over a prepared one.
    EXPECT_EQ(api.initStream(decoder, 0, 8, 16384), ELAMP_ERR_MODE);
    EXPECT_EQ(api.open(decoder, mpeg.c_str()), ELAMP_ERR_MODE);
    EXPECT_EQ(api.state(decoder), ELAMP_STATE_READY);

    EXPECT_EQ(api.play(decoder, 0, 0), ELAMP_OK);
    // A second play during playback is refused; the first playback is then left to finish.
    EXPECT_EQ(api.play(decoder, 0, 0), ELAMP_ERR_MODE);
    WaitForEnd();
}

// One refused input: make builds the file at path, and refusedAtOpen tells which call must fail
// with the input error.
struct BadInput {
    const char* name;
    bool refusedAtOpen; // else opened, and refused when prepared
    void (*make)(const TempDir&, const std::string& path);
};

void PrintTo(const BadInput& input, std::ostream* os) {
    *os << input.name;
}

class RefusesInput : public Decoder, public ::testing::WithParamInterface<BadInput> {};

TEST_P(RefusesInput, WithCodeFive) {
    const BadInput& input = GetParam();
    // A name that starts with '<' gives the empty path instead of a file in dir.
    const std::string path = input.name[0] == '<' ? "" : dir / input.name;
    // For the missing file and the empty name, make does nothing.
    input.make(dir, path);
    if (input.refusedAtOpen) {
        EXPECT_EQ(api.open(decoder, path.c_str()), ELAMP_ERR_INPUT);
        EXPECT_EQ(api.state(decoder), ELAMP_STATE_NO_INPUT);
    } else {
        ASSERT_EQ(api.open(decoder, path.c_str()), ELAMP_OK);
        // A file that opens but is not MPEG audio fails when prepared; the state stays open, so
        // play is still out of order.
        EXPECT_EQ(api.initStream(decoder, 0, 8, 16384), ELAMP_ERR_INPUT);
        EXPECT_EQ(api.state(decoder), ELAMP_STATE_OPEN);
        EXPECT_EQ(api.play(decoder, 0, 0), ELAMP_ERR_MODE);
    }
    // The capture file must not exist at all; an empty file would not pass.
    EXPECT_EQ(fixtures::FileSize(output), -1) << "nothing may reach the audio output";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusesInput,
    ::testing::Values(
        BadInput{"missing.mp3", true, [](const TempDir&, const std::string&) {}},
        BadInput{"<empty name>", true, [](const TempDir&, const std::string&) {}},
        BadInput{
            "folder.mp3", true,
            [](const TempDir&, const std::string& p) { std::filesystem::create_directory(p); }},
        BadInput{"sine.wav", false,
                 [](const TempDir&, const std::string& p) {
                     // A valid 16-bit stereo WAVE file: real audio, but not MPEG.
                     fixtures::WriteSineWav(p, {44100, 2, 0.5, 440});
                 }},
        // A WAVE file that carries MPEG audio inside is a WAVE file all the same.
        BadInput{"mpeg-in-riff.wav", false,
                 [](const TempDir& d, const std::string& p) {
                     // This ASSERT returns only from the lambda, not from the test.
                     ASSERT_TRUE(fixtures::MakeMpeg(d / "inner.mp3", {}, 3));
                     // The literal holds zero bytes, so its length of 16 is given explicitly; the
                     // encoded MP3 follows right after this RIFF header.
                     fixtures::WriteBytes(p, std::string("RIFF\x10\x00\x00\x00WAVEdata", 16) +
                                                 fixtures::ReadBytes(d / "inner.mp3"));
                 }},
        BadInput{"tune.mid", false,
                 [](const TempDir&, const std::string& p) { fixtures::WriteMidi(p); }},
        BadInput{"empty.mp3", false,
                 [](const TempDir&, const std::string& p) { fixtures::WriteBytes(p, ""); }},
        BadInput{"text.mp3", false,
                 [](const TempDir&, const std::string& p) {
                     // 5000 bytes of one letter, with no frame sync anywhere in them.
                     fixtures::WriteBytes(p, std::string(5000, 'x'));
                 }}),
    [](const auto& info) {
        // Keeps only letters and digits for GoogleTest's parameter names: missing.mp3 becomes
        // missingmp3 and <empty name> becomes emptyname.
        std::string name;
        for (const char c : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

TEST_F(Decoder, ReportsAnOutputFailureWhenTheDeviceDoesNotExist) {
    const std::string mpeg = dir / "sine.mp3";
    ASSERT_TRUE(fixtures::MakeMpeg(mpeg, {}, 3));
    ASSERT_EQ(api.open(decoder, mpeg.c_str()), ELAMP_OK);
    // Device 99 is accepted at preparation; the failure appears only when play opens the device,
    // and the state stays ready.
    ASSERT_EQ(api.initStream(decoder, 99, 8, 16384), ELAMP_OK);
    EXPECT_EQ(api.play(decoder, 0, 0), ELAMP_ERR_OUTPUT);
    EXPECT_EQ(api.state(decoder), ELAMP_STATE_READY);
}

// ----- The recogniser of MPEG audio -----

struct Header {
    const char* what;
    unsigned char bytes[4];
    int length; // 0: not a header
};

// Each case gives four header bytes and the frame length in bytes that ParseFrameHeader must find,
// or 0 where it must find no frame.
TEST(MpegProbe, ReadsFrameHeaders) {
    const Header cases[] = {
        {"MPEG-1 layer III 128 kbit/s 44.1 kHz", {0xFF, 0xFB, 0x90, 0x00}, 417},
        {"the same, padded", {0xFF, 0xFB, 0x92, 0x00}, 418},
        {"MPEG-1 layer II 192 kbit/s 48 kHz", {0xFF, 0xFD, 0xA4, 0x00}, 576},
        {"MPEG-1 layer I 384 kbit/s 44.1 kHz", {0xFF, 0xFF, 0xC0, 0x00}, 416},
        {"MPEG-2 layer III 64 kbit/s 22.05 kHz", {0xFF, 0xF3, 0x80, 0x00}, 208},
        {"MPEG-2 layer II 64 kbit/s 24 kHz", {0xFF, 0xF5, 0x84, 0x00}, 384},
        {"MPEG-2.5 layer III 8 kbit/s 8 kHz", {0xFF, 0xE3, 0x18, 0x00}, 72},
        {"no sync", {0xFF, 0x7B, 0x90, 0x00}, 0},
        {"reserved version", {0xFF, 0xEB, 0x90, 0x00}, 0},
        {"reserved layer", {0xFF, 0xF9, 0x90, 0x00}, 0},
        {"free format", {0xFF, 0xFB, 0x00, 0x00}, 0},
        {"bad bitrate", {0xFF, 0xFB, 0xF0, 0x00}, 0},
        {"reserved rate", {0xFF, 0xFB, 0x9C, 0x00}, 0},
        {"reserved emphasis", {0xFF, 0xFB, 0x90, 0x02}, 0},
    };
    for (const Header& h : cases) {
        const auto frame = elamp::ParseFrameHeader(h.bytes);
        // An empty result counts as length 0, so the rejected cases compare against 0.
        EXPECT_EQ(frame ? frame->length : 0, h.length) << h.what;
    }
}

// Bytes from a literal that holds zero bytes.
template <std::size_t N> std::string Bytes(const char (&literal)[N]) {
    // N - 1 drops only the literal's terminating zero; building from a plain char pointer would
    // stop at the first embedded zero byte.
    return {literal, N - 1};
}

// Each frame is the header plus 413 filler bytes, 417 in all, the length the table above gives for
// the default header.
std::string Frames(int count, const std::string& header = Bytes("\xFF\xFB\x90\x00")) {
    std::string frame = header + std::string(417 - 4, '\x55');
    std::string out;
    for (int i = 0; i < count; ++i)
        out += frame;
    return out;
}

TEST(MpegProbe, WantsThreeFramesInARowOrTheEndOfTheFile) {
    struct Case {
        const char* what;
        std::string data;
        // Whether the window reaches the end of the file, which lets fewer than three frames
        // count.
        bool endsFile;
        bool holds;
    } cases[] = {
        {"three frames", Frames(3), false, true},
        {"after some junk", std::string(1000, '\0') + Frames(3), false, true},
        {"one frame, then the end of the file", Frames(1), true, true},
        {"two frames and an ID3v1 tag", Frames(2) + "TAG" + std::string(125, ' '), true, true},
        {"two frames, the file goes on with junk", Frames(2) + std::string(500, 'x'), false, false},
        {"a lone header in junk",
         std::string(100, 'x') + Bytes("\xFF\xFB\x90\x00") + std::string(2000, 'x'), false, false},
        {"frames of different rates", Frames(1) + Frames(1, Bytes("\xFF\xFB\x94\x00")) + Frames(1),
         false, false},
        {"frames after more than 64 KiB of junk", std::string(70000, '\0') + Frames(3), true,
         false},
        {"a WAVE file", "RIFF" + Frames(3), false, false},
        {"a MIDI file", "MThd" + Frames(3), false, false},
    };
    for (const Case& c : cases) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.data.data());
        // The whole string is passed as one window.
        EXPECT_EQ(elamp::WindowHoldsMpegAudio(bytes, c.data.size(), c.endsFile), c.holds) << c.what;
    }
}

TEST(MpegProbe, SkipsId3v2TagsInFiles) {
    TempDir dir;
    // A 100 000-byte tag: longer than the search window, so it must be skipped, not searched.
    const std::string tag = Bytes("ID3\x04\x00\x00\x00\x06\x0D\x20") + std::string(100000, 'x');
    fixtures::WriteBytes(dir / "tagged.mp3", tag + Frames(3));
    fixtures::WriteBytes(dir / "junk.mp3", tag + std::string(3000, 'x'));
    // The same tag comes before frames in one file and before junk in the other; only the frames
    // may be recognised.
    for (const auto& [name, holds] : {std::pair{"tagged.mp3", true}, {"junk.mp3", false}}) {
        // A raw descriptor, since FileHoldsMpegAudio takes one.
        const int fd = ::open((dir / name).c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(elamp::FileHoldsMpegAudio(fd), holds) << name;
        // The offset must still be 0 afterwards, so the probe has to read without moving it.
        EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 0) << "the probe must not move the file offset";
        ::close(fd);
    }
}

} // namespace
