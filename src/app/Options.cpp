/*
 * Turns the list of arguments into an Options value or one error message. parseOptions walks the
 * words from left to right: isSwitch settles those that stand alone, and readerFor finds the
 * function that checks and stores the value of the others. Tables tie an argument's name to its
 * field or its reader, so another argument of a known kind takes a row there and a line in
 * usage(). A reader returns an empty string when the value is good, and the first message ends the
 * walk. Arguments are checked one by one, not against each other.
 */
#include "app/Options.h"

#include "engine/core/Clock.h"

#include <charconv>
#include <cmath>

namespace fb::app {
namespace {
// A plain finite decimal from `min` to `max`: "nan", "inf" and blanks are no number.
bool parseFloat(const std::string& s, float& out, float min, float max) {
    // The number is read into `v` first, so `out` keeps its old value, such as a default, when the
    // text is refused.
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so the end of the text must be
    // reached: "1.5s" reads as 1.5 but is refused at the "s". Both limits are themselves allowed.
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
// A sign is refused, since from_chars takes none for an unsigned type, and so is a number too
// large for 64 bits. With text left over, as in "12x", `out` already holds 12 when this returns
// false, so go by the result and not by `out`.
bool parseUnsigned(const std::string& s, std::uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
// A local time "YYYY-MM-DDTHH:MM:SS" between the years 2000 and 2999 that names a real moment.
bool parseClock(const std::string& s, std::optional<std::int64_t>& out) {
    // The length is tested first: the indexes here and the fixed offsets below all rely on 19
    // characters.
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') {
        return false;
    }
    // `at` and `len` give the start and width of each field. "2025-03-14T10:00:00" becomes 2025,
    // 3, 14, 10, 0, 0.
    int part[6] = {};
    const int at[6] = {0, 5, 8, 11, 14, 17};
    const int len[6] = {4, 2, 2, 2, 2, 2};
    for (int k = 0; k < 6; ++k) {
        const char* b = s.data() + at[k];
        auto [p, ec] = std::from_chars(b, b + len[k], part[k]);
        // Each field must be used up to its last character, so a day written "4 " is refused
        // although it starts with a digit.
        if (ec != std::errc() || p != b + len[k]) {
            return false;
        }
    }
    if (part[0] < 2000 || part[0] > 2999) {
        return false;
    }
    // The year is already 2000 or later, so a real moment lies well after the epoch and a negative
    // result can only stand for a refusal.
    const std::int64_t epoch = engine::Clock::epochOf({part[0], part[1], part[2], part[3], part[4], part[5]});
    if (epoch < 0) {
        return false;
    }
    out = epoch;
    return true;
}
// Splits at the first small "x": "1280x720" gives 1280 and 720, while a second "x" falls into the
// height and fails there. The width and height are written only when both are good, so a refused
// size leaves the old pair whole.
bool parseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) {
        return false;
    }
    std::uint64_t a = 0, b = 0;
    if (!parseUnsigned(s.substr(0, x), a) || !parseUnsigned(s.substr(x + 1), b)) {
        return false;
    }
    // The limits are tested on the 64-bit values, before the casts below could cut a huge number
    // down to a harmless-looking one.
    if (a < 160 || b < 120 || a > 8192 || b > 8192) {
        return false;
    }
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
} // namespace

// This text is written by hand and not built from the tables, so a changed name, range or default
// has to be changed here as well.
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
           "  --autoplay           the input bot plays your side of every match at the keys (see --skill)\n"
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
           "  --skill S            simulate and --autoplay: how well the input bot plays the user side, 0 to "
           "100\n"
           "  --matches K          simulate: a series of K matches on seeds N, N+1, ...\n"
           "  --jobs N             simulate: play the series on N processes (default: one per core)\n"
           "  --mute               no sound\n"
           "  --help               this text\n";
}

