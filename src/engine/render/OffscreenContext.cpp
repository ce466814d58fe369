/*
 * Provides a framebuffer on the current GL context, or on a private one if none is current. open()
 * has to succeed before begin() or read() has a target; both bind it first, so other framebuffers
 * may be used in between.
 */
#include "engine/render/OffscreenContext.h"

#include "engine/render/GpuHandle.h"
#include "engine/render/Screenshot.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace fb::engine {

OffscreenContext::~OffscreenContext() {
    // The framebuffer goes before a context of our own does.
    target_.reset();
    // own_ is destroyed only after this body, so a private context still exists here.
    if (GpuContext::alive()) {
        RenderTarget::bindDefault();
    }
}

bool OffscreenContext::open(int width, int height) {
    // Covers a context created elsewhere; a private one calls GpuContext::begin() in its own
    // create().
    if (SDL_GL_GetCurrentContext() && !GpuContext::alive()) {
        GpuContext::begin();
    }
    if (!SDL_GL_GetCurrentContext()) {
        own_ = std::make_unique<OffscreenGlContext>();
        if (!own_->create()) {
            // The message is copied first because reset() destroys the object holding it.
            error_ = own_->error();
            own_.reset();
            return false;
        }
    }
    target_ = std::make_unique<RenderTarget>(width, height);
    if (!target_->valid()) {
        error_ = "framebuffer incomplete";
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void OffscreenContext::bind() {
    if (target_) {
        target_->bind();
    }
}

void OffscreenContext::begin(float r, float g, float b, float a) {
    bind();
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Image OffscreenContext::read() {
    bind();
    return readFramebuffer();
}

} // namespace fb::engine
