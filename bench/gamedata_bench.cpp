// Full saves and loads of the progress on a real file store.
#include "engine/store/Store.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The process id in the file name keeps two benchmark processes running at once off the same
// database.
struct FileStore {
    FileStore() {
        path = (std::filesystem::temp_directory_path() /
                ("fb_gamedata_bench_" + std::to_string(::getpid()) + ".db"))
                   .string();
        store.open(path);
    }
    ~FileStore() {
        // Closed before the removal, so that the store no longer holds the files being deleted,
        // the side files next to the database included.
        store.close();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::remove((path + suffix).c_str());
        }
    }
    std::string path;
    fb::engine::Store store;
};

// GameData is static and shared by both benchmarks, so each starts by putting it back to the same
// state, whatever ran before.
void prepare() {
    fb::LoadData::load_Teamdata();
    fb::GameData::resetToDefaults();
    fb::GameData::IsFinishTutorial = true;
}

void BM_GameDataSave(benchmark::State& state) {
    prepare();
    FileStore f;
    int i = 0;
    for (auto _ : state) {
        // The count runs 1, 2 up to 9, then 0 and 1 again, so two saves in a row never carry the
        // same value.
        fb::GameData::HeartCount = ++i % 10; // a real change every time
        fb::GameData::save(f.store);
    }
    state.counters["keys"] = static_cast<double>(fb::GameData::collect().size());
}
BENCHMARK(BM_GameDataSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GameDataLoad(benchmark::State& state) {
    prepare();
    FileStore f;
    // One save outside the timed loop gives each load a written store to read.
    fb::GameData::save(f.store);
    for (auto _ : state) {
        fb::GameData::load(f.store);
        benchmark::DoNotOptimize(fb::GameData::HeartCount);
    }
}
BENCHMARK(BM_GameDataLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
