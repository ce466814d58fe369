/*
 * Submits a UiBatch to OpenGL ES as textured triangles, one draw call per command. init() must
 * succeed first; until then drawBatch returns without drawing. draw() has the root fill the batch,
 * then drawBatch uploads its vertices and walks the commands, setting sampler, scissor and
 * texture. textureFor keeps a GL copy per Image, stamped with the draw counter so that
 * forgetUnused can drop idle ones. Colours are premultiplied by alpha, in the texture copies and
 * in the vertex shader, to match the blend function.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/Log.h"
#include "engine/input/ScreenFrame.h"
#include "engine/render/Image.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/ShaderProgram.h"
#include "engine/ui/UiRoot.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace fb::engine {
namespace {

// uScale takes centred frame units to clip space: in a frame 480 high, y = 240 times 2 / 480 gives
// 1, the top edge. The colour is premultiplied here so that its product with a premultiplied texel
// is premultiplied too.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScale;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = vec4(aColour.rgb * aColour.a, aColour.a);
    gl_Position = vec4(aPosition * uScale, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColour;
out vec4 outColour;
void main() {
    outColour = texture(uTexture, vUv) * vColour;
}
)";

} // namespace

UiRenderer::~UiRenderer() {
    // Without a program init() created no other GL object, and there may be no context to call
    // into.
    if (!program_) {
        return;
    }
    releaseTextures();
    glDeleteTextures(1, &white_);
    glDeleteSamplers(3, samplers_);
    glDeleteBuffers(kBuffers, vbos_);
    glDeleteVertexArrays(kBuffers, vaos_);
    glDeleteProgram(program_);
}

bool UiRenderer::init() {
    if (program_) {
        return true;
    }
    if (!glGetString(GL_VERSION)) {
        Log::error("UI renderer: no GL context");
        return false;
    }
    // The other GL objects are made only after the link succeeds, so program_ alone tells whether
    // they exist.
    program_ = linkShaderProgram(kVertex, kFragment, "UI renderer");
    if (!program_) {
        return false;
    }
    scaleLocation_ = glGetUniformLocation(program_, "uScale");
    glGenVertexArrays(kBuffers, vaos_);
    glGenBuffers(kBuffers, vbos_);
    // Each vertex array remembers its own buffer and layout, so binding the array at draw time
    // restores all three attributes.
    for (int i = 0; i < kBuffers; ++i) {
        glBindVertexArray(vaos_[i]);
        glBindBuffer(GL_ARRAY_BUFFER, vbos_[i]);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<void*>(offsetof(UiVertex, colour)));
    }
    glBindVertexArray(0);

    // One white texel leaves the vertex colour unchanged, so untextured quads use the same shader
    // as images.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenSamplers(3, samplers_);
    // Indexed by the value of UiFilter, so the order must match the enum. A bound sampler
    // overrides the texture's own settings, which lets one texture be read with different filters
    // in the same frame.
    const GLint minFilter[3] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR};
    for (int i = 0; i < 3; ++i) {
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, minFilter[i]);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, i == 0 ? GL_NEAREST : GL_LINEAR);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return true;
}

unsigned UiRenderer::textureFor(const Image* image) {
    if (!image || image->empty()) {
        return white_;
    }
    auto it = textures_.find(image);
    // The key is only an address, which a later Image may reuse, so serial and version must match
    // as well. On a mismatch the GL texture name is kept and its contents are uploaded again.
    if (it != textures_.end() && it->second.serial == image->serial() &&
        it->second.version == image->version()) {
        it->second.lastDraw = draws_;
        return it->second.texture;
    }
    unsigned tex = 0;
    if (it != textures_.end()) {
        tex = it->second.texture;
    } else {
        glGenTextures(1, &tex);
    }
    // Premultiplied, so that linear filtering never bleeds dark fringes from clear pixels.
    std::vector<std::uint8_t> pm(image->pixels());
    // Expects four bytes per pixel with alpha last. Adding 127 rounds to nearest: a channel of 101
    // at alpha 128 gives (12928 + 127) / 255 = 51, where plain division would give 50.
    for (size_t i = 0; i < pm.size(); i += 4) {
        const unsigned a = pm[i + 3];
        for (int k = 0; k < 3; ++k) {
            pm[i + k] = static_cast<std::uint8_t>((pm[i + k] * a + 127) / 255);
        }
    }
    glBindTexture(GL_TEXTURE_2D, tex);
    uploadMipmapped(image->width(), image->height(), pm.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures_[image] = {tex, image->version(), image->serial(), draws_};
    return tex;
}

void UiRenderer::forgetUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture last used in draw 100 is still kept in draw 700 and deleted in draw 701. If
        // its image is drawn again later, textureFor uploads it afresh.
        if (draws_ - it->second.lastDraw > kForgetAfterDraws) {
            glDeleteTextures(1, &it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// The white texture and the program stay, so drawing can go on and images are uploaded again on
// their next use.
void UiRenderer::releaseTextures() {
    for (auto& [img, up] : textures_) {
        (void)img;
        glDeleteTextures(1, &up.texture);
    }
    textures_.clear();
}

void UiRenderer::draw(const UiRoot& root, int viewportWidth, int viewportHeight, int x, int y) {
    // Must precede buildBatch, since the batch chooses filters by this value. A viewport 960
    // pixels high gives 960 / 480 = 2 pixels per unit.
    batch_.setPixelsPerUnit(static_cast<float>(viewportHeight) / ScreenFrame::kHeight);
    root.buildBatch(batch_);
    drawBatch(batch_, root.frame().frameWidth(), viewportWidth, viewportHeight, x, y);
}

void UiRenderer::drawBatch(const UiBatch& batch, float frameWidth, int vw, int vh, int vx, int vy) {
    if (!program_ || batch.vertices().empty() || vw <= 0 || vh <= 0) {
        return;
    }
    ++draws_;
    forgetUnused();
    glViewport(vx, vy, vw, vh);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha, so its factor is one; GL_SRC_ALPHA would
    // apply alpha twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(scaleLocation_, 2.0f / frameWidth, 2.0f / ScreenFrame::kHeight);
    glActiveTexture(GL_TEXTURE0);
    // A different buffer from the last frames': refilling one still being drawn from makes the
    // driver wait for it.
    next_ = (next_ + 1) % kBuffers;
    glBindVertexArray(vaos_[next_]);
    glBindBuffer(GL_ARRAY_BUFFER, vbos_[next_]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(UiVertex)),
                 batch.vertices().data(), GL_STREAM_DRAW);
    const float ppu = static_cast<float>(vh) / ScreenFrame::kHeight;
    // No filter has the value -1, so the first command binds its sampler.
    int boundSampler = -1;
    for (const UiDrawCommand& cmd : batch.commands()) {
        const int sampler = static_cast<int>(cmd.filter);
        if (sampler != boundSampler) {
            glBindSampler(0, samplers_[sampler]);
            boundSampler = sampler;
        }
        if (cmd.clip) {
            const Rect& c = *cmd.clip;
            // Clips are centred on the origin while the scissor counts from the lower left, so
            // half the frame is added first. Rounding outwards keeps partly covered pixels: at 1.5
            // pixels per unit in a frame 800 wide, x from -99 to 100 becomes 451.5 to 750, cut at
            // 451 and 750.
            const int x0 = static_cast<int>(std::floor((c.min.x + frameWidth * 0.5f) * ppu));
            const int y0 = static_cast<int>(std::floor((c.min.y + ScreenFrame::kHeight * 0.5f) * ppu));
            const int x1 = static_cast<int>(std::ceil((c.max.x + frameWidth * 0.5f) * ppu));
            const int y1 = static_cast<int>(std::ceil((c.max.y + ScreenFrame::kHeight * 0.5f) * ppu));
            glEnable(GL_SCISSOR_TEST);
            // glScissor rejects negative sizes, so an inverted clip is given size 0 and shows
            // nothing.
            glScissor(vx + x0, vy + y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, textureFor(cmd.texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(cmd.firstVertex),
                     static_cast<GLsizei>(cmd.vertexCount));
    }
    // A sampler left bound would override the filters of whatever is drawn next, and the scissor
    // would cut it. Viewport, blending, depth test and culling stay as set above.
    glDisable(GL_SCISSOR_TEST);
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glUseProgram(0);
}

} // namespace fb::engine
