#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/OffscreenGlContext.h"
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <stb_image_write.h>

#include <memory>

namespace fb::engine {

FrameImage readFramebuffer() {
    FrameImage img;
    GLint vp[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, vp);
    img.width = vp[2];
    img.height = vp[3];
    if (img.width <= 0 || img.height <= 0) {
        return {};
    }
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(img.width * img.height * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(vp[0], vp[1], img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    img.rgba.resize(raw.size());
    const std::size_t row = static_cast<std::size_t>(img.width) * 4;
    for (int y = 0; y < img.height; ++y) {
        std::copy_n(&raw[static_cast<std::size_t>(img.height - 1 - y) * row], row,
                    &img.rgba[static_cast<std::size_t>(y) * row]);
    }
    // The picture is opaque whatever blending left in alpha.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) {
        img.rgba[i] = 255;
    }
    return img;
}

bool writePng(const std::string& path, const FrameImage& image) {
    if (image.width <= 0 || image.rgba.empty()) {
        Log::warning("screenshot: nothing to write to " + path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        Log::warning("screenshot: cannot write " + path);
        return false;
    }
    return true;
}

bool saveScreenshot(const std::string& path) {
    if (!SDL_GL_GetCurrentContext()) {
        Log::warning("screenshot: no GL context");
        return false;
    }
    return writePng(path, readFramebuffer());
}

FrameImage renderFrame(Scene& scene, Camera& camera, int width, int height, render::Quality quality) {
    std::unique_ptr<OffscreenGlContext> own;
    if (SDL_GL_GetCurrentContext() && !GpuContext::alive()) {
        GpuContext::begin();
    }
    if (!SDL_GL_GetCurrentContext()) {
        own = std::make_unique<OffscreenGlContext>();
        if (!own->create()) {
            Log::warning("screenshot: no GL context: " + own->error());
            return {};
        }
    }
    FrameImage img;
    {
        RenderTarget target(width, height);
        if (!target.valid()) {
            return {};
        }
        target.bind();
        GlRenderer renderer;
        renderer.quality = quality;
        renderer.render(scene, camera, Viewport{0, 0, width, height});
        img = readFramebuffer();
        RenderTarget::bindDefault();
    }
    return img;
}

bool renderScreenshot(Scene& scene, Camera& camera, int width, int height, const std::string& path,
                      render::Quality quality) {
    return writePng(path, renderFrame(scene, camera, width, height, quality));
}

} // namespace fb::engine
