// Whole-process figures, each in a fresh process so that nothing built by an earlier run is
// reused: a headless match's start-up to its first fixed step (forked, with its peak memory), a
// window's start-up to its first frame and its exit after the last one (the program run with
// frame_probe), the peak memory of a watched match and of a headless series.
//
// FB_BINARY names the program to run (another build's, to compare); FB_WATCH_SECONDS shortens
// the watched match (60 by default). Window runs need SDL_VIDEODRIVER=offscreen or a display.
#include "game/sim/MatchRunner.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

double median(std::vector<double> v) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string binary() {
    const char* b = std::getenv("FB_BINARY");
    return b && *b ? b : FB_FASTBREAK_PATH;
}

std::string tempDir() {
    char dir[] = "/tmp/fb-bench-XXXXXX";
    return mkdtemp(dir) ? dir : "/tmp";
}

struct Run {
    bool ok = false;
    long long startNs = 0, endNs = 0;
    long long firstFrameNs = -1, secondFrameNs = -1, lastFrameNs = -1, frames = 0;
    double peakMb = 0;
    double cpuSeconds = 0;
};

// Runs the program with these arguments (the probe preloaded when asked), standard output
// thrown away, and reads what the probe wrote.
Run spawnProgram(const std::vector<std::string>& args, bool probe) {
    Run r;
    const std::string errPath = tempDir() + "/stderr";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        env.emplace_back(*e);
    }
    if (probe) {
        env.push_back(std::string("LD_PRELOAD=") + FB_PROBE_PATH);
    }
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> all = {binary()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    r.startNs = nowNs();
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        return r;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.endNs = nowNs();
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    r.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    r.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::ifstream err(errPath);
    std::string line;
    while (std::getline(err, line)) {
        std::sscanf(line.c_str(), "probe first_frame_ns=%lld", &r.firstFrameNs);
        std::sscanf(line.c_str(), "probe second_frame_ns=%lld", &r.secondFrameNs);
        std::sscanf(line.c_str(), "probe last_frame_ns=%lld frames=%lld", &r.lastFrameNs, &r.frames);
    }
    return r;
}

// A headless match from a fresh process to its first fixed step: tables, the scene, one step.
void BM_HeadlessStartUpToFirstStep(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        const long long start = nowNs();
        const pid_t pid = fork();
        if (pid == 0) {
            fb::sim::MatchConfig cfg;
            cfg.maxGameSeconds = 0.02f;
            const fb::sim::MatchResult r = fb::sim::MatchRunner::play(cfg);
            _exit(r.fixedSteps == 1 ? 0 : 1);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        state.SetIterationTime(static_cast<double>(nowNs() - start) / 1e9);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the match did not take its first step");
            return;
        }
        peak = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_HeadlessStartUpToFirstStep)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// exec to the first frame on screen, and from the last frame to the end of the process, of a
// window opening the start screen and closing after a few frames. second_ms: exec to the second
// frame (the first with the start screen drawn, where the first is a blank one).
void BM_WindowFirstFrame(benchmark::State& state) {
    std::vector<double> second, exit, peak;
    for (auto _ : state) {
        const std::string dir = tempDir();
        const Run r = spawnProgram({"--data-dir", dir, "--mute", "--seconds", "0.05"}, true);
        if (!r.ok || r.firstFrameNs < 0) {
            state.SkipWithError("no frame (SDL_VIDEODRIVER=offscreen?)");
            return;
        }
        state.SetIterationTime(static_cast<double>(r.firstFrameNs - r.startNs) / 1e9);
        second.push_back(static_cast<double>(r.secondFrameNs - r.startNs) / 1e6);
        exit.push_back(static_cast<double>(r.endNs - r.lastFrameNs) / 1e6);
        peak.push_back(r.peakMb);
    }
    state.counters["second_ms"] = median(second);
    state.counters["exit_ms"] = median(exit);
    state.counters["peak_MB"] = median(peak);
}
BENCHMARK(BM_WindowFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A watched match in a window: peak memory, frames drawn, CPU time and the exit after the last
// frame.
void BM_WatchPeakMemory(benchmark::State& state) {
    const char* s = std::getenv("FB_WATCH_SECONDS");
    const std::string seconds = s && *s ? s : "60";
    Run last;
    for (auto _ : state) {
        const std::string dir = tempDir();
        last = spawnProgram({"--data-dir", dir, "--mute", "--watch", "--seconds", seconds}, true);
        if (!last.ok || last.firstFrameNs < 0) {
            state.SkipWithError("the watched match did not run");
            return;
        }
        state.SetIterationTime(static_cast<double>(last.endNs - last.startNs) / 1e9);
    }
    state.counters["peak_MB"] = last.peakMb;
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["cpu_s"] = last.cpuSeconds;
    state.counters["exit_ms"] = static_cast<double>(last.endNs - last.lastFrameNs) / 1e6;
}
BENCHMARK(BM_WatchPeakMemory)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// A headless series of eight matches in one process.
void BM_SeriesPeakMemory(benchmark::State& state) {
    Run last;
    for (auto _ : state) {
        const std::string dir = tempDir();
        last = spawnProgram({"--data-dir", dir, "--simulate", "--matches", "8", "--jobs", "1"}, false);
        if (!last.ok) { // a build from before series could run on several processes
            last = spawnProgram({"--data-dir", dir, "--simulate", "--matches", "8"}, false);
        }
        if (!last.ok) {
            state.SkipWithError("the series did not run");
            return;
        }
        state.SetIterationTime(static_cast<double>(last.endNs - last.startNs) / 1e9);
    }
    state.counters["peak_MB"] = last.peakMb;
    state.counters["cpu_s"] = last.cpuSeconds;
}
BENCHMARK(BM_SeriesPeakMemory)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

} // namespace
