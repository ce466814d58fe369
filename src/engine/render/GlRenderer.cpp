/*
 * Draws a scene for one camera through OpenGL ES, making shaders, textures and buffers when a draw
 * first needs them. render() collects and merges the draw items, turns each item's material and
 * skin into a variant key and fetches the matching program, assembled from two shared shader texts
 * with a block of defines in front. Programs, textures and meshes carry the generation of the
 * context that made them, so a new context makes them stale and they are rebuilt on next use.
 * Program and material state is sent when it changes between items, model state for each item
 * drawn.
 */
#include "engine/render/GlRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace fb::engine {
namespace {

// Lighting is worked out per vertex: on a software rasteriser the pixel shader is what the frame
// pays for, and the meshes are fine enough for a sun, a sky ambient and a rim.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in float aBone;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uUvST;
uniform vec4 uTint;
#ifdef SKINNED
uniform mat4 uBones[32];
#endif
#ifdef LIT
uniform vec3 uSunDir;
uniform vec3 uSunColour;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uRimColour;
uniform float uRim;
uniform float uEmission;
uniform vec3 uCamPos;
#ifndef NO_RIM
out vec3 vAdd;
#endif
#ifdef TWO_SIDED
out vec4 vTintBack;
#ifndef NO_RIM
out vec3 vAddBack;
#endif
#endif
vec3 light(vec3 n, vec3 v, out vec3 add) {
    float ndl = max(dot(n, uSunDir), 0.0);
    vec3 amb = mix(uGround, uSky, n.y * 0.5 + 0.5);
    float f = 1.0 - max(dot(n, v), 0.0);
    add = uRimColour * (f * f * f * uRim * (1.0 - uEmission));
    return mix(amb + uSunColour * ndl, vec3(1.0), uEmission);
}
#endif
out vec2 vUv;
out vec4 vTint;
void main() {
    vec4 p = vec4(aPos, 1.0);
    vec3 n = aNormal;
#ifdef SKINNED
    mat4 b = uBones[int(aBone + 0.5)];
    p = b * p;
    n = mat3(b) * n;
#endif
    vec4 w = uModel * p;
    vUv = aUv * uUvST.xy + uUvST.zw;
    // The material colour rides on the vertex tint where the pixel only multiplies by it.
    vTint = aColour * uTint;
#ifdef LIT
    n = normalize(uNormalMat * n);
    vec3 v = normalize(uCamPos - w.xyz);
#ifdef NO_RIM
    vec3 vAdd, vAddBack;
#endif
    vec4 tint = vTint;
    vTint.rgb *= light(n, v, vAdd);
#ifdef TWO_SIDED
    vTintBack = vec4(tint.rgb * light(-n, v, vAddBack), tint.a);
#endif
#endif
    gl_Position = uViewProj * w;
}
)";

// Variants keep each pixel shader to what its material needs: no discard on opaque surfaces (so
// depth can be tested before shading), no skin-mask select where there is no skin.
const char* kFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vTint;
#ifdef LIT
#ifndef NO_RIM
in vec3 vAdd;
#endif
#ifdef TWO_SIDED
in vec4 vTintBack;
#ifndef NO_RIM
in vec3 vAddBack;
#endif
#endif
#endif
uniform sampler2D uTex;
uniform vec4 uColour;
out vec4 oColour;
void main() {
#ifdef NO_TEXTURE
    vec4 t = vec4(1.0);
#else
    vec4 t = texture(uTex, vUv);
#endif
#if defined(PAINT)
    // Paint over the lit texture: the colour at its own alpha, unlit, so the floor is one opaque pass.
#ifdef NO_RIM
    vec4 base = vec4(mix(t.rgb * vTint.rgb, uColour.rgb, uColour.a), 1.0);
#else
    vec4 base = vec4(mix(t.rgb * vTint.rgb + vAdd, uColour.rgb, uColour.a), 1.0);
#endif
#elif defined(SKIN_MASK)
    vec4 base = vec4(mix(uColour.rgb, t.rgb, t.a), uColour.a);
#else
    vec4 base = t;
#endif
#if defined(PAINT)
#elif defined(LIT) && defined(TWO_SIDED)
    bool front = gl_FrontFacing;
    base *= front ? vTint : vTintBack;
#else
    base *= vTint;
#endif
#ifdef CUTOUT
    if (base.a < CUTOUT) discard;
#endif
#if defined(LIT) && !defined(PAINT) && !defined(NO_RIM)
#ifdef TWO_SIDED
    base.rgb += front ? vAdd : vAddBack;
#else
    base.rgb += vAdd;
#endif
#endif
    oColour = base;
}
)";

} // namespace

