/*
 * Turns shape parameters into vertices and indices appended to one mesh. The shape methods work
 * out positions, normals and uvs in local space and pass them to vertex(), which applies the
 * current transform, colour and bone; triangle() then joins the vertices by index. Grid shapes
 * note the vertex count before they start and compute indices from it, so they rely on vertex()
 * appending exactly one vertex per call. Round shapes repeat their first column at the seam, which
 * lets u reach its end value there. Nothing here calls markDirty(), so the mesh's bounds stay old
 * until someone does.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/core/MathConstants.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace fb::engine {
namespace {
// r holds (u0, v0, u1, v1), and u and v run from 0 to 1 inside it: with r = (0.5, 0, 1, 1), u =
// 0.5 gives 0.75.
glm::vec2 mapUv(const glm::vec4& r, float u, float v) {
    return {r.x + (r.z - r.x) * u, r.y + (r.w - r.y) * v};
}
} // namespace

std::uint32_t MeshBuilder::vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    Vertex v;
    v.position = glm::vec3(transform * glm::vec4(p, 1));
    // Normals take the inverse transpose so that they stay perpendicular to the surface under
    // uneven scale: a scale of (2, 1, 1) halves a normal's x where it doubles a position's.
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(transform)));
    const glm::vec3 tn = nm * n;
    // A normal too short to normalise becomes +y, which avoids a division by zero.
    v.normal = glm::length(tn) > 1e-8f ? glm::normalize(tn) : glm::vec3(0, 1, 0);
    v.uv = uv;
    v.colour = colour;
    v.bone = bone;
    mesh_.vertices.push_back(v);
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

// Takes indices into the whole mesh, as vertex() returns them. The transform is read again here,
// so it must still be the one the vertices were made with, or the mirroring test may not match
// them.
void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A mirroring transform turns the winding around; keep faces outward.
    if (glm::determinant(glm::mat3(transform)) < 0) {
        std::swap(b, c);
    }
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec4& r) {
    // The normal is taken at corner a and given to all four, so the corners should lie in one
    // plane, and a, b and d must not be on one line. With b - a along +x and d - a along +y it is
    // +z.
    const glm::vec3 n = glm::normalize(glm::cross(b - a, d - a));
    // Each quad gets vertices of its own, which keeps edges hard: box() makes 24 vertices, not 8,
    // since each corner needs three normals.
    const auto i0 = vertex(a, n, {r.x, r.y});
    const auto i1 = vertex(b, n, {r.z, r.y});
    const auto i2 = vertex(c, n, {r.z, r.w});
    const auto i3 = vertex(d, n, {r.x, r.w});
    triangle(i0, i1, i2);
    triangle(i0, i2, i3);
}

void MeshBuilder::box(const glm::vec3& c, const glm::vec3& s, const glm::vec4& r) {
    const glm::vec3 h = s * 0.5f;
    // Turns corner signs into a point: for c = (0, 1, 0) and s = (2, 2, 2), P(-1, -1, 1) is (-1,
    // 0, 1).
    auto P = [&](float x, float y, float z) { return c + glm::vec3(x * h.x, y * h.y, z * h.z); };
    quad(P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), r);     // +z
    quad(P(1, -1, -1), P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), r); // -z
    quad(P(1, -1, 1), P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), r);     // +x
    quad(P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), r); // -x
    quad(P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), P(-1, 1, -1), r);     // +y
    quad(P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1), r); // -y
}

void MeshBuilder::sphere(const glm::vec3& c, const glm::vec3& radii, int seg, int rings, const glm::vec4& r) {
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int j = 0; j <= rings; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(rings);
        // phi goes from -90 degrees at the bottom pole to +90 at the top. A pole is still a full
        // row of seg + 1 vertices, so seg 8 and rings 4 make 9 x 5 = 45 vertices. Both counts are
        // divisors here and must be at least 1.
        const float phi = (v - 0.5f) * kPi;
        for (int i = 0; i <= seg; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(seg);
            const float th = u * kTwoPi;
            const glm::vec3 d(std::cos(phi) * std::sin(th), std::sin(phi), std::cos(phi) * std::cos(th));
            // Dividing by the radii, none of which may be zero, gives the normal of the ellipsoid
            // rather than of a sphere: with radii (2, 1, 1), d = (0.707, 0.707, 0) becomes (0.447,
            // 0.894, 0), leaning toward the flatter side.
            vertex(c + d * radii, glm::normalize(d / radii), mapUv(r, u, v));
        }
    }
    const auto w = static_cast<std::uint32_t>(seg + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(rings); ++j) {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(seg); ++i) {
            // a and b are neighbours on row j, with cc and d above them. For base 0, seg 8, j = 1
            // and i = 2 they are 11, 12, 20 and 21.
            const std::uint32_t a = base + j * w + i, b = a + 1, cc = a + w, d = cc + 1;
            triangle(a, b, d);
            triangle(a, d, cc);
        }
    }
}

void MeshBuilder::loft(const std::vector<Ring>& rings, int seg, const glm::vec4& r, bool capBottom,
                       bool capTop) {
    if (rings.size() < 2) {
        return;
    }
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    const float y0 = rings.front().y, y1 = rings.back().y;
    for (std::size_t j = 0; j < rings.size(); ++j) {
        const Ring& g = rings[j];
        // At the first and last ring the missing neighbour is the ring itself, so the slope there
        // is one-sided.
        const Ring& prev = rings[j > 0 ? j - 1 : j];
        const Ring& next = rings[j + 1 < rings.size() ? j + 1 : j];
        // v follows height, not ring number, so uneven spacing does not stretch the texture: rings
        // at y 0, 1 and 4 get v 0, 0.25 and 1. If both ends are at one height, v is 0 throughout.
        const float v = (y1 != y0) ? (g.y - y0) / (y1 - y0) : 0;
        for (int i = 0; i <= seg; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(seg);
            const float th = u * kTwoPi;
            const float s = std::sin(th), co = std::cos(th);
            const glm::vec3 p(g.offset.x + s * g.rx, g.y, g.offset.y + co * g.rz);
            // Slope of the surface along y tilts the normal.
            const float dy = next.y - prev.y;
            const float dr = ((next.rx + next.rz) - (prev.rx + prev.rz)) * 0.5f;
            // Sine and cosine over the radii point straight out from the ellipse. The floor under
            // the radii lets a ring shrink to a point without a division by zero.
            glm::vec3 n(s / std::max(g.rx, 1e-4f), 0, co / std::max(g.rz, 1e-4f));
            n = glm::normalize(n);
            if (std::fabs(dy) > 1e-6f) {
                // A tube that narrows upward tips its normals up: a mean radius falling by 1 over
                // a rise of 1 gives n.y = 1, or 45 degrees. Neighbours at the same height leave
                // the normal level.
                n.y = -dr / dy;
                n = glm::normalize(n);
            }
            vertex(p, n, mapUv(r, u, v));
        }
    }
    const auto w = static_cast<std::uint32_t>(seg + 1);
    for (std::uint32_t j = 0; j + 1 < rings.size(); ++j) {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(seg); ++i) {
            const std::uint32_t a = base + j * w + i, b = a + 1, c = a + w, d = c + 1;
            triangle(a, b, d);
            triangle(a, d, c);
        }
    }
    // A cap cannot share the wall's vertices, because its normals point along y. Its vertices all
    // take one uv, the middle of the rectangle's top or bottom edge, so a cap shows a single
    // texel's colour.
    auto cap = [&](const Ring& g, bool top) {
        const glm::vec3 n(0, top ? 1.0f : -1.0f, 0);
        const glm::vec2 mid = mapUv(r, 0.5f, top ? 1.0f : 0.0f);
        const auto centre = vertex({g.offset.x, g.y, g.offset.y}, n, mid);
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (int i = 0; i <= seg; ++i) {
            const float th = static_cast<float>(i) / static_cast<float>(seg) * kTwoPi;
            vertex({g.offset.x + std::sin(th) * g.rx, g.y, g.offset.y + std::cos(th) * g.rz}, n, mid);
        }
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(seg); ++i) {
            if (top) {
                triangle(centre, first + i, first + i + 1);
            } else {
                // The order is reversed so that the bottom fan faces down.
                triangle(centre, first + i + 1, first + i);
            }
        }
    };
    if (capBottom) {
        cap(rings.front(), false);
    }
    if (capTop) {
        cap(rings.back(), true);
    }
}

void MeshBuilder::cylinder(const glm::vec3& b, float radius, float height, int seg, const glm::vec4& r,
                           bool caps) {
    const glm::mat4 saved = transform;
    // Multiplying on the right places b in the local space of the caller's transform. loft() reads
    // the member, so it is changed for that call and put back afterwards.
    transform = transform * glm::translate(glm::mat4(1), b);
    loft({{0, radius, radius}, {height, radius, radius}}, seg, r, caps, caps);
    transform = saved;
}

void MeshBuilder::torus(const glm::vec3& c, float major, float minor, int seg, int sides) {
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int i = 0; i <= seg; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(seg) * kTwoPi;
        const glm::vec3 dir(std::sin(a), 0, std::cos(a));
        for (int j = 0; j <= sides; ++j) {
            const float b = static_cast<float>(j) / static_cast<float>(sides) * kTwoPi;
            // The tube's cross-section lies in the plane of dir and +y: b = 0 is the outer rim and
            // a quarter turn is the top. As n has length 1, it serves as both offset and normal.
            const glm::vec3 n = dir * std::cos(b) + glm::vec3(0, std::sin(b), 0);
            vertex(c + dir * major + n * minor, n, {0.5f, 0.5f});
        }
    }
    const auto w = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(seg); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sides); ++j) {
            // Here a step of 1 goes around the tube and a step of w around the ring, so b2 has the
            // place that b has in sphere(), and the faces still point outward.
            const std::uint32_t a = base + i * w + j, b2 = a + w, cc = a + 1, d = b2 + 1;
            triangle(a, d, cc);
            triangle(a, b2, d);
        }
    }
}

void MeshBuilder::disc(const glm::vec3& c, float radius, int seg, const glm::vec4& r) {
    const glm::vec3 n(0, 1, 0);
    const auto centre = vertex(c, n, mapUv(r, 0.5f, 0.5f));
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int i = 0; i <= seg; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(seg) * kTwoPi;
        const float s = std::sin(a), co = std::cos(a);
        // The uv is the disc seen in its square: the rim point at +z gets the middle of the v1
        // edge, and the one at +x the middle of the u1 edge.
        vertex(c + glm::vec3(s, 0, co) * radius, n, mapUv(r, 0.5f + 0.5f * s, 0.5f + 0.5f * co));
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(seg); ++i) {
        triangle(centre, first + i, first + i + 1);
    }
}

void MeshBuilder::arcBand(const glm::vec3& c, float r0, float r1, float a0, float a1, int seg,
                          const glm::vec4& r) {
    const glm::vec3 n(0, 1, 0);
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int i = 0; i <= seg; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(seg);
        const float a = a0 + (a1 - a0) * t;
        const glm::vec3 d(std::sin(a), 0, std::cos(a));
        // Vertices come in pairs, inner then outer, so step i starts at first + 2 * i; seg 4 makes
        // 10 vertices and 8 triangles. The band faces up when a1 > a0 and r1 > r0; reversing just
        // one of these pairs turns it over.
        vertex(c + d * r0, n, mapUv(r, t, 0));
        vertex(c + d * r1, n, mapUv(r, t, 1));
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(seg); ++i) {
        const std::uint32_t a = first + i * 2, b = a + 1, cc = a + 2, d = a + 3;
        // Going around +y from +z toward +x is clockwise seen from above; wind to face up.
        triangle(a, b, d);
        triangle(a, d, cc);
    }
}

} // namespace fb::engine
