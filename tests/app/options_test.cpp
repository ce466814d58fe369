#include "app/Options.h"

#include <gtest/gtest.h>

using fb::app::parseOptions;

TEST(OptionsTest, GoodArgumentsParse) {
    auto r =
        parseOptions({"--headless", "--seconds", "12.5", "--seed", "99", "--size", "1280x720", "--quality",
                      "low", "--host", "null", "--data-dir", "/tmp/x", "--verbose", "--frame-time", "0.08"});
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
    EXPECT_EQ(0, parseOptions({"--fps", "0"}).options.fps);
    EXPECT_EQ(144, parseOptions({"--fps", "144"}).options.fps);
}

TEST(OptionsTest, BadArgumentsGiveAClearError) {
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
        EXPECT_NE("", parseOptions(args).error) << args[0];
    }
}

TEST(OptionsTest, SecondsTakeWholeAndFractionalTimesUpToADay) {
    for (const char* good : {"0", "0.5", "12.5", "86400"}) {
        const auto r = parseOptions({"--seconds", good, "--at", good});
        EXPECT_EQ("", r.error) << good;
    }
}
