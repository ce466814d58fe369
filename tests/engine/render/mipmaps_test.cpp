#include "engine/render/Mipmaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using fb::engine::halveRgba;

namespace {

std::vector<std::uint8_t> grey(const std::vector<int>& values) {
    std::vector<std::uint8_t> out;
    for (int v : values) {
        out.insert(out.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                               static_cast<std::uint8_t>(v), 255});
    }
    return out;
}

} // namespace

// One level down is the rounded mean of each 2 x 2; sizes halve rounding down, so an odd last
// row or column is left out, and a side of one texel stays one.
TEST(MipmapsTest, EachTexelIsTheRoundedMeanOfTheFourAbove) {
    struct Case {
        int w, h;
        std::vector<int> above;
        int wantW, wantH;
        std::vector<int> want;
    };
    const Case cases[] = {
        {2, 2, {0, 255, 255, 255}, 1, 1, {191}}, // 765 / 4 = 191.25
        {2, 2, {1, 2, 2, 1}, 1, 1, {2}},         // 6 / 4 = 1.5 rounds up
        {4, 2, {10, 20, 30, 40, 10, 20, 30, 40}, 2, 1, {15, 35}},
        {3, 1, {0, 100, 200}, 1, 1, {50}}, // the third column is dropped
        {1, 3, {40, 80, 120}, 1, 1, {60}}, // a one-texel column stays one wide
        {1, 1, {77}, 1, 1, {77}},
    };
    for (const Case& c : cases) {
        const auto level = halveRgba(c.w, c.h, grey(c.above).data());
        EXPECT_EQ(level.width, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(level.height, c.wantH) << c.w << "x" << c.h;
        EXPECT_EQ(level.rgba, grey(c.want)) << c.w << "x" << c.h;
    }
}

// Colour and alpha are averaged alike, channel by channel.
TEST(MipmapsTest, ChannelsAreAveragedApart) {
    const std::vector<std::uint8_t> above = {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0};
    const auto level = halveRgba(2, 2, above.data());
    EXPECT_EQ(level.rgba, (std::vector<std::uint8_t>{64, 64, 64, 128}));
}
