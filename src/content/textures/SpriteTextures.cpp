/*
 * Draws each sprite the first time it is asked for and hands out the same texture afterwards. A
 * function-local static holds the result of a lambda that runs once, so the textures stay alive
 * until the program ends and a change made through one pointer shows for every holder. The
 * drawings start from a transparent fill in the sprite's own tone, which keeps soft edges from
 * picking up another colour.
 */
#include "content/textures/SpriteTextures.h"

#include "content/textures/Canvas.h"

#include <cmath>

namespace fb::content {
namespace {
std::shared_ptr<engine::Texture> finish(Canvas& c) {
    c.texture().repeat = false;
    return c.take();
}
} // namespace

std::shared_ptr<engine::Texture> SpriteTextures::softDot() {
    static auto t = [] {
        Canvas c(64, 64, "sprite/dot");
        c.fill({1, 1, 1, 0});
        c.softDot(32, 32, 31, {1, 1, 1, 1}, 2.0f);
        return finish(c);
    }();
    return t;
}

std::shared_ptr<engine::Texture> SpriteTextures::spark() {
    static auto t = [] {
        Canvas c(64, 64, "sprite/spark");
        c.fill({1, 1, 1, 0});
        c.softDot(32, 32, 14, {1, 1, 1, 1}, 1.5f);
        c.line({4, 32}, {60, 32}, 3, {1, 1, 1, 0.8f});
        c.line({32, 4}, {32, 60}, 3, {1, 1, 1, 0.8f});
        return finish(c);
    }();
    return t;
}

std::shared_ptr<engine::Texture> SpriteTextures::flare() {
    static auto t = [] {
        Canvas c(128, 128, "sprite/flare");
        c.fill({1, 1, 1, 0});
        c.softDot(64, 64, 60, {1, 1, 1, 0.6f}, 3.0f);
        c.softDot(64, 64, 16, {1, 1, 1, 1}, 1.0f);
        // Four lines through the centre, 45 degrees apart, make eight rays; the upright and level
        // ones (even k) are wider than the diagonals.
        for (int k = 0; k < 4; ++k) {
            const float a = static_cast<float>(k) * 0.785398f;
            const glm::vec2 d(std::cos(a), std::sin(a));
            c.line(glm::vec2(64) - d * 60.0f, glm::vec2(64) + d * 60.0f, k % 2 ? 1.5f : 2.5f,
                   {1, 1, 1, 0.7f});
        }
        return finish(c);
    }();
    return t;
}

std::shared_ptr<engine::Texture> SpriteTextures::shadow() {
    static auto t = [] {
        Canvas c(64, 64, "sprite/shadow");
        c.fill({0, 0, 0, 0});
        c.softDot(32, 32, 31, {0.02f, 0.02f, 0.04f, 0.65f}, 1.2f);
        return finish(c);
    }();
    return t;
}

std::shared_ptr<engine::Texture> SpriteTextures::crystal() {
    static auto t = [] {
        Canvas c(64, 64, "sprite/crystal");
        c.fill({1, 1, 1, 0});
        for (int k = 0; k < 3; ++k) {
            const float a = static_cast<float>(k) * 1.0471976f;
            const glm::vec2 d(std::cos(a), std::sin(a));
            c.line(glm::vec2(32) - d * 26.0f, glm::vec2(32) + d * 26.0f, 4, {1, 1, 1, 0.9f});
        }
        c.softDot(32, 32, 12, {1, 1, 1, 1}, 1.0f);
        return finish(c);
    }();
    return t;
}

} // namespace fb::content
