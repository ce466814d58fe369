#pragma once

namespace fb {

namespace engine {
class Scene;
}

// The kit-selection scene (Global::sceneChooseClothe): the 3D stage of the two players under the
// screen's widgets and the currency bar.
class ChooseClotheSceneBuilder {
public:
    static void build(engine::Scene& scene);
};

} // namespace fb
