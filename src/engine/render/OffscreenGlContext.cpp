/*
 * Owns a hidden window, its GL context and, if it had to start it, SDL's video subsystem. create()
 * acquires video, window and context in that order, and the destructor releases in reverse
 * whatever was reached, so a create() that fails halfway needs no cleanup of its own.
 */
#include "engine/render/OffscreenGlContext.h"

#include "engine/render/GlesAttributes.h"
#include "engine/render/GpuHandle.h"

#include <SDL.h>

namespace fb::engine {

OffscreenGlContext::~OffscreenGlContext() {
    if (context_) {
        GpuContext::end();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    }
    if (startedVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool OffscreenGlContext::create() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error_ = SDL_GetError();
            return false;
        }
        // Remembered so that the destructor does not shut down video that was already running.
        startedVideo_ = true;
    }
    // SDL applies GL attributes when it creates the window and context, so they must be set before
    // both.
    requestGlesContextAttributes();
    window_ = SDL_CreateWindow("fastbreak-offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error_ = SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(static_cast<SDL_Window*>(window_));
    if (!context_) {
        error_ = SDL_GetError();
        return false;
    }
    GpuContext::begin();
    return true;
}

void OffscreenGlContext::makeCurrent() {
    if (context_) {
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
    }
}

} // namespace fb::engine
