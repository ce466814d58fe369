#include "content/ui/MenuArt.h"

#include "content/ui/SdfCanvas.h"
#include "engine/ui/ArtDensity.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace fb::content {
namespace {

using V2 = glm::vec2;
using V3 = glm::vec3;

float smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Coverage of a line `width` units wide along the ellipse with these half-axes.
float ellipseLine(V2 p, V2 centre, V2 axes, float width) {
    const V2 q = (p - centre) / axes;
    const float r = glm::length(q);
    const float d = std::abs(r - 1) * std::min(axes.x, axes.y);
    return 1 - smooth(width * 0.5f - 0.7f, width * 0.5f + 0.7f, d);
}

float hLine(float y, float at, float width) {
    return 1 - smooth(width * 0.5f - 0.7f, width * 0.5f + 0.7f, std::abs(y - at));
}

// The colour of the backdrop at frame point p (origin at the centre, y up).
V3 backdropAt(V2 p, float halfWidth) {
    const V3 top(0.07f, 0.13f, 0.30f), low(0.03f, 0.05f, 0.13f);
    V3 c = glm::mix(top, low, std::clamp((240 - p.y) / 330, 0.0f, 1.0f));
    // A wide light from the roof.
    const V2 g((p.x) / (halfWidth * 1.1f), (p.y - 200) / 260);
    c += V3(0.10f, 0.26f, 0.52f) * std::exp(-glm::dot(g, g) * 1.6f);
    // Two beams slanting down from the upper corners.
    for (float side : {-1.0f, 1.0f}) {
        const V2 from(side * halfWidth * 0.9f, 300);
        const V2 dir = glm::normalize(V2(-side * 0.55f, -1));
        const V2 d = p - from;
        const float along = glm::dot(d, dir);
        const float across = std::abs(d.x * dir.y - d.y * dir.x);
        const float beam = (1 - smooth(30, 120, across - along * 0.12f)) * smooth(0, 80, along) *
                           (1 - smooth(250, 620, along));
        c += V3(0.55f, 0.7f, 1.0f) * beam * 0.07f;
    }
    // The floor: wood under a haze, the lines of the centre circle and the key.
    const float floorTop = -70;
    if (p.y < floorTop + 40) {
        const float depth = std::clamp((floorTop - p.y) / 170, 0.0f, 1.0f);
        V3 wood = glm::mix(V3(0.36f, 0.2f, 0.1f), V3(0.62f, 0.37f, 0.17f), depth);
        // Boards run toward the viewer, narrowing with distance.
        const float board = std::fmod(std::abs(p.x) / (24 + depth * 30) + 10, 1.0f);
        wood *= 0.93f + 0.07f * smooth(0.0f, 0.08f, board) * (1 - smooth(0.92f, 1.0f, board));
        float lines = 0;
        lines = std::max(lines, ellipseLine(p, V2(0, -150), V2(150, 50), 3));
        lines = std::max(lines, ellipseLine(p, V2(0, -150), V2(56, 19), 3));
        lines =
            std::max(lines, hLine(p.y, -150, 2.5f) * (1 - smooth(halfWidth - 40, halfWidth, std::abs(p.x))));
        wood = glm::mix(wood, V3(0.95f, 0.92f, 0.85f), lines * 0.7f);
        const float fade = smooth(floorTop + 40, floorTop - 30, p.y);
        c = glm::mix(c, wood * 0.78f, fade);
        // The light off the boards.
        const V2 s(p.x / (halfWidth * 0.8f), (p.y + 120) / 90);
        c += V3(0.22f, 0.16f, 0.1f) * std::exp(-glm::dot(s, s)) * fade;
    }
    // Darker corners hold the eye to the middle.
    const V2 v(p.x / (halfWidth * 1.15f), p.y / 300);
    c *= 1 - 0.45f * smooth(0.5f, 1.3f, glm::length(v));
    return glm::clamp(c, V3(0), V3(1));
}

} // namespace