namespace {

// The arguments that stand alone.
struct Switch {
    const char* name;
    // A pointer to a member names the field without an object, which lets one loop serve the whole
    // table.
    bool Options::*field;
};
// A row can only turn its field on. Two names may share a field, as --help and -h do.
constexpr Switch kSwitches[] = {
    {"--help", &Options::help},         {"-h", &Options::help},
    {"--headless", &Options::headless}, {"--simulate", &Options::simulate},
    {"--mute", &Options::mute},         {"--watch", &Options::watch},
    {"--verbose", &Options::verbose},   {"--autoplay", &Options::autoplay},
};

// Reads an argument's value into the options: the error, or empty when the value is good.
using Reader = std::string (*)(const std::string& name, const std::string& value, Options& o);

// Files and folders. An empty name would quietly mean "none" (or the default folder).
struct PathArgument {
    const char* name;
    std::string Options::*field;
};
constexpr PathArgument kPaths[] = {
    {"--data-dir", &Options::dataDir},
    {"--screenshot", &Options::screenshot},
    {"--script", &Options::script},
};
// The name is looked up a second time because a Reader is a plain function pointer and cannot
// carry the row that readerFor found.
std::string readPath(const std::string& name, const std::string& value, Options& o) {
    if (value.empty()) {
        return name + " needs a name, not an empty one";
    }
    for (const PathArgument& p : kPaths) {
        if (name == p.name) {
            o.*p.field = value;
        }
    }
    return {};
}

// One word of a few.
struct WordArgument {
    const char* name;
    std::string Options::*field;
    // A row with fewer than three words fills up with nullptr, which readWord skips. The word
    // "null" of --host is ordinary text and not such a gap.
    const char* words[3];
    const char* text;
};
constexpr WordArgument kWords[] = {
    {"--quality", &Options::quality, {"low", "middle", "high"}, "low, middle or high"},
    {"--host", &Options::host, {"null", "desktop", nullptr}, "null or desktop"},
};
// The match is exact, capitals included: "Low" is refused for --quality. The message ends with the
// row's own `text`, so that has to agree with `words`.
std::string readWord(const std::string& name, const std::string& value, Options& o) {
    for (const WordArgument& w : kWords) {
        if (name != w.name) {
            continue;
        }
        for (const char* word : w.words) {
            if (word && value == word) {
                o.*w.field = value;
                return {};
            }
        }
        return name + " is " + w.text + ", not '" + value + "'";
    }
    return {};
}

// A whole number in a range.
struct WholeNumberArgument {
    const char* name;
    int Options::*field;
    // Both ends are allowed. Each `max` has to fit an int, because readWholeNumber casts the
    // accepted value to one.
    std::uint64_t min, max;
    const char* text;
};
constexpr WholeNumberArgument kWholeNumbers[] = {
    // Only the clubs have a saved level for the user side to play at.
    {"--user-team", &Options::userTeam, 0, 31, "a club row from 0 to 31"},
    {"--com-team", &Options::comTeam, 0, 38, "a team row from 0 to 38"},
    {"--user-level", &Options::userLevel, 1, 10, "a level from 1 to 10"},
    {"--com-level", &Options::comLevel, 1, 10, "a level from 1 to 10"},
    {"--quarter", &Options::quarter, 60, 120, "60 or 120"},
    {"--skill", &Options::skill, 0, 100, "a skill from 0 to 100"},
    {"--matches", &Options::matches, 1, 100000, "a number of matches from 1"},
    {"--jobs", &Options::jobs, 1, 256, "a number of processes from 1 to 256"},
    {"--fps", &Options::fps, 0, 1000, "frames a second from 0 (no cap) to 1000"},
};
std::string readWholeNumber(const std::string& name, const std::string& value, Options& o) {
    std::uint64_t n = 0;
    // The outcome is kept until the row is found, since the message needs the row's `text`.
    const bool isNumber = parseUnsigned(value, n);
    for (const WholeNumberArgument& g : kWholeNumbers) {
        if (name != g.name) {
            continue;
        }
        // A row can only state a range, and 60 to 120 would let 90 through, so --quarter gets a
        // further test for its two values.
        if (!isNumber || n < g.min || n > g.max || (name == "--quarter" && n != 60 && n != 120)) {
            return name + " needs " + g.text + ", not '" + value + "'";
        }
        o.*g.field = static_cast<int>(n);
    }
    return {};
}

// Times, the seed, the window's size and the calendar, each read its own way.
struct MeasureArgument {
    const char* name;
    Reader read;
};
// Each lambda names its return type because `return {}` gives the compiler nothing to deduce it
// from.
const MeasureArgument kMeasures[] = {
    {"--seconds",
     [](const std::string&, const std::string& v, Options& o) -> std::string {
         // The field is optional and parseSeconds fills a plain float, so the value goes through a
         // local. Without --seconds the field stays empty, which differs from 0.
         float s = 0;
         if (!parseSeconds(v, s)) {
             return "--seconds needs a number of seconds from 0 to 86400, not '" + v + "'";
         }
         o.seconds = s;
         return {};
     }},
    {"--at",
     [](const std::string&, const std::string& v, Options& o) -> std::string {
         if (!parseSeconds(v, o.screenshotAt)) {
             return "--at needs a number of seconds from 0 to 86400, not '" + v + "'";
         }
         return {};
     }},
    {"--seed",
     [](const std::string&, const std::string& v, Options& o) -> std::string {
         if (!parseUnsigned(v, o.seed)) {
             return "--seed needs a whole number, not '" + v + "'";
         }
         // Tells "--seed 0" from no seed at all, as the field is 0 in both cases.
         o.seedGiven = true;
         return {};
     }},
    {"--size",
     [](const std::string&, const std::string& v, Options& o) -> std::string {
         if (!parseSize(v, o.width, o.height)) {
             return "--size needs WIDTHxHEIGHT (for example 1280x720), not '" + v + "'";
         }
         return {};
     }},
    {"--clock",
     [](const std::string&, const std::string& v, Options& o) -> std::string {
         if (!parseClock(v, o.clock)) {
             return "--clock needs a local time YYYY-MM-DDTHH:MM:SS (for example 2025-03-14T10:00:00), not "
                    "'" +
                    v + "'";
         }
         return {};
     }},
    {"--frame-time",
     [](const std::string&, const std::string& v, Options& o) -> std::string {
         float s = 0;
         // Above five fixed steps a frame the engine would drop game time.
         if (!parseFloat(v, s, 0.001f, 0.1f)) {
             return "--frame-time needs seconds from 0.001 to 0.1, not '" + v + "'";
         }
         o.frameTime = s;
         return {};
     }},
};

// Compares the whole word, so "--mute=1" is no switch. It is not found by readerFor either and
// ends as an unknown argument.
bool isSwitch(const std::string& a, Options& o) {
    for (const Switch& s : kSwitches) {
        if (a == s.name) {
            o.*s.field = true;
            return true;
        }
    }
    return false;
}

// The reader of an argument that takes a value; null for an unknown argument.
Reader readerFor(const std::string& a) {
    // No name stands in two tables, so the order of the searches does not matter. The first three
    // kinds share one reader each, while a measure brings its own.
    for (const PathArgument& p : kPaths) {
        if (a == p.name) {
            return readPath;
        }
    }
    for (const WordArgument& w : kWords) {
        if (a == w.name) {
            return readWord;
        }
    }
    for (const WholeNumberArgument& g : kWholeNumbers) {
        if (a == g.name) {
            return readWholeNumber;
        }
    }
    for (const MeasureArgument& m : kMeasures) {
        if (a == m.name) {
            return m.read;
        }
    }
    return nullptr;
}

} // namespace

// Starts at index 0, so `args` must not include the program's name. When an argument is repeated,
// the later value replaces the earlier one. After an error the options hold whatever was read up
// to then, so look at `error` first.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (isSwitch(a, r.options)) {
            continue;
        }
        const Reader read = readerFor(a);
        if (!read) {
            r.error = "unknown argument '" + a + "'";
            return r;
        }
        // Has to come before the `++i` below, which would otherwise step past the end of the list.
        if (i + 1 >= args.size()) {
            r.error = a + " needs a value";
            return r;
        }
        // The increment takes the value, and the loop's own increment then moves past it: in
        // "--seed 7 --mute" the seed is read at index 0, its value at 1, and the loop goes on at
        // 2. The next word counts as the value even when it begins with dashes.
        r.error = read(a, args[++i], r.options);
        if (!r.error.empty()) {
            return r;
        }
    }
    return r;
}

} // namespace fb::app
