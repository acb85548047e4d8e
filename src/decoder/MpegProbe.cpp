/*
 * Decides whether a file is MPEG audio before the decoder is given it. FileHoldsMpegAudio skips
 * any stacked ID3v2 tags with pread, reads one window from there and passes it to
 * WindowHoldsMpegAudio. That function refuses RIFF, RIFX, RF64 and MIDI signatures, then tries
 * each 0xFF byte in the first 64 KiB as the start of a chain. ChainFrom walks the chain with
 * ParseFrameHeader, stepping by each frame's length. Nothing is kept between calls.
 */
#include "MpegProbe.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace elamp {

namespace {

constexpr std::size_t kSearchLimit = 64 * 1024; // junk allowed before the first frame
constexpr std::size_t kLongestFrame = 2 * 1024; // a little above the longest MPEG audio frame
constexpr int kFramesInARow = 3;

// kbit/s by [MPEG-1 ? 0 : 1][layer - 1][bitrate index]; index 0 (free format) and 15 are invalid.
constexpr int kBitrates[2][3][15] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};

constexpr int kMpeg1Rates[3] = {44100, 48000, 32000};

bool StartsWith(const unsigned char* data, std::size_t size, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return size >= n && std::memcmp(data, magic, n) == 0;
}

bool SameStream(const MpegFrame& a, const MpegFrame& b) {
    return a.version == b.version && a.layer == b.layer && a.sampleRate == b.sampleRate;
}

// Follows the chain of frames from data[start]; true when kFramesInARow frames follow each other,
// or the file ends cleanly (at a frame boundary, or at an ID3v1 tag) after at least one.
bool ChainFrom(const unsigned char* data, std::size_t size, std::size_t start,
               bool windowEndsFile) {
    std::optional<MpegFrame> first;
    std::size_t pos = start;
    for (int count = 0; count < kFramesInARow; ++count) {
        // A window ending exactly at the next frame, or at a 128-byte block starting with "TAG",
        // counts as a whole stream even with fewer than three frames.
        if (count > 0 && windowEndsFile &&
            (pos == size || (size - pos == 128 && StartsWith(data + pos, 128, "TAG"))))
            return true;
        if (pos + 4 > size) return false;
        const auto frame = ParseFrameHeader(data + pos);
        // Every frame must match the first in version, layer and rate, so a stray 0xFF whose chain
        // drifts to another stream is refused.
        if (!frame || (first && !SameStream(*first, *frame))) return false;
        if (!first) first = frame;
        pos += static_cast<std::size_t>(frame->length);
    }
    return true;
}

bool ReadAll(int fd, std::vector<unsigned char>& buffer, off_t offset) {
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n =
            pread(fd, buffer.data() + got, buffer.size() - got, offset + static_cast<off_t>(got));
        if (n < 0) return false;
        // At end of file the buffer shrinks to what was read; only a read error gives false.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    buffer.resize(got);
    return true;
}

} // namespace

std::optional<MpegFrame> ParseFrameHeader(const unsigned char* p) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return std::nullopt;
    const int versionBits = (p[1] >> 3) & 3; // 0: 2.5, 1: reserved, 2: MPEG-2, 3: MPEG-1
    const int layerBits = (p[1] >> 1) & 3;   // 0: reserved, 1: III, 2: II, 3: I
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    const int padding = (p[2] >> 1) & 1;
    const int emphasis = p[3] & 3;
    // Reserved version, layer and rate bits, free-format and invalid bitrate indices, and the
    // reserved emphasis are refused.
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 ||
        rateIndex == 3 || emphasis == 2)
        return std::nullopt;

    MpegFrame frame{};
    frame.version = versionBits == 3 ? 10 : versionBits == 2 ? 20 : 25;
    frame.layer = 4 - layerBits;
    const int divisor = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 4;
    // The MPEG-1 rates are halved for MPEG-2 and quartered for MPEG-2.5: rate index 0 gives 44100,
    // 22050 or 11025 Hz. Row 1 of the bitrate table serves both.
    frame.sampleRate = kMpeg1Rates[rateIndex] / divisor;
    const int bitrate = 1000 * kBitrates[versionBits == 3 ? 0 : 1][frame.layer - 1][bitrateIndex];
    // Integer division drops the fraction: MPEG-1 layer III at 128 kbit/s and 44100 Hz gives 144 ×
    // 128000 / 44100 = 417 bytes, or 418 with padding.
    if (frame.layer == 1)
        frame.length = (12 * bitrate / frame.sampleRate + padding) * 4;
    else if (frame.layer == 3 && versionBits != 3)
        frame.length = 72 * bitrate / frame.sampleRate + padding;
    else
        frame.length = 144 * bitrate / frame.sampleRate + padding;
    return frame;
}

bool WindowHoldsMpegAudio(const unsigned char* data, std::size_t size, bool windowEndsFile) {
    if (StartsWith(data, size, "RIFF") || StartsWith(data, size, "RIFX") ||
        StartsWith(data, size, "RF64") || StartsWith(data, size, "MThd"))
        return false;
    for (std::size_t i = 0; i + 4 <= size && i <= kSearchLimit; ++i)
        if (data[i] == 0xFF && ChainFrom(data, size, i, windowEndsFile)) return true;
    return false;
}

bool FileHoldsMpegAudio(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return false;
    const off_t fileSize = info.st_size;

    // Skip ID3v2 tags: "ID3", version, revision, flags, then a 28-bit "synchsafe" size.
    off_t offset = 0;
    for (;;) {
        std::vector<unsigned char> header(10);
        if (!ReadAll(fd, header, offset)) return false;
        if (header.size() < 10 || std::memcmp(header.data(), "ID3", 3) != 0) break;
        // A size byte with its top bit set is not synchsafe, so the data is not taken as a tag.
        if ((header[6] | header[7] | header[8] | header[9]) & 0x80) break;
        const off_t tagSize = (off_t{header[6]} << 21) | (off_t{header[7]} << 14) |
                              (off_t{header[8]} << 7) | off_t{header[9]};
        // Flag 0x10 adds a 10-byte footer; the next pass skips any tag that follows.
        offset += 10 + tagSize + ((header[5] & 0x10) ? 10 : 0);
    }
    // A file that is all tags, or whose tag sizes run past its end, has no audio.
    if (offset >= fileSize) return false;

    // 64 KiB plus 3 × 2 KiB (71 680 bytes), so a chain from the last searched byte still fits.
    std::vector<unsigned char> window(kSearchLimit + kFramesInARow * kLongestFrame);
    if (!ReadAll(fd, window, offset)) return false;
    // A short read has shrunk the window, so this holds when the file ends inside it.
    const bool endsFile = offset + static_cast<off_t>(window.size()) >= fileSize;
    return WindowHoldsMpegAudio(window.data(), window.size(), endsFile);
}

} // namespace elamp