GlRenderer::GlRenderer() = default;

// Deletes a program only in the context that made it. GL names are small numbers that a later
// context hands out again, so deleting a stale one could remove some other object.
GlRenderer::~GlRenderer() {
    for (Program& p : programs_) {
        if (p.id && GpuContext::alive() && p.generation == GpuContext::generation()) {
            glDeleteProgram(p.id);
        }
    }
}

// Compiles the variant for `key` by putting one define per set bit before both shader texts. Key
// 65 (kLit + kNoTexture) gives LIT and NO_TEXTURE. On failure p.id stays 0, which program() takes
// as not built.
bool GlRenderer::build(Program& p, unsigned key) {
    // GLSL ES requires the version line before anything else, so the defines are appended after it
    // and the shader texts carry none.
    std::string defs = "#version 300 es\n";
    if (key & kLit) {
        defs += "#define LIT\n";
    }
    if (key & kSkinned) {
        defs += "#define SKINNED\n";
    }
    // The fragment shader compares the threshold with alpha after the tint is applied, so the
    // material's own alpha counts too. With 8-bit texture alpha and a tint of 1, 0.004 drops 0 and
    // 1 (1/255 is about 0.0039) and keeps 2 (about 0.0078), while 0.5 drops 127 and keeps 128.
    if (key & kCutout) {
        defs += "#define CUTOUT 0.5\n";
    } else if (key & kClearCut) {
        defs += "#define CUTOUT 0.004\n";
    }
    if (key & kSkinMask) {
        defs += "#define SKIN_MASK\n";
    }
    if (key & kTwoSided) {
        defs += "#define TWO_SIDED\n";
    }
    if (key & kNoTexture) {
        defs += "#define NO_TEXTURE\n";
    }
    if (key & kPaint) {
        defs += "#define PAINT\n";
    }
    if (key & kNoRim) {
        defs += "#define NO_RIM\n";
    }
    p.id = linkShaderProgram(defs + kVertex, defs + kFragment, "renderer");
    if (!p.id) {
        return false;
    }
    p.generation = GpuContext::generation();
    // A uniform that the variant leaves out gets location -1, and GL ignores writes to -1. That is
    // why render() can set colour, tint or rim without asking which variant it has.
    auto u = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.model = u("uModel");
    p.viewProj = u("uViewProj");
    p.normalMat = u("uNormalMat");
    // The array's plain name gives the location of its first element, from which render() uploads
    // a run of matrices.
    p.bones = u("uBones");
    p.uvST = u("uUvST");
    p.tex = u("uTex");
    p.colour = u("uColour");
    p.sunDir = u("uSunDir");
    p.sunColour = u("uSunColour");
    p.sky = u("uSky");
    p.ground = u("uGround");
    p.rimColour = u("uRimColour");
    p.rim = u("uRim");
    p.emission = u("uEmission");
    p.camPos = u("uCamPos");
    p.tint = u("uTint");
    return true;
}

