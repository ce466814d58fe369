/*
 * Paints a ball skin into a 256 by 128 canvas. Each texel first gets its panel colour, slightly
 * darkened by grain, and then the straight and curved seams are drawn on top. The texel loop sets
 * colours outright, so seams drawn before it would be lost.
 */
#include "content/textures/BallTexture.h"

#include "content/textures/Canvas.h"
#include "engine/core/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fb::content {

std::shared_ptr<engine::Texture> makeBallTexture(int index) {
    struct Style {
        glm::vec3 a, b, seam;
    };
    static const Style styles[9] = {
        {{0.93f, 0.45f, 0.13f}, {0.93f, 0.45f, 0.13f}, {0.12f, 0.07f, 0.05f}}, // classic
        {{0.85f, 0.12f, 0.15f}, {0.95f, 0.95f, 0.95f}, {0.10f, 0.20f, 0.65f}}, // red, white and blue
        {{0.10f, 0.10f, 0.12f}, {0.10f, 0.10f, 0.12f}, {0.95f, 0.75f, 0.20f}}, // black and gold
        {{0.15f, 0.65f, 0.30f}, {0.95f, 0.85f, 0.20f}, {0.05f, 0.20f, 0.10f}}, // green and yellow
        {{0.45f, 0.20f, 0.70f}, {0.95f, 0.75f, 0.20f}, {0.15f, 0.05f, 0.25f}}, // purple and gold
        {{0.95f, 0.45f, 0.70f}, {0.98f, 0.98f, 0.98f}, {0.40f, 0.10f, 0.30f}}, // pink and white
        {{0.70f, 0.90f, 1.00f}, {0.90f, 0.97f, 1.00f}, {1.00f, 1.00f, 1.00f}}, // ice
        {{0.95f, 0.25f, 0.05f}, {1.00f, 0.80f, 0.15f}, {0.35f, 0.05f, 0.00f}}, // fire
        {{1.00f, 0.97f, 0.80f}, {1.00f, 0.85f, 0.40f}, {1.00f, 1.00f, 1.00f}}, // light
    };
    if (index < 0 || index > 8) {
        index = 0;
    }
    const Style& st = styles[index];
    constexpr int W = 256, H = 128;
    Canvas c(W, H, "Ball/" + std::to_string(index));
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Panels alternate between the two colours; fire blends by height like flames.
            const int panel = (x * 4 / W + (y < H / 2 ? 0 : 1)) % 2;
            // Panels are 64 texels wide and swap colours from row 64 on: x = 70 gives panel 1 at y
            // = 10, but (1 + 1) % 2 = 0 at y = 64.
            glm::vec3 col = panel ? st.b : st.a;
            if (index == 7) {
                // The sine shifts the blend by up to 0.15 either way, so t can leave 0..1 and is
                // clamped before mixing.
                const float t = static_cast<float>(y) / H + 0.15f * std::sin(static_cast<float>(x) * 0.15f);
                col = glm::mix(st.b, st.a, std::clamp(t, 0.0f, 1.0f));
            }
            // Pebbled leather.
            const float grain = 0.92f + 0.08f * hashNoise(x, y, 77u + static_cast<unsigned>(index));
            c.texture().setPixel(x, y, {col * grain, 1});
        }
    }
    const glm::vec4 seam{st.seam, 1};
    // k = 0 and k = 4 lie on opposite edges, and each draws half a seam that meets the other where
    // the texture wraps.
    for (int k = 0; k <= 4; ++k) {
        c.line({static_cast<float>(W * k) / 4, 0}, {static_cast<float>(W * k) / 4, H}, 3, seam);
    }
    c.line({0, H / 2.0f}, {W, H / 2.0f}, 3, seam);
    // The two curved seams.
    for (int x = 0; x < W; ++x) {
        const float u = static_cast<float>(x) / W * engine::kTwoPi;
        for (float sgn : {-1.0f, 1.0f}) {
            // cos(2u) makes two full waves round the ball, so the ends meet; y swings 38.4 texels
            // either side of row 64.
            const float y = H / 2.0f + sgn * H * 0.3f * std::cos(2 * u);
            c.circle(static_cast<float>(x), y, 1.4f, seam);
        }
    }
    return c.take();
}

} // namespace fb::content
