#pragma once
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <functional>

namespace fb::engine {

// Appends simple shapes to a mesh, each through a transform, with one colour and one bone. Our
// art is built from these; static scenery is merged into few meshes so that it costs few draws.
class MeshBuilder {
public:
    explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

    glm::mat4 transform{1};
    glm::vec4 colour{1};
    float bone = 0;

    std::uint32_t vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Quad a-b-c-d counter-clockwise seen from its front; uv rectangle (u0, v0)-(u1, v1) maps a..d
    // to (u0,v0), (u1,v0), (u1,v1), (u0,v1).
    void quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
              const glm::vec4& uvRect = {0, 0, 1, 1});
    // Axis-aligned box centred at `centre`, all six faces mapped to `uvRect`.
    void box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& uvRect = {0, 0, 1, 1});
    // UV sphere (ellipsoid with `radii`); u around y, v from bottom to top, mapped into uvRect.
    void sphere(const glm::vec3& centre, const glm::vec3& radii, int segments, int rings,
                const glm::vec4& uvRect = {0, 0, 1, 1});
    // A tube through rings along y: each ring (y, half-width x, half-depth z, centre x/z offset).
    // Caps close the ends when asked. u runs around (0 at +z front, going toward +x), v along y.
    struct Ring {
        float y;
        float rx;
        float rz;
        glm::vec2 offset{0};
    };
    void loft(const std::vector<Ring>& rings, int segments, const glm::vec4& uvRect, bool capBottom,
              bool capTop);
    // Cylinder along y from y0 to y1, and a torus in the xz-plane.
    void cylinder(const glm::vec3& base, float radius, float height, int segments,
                  const glm::vec4& uvRect = {0, 0, 1, 1}, bool caps = true);
    void torus(const glm::vec3& centre, float major, float minor, int segments, int sides);
    // Flat disc (triangle fan) facing +y, uv mapped from the disc's square.
    void disc(const glm::vec3& centre, float radius, int segments, const glm::vec4& uvRect = {0, 0, 1, 1});
    // Flat ring band facing +y between two radii, over an angle range (radians, 0 = +z toward +x).
    void arcBand(const glm::vec3& centre, float innerR, float outerR, float a0, float a1, int segments,
                 const glm::vec4& uvRect = {0, 0, 1, 1});

private:
    Mesh& mesh_;
};

} // namespace fb::engine
