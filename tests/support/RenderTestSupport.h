#pragma once
#include "engine/render/Image.h"
#include "engine/render/OffscreenGlContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fb::test {

// One offscreen GL context for the whole test binary; null when this machine has none.
inline engine::OffscreenGlContext* glContext() {
    static std::unique_ptr<engine::OffscreenGlContext> ctx = [] {
        auto c = std::make_unique<engine::OffscreenGlContext>();
        if (!c->create()) {
            c.reset();
        }
        return c;
    }();
    return ctx.get();
}

#define FB_REQUIRE_GL()                                                                                      \
    do {                                                                                                     \
        if (!::fb::test::glContext()) {                                                                      \
            GTEST_SKIP() << "no OpenGL ES 3.0 context here (run with SDL_VIDEODRIVER=offscreen)";            \
        }                                                                                                    \
    } while (0)

// How far a drawn picture is from its reference, in the colour channels (the pictures read back
// are opaque): the mean absolute channel difference (0..255) and the share of pixels with a
// channel off by more than the test's tolerance. Drivers round differently, so a test allows a
// little of both.
struct ImageDiff {
    bool loaded = false;
    double meanError = 0;
    double badFraction = 0;
};

inline ImageDiff diffImages(const engine::Image& got, const engine::Image& want, int badAbove) {
    ImageDiff d;
    if (got.width() != want.width() || got.height() != want.height() || got.empty()) {
        return d;
    }
    d.loaded = true;
    double sum = 0;
    long bad = 0;
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                const int e = std::abs(int(got.pixel(x, y)[c]) - int(want.pixel(x, y)[c]));
                sum += e;
                worst = std::max(worst, e);
            }
            bad += worst > badAbove ? 1 : 0;
        }
    }
    const double pixels = static_cast<double>(got.width()) * got.height();
    d.meanError = sum / (pixels * 3.0);
    d.badFraction = static_cast<double>(bad) / pixels;
    return d;
}

// Compares with the reference PNG at `path`. FB_UPDATE_REFERENCE=1 in the environment writes
// the picture as the new reference first (after a deliberate change of the art).
inline ImageDiff compareWithReference(const engine::Image& image, const std::string& path,
                                      int badAbove = 48) {
    const char* update = std::getenv("FB_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        image.savePng(path);
    }
    const auto want = engine::Image::loadPng(path);
    return want ? diffImages(image, *want, badAbove) : ImageDiff{};
}
inline ImageDiff compareWithReference(const engine::Image& image, const std::string& dir,
                                      const std::string& name, int badAbove = 48) {
    return compareWithReference(image, dir + "/" + name, badAbove);
}

// Where a test's reference images live (next to the test source).
#define FB_REFERENCE_DIR (std::filesystem::path(__FILE__).parent_path() / "reference").string()

} // namespace fb::test
