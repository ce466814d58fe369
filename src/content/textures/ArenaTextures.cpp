#include "content/textures/ArenaTextures.h"

#include "content/textures/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fb::content {
namespace {
// Invented brands for the boards.
const char* kBrands[10] = {"ZOOMFIZZ", "NORTHPEAK", "QUICKBYTE", "SOLARA",   "HOOPSTAR",
                           "BLUEWAVE", "TORQ",      "MAPLEJET",  "FIZZLIME", "KORA"};
const glm::vec3 kBrandColours[10][2] = {
    {{0.9f, 0.1f, 0.2f}, {1, 1, 1}},        {{0.05f, 0.2f, 0.45f}, {1, 1, 1}},
    {{1, 0.8f, 0.1f}, {0.1f, 0.1f, 0.1f}},  {{1, 0.5f, 0.05f}, {1, 1, 1}},
    {{0.1f, 0.1f, 0.12f}, {1, 0.6f, 0.1f}}, {{0.1f, 0.5f, 0.9f}, {1, 1, 1}},
    {{0.2f, 0.2f, 0.22f}, {0.3f, 1, 0.4f}}, {{0.6f, 0.1f, 0.1f}, {1, 0.9f, 0.7f}},
    {{0.3f, 0.8f, 0.2f}, {1, 1, 1}},        {{0.5f, 0.2f, 0.7f}, {1, 1, 1}},
};
const glm::vec3 kTeamColours[5] = {{0.12f, 0.25f, 0.65f},
                                   {0.75f, 0.1f, 0.12f},
                                   {0.1f, 0.1f, 0.12f},
                                   {0.95f, 0.75f, 0.1f},
                                   {0.5f, 0.1f, 0.5f}};

std::shared_ptr<engine::Texture> padded(const glm::vec3& base, const glm::vec3& band,
                                        const std::string& name) {
    Canvas c(128, 128, name);
    c.fill({base, 1});
    c.rect(0, 54, 128, 74, {band, 1});
    c.rect(0, 0, 128, 6, {base * 0.7f, 1});
    c.noise(0.05f, 8, 3);
    return c.take();
}
} // namespace

std::shared_ptr<engine::Texture> ArenaTextures::floor() {
    // One texel is 0.25 m of floor, one tile 16 m x 16 m: planks one texel wide running along z (v),
    // 2 m lengths with joints staggered by 0.75 m, a tone per length. Sampled nearest, each texel a
    // flat piece of plank with a crisp edge to the next: the floor is most of the screen, and
    // filtering would be most of its cost.
    constexpr int S = 64, kLength = 8, kStagger = 3;
    Canvas c(S, S, "Scene/floor");
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            // Lengths counted modulo the tile's eight, so the pattern runs on across tiles.
            const int segment = ((y + x * kStagger) / kLength) % (S / kLength);
            const float tone = 0.88f + 0.12f * hashNoise(x, segment, 5);
            c.texture().setPixel(x, y, {glm::vec3(0.86f, 0.66f, 0.42f) * tone, 1});
        }
    }
    c.texture().smooth = false;
    return c.take();
}

std::shared_ptr<engine::Texture> ArenaTextures::basketry(int n) {
    static const glm::vec3 base[5] = {{0.1f, 0.25f, 0.65f},
                                      {0.7f, 0.1f, 0.1f},
                                      {0.12f, 0.12f, 0.14f},
                                      {0.95f, 0.75f, 0.1f},
                                      {0.7f, 0.1f, 0.12f}};
    static const glm::vec3 band[5] = {
        {1, 1, 1}, {1, 1, 1}, {0.95f, 0.6f, 0.1f}, {0.1f, 0.2f, 0.5f}, {0.1f, 0.2f, 0.6f}};
    const int i = std::clamp(n, 1, 5) - 1;
    return padded(base[i], band[i], "Scene/basketry" + std::to_string(n));
}

