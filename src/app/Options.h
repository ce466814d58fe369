#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fb::app {

// The command line of `fastbreak`.
struct Options {
    bool help = false;
    bool headless = false;
    bool simulate = false;
    bool mute = false;
    std::optional<float> seconds;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    int width = 800;
    int height = 480;
    std::string quality; // "", "low", "middle", "high"
    std::string host = "desktop";
    std::string dataDir;
    std::string script;
    std::string screenshot; // write this frame as a PNG and exit
    float screenshotAt = 1.0f;
    bool watch = false;
    // The input bot plays the user's side of every match in the window, at the keys.
    bool autoplay = false;
    bool verbose = false; // the log on standard error too
    // The calendar's moment at start-up (epoch seconds), from which it runs on with the game's
    // real time.
    std::optional<std::int64_t> clock;
    // Every window frame advances the game by this much, with no frame cap (scripted runs).
    std::optional<float> frameTime;
    // The window's frame cap; 0 lifts it.
    int fps = 60;
    // The simulated match (--simulate); -1: the default choice.
    int userTeam = -1;
    int comTeam = -1;
    int userLevel = -1;
    int comLevel = -1;
    int quarter = 60;
    int skill = 50;
    int matches = 1;
    int jobs = 0; // processes for a series; 0: one per core
};

struct ParseResult {
    Options options;
    std::string error; // empty when the arguments are good
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

} // namespace fb::app