// Packs what the shaders must know at compile time into a key from 0 to 511, an index into
// programs_. A lit, opaque, single-sided material with no texture and a rim of 0 gives 1 + 64 +
// 256 = 321, and the same material on a skinned mesh gives 323. A new bit needs a define in
// build() and a doubled kVariants.
unsigned GlRenderer::variant(const Material& mat, bool skinned) {
    unsigned key = 0;
    if (mat.lit()) {
        key |= kLit;
        // Two-sidedness changes the shader only under lighting, where the back needs its own
        // result from the reversed normal. Unlit materials get by with culling switched off in
        // render().
        if (mat.doubleSided) {
            key |= kTwoSided;
        }
    }
    if (skinned) {
        key |= kSkinned;
    }
    if (mat.blend == BlendMode::Cutout) {
        key |= kCutout;
    } else if (mat.blend != BlendMode::Opaque && mat.depthWrite) {
        // A see-through surface that writes depth must not hide what is behind its clear parts.
        key |= kClearCut;
    }
    if (mat.skinMask) {
        key |= kSkinMask;
    }
    if (!mat.mainTexture) {
        // Plain colour: no texture to fetch, the costliest step of a pixel on a software rasteriser.
        key |= kNoTexture;
    }
    if (mat.painted()) {
        key |= kPaint;
    }
    if (mat.lit() && mat.rim == 0) {
        // No rim term to carry to the pixels: three fewer values to interpolate on big surfaces.
        key |= kNoRim;
    }
    return key;
}

// Returns the program for `key`, building it when the slot is empty or from an older context. The
// pointer stays good because programs_ is a fixed array. After a failed build it returns null, the
// caller skips the item, and ok_ stays false from then on.
GlRenderer::Program* GlRenderer::program(unsigned key) {
    Program& p = programs_[key];
    if (p.id && p.generation == GpuContext::generation()) {
        return &p;
    }
    // The stale id is dropped without a delete, since it means nothing in the present context.
    // Clearing the whole slot also resets the locations to -1.
    p = Program{};
    if (!build(p, key)) {
        ok_ = false;
        return nullptr;
    }
    return &p;
}

// Binds `t` to the active texture unit, which render() has set to unit 0, and uploads its pixels
// first if they changed. A null texture becomes a shared white one that lives as long as the
// process and is uploaded again per context like the others.
void GlRenderer::bindTexture(Texture* t) {
    if (!t) {
        static std::shared_ptr<Texture> white = Texture::solid(glm::vec4(1), "white");
        t = white.get();
    }
    GpuHandle& h = t->gpu();
    // A new texture object has no storage, so it is marked dirty to force the upload below even if
    // the pixels were sent to an earlier context.
    if (!h.valid()) {
        h.reset();
        glGenTextures(1, &h.id);
        h.generation = GpuContext::generation();
        glBindTexture(GL_TEXTURE_2D, h.id);
        t->markDirty();
    } else {
        glBindTexture(GL_TEXTURE_2D, h.id);
    }
    if (t->dirty()) {
        // Rows go in bottom first so that v = 0 is the image's bottom row.
        const int w = t->width(), hgt = t->height();
        std::vector<std::uint8_t> flipped(t->pixels().size());
        const std::size_t row = static_cast<std::size_t>(w) * 4;
        // Copies whole rows in reverse order. With a height of 4, destination row 0 takes source
        // row 3 and row 3 takes row 0.
        for (int y = 0; y < hgt; ++y) {
            std::copy_n(&t->pixels()[static_cast<std::size_t>(hgt - 1 - y) * row], row,
                        &flipped[static_cast<std::size_t>(y) * row]);
        }
        const bool mipmapped = t->smooth && t->mipmaps;
        if (mipmapped) {
            uploadMipmapped(w, hgt, flipped.data());
        } else {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, hgt, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        }
        const GLint wrap = t->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t->smooth ? GL_LINEAR : GL_NEAREST);
        // GL's default minifying filter expects mipmaps, and a texture lacking them would be
        // incomplete and sample as black, so each case sets a filter that fits what was uploaded.
        // LINEAR_MIPMAP_NEAREST reads from a single level, which costs fewer fetches than blending
        // two.
        if (!t->smooth) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        } else if (mipmapped) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        } else {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        }
        t->clearDirty();
    }
}

