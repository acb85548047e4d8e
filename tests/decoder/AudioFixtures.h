// Audio fixtures made at test time, and the reading of what the module played.
//
// A sine is written as a 16-bit PCM WAVE file and encoded to MPEG audio with lame (layer III) or
// twolame (layer II), so no binary fixture lives in the tree. The module's output is captured by
// SDL's disk audio driver as raw 16-bit samples in the file's own rate and channel count;
// Analyse finds the sound between the leading and trailing silence and measures its frequency.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

// A directory under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

struct Sine {
    int rate = 44100;
    int channels = 1;
    double seconds = 0.5;
    double frequency = 440.0;
};

void WriteSineWav(const std::string& path, const Sine& sine);
// Encodes a WAVE file with lame (layer 3) or twolame (layer 2); false when the encoder failed.
bool EncodeMpeg(const std::string& wav, const std::string& mpeg, int layer);
// Both steps: the WAVE file goes beside the MPEG file.
bool MakeMpeg(const std::string& mpeg, const Sine& sine, int layer);
// A small standard MIDI file (one note).
void WriteMidi(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
long long FileSize(const std::string& path); // -1 when there is no file

std::vector<std::int16_t> ReadSamples(const std::string& rawPath);

struct Sound {
    double seconds = 0;   // from the first to the last sample above the silence threshold
    double frequency = 0; // from the upward zero crossings within that span
    double leadingSeconds = 0;
};
// Looks at the first channel of interleaved samples.
Sound Analyse(const std::vector<std::int16_t>& samples, int channels, int rate);

// Sets what SDL's disk driver does at the next device opening: the output file, and whether it
// runs as fast as it can (paced = false) or at the pace of a real device.
void UseDiskAudio(const std::string& outputFile, bool paced);

} // namespace fixtures
