/*
 * Creates a GL context with a renderbuffer as its colour target, clears it for drawing and reads
 * the result back as an image. open() has to succeed first, then begin(), the drawing and read()
 * follow in that order. begin() and read() each bind the framebuffer again, while
 * readFramebuffer() takes whichever one is bound.
 */
#include "engine/ui/OffscreenContext.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace fb::engine {

OffscreenContext::~OffscreenContext() {
    // The GL deletes need a context; GL ignores names that are still 0.
    if (gl_.valid()) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteRenderbuffers(1, &colour_);
    }
}

bool OffscreenContext::open(int width, int height) {
    if (!gl_.create()) {
        error_ = gl_.error();
        return false;
    }
    width_ = width;
    height_ = height;
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error_ = "framebuffer incomplete";
        return false;
    }
    return true;
}

void OffscreenContext::begin(float r, float g, float b, float a) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Image OffscreenContext::read() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return readFramebuffer(width_, height_);
}

Image readFramebuffer(int width, int height) {
    Image img(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels().data());
    // GL rows run bottom-up.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Rows swap from the outside in, and an odd middle row stays put: with height 5, 0 swaps with
    // 4, 1 with 3, and 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = img.pixel(0, y);
        std::uint8_t* b = img.pixel(0, height - 1 - y);
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    img.touch();
    return img;
}

} // namespace fb::engine
