#include "app/Options.h"

#include "engine/core/Clock.h"

#include <charconv>
#include <cmath>

namespace fb::app {
namespace {
// A plain finite decimal from `min` to `max`: "nan", "inf" and blanks are no number.
bool parseFloat(const std::string& s, float& out, float min, float max) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v < min ||
        v > max) {
        return false;
    }
    out = v;
    return true;
}
// Game time: up to a day.
bool parseSeconds(const std::string& s, float& out) {
    return parseFloat(s, out, 0, 86400);
}
bool parseUnsigned(const std::string& s, std::uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
// A local time "YYYY-MM-DDTHH:MM:SS" between the years 2000 and 2999 that names a real moment.
bool parseClock(const std::string& s, std::optional<std::int64_t>& out) {
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') {
        return false;
    }
    int part[6] = {};
    const int at[6] = {0, 5, 8, 11, 14, 17};
    const int len[6] = {4, 2, 2, 2, 2, 2};
    for (int k = 0; k < 6; ++k) {
        const char* b = s.data() + at[k];
        auto [p, ec] = std::from_chars(b, b + len[k], part[k]);
        if (ec != std::errc() || p != b + len[k]) {
            return false;
        }
    }
    if (part[0] < 2000 || part[0] > 2999) {
        return false;
    }
    const std::int64_t epoch = engine::Clock::epochOf({part[0], part[1], part[2], part[3], part[4], part[5]});
    if (epoch < 0) {
        return false;
    }
    out = epoch;
    return true;
}
bool parseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) {
        return false;
    }
    std::uint64_t a = 0, b = 0;
    if (!parseUnsigned(s.substr(0, x), a) || !parseUnsigned(s.substr(x + 1), b)) {
        return false;
    }
    if (a < 160 || b < 120 || a > 8192 || b > 8192) {
        return false;
    }
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
} // namespace

