/*
 * Creates, binds and frees an offscreen framebuffer made of a colour and a depth renderbuffer. The
 * constructor notes the GL context's generation, and the destructor deletes the names only if that
 * generation is still the live one. When there is no context, a size is not positive or the
 * framebuffer is incomplete, the object stays invalid and bind() does nothing.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Log.h"
#include "engine/render/GpuHandle.h"

#include <GLES3/gl3.h>

namespace fb::engine {

RenderTarget::RenderTarget(int width, int height) : width_(width), height_(height) {
    if (!GpuContext::alive() || width <= 0 || height <= 0) {
        return;
    }
    generation_ = GpuContext::generation();
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    valid_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!valid_) {
        Log::error("offscreen framebuffer incomplete");
    }
    // Setup ends with framebuffer 0 bound, so drawing into this one needs bind() first.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
    // Names belong to the context that made them; in a later one the same numbers could be
    // somebody else's objects.
    if (fbo_ && GpuContext::alive() && generation_ == GpuContext::generation()) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
    }
}

void RenderTarget::bind() {
    if (valid_) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, width_, height_);
    }
}

void RenderTarget::bindDefault() {
    // The viewport set by bind() stays in force; whoever draws next sets their own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace fb::engine
