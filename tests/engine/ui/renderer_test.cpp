#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <new>
#include <utility>

namespace fb::engine {
namespace {

// A picture made where a freed one lived, with the same version, is a new picture: the renderer
// must not keep showing the old one's upload (a new match's logos in the last match's place).
TEST(UiRenderer, APictureInTheMemoryOfAFreedOneIsUploadedAnew) {
    OffscreenContext gl;
    if (!gl.open(48, 48)) {
        GTEST_SKIP() << "no GL context: " << gl.error();
    }
    UiRenderer renderer;
    ASSERT_TRUE(renderer.init());
    alignas(Image) unsigned char storage[sizeof(Image)];
    auto drawPictureOf = [&](std::uint8_t red, std::uint8_t blue) {
        Image* picture = new (storage) Image(4, 4);
        for (std::size_t i = 0; i < picture->pixels().size(); i += 4) {
            picture->pixels()[i] = red;
            picture->pixels()[i + 2] = blue;
            picture->pixels()[i + 3] = 255;
        }
        UiBatch batch;
        batch.quad(picture, {{-240, -240}, {240, 240}}, {0, 0}, {1, 1}, glm::vec4(1));
        gl.begin(0, 0, 0, 1);
        renderer.drawBatch(batch, 480, gl.width(), gl.height());
        const Image shot = gl.read();
        picture->~Image();
        return std::pair<int, int>(shot.pixel(24, 24)[0], shot.pixel(24, 24)[2]); // red, blue
    };
    EXPECT_EQ(drawPictureOf(255, 0), std::make_pair(255, 0));
    EXPECT_EQ(drawPictureOf(0, 255), std::make_pair(0, 255));
    renderer.releaseTextures();
}

} // namespace
} // namespace fb::engine
