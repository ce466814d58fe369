/*
 * Turns a scene into a sorted list of draws without making any draw call itself. collect() walks
 * the components of active objects, drops what the quality setting or the view frustum rules out,
 * picks the near or far mesh and emits one item per submesh with a material. The culling runs in
 * view space, first with a cheap sphere and then, for unskinned meshes, with a tighter box. The
 * final sort gives the drawing order, which blending depends on.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

namespace fb::engine {
namespace {
// Sphere against the view frustum in view space (GL convention, looking down -z).
bool inView(const glm::vec3& c, float r, float tanY, float tanX, float nearC, float farC) {
    const float z = -c.z;
    // Dropped only when the whole sphere lies before the near plane or past the far one.
    if (z + r < nearC || z - r > farC) {
        return false;
    }
    // The side planes' normals are not unit length, so the radius is stretched by their length
    // instead. With tanX = 1, z = 10 and r = 1 the limit for |x| is 10 + 1.41: a centre at 11.4 is
    // kept, one at 11.5 is dropped.
    const float sx = std::sqrt(1 + tanX * tanX), sy = std::sqrt(1 + tanY * tanY);
    return std::abs(c.x) - z * tanX <= r * sx && std::abs(c.y) - z * tanY <= r * sy;
}
// A box (centre and three half edges, in view space) against the same frustum: out only when it
// lies wholly beyond one plane. Long flat things (the floor, the stands, a bench along the
// sideline) have spheres far larger than themselves.
bool boxInView(const glm::vec3& c, const glm::mat3& halfEdges, float tanY, float tanX, float nearC,
               float farC) {
    // How far the box extends from its centre along n. The normal need not be unit length, as the
    // distance it is compared with scales by the same factor.
    auto reach = [&](const glm::vec3& n) {
        return std::abs(glm::dot(n, halfEdges[0])) + std::abs(glm::dot(n, halfEdges[1])) +
               std::abs(glm::dot(n, halfEdges[2]));
    };
    const float z = -c.z, rz = reach({0, 0, 1});
    if (z + rz < nearC || z - rz > farC) {
        return false;
    }
    // Side planes through the eye, normals pointing out: x + z tanX <= 0 inside, and so on.
    for (const glm::vec3& n :
         {glm::vec3(1, 0, tanX), glm::vec3(-1, 0, tanX), glm::vec3(0, 1, tanY), glm::vec3(0, -1, tanY)}) {
        // For the first normal the dot product is x - depth * tanX, since c.z is negative ahead of
        // the eye.
        if (glm::dot(n, c) > reach(n)) {
            return false;
        }
    }
    // Errs towards keeping: a box outside near a corner of the frustum, but not wholly beyond one
    // plane, still counts as visible.
    return true;
}
} // namespace

// The items borrow raw pointers to meshes, materials and skin matrices, so use them before the
// scene's components change or go.
std::vector<DrawItem> Renderer::collect(Scene& scene, Camera& camera, const Viewport& viewport) {
    std::vector<DrawItem> items;
    const glm::mat4 view = camera.viewMatrix();
    const float tanY = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float tanX = tanY * camera.effectiveAspect(viewport.aspect());
    // The first two columns of the camera's world matrix are its right and up axes, which
    // buildMesh gets for the particles.
    const glm::mat4 camWorld = glm::inverse(view);
    const glm::vec3 camRight = glm::normalize(glm::vec3(camWorld[0]));
    const glm::vec3 camUp = glm::normalize(glm::vec3(camWorld[1]));

    for (const auto& obj : scene.objects()) {
        if (obj->destroyed() || !obj->activeInHierarchy()) {
            continue;
        }
        for (const auto& comp : obj->components()) {
            if (!comp->enabled()) {
                continue;
            }
            // Particles get no frustum test, and their model matrix stays the identity. The whole
            // system sorts by its object's position, not by single particles.
            if (auto* ps = dynamic_cast<ParticleSystem*>(comp.get())) {
                if (!ps->material || !detailVisible(ps->detail, quality) || ps->particles().empty()) {
                    continue;
                }
                Mesh& m = ps->buildMesh(camRight, camUp);
                DrawItem it;
                it.mesh = &m;
                it.material = ps->material.get();
                it.depth = -(view * glm::vec4(obj->position(), 1)).z;
                it.transparent = true;
                items.push_back(it);
                continue;
            }
            auto* mr = dynamic_cast<MeshRenderer*>(comp.get());
            if (!mr || !mr->mesh || !detailVisible(mr->detail, quality)) {
                continue;
            }
            const glm::mat4 model = obj->worldMatrix();
            const glm::vec3 s = obj->lossyScale();
            // The largest axis keeps the sphere around the mesh under uneven scale: a radius of 2
            // with scale (1, 3, 1) becomes 6.
            const float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
            const glm::mat4 modelView = view * model;
            const glm::vec3 centre = glm::vec3(modelView * glm::vec4(mr->mesh->boundsCentre(), 1));
            // Skinned bodies move away from their rest bounds; give them slack.
            auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(mr);
            const float radius = mr->mesh->boundsRadius() * scale * (skinned ? 1.5f : 1.0f);
            if (!inView(centre, radius, tanY, tanX, camera.nearClip, camera.farClip)) {
                continue;
            }
            // The box comes from the rest bounds, which a posed body can leave, so skinned meshes
            // rely on the widened sphere alone.
            if (!skinned) {
                const glm::vec3 h = mr->mesh->boundsHalfSize();
                const glm::mat3 axes(modelView);
                // Each column of modelView is a mesh axis in view space with rotation and scale in
                // it; times the half size it gives a half edge.
                if (!boxInView(centre, glm::mat3(axes[0] * h.x, axes[1] * h.y, axes[2] * h.z), tanY, tanX,
                               camera.nearClip, camera.farClip)) {
                    continue;
                }
            }
            Mesh* mesh = mr->mesh.get();
            // A centre at or behind the near plane keeps the full mesh, which also keeps zero and
            // negative depths out of the division below.
            if (mr->farMesh && -centre.z > camera.nearClip) {
                // Height on screen of the rest bounds' diameter.
                const float size = 2 * mr->mesh->boundsRadius() * scale;
                // The view is 2 * depth * tanY high at that depth. Size 2 at depth 20 with tanY
                // 0.5 fills 2/20 of the height, or 48 of 480 pixels.
                const float pixels = size / (-centre.z * tanY) * 0.5f * static_cast<float>(viewport.height);
                if (pixels < mr->farBelowPixels) {
                    mesh = mr->farMesh.get();
                }
            }
            const std::vector<glm::mat4>* skin = skinned ? &skinned->skinMatrices() : nullptr;
            // Counted on the mesh chosen above, as the far mesh may have fewer submeshes.
            // Materials or submeshes without a counterpart are not drawn.
            const std::size_t n = std::min(mr->materials.size(), mesh->submeshCount());
            for (std::size_t i = 0; i < n; ++i) {
                Material* mat = mr->materials[i].get();
                if (!mat) {
                    continue;
                }
                // Cheap devices draw no shirt numbers.
                if (quality == render::Quality::Low && mat->name().starts_with("haoma")) {
                    continue;
                }
                DrawItem it;
                it.mesh = mesh;
                it.submesh = i;
                it.material = mat;
                it.model = model;
                it.skin = skin;
                // Every submesh takes the object's depth, so they tie in the sort when their
                // queues and blending match.
                it.depth = -centre.z;
                it.transparent = mat->blend == BlendMode::Alpha || mat->blend == BlendMode::Additive;
                items.push_back(it);
            }
        }
    }
    // Stable, so that items with equal keys keep the order they were gathered in.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.transparent != b.transparent) {
            return !a.transparent;
        }
        if (a.material->queue != b.material->queue) {
            return a.material->queue < b.material->queue;
        }
        if (!a.transparent) {
            // Nearest first so that hidden pixels fail the depth test before shading.
            return a.depth < b.depth;
        }
        // Farthest first, as blending mixes each layer with what is already drawn behind it. The
        // queue outranks depth here too.
        return a.depth > b.depth;
    });
    return items;
}

} // namespace fb::engine
