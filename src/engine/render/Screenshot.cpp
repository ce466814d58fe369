/*
 * Reads pixels back from GL into images and renders single frames for that purpose. Both
 * readFramebuffer overloads go through readRect, which flips the rows and drops the alpha.
 * renderFrame opens an offscreen target, binds it, draws with a renderer of its own and reads the
 * result before the target goes away.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/OffscreenContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>

namespace fb::engine {

namespace {
Image readRect(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    Image img(width, height);
    std::vector<std::uint8_t> raw(img.pixels().size());
    // Rows are packed without padding, as the copy below expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL rows run bottom-up.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int r = 0; r < height; ++r) {
        // With a height of 3, picture row 0 takes GL row 2 and row 2 takes GL row 0.
        std::copy_n(&raw[static_cast<std::size_t>(height - 1 - r) * row], row, img.pixel(0, r));
    }
    // The alpha left by blending would otherwise show as see-through patches in the picture.
    img.makeOpaque();
    return img;
}
} // namespace

Image readFramebuffer(int width, int height) {
    return readRect(0, 0, width, height);
}

Image readFramebuffer() {
    GLint vp[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, vp);
    return readRect(vp[0], vp[1], vp[2], vp[3]);
}

bool saveScreenshot(const std::string& path, std::string* why) {
    // GL calls need a current context, so this is checked before the first one.
    if (!SDL_GL_GetCurrentContext()) {
        Log::warning("screenshot: no GL context");
        if (why) {
            *why = "no GL context";
        }
        return false;
    }
    return readFramebuffer().savePng(path, why);
}

Image renderFrame(Scene& scene, Camera& camera, int width, int height, render::Quality quality) {
    OffscreenContext target;
    if (!target.open(width, height)) {
        Log::warning("screenshot: no offscreen framebuffer: " + target.error());
        return {};
    }
    target.bind();
    // Declared after the target, so it is destroyed first, while the target still exists.
    GlRenderer renderer;
    renderer.quality = quality;
    renderer.render(scene, camera, Viewport{0, 0, width, height});
    return target.read();
}

bool renderScreenshot(Scene& scene, Camera& camera, int width, int height, const std::string& path,
                      render::Quality quality) {
    return renderFrame(scene, camera, width, height, quality).savePng(path);
}

} // namespace fb::engine