std::shared_ptr<engine::Texture> ArenaTextures::bench(int n) {
    const int i = std::clamp(n, 1, 3) - 1;
    static const glm::vec3 base[3] = {{0.7f, 0.1f, 0.12f}, {0.1f, 0.2f, 0.55f}, {0.12f, 0.12f, 0.14f}};
    Canvas c(128, 64, "Scene/bench" + std::to_string(n));
    c.fill({base[i], 1});
    for (int k = 0; k < 8; ++k) {
        c.rect(static_cast<float>(k * 16), 0, static_cast<float>(k * 16 + 2), 64, {base[i] * 0.6f, 1});
    }
    c.rect(0, 0, 128, 8, {base[i] * 1.3f, 1});
    return c.take();
}

std::shared_ptr<engine::Texture> ArenaTextures::secondFloor(int n) {
    // Rows of seats, one row per 16 pixels; the upper stand maps many rows across it.
    const glm::vec3 seat = n == 2 ? glm::vec3(0.62f, 0.1f, 0.12f) : glm::vec3(0.1f, 0.22f, 0.55f);
    Canvas c(128, 128, "Scene/secondfloor" + std::to_string(n));
    c.fill({0.16f, 0.16f, 0.2f, 1});
    for (int row = 0; row < 8; ++row) {
        for (int k = 0; k < 8; ++k) {
            c.rect(static_cast<float>(k * 16 + 2), static_cast<float>(row * 16 + 3),
                   static_cast<float>(k * 16 + 14), static_cast<float>(row * 16 + 13), {seat, 1});
        }
    }
    return c.take();
}

std::shared_ptr<engine::Texture> ArenaTextures::billboard(int n) {
    const int b = (std::clamp(n, 1, 3) * 3) % 10;
    Canvas c(512, 128, "Scene/billboard" + std::to_string(n));
    c.fill({kBrandColours[b][0], 1});
    c.rect(0, 0, 512, 10, {kBrandColours[b][1], 1});
    c.rect(0, 118, 512, 128, {kBrandColours[b][1], 1});
    c.text(kBrands[b], 256, 64, 56, {kBrandColours[b][1], 1});
    return c.take();
}

std::shared_ptr<engine::Texture> ArenaTextures::advertBoard() {
    // Ten panels stacked top to bottom; each shows its brand three times along the board.
    Canvas c(1024, 640, "Scene/adboard");
    for (int p = 0; p < 10; ++p) {
        const float y0 = static_cast<float>(p * 64);
        c.rect(0, y0, 1024, y0 + 64, {kBrandColours[p][0], 1});
        for (int k = 0; k < 3; ++k) {
            c.text(kBrands[p], 170.0f + static_cast<float>(k) * 341.0f, y0 + 32, 34,
                   {kBrandColours[p][1], 1});
        }
    }
    c.texture().mipmaps = true;
    return c.take();
}

