#pragma once
#include "engine/render/OffscreenGlContext.h"
#include "engine/render/Screenshot.h"

#include <gtest/gtest.h>
#include <stb_image.h>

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

struct ImageDiff {
    bool loaded = false;
    double meanError = 0;   // mean absolute channel difference, 0..255
    double badFraction = 0; // share of pixels with a channel off by more than 48
};

// Compares with the reference PNG `dir`/`name`. FB_UPDATE_REFERENCE=1 in the environment writes
// the picture as the new reference instead (after a deliberate change of the art).
inline ImageDiff compareWithReference(const engine::FrameImage& image, const std::string& dir,
                                      const std::string& name) {
    ImageDiff d;
    const std::string path = dir + "/" + name;
    const char* update = std::getenv("FB_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(dir);
        engine::writePng(path, image);
    }
    int w = 0, h = 0, n = 0;
    unsigned char* ref = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!ref) {
        return d;
    }
    if (w == image.width && h == image.height) {
        d.loaded = true;
        double sum = 0;
        long bad = 0;
        const long pixels = static_cast<long>(w) * h;
        for (long i = 0; i < pixels; ++i) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                const int e =
                    std::abs(int(ref[i * 4 + c]) - int(image.rgba[static_cast<std::size_t>(i * 4 + c)]));
                sum += e;
                worst = std::max(worst, e);
            }
            bad += worst > 48 ? 1 : 0;
        }
        d.meanError = sum / (pixels * 3.0);
        d.badFraction = static_cast<double>(bad) / static_cast<double>(pixels);
    }
    stbi_image_free(ref);
    return d;
}

// Where a test's reference images live (next to the test source).
#define FB_REFERENCE_DIR (std::filesystem::path(__FILE__).parent_path() / "reference").string()

} // namespace fb::test
