/*
 * Builds audio fixtures on disk at test time and reads back what was played. WriteSineWav
 * assembles a little-endian 16-bit PCM WAVE file byte by byte through Put16 and Put32, and
 * EncodeMpeg hands that file to an external encoder started by Run, which waits for the child and
 * counts only a zero exit as success. ReadSamples turns the raw capture file back into signed
 * samples, and Analyse trims silence off the first channel and counts zero crossings. TempDir
 * gives each test its own directory, and UseDiskAudio sets the environment variables that steer
 * SDL's disk driver before the next device opening.
 */
#include "AudioFixtures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

// Passed to posix_spawnp so that the encoder inherits this process's environment.
extern char** environ;

namespace fixtures {

namespace {

// Appends the low 16 bits of value, low byte first, as WAVE fields are little-endian: 16 gives
// 0x10 then 0x00.
void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// Writes the low half, then the high half, so 44136 (0x0000AC68) becomes 68 AC 00 00.
void Put32(std::string& out, unsigned value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Takes args by value so that the char pointers put into argv stay valid until the child has been
// waited for; posix_spawnp looks argv[0] up on PATH.
bool Run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // A spawn failure, such as an encoder absent from PATH, gives false without waiting.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // Only a normal exit with status 0 counts; a signal or a non-zero status gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// An empty TMPDIR is treated like an unset one and falls back to /tmp; mkdtemp fills in the six
// X's in place, hence the write through data().
TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/bandix-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

// The error_code swallows removal errors, so the destructor never throws.
TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteSineWav(const std::string& path, const Sine& sine) {
    // Frames round to the nearest whole one: the default 0.5 s at 44100 Hz gives 22050 frames, and
    // mono 16-bit makes dataBytes 44100.
    const auto frames = static_cast<unsigned>(std::lround(sine.seconds * sine.rate));
    const unsigned dataBytes = frames * static_cast<unsigned>(sine.channels) * 2;
    std::string out = "RIFF";
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // data, 44136 for the default sine.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, static_cast<unsigned>(sine.channels));
    Put32(out, static_cast<unsigned>(sine.rate));
    // Byte rate, then block align: 88200 and 2 for the default mono 44.1 kHz sine, 192000 and 4
    // for stereo at 48 kHz.
    Put32(out, static_cast<unsigned>(sine.rate * sine.channels * 2));
    Put16(out, static_cast<unsigned>(sine.channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (unsigned i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sine.rate;
        // An amplitude of 16000 stays well inside the signed 16-bit range and far above Analyse's
        // silence threshold of 200.
        const auto value =
            static_cast<int>(std::lround(16000 * std::sin(2 * M_PI * sine.frequency * t)));
        for (int c = 0; c < sine.channels; ++c)
            Put16(out, static_cast<unsigned>(value) & 0xFFFF);
    }
    WriteBytes(path, out);
}

bool EncodeMpeg(const std::string& wav, const std::string& mpeg, int layer) {
    // Any other layer number returns false without running anything.
    if (layer == 3) return Run({LAME_PROGRAM, "--quiet", "-b", "128", wav, mpeg});
    if (layer == 2) return Run({TWOLAME_PROGRAM, "--quiet", "-b", "192", wav, mpeg});
    return false;
}

bool MakeMpeg(const std::string& mpeg, const Sine& sine, int layer) {
    // For an output named sine.mp3 the WAVE file is sine.mp3.source.wav, left in the same
    // directory.
    const std::string wav = mpeg + ".source.wav";
    WriteSineWav(wav, sine);
    return EncodeMpeg(wav, mpeg, layer);
}

void WriteMidi(const std::string& path) {
    // Header (format 0, one track, 96 ticks a beat), then one track: note on, note off, end.
    const std::string header("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
    const std::string track("MTrk\x00\x00\x00\x0C"
                            "\x00\x90\x3C\x40\x60\x80\x3C\x40\x00\xFF\x2F\x00",
                            20);
    WriteBytes(path, header + track);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // trunc replaces any earlier content; the one check after write catches both a failed open and
    // a failed write.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, not as an error.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

long long FileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Any filesystem error, a missing file included, becomes -1.
    return error ? -1 : static_cast<long long>(size);
}

std::vector<std::int16_t> ReadSamples(const std::string& rawPath) {
    const std::string bytes = ReadBytes(rawPath);
    // The halving drops an odd trailing byte.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                               (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return samples;
}

Sound Analyse(const std::vector<std::int16_t>& samples, int channels, int rate) {
    // Absolute values up to 200 count as silence; the trimmed span starts and ends at the first
    // samples louder than that.
    constexpr int kSilence = 200;
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    // Reads only the first channel of an interleaved frame.
    auto at = [&](std::size_t frame) {
        return samples[frame * static_cast<std::size_t>(channels)];
    };
    std::size_t first = 0;
    while (first < frames && std::abs(at(first)) <= kSilence)
        ++first;
    // All-silent or empty input returns the default Sound, with every field zero.
    if (first == frames) return {};
    std::size_t last = frames - 1;
    while (last > first && std::abs(at(last)) <= kSilence)
        --last;

    Sound sound;
    // The span is inclusive: a sound from frame 100 to frame 22149 at 44100 Hz lasts 22050 / 44100
    // = 0.5 s.
    sound.seconds = static_cast<double>(last - first + 1) / rate;
    sound.leadingSeconds = static_cast<double>(first) / rate;
    std::size_t firstCrossing = 0;
    std::size_t lastCrossing = 0;
    int crossings = 0;
    // Counts only steps from negative to non-negative, which a sine makes once per period.
    for (std::size_t i = first + 1; i <= last; ++i)
        if (at(i - 1) < 0 && at(i) >= 0) {
            if (crossings == 0) firstCrossing = i;
            lastCrossing = i;
            ++crossings;
        }
    // The periods between the first and last upward crossing give the frequency, so a single
    // crossing leaves it 0. With 441 crossings spanning 44000 frames at 44100 Hz: 440 / (44000 /
    // 44100) ≈ 441 Hz.
    if (crossings > 1)
        sound.frequency =
            (crossings - 1) / (static_cast<double>(lastCrossing - firstCrossing) / rate);
    return sound;
}

void UseDiskAudio(const std::string& outputFile, bool paced) {
    // The overwrite flag 1 replaces any value an earlier test left.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", outputFile.c_str(), 1);
    // Unpaced sets the delay to 0, so the driver writes as fast as decoding allows; paced removes
    // the variable and leaves the delay to SDL.
    if (paced)
        unsetenv("SDL_DISKAUDIODELAY");
    else
        setenv("SDL_DISKAUDIODELAY", "0", 1);
}

} // namespace fixtures
