#pragma once
#include <string>

namespace fb::engine {

// An OpenGL ES 3.0 context of our own on a hidden SDL window, for tests, screenshots and the
// benchmark (SDL_VIDEODRIVER=offscreen works without a display). Draw into a RenderTarget.
class OffscreenGlContext {
public:
    OffscreenGlContext() = default;
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    // False (with error()) when no ES 3.0 context can be made here.
    bool create();
    bool valid() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    void makeCurrent();

private:
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool startedVideo_ = false;
    std::string error_;
};

} // namespace fb::engine
