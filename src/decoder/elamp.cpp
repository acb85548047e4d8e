#include "elamp.h"

#include "MpegProbe.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#define ELAMP_EXPORT extern "C" __attribute__((visibility("default")))

struct elamp_decoder {
    std::atomic<int> state{ELAMP_STATE_NO_INPUT};

    // Input and format; touched by the caller's thread except while playing, when only the
    // audio callback (and at the end the watcher) uses them.
    int fd = -1;
    mpg123_handle* mpg = nullptr;
    long rate = 0;
    int channels = 0;
    int device = 0;
    int framesPerBuffer = 4096;

    bool audioStarted = false;
    SDL_AudioDeviceID output = 0;

    // Audio thread only, while playing.
    bool endOfData = false;
    long long framesLeft = -1; // -1: up to the end of the file

    // Between the audio callback, the watcher and the caller's thread.
    std::mutex mutex;
    std::condition_variable wake;
    bool stopAsked = false;
    bool drained = false;
    std::thread watcher;
};

namespace {

void CloseInput(elamp_decoder* d) {
    if (d->mpg) {
        mpg123_close(d->mpg);
        mpg123_delete(d->mpg);
        d->mpg = nullptr;
    }
    if (d->fd >= 0) {
        ::close(d->fd);
        d->fd = -1;
    }
}

// Joins a watcher that has finished: once the state has left "playing" the watcher has nothing
// more to do, so the join does not wait.
void Settle(elamp_decoder* d) {
    if (d->watcher.joinable() && d->state.load() != ELAMP_STATE_PLAYING) d->watcher.join();
}

// Runs on SDL's audio thread. Decodes straight into the device buffer; once the file (or the end
// position) is reached, fills silence, and at the next call, when the last real samples have
// gone to the device, wakes the watcher.
void AudioCallback(void* user, Uint8* stream, int length) {
    auto* d = static_cast<elamp_decoder*>(user);
    const auto size = static_cast<std::size_t>(length);
    if (d->endOfData) {
        std::memset(stream, 0, size);
        {
            std::lock_guard lock(d->mutex);
            d->drained = true;
        }
        d->wake.notify_one();
        return;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(d->channels) * 2;
    std::size_t filled = 0;
    int idleReads = 0;
    while (filled < size) {
        std::size_t want = size - filled;
        if (d->framesLeft >= 0)
            want = std::min(want, static_cast<std::size_t>(d->framesLeft) * frameBytes);
        if (want == 0) break;
        std::size_t done = 0;
        const int result = mpg123_read(d->mpg, stream + filled, want, &done);
        filled += done;
        if (d->framesLeft >= 0) d->framesLeft -= static_cast<long long>(done / frameBytes);
        if (result == MPG123_DONE) break;
        if (done == 0 && result != MPG123_NEW_FORMAT && (result != MPG123_OK || ++idleReads > 8))
            break;
    }
    if (filled < size) {
        std::memset(stream + filled, 0, size - filled);
        d->endOfData = true;
    }
}

// Waits for the end of playback (the file played out, or a stop asked), then closes the device;
// SDL_CloseAudioDevice returns once the audio thread has ended, so no callback runs after it.
void Watch(elamp_decoder* d) {
    bool stopped = false;
    {
        std::unique_lock lock(d->mutex);
        d->wake.wait(lock, [d] { return d->stopAsked || d->drained; });
        stopped = d->stopAsked;
    }
    SDL_CloseAudioDevice(d->output);
    d->output = 0;
    if (stopped) {
        d->state.store(ELAMP_STATE_STOPPED);
    } else {
        CloseInput(d);
        d->state.store(ELAMP_STATE_NO_INPUT);
    }
}

int FramesPerBuffer(int bufferSize, int channels) {
    const int frames = std::clamp(bufferSize / (channels * 2), 256, 32768);
    int power = 256;
    while (power * 2 <= frames)
        power *= 2;
    return power;
}

} // namespace

ELAMP_EXPORT int elamp_abi_version(void) {
    return ELAMP_ABI_VERSION;
}

ELAMP_EXPORT const char* elamp_extensions(void) {
    return "*.mp1;*.mp2;*.mp3";
}

ELAMP_EXPORT elamp_decoder* elamp_create(void) {
    if (mpg123_init() != MPG123_OK) return nullptr;
    return new (std::nothrow) elamp_decoder;
}

ELAMP_EXPORT int elamp_open(elamp_decoder* d, const char* path) {
    if (!d) return ELAMP_ERR_MODE;
    Settle(d);
    if (d->state.load() != ELAMP_STATE_NO_INPUT) return ELAMP_ERR_MODE;
    if (!path || !*path) return ELAMP_ERR_INPUT;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ELAMP_ERR_INPUT;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ELAMP_ERR_INPUT;
    }
    d->fd = fd;
    d->state.store(ELAMP_STATE_OPEN);
    return ELAMP_OK;
}