std::string usage() {
    return "Usage: fastbreak [options]\n"
           "  --headless           run with no window and no sound\n"
           "  --simulate           play a whole computer-against-computer match and print the box score\n"
           "  --seconds S          stop after S seconds of game time\n"
           "  --seed N             seed the random source (a seed reproduces a match)\n"
           "  --size WxH           window size (default 800x480)\n"
           "  --quality Q          device class: low, middle or high\n"
           "  --host H             host bridge: desktop (default) or null\n"
           "  --data-dir DIR       folder for saved progress (default $XDG_DATA_HOME/fastbreak)\n"
           "  --script FILE        drive the game with scripted input\n"
           "  --screenshot FILE    write one frame as a PNG and exit (see --at)\n"
           "  --at S               game time of the screenshot (default 1)\n"
           "  --watch              watch a computer-against-computer match in the window\n"
           "  --frame-time S       every frame advances the game by S seconds, as fast as it can draw\n"
           "  --fps N              draw at most N frames a second (default 60; 0: no cap)\n"
           "  --verbose            the log on standard error as well as in its file\n"
           "  --clock YYYY-MM-DDTHH:MM:SS  the calendar starts at this local time and runs on with\n"
           "                       the game's real time (daily bonus, offer, stamina)\n"
           "  --user-team ROW      simulate: the user side's club, its row in the team table (0 to 31)\n"
           "  --com-team ROW       simulate: the computer side's row in the team table\n"
           "  --user-level L       simulate: the user side's level, 1 to 10\n"
           "  --com-level L        simulate: the computer side's level, 1 to 10\n"
           "  --quarter S          quarter length, 60 or 120 seconds\n"
           "  --skill S            simulate: how well the input bot plays the user side, 0 to 100\n"
           "  --matches K          simulate: a series of K matches on seeds N, N+1, ...\n"
           "  --jobs N             simulate: play the series on N processes (default: one per core)\n"
           "  --mute               no sound\n"
           "  --help               this text\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // An empty name would quietly mean "none" (or the default folder).
        auto path = [&](std::string& out) {
            if (!value(out)) {
                return false;
            }
            if (out.empty()) {
                r.error = a + " needs a name, not an empty one";
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--simulate") {
            o.simulate = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--seconds") {
            float s = 0;
            if (!value(v)) {
                return r;
            }
            if (!parseSeconds(v, s)) {
                r.error = "--seconds needs a number of seconds from 0 to 86400, not '" + v + "'";
                return r;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            if (!value(v)) {
                return r;
            }
            if (!parseUnsigned(v, o.seed)) {
                r.error = "--seed needs a whole number, not '" + v + "'";
                return r;
            }
            o.seedGiven = true;
        } else if (a == "--size") {
            if (!value(v)) {
                return r;
            }
            if (!parseSize(v, o.width, o.height)) {
                r.error = "--size needs WIDTHxHEIGHT (for example 1280x720), not '" + v + "'";
                return r;
            }
        } else if (a == "--quality") {
            if (!value(v)) {
                return r;
            }
            if (v != "low" && v != "middle" && v != "high") {
                r.error = "--quality is low, middle or high, not '" + v + "'";
                return r;
            }
            o.quality = v;
        } else if (a == "--host") {
            if (!value(v)) {
                return r;
            }
            if (v != "null" && v != "desktop") {
                r.error = "--host is null or desktop, not '" + v + "'";
                return r;
            }
            o.host = v;
        } else if (a == "--data-dir") {
            if (!path(o.dataDir)) {
                return r;
            }
        } else if (a == "--watch") {
            o.watch = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--clock") {
            if (!value(v)) {
                return r;
            }
            if (!parseClock(v, o.clock)) {
                r.error = "--clock needs a local time YYYY-MM-DDTHH:MM:SS (for example 2025-03-14T10:00:00), "
                          "not '" +
                          v + "'";
                return r;
            }
        } else if (a == "--frame-time") {
            float s = 0;
            if (!value(v)) {
                return r;
            }
            // Above five fixed steps a frame the engine would drop game time.
            if (!parseFloat(v, s, 0.001f, 0.1f)) {
                r.error = "--frame-time needs seconds from 0.001 to 0.1, not '" + v + "'";
                return r;
            }
            o.frameTime = s;
        } else if (a == "--screenshot") {
            if (!path(o.screenshot)) {
                return r;
            }
        } else if (a == "--at") {
            if (!value(v)) {
                return r;
            }
            if (!parseSeconds(v, o.screenshotAt)) {
                r.error = "--at needs a number of seconds from 0 to 86400, not '" + v + "'";
                return r;
            }
        } else if (a == "--script") {
            if (!path(o.script)) {
                return r;
            }
        } else if (a == "--user-team" || a == "--com-team" || a == "--user-level" || a == "--com-level" ||
                   a == "--quarter" || a == "--skill" || a == "--matches" || a == "--jobs" || a == "--fps") {
            if (!value(v)) {
                return r;
            }
            std::uint64_t n = 0;
            const bool isNumber = parseUnsigned(v, n);
            struct Range {
                const char* name;
                int* field;
                std::uint64_t min, max;
                const char* text;
            };
            const Range ranges[] = {
                // Only the clubs have a saved level for the user side to play at.
                {"--user-team", &o.userTeam, 0, 31, "a club row from 0 to 31"},
                {"--com-team", &o.comTeam, 0, 38, "a team row from 0 to 38"},
                {"--user-level", &o.userLevel, 1, 10, "a level from 1 to 10"},
                {"--com-level", &o.comLevel, 1, 10, "a level from 1 to 10"},
                {"--quarter", &o.quarter, 60, 120, "60 or 120"},
                {"--skill", &o.skill, 0, 100, "a skill from 0 to 100"},
                {"--matches", &o.matches, 1, 100000, "a number of matches from 1"},
                {"--jobs", &o.jobs, 1, 256, "a number of processes from 1 to 256"},
                {"--fps", &o.fps, 0, 1000, "frames a second from 0 (no cap) to 1000"},
            };
            for (const Range& g : ranges) {
                if (a != g.name) {
                    continue;
                }
                if (!isNumber || n < g.min || n > g.max || (a == "--quarter" && n != 60 && n != 120)) {
                    r.error = a + " needs " + g.text + ", not '" + v + "'";
                    return r;
                }
                *g.field = static_cast<int>(n);
            }
        } else {
            r.error = "unknown argument '" + a + "'";
            return r;
        }
    }
    return r;
}

} // namespace fb::app
