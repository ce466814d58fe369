#include "app/App.h"

#include "app/Options.h"
#include "app/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace fb::app {
namespace {

int runHeadless(const Options& o) {
    const float seconds = o.seconds.value_or(10.0f);
    engine::Engine::runFor(seconds);
    std::printf("headless run: %.2f s of game time, %lld fixed steps\n", engine::Time::time(),
                static_cast<long long>(engine::Time::fixedStepCount()));
    return 0;
}

} // namespace

int run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "fastbreak: %s\n%s", parsed.error.c_str(), usage().c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::printf("%s", usage().c_str());
        return 0;
    }
    if (!o.dataDir.empty()) {
        engine::Paths::setDataDir(o.dataDir);
    }
    if (engine::Paths::ensureDataDir()) {
        engine::Log::openFile(engine::Paths::dataFile("fastbreak.log"));
    }
    engine::Random::seed(o.seedGiven ? o.seed : static_cast<std::uint64_t>(std::time(nullptr)));

    if (o.headless || o.simulate) {
        return runHeadless(o);
    }
    Window window;
    if (!window.open(o.width, o.height, o.mute)) {
        std::fprintf(stderr, "fastbreak: no display (%s); playing a headless demo match instead\n",
                     window.error().c_str());
        return runHeadless(o);
    }
    return window.loop(o.seconds);
}

} // namespace fb::app
