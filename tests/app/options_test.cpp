/*
 * Checks the command line parser through its result, which carries the options and an error text
 * that is empty on success. The tests cover accepted values and defaults, rejected values, the
 * limits for times, the clock format, and the agreement between the help text and the parser.
 */
#include "app/Options.h"
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

using fb::app::parseOptions;

TEST(OptionsTest, GoodArgumentsParse) {
    auto r =
        parseOptions({"--headless", "--seconds", "12.5", "--seed", "99", "--size", "1280x720", "--quality",
                      "low", "--host", "null", "--data-dir", "/tmp/x", "--verbose", "--frame-time", "0.08"});
    // Stops here on a failed parse, before the optional seconds and frame time below are
    // dereferenced.
    ASSERT_EQ("", r.error);
    EXPECT_TRUE(r.options.headless);
    EXPECT_FLOAT_EQ(12.5f, *r.options.seconds);
    EXPECT_EQ(99u, r.options.seed);
    EXPECT_EQ(1280, r.options.width);
    EXPECT_EQ(720, r.options.height);
    EXPECT_EQ("low", r.options.quality);
    EXPECT_EQ("null", r.options.host);
    EXPECT_EQ("/tmp/x", r.options.dataDir);
    EXPECT_TRUE(r.options.verbose);
    EXPECT_FLOAT_EQ(0.08f, *r.options.frameTime);
    EXPECT_EQ(0, r.options.jobs) << "one process per core unless asked";
    EXPECT_EQ(6, parseOptions({"--simulate", "--matches", "400", "--jobs", "6"}).options.jobs);
    EXPECT_EQ(60, r.options.fps) << "the window draws at most 60 frames a second unless asked";
    // Zero is a valid frame rate, while the list of bad arguments below refuses -1 and 1001.
    EXPECT_EQ(0, parseOptions({"--fps", "0"}).options.fps);
    EXPECT_EQ(144, parseOptions({"--fps", "144"}).options.fps);
}

TEST(OptionsTest, BadArgumentsGiveAClearError) {
    // Each row is one complete command line. Some fail for a missing value or an unknown name,
    // others are well formed but out of range, such as a size of 10x10 or a frame time of 0.5. The
    // value 1e39 is beyond what a float can hold.
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds"},
        {"--seconds", "soon"},
        {"--seed", "-3"},
        {"--size", "big"},
        {"--size", "10x10"},
        {"--quality", "ultra"},
        {"--host", "android"},
        {"--fly"},
        {"--frame-time", "0"},
        {"--frame-time", "0.5"},
        {"--frame-time", "nan"},
        {"--jobs", "0"},
        {"--jobs", "many"},
        {"--user-team", "32"},
        {"--fps", "-1"},
        {"--fps", "1001"},
        {"--fps", "fast"},
        // Numbers that are no time at all, or more than a day.
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "-inf"},
        {"--seconds", "1e39"},
        {"--seconds", "90000"},
        {"--seconds", "-1"},
        {"--seconds", " 5"},
        {"--at", "nan"},
        {"--at", "inf"},
        {"--at", "1e39"},
        // An empty name would quietly mean the default.
        {"--data-dir", ""},
        {"--script", ""},
        {"--screenshot", ""},
    };
    for (const auto& args : bad) {
        // Any error text will do here; the exact wording is not checked.
        EXPECT_NE("", parseOptions(args).error) << args[0];
    }
}

TEST(OptionsTest, SecondsTakeWholeAndFractionalTimesUpToADay) {
    // Both ends of the range are included: 0 and 86400, which is 24 times 3600, must pass for both
    // options.
    for (const char* good : {"0", "0.5", "12.5", "86400"}) {
        const auto r = parseOptions({"--seconds", good, "--at", good});
        EXPECT_EQ("", r.error) << good;
    }
}

TEST(OptionsTest, TheClockTakesALocalTimeThatExists) {
    auto r = parseOptions({"--clock", "2025-03-14T10:00:00"});
    ASSERT_EQ("", r.error);
    ASSERT_TRUE(r.options.clock.has_value());
    // Reading the time back as local time keeps the expected fields the same in whatever time zone
    // the test runs.
    const auto d = fb::engine::Clock::localDate(*r.options.clock);
    EXPECT_EQ(2025, d.year);
    EXPECT_EQ(3, d.month);
    EXPECT_EQ(14, d.day);
    EXPECT_EQ(10, d.hour);
    // Covers days, months and hours that do not exist, a space in place of the T, trailing letters
    // and an empty value. The first moment of 1970 is refused too, although its format is right.
    for (const char* bad :
         {"2025-02-30T10:00:00", "2025-03-14 10:00:00", "2025-13-01T00:00:00", "2025-03-14T24:00:00",
          "1970-01-01T00:00:00", "soon", "2025-03-14T10:00:0x", ""}) {
        const auto b = parseOptions({"--clock", bad});
        EXPECT_NE(b.error.find("--clock needs a local time"), std::string::npos) << bad;
    }
    EXPECT_FALSE(parseOptions({}).options.clock.has_value());
}

// The help text and the parser name the same arguments: each one the help lists is understood.
TEST(OptionsTest, EveryArgumentTheHelpListsIsUnderstood) {
    const std::string text = fb::app::usage();
    int listed = 0;
    for (std::size_t at = text.find("\n  --"); at != std::string::npos; at = text.find("\n  --", at + 1)) {
        // Skips the line break and two spaces, so the name starts at its first dash. From a line "
        // --seed N" the loop takes "--seed".
        const std::size_t from = at + 3;
        const std::string name = text.substr(from, text.find_first_of(" \n", from) - from);
        ++listed;
        // The name is passed without a value, so an error about a missing value is fine. The check
        // relies on the parser's words "unknown argument"; change them in both places together.
        EXPECT_EQ(std::string::npos, parseOptions({name}).error.find("unknown argument")) << name;
    }
    // Without this, a change in the help's indentation could leave the loop with nothing to check
    // and the test would still pass.
    EXPECT_GT(listed, 20);
}
