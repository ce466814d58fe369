#pragma once
#include "engine/render/GpuHandle.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace fb::engine {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    glm::vec4 colour{1};
    float bone = 0; // skinned meshes: index of the one bone that moves this vertex
};

// One index range drawn with one material (material i of the renderer draws submesh i).
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Triangle mesh on the CPU; the renderer uploads it on first draw and again after markDirty().
// Triangles wind counter-clockwise around their outward normal (right-hand rule in the math
// of glm); the renderer accounts for the world's handedness.
class Mesh {
public:
    explicit Mesh(std::string name = {}) : name_(std::move(name)) {}
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> submeshes; // empty means one submesh of every index

    std::size_t submeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
    SubMesh submesh(std::size_t i) const;
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    // Starts a new submesh at the current end of the index list.
    void beginSubMesh();
    void endSubMesh();

    // Bounds in mesh space (recomputed by markDirty()): the box's centre and half sizes, and the
    // sphere round that box.
    glm::vec3 boundsCentre() const { return centre_; }
    glm::vec3 boundsHalfSize() const { return halfSize_; }
    float boundsRadius() const { return radius_; }
    void markDirty();
    bool dynamic = false; // rewritten often (particles, nets): streamed rather than static

    // Renderer internals.
    GpuHandle vao, vbo, ibo;
    bool dirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }
    std::size_t uploadedVertices = 0, uploadedIndices = 0;

private:
    std::string name_;
    glm::vec3 centre_{0};
    glm::vec3 halfSize_{0};
    float radius_ = 0;
    bool dirty_ = true;
};

} // namespace fb::engine
