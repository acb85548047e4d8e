// Figures for the background music, on a three-minute MP3 made at start (a 440 Hz sine, 44.1 kHz
// stereo, 128 kbit/s, encoded by lame):
// - DecodeOnly: libmpg123 alone decodes the whole file to memory (16-bit, as the module asks).
// - PlayThroughModule: the module plays the whole file through SDL's disk driver, unpaced, into
//   /dev/null: decoding, the audio thread, the watcher and SDL's copying. Process CPU time, all
//   threads counted.
// The ratio of the two CPU times is printed at the end of the same run.
// - PlayToFirstSamples/paced:0|1: wall time from the call to elamp_play to the first non-silent
//   sample written by the disk driver; paced:1 is the driver keeping a real device's pace (as a
//   sound card would), paced:0 the driver running as fast as it can.
#include "AudioFixtures.h"
#include "ModuleApi.h"
#include "elamp.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <mpg123.h>

#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

using Api = ModuleApi;

fixtures::TempDir* workDir = nullptr;
std::string longMp3;

Api& Module() {
    static Api api;
    if (!api.library) std::fprintf(stderr, "cannot load %s: %s\n", ELAMP_MODULE_PATH, dlerror());
    return api;
}

void DecodeOnly(benchmark::State& state) {
    mpg123_init();
    std::vector<unsigned char> buffer(64 * 1024);
    for (auto _ : state) {
        mpg123_handle* mpg = mpg123_new(nullptr, nullptr);
        mpg123_param(mpg, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
        mpg123_format_none(mpg);
        mpg123_format(mpg, 44100, MPG123_STEREO, MPG123_ENC_SIGNED_16);
        mpg123_open(mpg, longMp3.c_str());
        std::size_t done = 0;
        long long total = 0;
        int result = MPG123_OK;
        do {
            result = mpg123_read(mpg, buffer.data(), buffer.size(), &done);
            total += static_cast<long long>(done);
        } while (result == MPG123_OK || result == MPG123_NEW_FORMAT);
        if (result != MPG123_DONE || total != 180LL * 44100 * 4)
            state.SkipWithError("the file did not decode whole");
        benchmark::DoNotOptimize(total);
        mpg123_close(mpg);
        mpg123_delete(mpg);
    }
}

void PlayThroughModule(benchmark::State& state) {
    Api& api = Module();
    fixtures::UseDiskAudio("/dev/null", /*paced=*/false);
    for (auto _ : state) {
        elamp_decoder* decoder = api.create();
        api.open(decoder, longMp3.c_str());
        api.initStream(decoder, 0, 8, 16384);
        if (api.play(decoder, 0, 0) != ELAMP_OK) state.SkipWithError("play refused");
        while (api.state(decoder) == ELAMP_STATE_PLAYING)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        api.destroy(decoder);
    }
}

// Reads the growing output until a sample that is not silence shows.
bool WaitForSound(int fd) {
    std::vector<unsigned char> chunk(64 * 1024);
    off_t offset = 0;
    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < giveUp) {
        const ssize_t n = pread(fd, chunk.data(), chunk.size(), offset);
        for (ssize_t i = 0; i + 1 < n; i += 2) {
            const auto sample = static_cast<short>(chunk[i] | (chunk[i + 1] << 8));
            if (sample > 200 || sample < -200) return true;
        }
        if (n > 0)
            offset += n & ~1;
        else
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return false;
}

void PlayToFirstSamples(benchmark::State& state) {
    Api& api = Module();
    const std::string output = *workDir / "first.raw";
    fixtures::UseDiskAudio(output, state.range(0) != 0);
    double longest = 0;
    for (auto _ : state) {
        elamp_decoder* decoder = api.create();
        api.open(decoder, longMp3.c_str());
        api.initStream(decoder, 0, 8, 16384);
        const auto start = Clock::now();
        if (api.play(decoder, 0, 0) != ELAMP_OK) state.SkipWithError("play refused");
        const int fd = ::open(output.c_str(), O_RDONLY);
        const bool heard = fd >= 0 && WaitForSound(fd);
        const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (fd >= 0) ::close(fd);
        api.destroy(decoder);
        if (!heard) state.SkipWithError("no sound came out");
        state.SetIterationTime(elapsed);
        longest = std::max(longest, elapsed);
    }
    state.counters["longest_ms"] = longest * 1000;
}

BENCHMARK(DecodeOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);
BENCHMARK(PlayThroughModule)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);
BENCHMARK(PlayToFirstSamples)
    ->ArgName("paced")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// Keeps the CPU times of the two whole-file runs to print the ratio of their medians (from the
// median aggregates when repetitions are asked for, else from the single runs).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Iteration)
                single[run.run_name.function_name] = run.GetAdjustedCPUTime();
            else if (run.aggregate_name == "median")
                median[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Cpu(const std::string& name) const {
        if (const auto m = median.find(name); m != median.end()) return m->second;
        if (const auto s = single.find(name); s != single.end()) return s->second;
        return 0;
    }

private:
    std::map<std::string, double> single;
    std::map<std::string, double> median;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    fixtures::TempDir dir;
    workDir = &dir;
    longMp3 = dir / "three-minutes.mp3";
    std::fprintf(stderr, "encoding a three-minute MP3...\n");
    if (!fixtures::MakeMpeg(longMp3, {44100, 2, 180.0, 440}, 3)) return 1;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double decode = reporter.Cpu("DecodeOnly");
    const double play = reporter.Cpu("PlayThroughModule");
    if (decode > 0 && play > 0)
        std::printf("CPU time, playing through the module / decoding alone: %.2f\n", play / decode);
    benchmark::Shutdown();
    return 0;
}
