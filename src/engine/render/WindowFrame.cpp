/*
 * Sets up and clears the window around the renderers' own drawing.
 */
#include "engine/render/WindowFrame.h"

#include <GLES3/gl3.h>

namespace fb::engine {

void beginWindowFrame(int width, int height, const Viewport& band) {
    glViewport(0, 0, width, height);
    // A band that fills the drawable leaves no bars, so the clear is skipped.
    if (band.x != 0 || band.y != 0 || band.width != width || band.height != height) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void clearViewport(const Viewport& viewport, float r, float g, float b) {
    // glClear ignores the viewport but obeys the scissor box. The test is switched off again so
    // that later drawing is not cut.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

std::string glVersion() {
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return v ? v : "";
}

} // namespace fb::engine