std::shared_ptr<engine::Texture> ArenaTextures::people() {
    // Four strips of sixteen spectators (head and shoulders; varied shirts, hair and skin; a few
    // empty seats), each strip repeating along u so that one quad draws a whole row. The seats are
    // painted in and the strips are opaque: a cut-out would cost every crowd pixel its shading
    // before the depth test, and sprite-sized triangles cost their edges twice.
    Canvas c(1024, 256, "Scene/people");
    c.fill({0.08f, 0.16f, 0.4f, 1}); // the stand's blue between the seats
    static const glm::vec3 skins[4] = {
        {0.87f, 0.7f, 0.58f}, {0.62f, 0.43f, 0.3f}, {0.42f, 0.27f, 0.18f}, {0.95f, 0.8f, 0.68f}};
    for (int i = 0; i < kPeoplePerStrip * kPeopleStrips; ++i) {
        const float x0 = static_cast<float>(i % kPeoplePerStrip) * 64,
                    y0 = static_cast<float>(i / kPeoplePerStrip) * 64;
        const float r1 = hashNoise(i, 1, 11), r2 = hashNoise(i, 2, 11), r3 = hashNoise(i, 3, 11);
        // Seat back in the stands' seat colour.
        c.rect(x0 + 4, y0 + 40, x0 + 60, y0 + 62, {0.1f, 0.22f, 0.55f, 1});
        if (hashNoise(i, 4, 11) < 0.12f) {
            continue; // an empty seat
        }
        glm::vec3 shirt = kTeamColours[i % 5];
        if (r1 > 0.5f) {
            shirt = glm::vec3(0.3f + 0.7f * r2, 0.3f + 0.6f * r3, 0.3f + 0.7f * r1 * r2);
        }
        const glm::vec3 skin = skins[static_cast<int>(r3 * 4) % 4];
        // Shoulders and body, then the head with hair; arms up for some.
        c.rect(x0 + 14, y0 + 36, x0 + 50, y0 + 64, {shirt, 1});
        c.circle(x0 + 14, y0 + 42, 6, {shirt, 1});
        c.circle(x0 + 50, y0 + 42, 6, {shirt, 1});
        if (r2 > 0.7f) {
            c.line({x0 + 12, y0 + 40}, {x0 + 6, y0 + 10}, 7, {skin, 1});
            c.line({x0 + 52, y0 + 40}, {x0 + 58, y0 + 10}, 7, {skin, 1});
        }
        c.circle(x0 + 32, y0 + 24, 11, {skin, 1});
        c.circle(x0 + 32, y0 + 19, 10, {glm::vec3(0.08f, 0.06f, 0.05f) + glm::vec3(0.4f * r1 * r3), 1});
        c.circle(x0 + 32, y0 + 26, 9, {skin, 1});
    }
    return c.take();
}

std::shared_ptr<engine::Texture> ArenaTextures::net() {
    Canvas c(64, 64, "Scene/net");
    c.fill({1, 1, 1, 0});
    c.line({0, 0}, {64, 64}, 4, {1, 1, 1, 1});
    c.line({64, 0}, {0, 64}, 4, {1, 1, 1, 1});
    c.line({-32, 32}, {32, -32}, 4, {1, 1, 1, 1});
    c.line({32, 96}, {96, 32}, 4, {1, 1, 1, 1});
    c.line({-32, 32}, {32, 96}, 4, {1, 1, 1, 1});
    c.line({32, -32}, {96, 32}, 4, {1, 1, 1, 1});
    return c.take();
}

std::shared_ptr<engine::Texture> ArenaTextures::backboard() {
    Canvas c(256, 160, "Scene/backboard");
    c.fill({0.85f, 0.92f, 1.0f, 0.28f});
    const glm::vec4 white{1, 1, 1, 1};
    c.rect(0, 0, 256, 8, white);
    c.rect(0, 152, 256, 160, white);
    c.rect(0, 0, 8, 160, white);
    c.rect(248, 0, 256, 160, white);
    // The shooter's square above the rim.
    c.rect(88, 78, 168, 84, white);
    c.rect(88, 126, 168, 132, white);
    c.rect(88, 78, 94, 132, white);
    c.rect(162, 78, 168, 132, white);
    c.texture().repeat = false;
    return c.take();
}

std::shared_ptr<engine::Texture> ArenaTextures::byPath(const std::string& path) {
    auto number = [&](const std::string& prefix) -> int {
        return path.size() > prefix.size() ? std::atoi(path.c_str() + prefix.size()) : 1;
    };
    auto is = [&](const std::string& prefix) { return path.rfind(prefix, 0) == 0; };
    if (is("Scene/basketry"))
        return basketry(number("Scene/basketry"));
    if (is("Scene/bench"))
        return bench(number("Scene/bench"));
    if (is("Scene/secondfloor"))
        return secondFloor(number("Scene/secondfloor"));
    if (is("Scene/billboard"))
        return billboard(number("Scene/billboard"));
    if (path == "Scene/floor")
        return floor();
    if (path == "Scene/adboard")
        return advertBoard();
    if (path == "Scene/people")
        return people();
    if (path == "Scene/net")
        return net();
    if (path == "Scene/backboard")
        return backboard();
    return nullptr;
}

} // namespace fb::content