// Makes sure the mesh's buffers exist in this context and hold its current data. The attribute
// layout is recorded once in the vertex array; later calls only resend data when the mesh is
// dirty. A call that does either leaves vertex array 0 bound.
void GlRenderer::upload(Mesh& m) {
    if (!m.vao.valid()) {
        m.vao.reset();
        m.vbo.reset();
        m.ibo.reset();
        glGenVertexArrays(1, &m.vao.id);
        glGenBuffers(1, &m.vbo.id);
        glGenBuffers(1, &m.ibo.id);
        m.vao.generation = m.vbo.generation = m.ibo.generation = GpuContext::generation();
        // The order matters: the vertex array must be bound first to record the index buffer, and
        // the vertex buffer must be bound before the attribute pointers, since each pointer
        // captures the buffer bound at that moment.
        glBindVertexArray(m.vao.id);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo.id);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo.id);
        const GLsizei stride = sizeof(Vertex);
        // The numbers 0 to 4 are the layout locations in kVertex, so the two lists must change
        // together.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, colour)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, bone)));
        m.uploadedVertices = m.uploadedIndices = 0;
        glBindVertexArray(0);
        // Fresh buffers need the data whatever the dirty flag says.
        m.markDirty();
    }
    if (m.dirty()) {
        // The index buffer binding belongs to the vertex array and returns with it. The vertex
        // buffer binding does not, so it is bound again explicitly.
        glBindVertexArray(m.vao.id);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo.id);
        const GLenum usage = m.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
        // Replaces the entire storage, so a mesh may grow or shrink between uploads.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(Vertex)),
                     m.vertices.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)), m.indices.data(),
                     usage);
        m.uploadedVertices = m.vertices.size();
        m.uploadedIndices = m.indices.size();
        m.clearDirty();
        glBindVertexArray(0);
    }
}

