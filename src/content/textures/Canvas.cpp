/*
 * Draws antialiased shapes, noise and text into a texture. Rectangles, circles, rings and lines
 * share one scheme: walk a box of pixels clipped to the canvas, measure the signed distance from
 * each pixel's centre to the shape, and blend the colour by the coverage that distance gives.
 * Later calls paint over earlier ones, so callers work from background to foreground. Text takes
 * its coverage from glyph bitmaps, made from a font file that is read once and kept.
 */
#include "content/textures/Canvas.h"

#include "engine/core/Log.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace fb::content {
namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// tried is set before reading, so a missing font is looked for and warned about once, and later
// calls just return null. The pointer stays good because data isn't changed again.
const std::vector<unsigned char>* fontData() {
    static std::vector<unsigned char> data;
    static bool tried = false;
    if (!tried) {
        tried = true;
        std::ifstream in(kFontPath, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (data.empty()) {
            engine::Log::warning(std::string("font missing: ") + kFontPath);
        }
    }
    return data.empty() ? nullptr : &data;
}

// Half a pixel inside the edge gives 1, on the edge 0.5 and half a pixel outside 0, so edges fade
// across one pixel.
float cover(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
} // signed distance -> coverage
} // namespace

// Unsigned arithmetic wraps, so negative coordinates work too, and the same input gives the same
// value. Keeping 24 bits lets a float hold the number exactly and keeps the result below 1.
float hashNoise(int x, int y, unsigned seed) {
    unsigned h =
        static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
}

Canvas::Canvas(int w, int h, const std::string& name) : tex_(std::make_shared<engine::Texture>(w, h, name)) {}

void Canvas::fill(const glm::vec4& c) {
    tex_->fillRect(0, 0, width(), height(), c);
}

void Canvas::rect(float x0, float y0, float x1, float y1, const glm::vec4& c) {
    for (int y = std::max(0, static_cast<int>(y0) - 1); y < std::min(height(), static_cast<int>(y1) + 2);
         ++y) {
        for (int x = std::max(0, static_cast<int>(x0) - 1); x < std::min(width(), static_cast<int>(x1) + 2);
             ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // The largest of the four edge distances is negative only inside. Whole-number edges
            // stay crisp: with x1 = 8, pixel 7 has its centre at 7.5 and gets full cover, pixel 8
            // gets none.
            const float d = std::max({x0 - px, px - x1, y0 - py, py - y1});
            tex_->blendPixel(x, y, c, cover(d));
        }
    }
}

void Canvas::circle(float cx, float cy, float r, const glm::vec4& c) {
    for (int y = std::max(0, static_cast<int>(cy - r) - 1);
         y < std::min(height(), static_cast<int>(cy + r) + 2); ++y) {
        for (int x = std::max(0, static_cast<int>(cx - r) - 1);
             x < std::min(width(), static_cast<int>(cx + r) + 2); ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) - r;
            tex_->blendPixel(x, y, c, cover(d));
        }
    }
}

// r is the inner radius and the band reaches out to r + w. With r = 10 and w = 4, distance 12 is
// mid-band and 14 is the outer edge, with half cover.
void Canvas::ring(float cx, float cy, float r, float w, const glm::vec4& c) {
    const float R = r + w;
    for (int y = std::max(0, static_cast<int>(cy - R) - 1);
         y < std::min(height(), static_cast<int>(cy + R) + 2); ++y) {
        for (int x = std::max(0, static_cast<int>(cx - R) - 1);
             x < std::min(width(), static_cast<int>(cx + R) + 2); ++x) {
            const float dist =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            tex_->blendPixel(x, y, c, cover(std::abs(dist - (r + w * 0.5f)) - w * 0.5f));
        }
    }
}

void Canvas::line(glm::vec2 a, glm::vec2 b, float w, const glm::vec4& c) {
    const glm::vec2 lo = glm::min(a, b) - w, hi = glm::max(a, b) + w;
    const glm::vec2 ab = b - a;
    // The lower limit keeps a line with equal ends from dividing by zero; it comes out as a dot of
    // diameter w.
    const float len2 = std::max(glm::dot(ab, ab), 1e-6f);
    for (int y = std::max(0, static_cast<int>(lo.y)); y < std::min(height(), static_cast<int>(hi.y) + 1);
         ++y) {
        for (int x = std::max(0, static_cast<int>(lo.x)); x < std::min(width(), static_cast<int>(hi.x) + 1);
             ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Clamping t to the segment's ends is what rounds them off.
            const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
            tex_->blendPixel(x, y, c, cover(glm::length(p - (a + ab * t)) - w * 0.5f));
        }
    }
}

