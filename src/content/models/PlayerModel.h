#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace fb::content {

enum class BodySize { Small, Normal, Big };

// Uniform scale of each body against the 1.95 m normal one.
float bodyScale(BodySize size);

// Body mesh on the shared skeleton (normal size): submesh 0 is the body with its kit mapping
// (material "fu"), submesh 1 the shirt numbers front and back (material "haoma").
// The body; `far` gives the coarser one drawn when the body is small on screen. Same submeshes.
std::shared_ptr<engine::Mesh> bodyMesh(bool far = false);
// Hair styles 1 to 6, in the hair object's own space: placed at the player's position plus the
// style's head offset (normal body) it sits on the head. Null for other styles.
std::shared_ptr<engine::Mesh> hairMesh(int style);

// A player figure under `parent`: object "model" (scaled by size) with the clip player, the skinned
// body and one child object per bone named after it ("head", "hand_R", ...) that follows the pose.
struct PlayerModel {
    engine::GameObject* model = nullptr;
    engine::ClipPlayer* clips = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
    std::shared_ptr<engine::Material> clothe; // "fu"
    std::shared_ptr<engine::Material> number; // "haoma"
    engine::GameObject* bone(const std::string& name) const;
    std::vector<engine::GameObject*> bones;
};
PlayerModel buildPlayerModel(engine::Scene& scene, engine::GameObject* parent, BodySize size);

// Hair of `style` as a child of the head bone, with its own material tinted `colour`.
engine::GameObject* attachHair(engine::Scene& scene, const PlayerModel& player, int style,
                               const glm::vec3& colour = {0.07f, 0.05f, 0.04f});
// The soft dark disc under a player or the ball (drawn on High only).
engine::GameObject& makeBlobShadow(engine::Scene& scene, engine::GameObject* parent, float radius);
// Number cell for `number` on the number material, mirrored or not.
void setNumberCell(engine::Material& number, int shirtNumber, bool mirrored);

// Keeps the bone objects on the clip player's pose (object space of the model).
class BoneFollower : public engine::Component {
public:
    const engine::ClipPlayer* clips = nullptr;
    std::vector<engine::GameObject*> bones;
    int executionOrder() const override { return 100; }
    void lateUpdate(float) override { sync(); }
    void start() override { sync(); }
    void sync();
};

} // namespace fb::content