// Clears the view and draws the items in the order the batcher returns them. That order is kept,
// as blended surfaces depend on what was drawn before them.
void GlRenderer::render(Scene& scene, Camera& camera, const Viewport& vp) {
    stats_ = {};
    if (!GpuContext::alive()) {
        // The program's own window context: adopt it.
        GpuContext::begin();
    }
    glViewport(vp.x, vp.y, vp.width, vp.height);
    // glClear obeys the depth mask, so depth writes must be on before the clear or old depths
    // would survive it.
    glDepthMask(GL_TRUE);
    glClearColor(camera.clearColour.r, camera.clearColour.g, camera.clearColour.b, camera.clearColour.a);
    glClear(camera.backdropCoversView ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const std::vector<DrawItem> items = batcher_.merge(collect(scene, camera, vp));
    const glm::mat4 viewProj = camera.projectionMatrix(vp.aspect()) * camera.viewMatrix();
    const glm::vec3 camPos = camera.gameObject().position();
    // The shader takes the dot product of the normal with the direction towards the sun, hence the
    // sign change. sunDirection must not be zero, as it could not be normalised.
    const glm::vec3 toSun = -glm::normalize(lighting.sunDirection);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);

    Program* current = nullptr;
    const Material* lastMaterial = nullptr;
    for (const DrawItem& it : items) {
        const SubMesh sm = it.mesh->submesh(it.submesh);
        if (sm.indexCount == 0) {
            continue;
        }
        const Material& mat = *it.material;
        const bool skinned = it.skin != nullptr && !it.skin->empty();
        Program* p = program(variant(mat, skinned));
        if (!p) {
            continue;
        }
        // Uniform values belong to a program, so a switch sends the per-frame ones again and
        // forgets the last material, whose values went to the other program. Testing mat.lit()
        // here is enough for later items too, because kLit is part of the key and items sharing a
        // program agree on it.
        if (p != current) {
            current = p;
            lastMaterial = nullptr;
            glUseProgram(p->id);
            glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
            glUniform1i(p->tex, 0);
            if (mat.lit()) {
                glUniform3fv(p->sunDir, 1, glm::value_ptr(toSun));
                glUniform3fv(p->sunColour, 1, glm::value_ptr(lighting.sunColour));
                glUniform3fv(p->sky, 1, glm::value_ptr(lighting.skyAmbient));
                glUniform3fv(p->ground, 1, glm::value_ptr(lighting.groundAmbient));
                glUniform3fv(p->rimColour, 1, glm::value_ptr(lighting.rimColour));
                glUniform3fv(p->camPos, 1, glm::value_ptr(camPos));
            }
        }
        if (&mat != lastMaterial) {
            lastMaterial = &mat;
            // Without a texture the variant has NO_TEXTURE and does not sample, so whatever is
            // still bound does no harm.
            if (mat.mainTexture) {
                bindTexture(mat.mainTexture.get());
            }
            glUniform4f(p->uvST, mat.textureScale.x, mat.textureScale.y, mat.textureOffset.x,
                        mat.textureOffset.y);
            glUniform4fv(p->colour, 1, glm::value_ptr(mat.colour));
            // Paint and skin mask use the colour per pixel; everything else takes it per vertex.
            const glm::vec4 tint = mat.painted() || mat.skinMask ? glm::vec4(1) : mat.colour;
            glUniform4fv(p->tint, 1, glm::value_ptr(tint));
            if (mat.lit()) {
                glUniform1f(p->rim, mat.rim);
                glUniform1f(p->emission, mat.emission);
            }
            switch (mat.blend) {
            case BlendMode::Opaque:
            case BlendMode::Cutout:
                glDisable(GL_BLEND);
                // llvmpipe keys its pixel code on the blend factors even with blending off: plain
                // factors keep the fast opaque path.
                glBlendFunc(GL_ONE, GL_ZERO);
                break;
            case BlendMode::Alpha:
                glEnable(GL_BLEND);
                // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 gives
                // 0.5 + 0.5 * 0.5 = 0.75. The colour factors used for alpha would give 0.5.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                // Adds the colour scaled by its alpha and keeps the target's alpha as it was.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                break;
            }
            glDepthMask(mat.depthWrite ? GL_TRUE : GL_FALSE);
            if (mat.doubleSided) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            }
        }
        // The view flips z, so outward faces wind clockwise on screen; a mirrored model flips back.
        glFrontFace(glm::determinant(glm::mat3(it.model)) >= 0 ? GL_CW : GL_CCW);
        glUniformMatrix4fv(p->model, 1, GL_FALSE, glm::value_ptr(it.model));
        // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1,
        // 1) becomes (0.5, 1, 1) for normals. The shader restores their length. A model scaled to
        // 0 on an axis has no inverse.
        const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(it.model)));
        glUniformMatrix3fv(p->normalMat, 1, GL_FALSE, glm::value_ptr(nm));
        if (skinned) {
            // The count is capped because uBones has a fixed size in the shader; matrices past the
            // cap are not sent.
            const auto count =
                static_cast<GLsizei>(std::min<std::size_t>(it.skin->size(), SkinnedMeshRenderer::kMaxBones));
            glUniformMatrix4fv(p->bones, count, GL_FALSE, glm::value_ptr((*it.skin)[0]));
        }
        // Must come before the bind below, as an upload ends with no vertex array bound.
        upload(*it.mesh);
        glBindVertexArray(it.mesh->vao.id);
        // With an index buffer bound the last argument is a byte offset, not a pointer: firstIndex
        // 6 becomes 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(sm.firstIndex) * sizeof(std::uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(sm.indexCount / 3);
    }
    // Leaves blending off and depth writes on for whatever draws next. The next render() starts
    // with no last material, so it sets its own state from the first item.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
    glDepthMask(GL_TRUE);
}

} // namespace fb::engine