void Canvas::softDot(float cx, float cy, float r, const glm::vec4& c, float power) {
    for (int y = std::max(0, static_cast<int>(cy - r)); y < std::min(height(), static_cast<int>(cy + r) + 1);
         ++y) {
        for (int x = std::max(0, static_cast<int>(cx - r));
             x < std::min(width(), static_cast<int>(cx + r) + 1); ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) / r;
            // Past the rim 1 - d is negative, and pow would give NaN for a fractional power.
            // Inside, a power of 2 leaves a quarter of the strength halfway out.
            if (d < 1) {
                tex_->blendPixel(x, y, c, std::pow(1 - d, power));
            }
        }
    }
}

// Scales colours by smooth noise between 1 - amount and 1 + amount, leaving alpha alone. It works
// on the pixels already there, so shapes drawn later stay unmottled. cell is the lattice spacing
// in pixels and must not be zero.
void Canvas::noise(float amount, float cell, unsigned seed) {
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
            const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
            const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
            // These weights level off at the lattice points, which hides the grid. With cell = 8,
            // x = 12 lies midway between points 1 and 2 and takes half of each.
            const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
            const float n0 = hashNoise(ix, iy, seed) * (1 - sx) + hashNoise(ix + 1, iy, seed) * sx;
            const float n1 = hashNoise(ix, iy + 1, seed) * (1 - sx) + hashNoise(ix + 1, iy + 1, seed) * sx;
            const float n = (n0 * (1 - sy) + n1 * sy) * 2 - 1;
            glm::vec4 p = tex_->pixel(x, y);
            p = glm::vec4(glm::vec3(p) * (1 + n * amount), p.a);
            tex_->setPixel(x, y, p);
        }
    }
}

bool Canvas::text(const std::string& s, float cx, float cy, float h, const glm::vec4& c, float ow,
                  const glm::vec4& outline) {
    const std::vector<unsigned char>* data = fontData();
    if (!data) {
        return false;
    }
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, data->data(), stbtt_GetFontOffsetForIndex(data->data(), 0))) {
        return false;
    }
    // Scale so that a capital letter is `h` pixels tall.
    int x0, y0, x1, y1;
    stbtt_GetCodepointBox(&font, 'H', &x0, &y0, &x1, &y1);
    const float scale = h / static_cast<float>(std::max(1, y1 - y0));
    // The width is needed first to centre the text on cx, so pass must step the pen by the same
    // advances and kerning.
    float total = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        int adv, lsb;
        stbtt_GetCodepointHMetrics(&font, s[i], &adv, &lsb);
        total += static_cast<float>(adv) * scale;
        if (i + 1 < s.size()) {
            total += static_cast<float>(stbtt_GetCodepointKernAdvance(&font, s[i], s[i + 1])) * scale;
        }
    }
    auto pass = [&](const glm::vec4& colour, float grow) {
        float pen = cx - total * 0.5f;
        // y grows downwards, so the baseline sits half a capital below cy: h = 56 at cy = 64 puts
        // capitals from 36 to 92.
        const float baseline = cy + h * 0.5f;
        for (std::size_t i = 0; i < s.size(); ++i) {
            int w, hh, xo, yo;
            unsigned char* bmp = stbtt_GetCodepointBitmap(&font, scale, scale, s[i], &w, &hh, &xo, &yo);
            const int r = static_cast<int>(std::ceil(grow));
            for (int y = -r; y < hh + r; ++y) {
                for (int x = -r; x < w + r; ++x) {
                    float a = 0;
                    // Outline: the glyph's coverage spread by a disc of radius `grow`.
                    for (int dy = -r; dy <= r; ++dy) {
                        for (int dx = -r; dx <= r; ++dx) {
                            // With grow = 2, offset (2, 0) counts, but (2, 1) gives 5 against 4.5
                            // and doesn't. With grow = 0 only the pixel itself is read.
                            if (dx * dx + dy * dy > grow * grow + 0.5f) {
                                continue;
                            }
                            const int gx = x + dx, gy = y + dy;
                            // This also keeps bmp from being read for a space, which has no bitmap
                            // and zero size.
                            if (gx >= 0 && gy >= 0 && gx < w && gy < hh) {
                                a = std::max(a, static_cast<float>(bmp[gy * w + gx]) / 255.0f);
                            }
                        }
                    }
                    tex_->blendPixel(static_cast<int>(pen) + xo + x, static_cast<int>(baseline) + yo + y,
                                     colour, a);
                }
            }
            stbtt_FreeBitmap(bmp, nullptr);
            int adv, lsb;
            stbtt_GetCodepointHMetrics(&font, s[i], &adv, &lsb);
            pen += static_cast<float>(adv) * scale;
            if (i + 1 < s.size()) {
                pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&font, s[i], s[i + 1])) * scale;
            }
        }
    };
    // The outline goes first so that the letters cover its inner part.
    if (ow > 0) {
        pass(outline, ow);
    }
    pass(c, 0);
    return true;
}

} // namespace fb::content
