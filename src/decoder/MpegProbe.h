// Recognises MPEG audio before the decoder is given a file.
//
// libmpg123 searches a stream for anything that looks like a frame header, so handed a WAVE or
// MIDI file it may well "find" frames in the PCM data and play noise. The module therefore
// accepts a file only when, after any ID3v2 tags, three MPEG audio frame headers follow each other
// exactly (fewer when the file ends sooner) within the first 64 KiB; RIFF (WAVE) and MIDI files
// are refused by their signatures. Free-format streams (bitrate index 0) are not recognised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace elamp {

struct MpegFrame {
    int version;    // 10 for MPEG-1, 20 for MPEG-2, 25 for MPEG-2.5
    int layer;      // 1 to 3
    int sampleRate; // Hz
    int length;     // bytes, header included
};

// The frame described by the 4 header bytes at p, or nothing when they are not a valid header.
std::optional<MpegFrame> ParseFrameHeader(const unsigned char* p);

// Whether data (the file from just after its ID3v2 tags) starts with MPEG audio as described
// above. windowEndsFile tells that data reaches the end of the file.
bool WindowHoldsMpegAudio(const unsigned char* data, std::size_t size, bool windowEndsFile);

// The same test on an open file, read with pread: the file offset does not move.
bool FileHoldsMpegAudio(int fd);

} // namespace elamp
