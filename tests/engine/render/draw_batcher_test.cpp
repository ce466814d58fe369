#include "engine/render/DrawBatcher.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace fb::engine;

namespace {

std::shared_ptr<Mesh> cube(float size) {
    auto m = std::make_shared<Mesh>("cube");
    MeshBuilder(*m).box(glm::vec3(0), glm::vec3(size));
    m->markDirty();
    return m;
}

DrawItem item(Mesh& mesh, Material& mat, glm::vec3 at, bool transparent = false) {
    DrawItem it;
    it.mesh = &mesh;
    it.material = &mat;
    it.model = glm::translate(glm::mat4(1), at);
    it.transparent = transparent;
    return it;
}

} // namespace

// Opaque draws of one material join the first of them wherever they stand in the order; the
// merged mesh is in world space, every triangle kept. Transparent ones join only neighbours, so
// that back-to-front blending stays as it was.
TEST(DrawBatcher, SmallDrawsOfOneMaterialBecomeOneDraw) {
    auto small = cube(1);
    Material a("a", "Unlit/Texture"), b("b", "Unlit/Texture"), glass("glass", "Unlit/Transparent");
    const std::vector<DrawItem> items = {
        item(*small, a, {0, 0, 1}),           item(*small, b, {0, 0, 2}),
        item(*small, a, {5, 0, 3}),           item(*small, glass, {0, 0, 9}, true),
        item(*small, glass, {0, 0, 8}, true), item(*small, a, {0, 0, 7}, true),
        item(*small, glass, {0, 0, 6}, true),
    };
    DrawBatcher batcher;
    const std::vector<DrawItem> out = batcher.merge(items);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].material, &a);
    EXPECT_EQ(out[0].mesh->triangleCount(), 2 * small->triangleCount());
    EXPECT_EQ(out[0].model, glm::mat4(1));
    // The second cube's corner, moved 5 m along x, is in the merged mesh as it stands.
    bool moved = false;
    for (const Vertex& v : out[0].mesh->vertices) {
        moved = moved || (v.position.x > 5.4f && v.position.z > 3.4f);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(out[1].material, &b);
    EXPECT_EQ(out[1].mesh, small.get());
    EXPECT_EQ(out[2].material, &glass);
    EXPECT_EQ(out[2].mesh->triangleCount(), 2 * small->triangleCount());
    EXPECT_EQ(out[3].material, &a); // a transparent draw of another group keeps its place
    EXPECT_EQ(out[4].material, &glass);
    EXPECT_EQ(out[4].mesh, small.get());
}

// Skinned bodies, mirrored objects and meshes too large to copy every frame draw alone.
TEST(DrawBatcher, SkinnedMirroredAndLargeDrawsStayApart) {
    auto small = cube(1);
    auto large = std::make_shared<Mesh>("large");
    MeshBuilder builder(*large);
    for (int i = 0; i < DrawBatcher::kMaxTriangles / 12 + 1; ++i) {
        builder.box(glm::vec3(static_cast<float>(i), 0, 0), glm::vec3(0.5f));
    }
    large->markDirty();
    Material a("a", "Unlit/Texture");
    const std::vector<glm::mat4> bones(1, glm::mat4(1));
    struct Case {
        const char* what;
        DrawItem odd;
    };
    DrawItem skinned = item(*small, a, {1, 0, 0});
    skinned.skin = &bones;
    DrawItem mirrored = item(*small, a, {1, 0, 0});
    mirrored.model = glm::scale(mirrored.model, {-1, 1, 1});
    const Case cases[] = {
        {"skinned", skinned}, {"mirrored", mirrored}, {"large", item(*large, a, {1, 0, 0})}};
    for (const Case& c : cases) {
        DrawBatcher batcher;
        const auto out = batcher.merge({item(*small, a, {0, 0, 0}), c.odd});
        ASSERT_EQ(out.size(), 2u) << c.what;
        EXPECT_EQ(out[1].mesh, c.odd.mesh) << c.what;
    }
}