std::shared_ptr<engine::Image> MenuArt::backdrop(float frameWidth) {
    static std::shared_ptr<engine::Image> cached;
    static float cachedWidth = 0, cachedDensity = 0;
    const float density = engine::ArtDensity::current();
    if (cached && cachedWidth == frameWidth && cachedDensity == density) {
        return cached;
    }
    // A soft picture: drawn at half the density and stretched, it looks the same and costs a
    // quarter.
    const float k = density * 0.5f;
    const int w = std::max(1, static_cast<int>(std::lround(frameWidth * k)));
    const int h = std::max(1, static_cast<int>(std::lround(480 * k)));
    auto img = std::make_shared<engine::Image>(w, h);
    const float halfWidth = frameWidth * 0.5f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const V2 p((x + 0.5f) / k - halfWidth, 240 - (y + 0.5f) / k);
            const V3 c = backdropAt(p, halfWidth);
            std::uint8_t* px = img->pixel(x, y);
            px[0] = static_cast<std::uint8_t>(std::lround(c.r * 255));
            px[1] = static_cast<std::uint8_t>(std::lround(c.g * 255));
            px[2] = static_cast<std::uint8_t>(std::lround(c.b * 255));
            px[3] = 255;
        }
    }
    img->touch();
    cached = img;
    cachedWidth = frameWidth;
    cachedDensity = density;
    return cached;
}

std::shared_ptr<engine::Image> MenuArt::title() {
    static std::shared_ptr<engine::Image> cached;
    static float cachedDensity = 0;
    const float density = engine::ArtDensity::current();
    if (cached && cachedDensity == density) {
        return cached;
    }
    // Design pixels are at the default density.
    const float k = density / engine::ArtDensity::kDefault;
    auto img = std::make_shared<engine::Image>(static_cast<int>(std::lround(kTitleWidth * k)),
                                               static_cast<int>(std::lround(kTitleHeight * k)));
    SdfCanvas c(*img, k);
    const V2 ball(kTitleWidth - 62, 74);
    const float r = 44;
    c.fill(SdfCanvas::circle(ball + V2(3, 4), r), rgb(10, 14, 30, 0.55f));
    c.fill(SdfCanvas::circle(ball, r),
           SdfCanvas::vertical(ball.y - r, ball.y + r, rgb(255, 160, 60), rgb(214, 84, 10)));
    const glm::vec4 seam = rgb(90, 30, 0);
    c.fill(SdfCanvas::segment(ball - V2(r, 0), ball + V2(r, 0), 3), seam);
    c.fill(SdfCanvas::segment(ball - V2(0, r), ball + V2(0, r), 3), seam);
    const auto inside = SdfCanvas::circle(ball, r);
    c.fill(SdfCanvas::intersect(SdfCanvas::ring(ball - V2(r * 1.25f, 0), r * 0.95f, 3), inside), seam);
    c.fill(SdfCanvas::intersect(SdfCanvas::ring(ball + V2(r * 1.25f, 0), r * 0.95f, 3), inside), seam);
    c.fill(SdfCanvas::circle(ball + V2(-r * 0.35f, -r * 0.45f), r * 0.2f), rgb(255, 255, 255, 0.35f));
    // Speed streaks behind the ball.
    for (int i = 0; i < 3; ++i) {
        const float y = ball.y - 14 + i * 14.0f;
        c.fill(SdfCanvas::segment(V2(ball.x - r - 60 + i * 16.0f, y), V2(ball.x - r - 10, y), 5 - i * 1.0f),
               rgb(255, 200, 90, 0.55f - i * 0.12f));
    }
    // The word fills the room left of the ball's streaks.
    const V2 centre(300, 90);
    c.text("FASTBREAK", centre + V2(3, 5), 92, rgb(10, 14, 30, 0.6f), rgb(10, 14, 30, 0.6f), 8);
    c.text("FASTBREAK", centre, 92, rgb(255, 214, 70), rgb(24, 20, 52), 7);
    // The lower half of the letters in a deeper orange.
    engine::Image lower(img->width(), img->height());
    SdfCanvas(lower, k).text("FASTBREAK", centre, 92, rgb(255, 150, 30));
    c.composite(lower, static_cast<int>(centre.y));
    img->touch();
    cached = img;
    cachedDensity = density;
    return cached;
}

} // namespace fb::content