ELAMP_EXPORT int elamp_init_stream(elamp_decoder* d, int device, int buffers_count,
                                   int buffer_size) {
    (void)buffers_count;
    if (!d) return ELAMP_ERR_MODE;
    Settle(d);
    if (d->state.load() != ELAMP_STATE_OPEN) return ELAMP_ERR_MODE;
    if (device < 0) return ELAMP_ERR_OUTPUT;
    if (!elamp::FileHoldsMpegAudio(d->fd)) return ELAMP_ERR_INPUT;

    int error = MPG123_OK;
    mpg123_handle* mpg = mpg123_new(nullptr, &error);
    if (!mpg) return ELAMP_ERR_INPUT;
    mpg123_param(mpg, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // One output encoding for every rate: 16-bit signed, what every SDL output takes.
    mpg123_format_none(mpg);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i)
        mpg123_format(mpg, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (lseek(d->fd, 0, SEEK_SET) != 0 || mpg123_open_fd(mpg, d->fd) != MPG123_OK ||
        mpg123_getformat(mpg, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
        channels < 1 || channels > 2) {
        mpg123_delete(mpg);
        return ELAMP_ERR_INPUT;
    }
    d->mpg = mpg;
    d->rate = rate;
    d->channels = channels;
    d->device = device;
    d->framesPerBuffer = FramesPerBuffer(buffer_size, channels);
    d->state.store(ELAMP_STATE_READY);
    return ELAMP_OK;
}

ELAMP_EXPORT int elamp_play(elamp_decoder* d, long start_ms, long end_ms) {
    if (!d) return ELAMP_ERR_MODE;
    Settle(d);
    const int state = d->state.load();
    if (state != ELAMP_STATE_READY && state != ELAMP_STATE_STOPPED) return ELAMP_ERR_MODE;

    start_ms = std::max(start_ms, 0L);
    if (state == ELAMP_STATE_STOPPED || start_ms > 0) {
        const auto startFrame =
            static_cast<off_t>(static_cast<long long>(start_ms) * d->rate / 1000);
        if (mpg123_seek(d->mpg, startFrame, SEEK_SET) < 0) return ELAMP_ERR_INPUT;
    }
    d->framesLeft =
        end_ms > start_ms ? static_cast<long long>(end_ms - start_ms) * d->rate / 1000 : -1;
    d->endOfData = false;
    d->stopAsked = false;
    d->drained = false;

    if (!d->audioStarted) {
        // SDL would otherwise take SIGINT and SIGTERM for an event queue nobody reads, and the
        // program hosting the module could no longer be ended by them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return ELAMP_ERR_OUTPUT;
        d->audioStarted = true;
    }
    const char* deviceName = nullptr;
    if (d->device > 0) {
        if (d->device > SDL_GetNumAudioDevices(0)) return ELAMP_ERR_OUTPUT;
        deviceName = SDL_GetAudioDeviceName(d->device - 1, 0);
    }
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(d->rate);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(d->channels);
    wanted.samples = static_cast<Uint16>(d->framesPerBuffer);
    wanted.callback = AudioCallback;
    wanted.userdata = d;
    SDL_AudioSpec obtained{};
    // No change allowed: SDL converts to whatever the device needs.
    d->output = SDL_OpenAudioDevice(deviceName, 0, &wanted, &obtained, 0);
    if (d->output == 0) return ELAMP_ERR_OUTPUT;

    d->state.store(ELAMP_STATE_PLAYING);
    d->watcher = std::thread(Watch, d);
    SDL_PauseAudioDevice(d->output, 0);
    return ELAMP_OK;
}

ELAMP_EXPORT int elamp_state(const elamp_decoder* d) {
    return d ? d->state.load() : ELAMP_STATE_NO_INPUT;
}

ELAMP_EXPORT int elamp_stop(elamp_decoder* d) {
    if (!d) return ELAMP_ERR_MODE;
    if (d->state.load() == ELAMP_STATE_PLAYING) {
        {
            std::lock_guard lock(d->mutex);
            d->stopAsked = true;
        }
        d->wake.notify_one();
    }
    if (d->watcher.joinable()) d->watcher.join();
    return ELAMP_OK;
}

ELAMP_EXPORT int elamp_close(elamp_decoder* d) {
    if (!d) return ELAMP_ERR_MODE;
    elamp_stop(d);
    CloseInput(d);
    d->state.store(ELAMP_STATE_NO_INPUT);
    return ELAMP_OK;
}

ELAMP_EXPORT void elamp_destroy(elamp_decoder* d) {
    if (!d) return;
    elamp_close(d);
    if (d->audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    delete d;
}
