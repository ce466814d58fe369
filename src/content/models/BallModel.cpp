/*
 * Creates the ball's scene object, with one sphere mesh shared by all balls and a separate
 * material for each, textured by index.
 */
#include "content/models/BallModel.h"

#include "engine/core/Resources.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <string>

namespace fb::content {

BallModel buildBall(engine::Scene& scene, engine::GameObject* parent, int index) {
    // Built on the first call and then reused, so editing its vertices later would reshape every
    // ball.
    static std::shared_ptr<engine::Mesh> mesh = [] {
        auto m = std::make_shared<engine::Mesh>("ball");
        engine::MeshBuilder(*m).sphere({0, 0, 0}, glm::vec3(kBallRadius), 20, 12);
        m->markDirty();
        return m;
    }();
    BallModel b;
    b.object = &scene.createObject("ball", parent);
    b.material = std::make_shared<engine::Material>("ball", "Lit");
    b.material->mainTexture = engine::Resources::load<engine::Texture>("Ball/" + std::to_string(index));
    // When no texture loads for the index, the fallback takes its place, so the material never
    // keeps a null texture here.
    if (!b.material->mainTexture) {
        b.material->mainTexture = engine::Texture::fallback();
    }
    b.material->rim = 0.3f;
    if (index == 8) {
        b.material->emission = 0.6f; // the light ball glows
    }
    b.object->addComponent<engine::MeshRenderer>(mesh,
                                                 std::vector<std::shared_ptr<engine::Material>>{b.material});
    return b;
}

} // namespace fb::content
