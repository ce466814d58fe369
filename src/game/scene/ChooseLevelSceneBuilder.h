#pragma once

namespace fb {

namespace engine {
class Scene;
}

// The level-selection scene (Global::sceneChooseLevel) under the currency bar.
class ChooseLevelSceneBuilder {
public:
    static void build(engine::Scene& scene);
};

} // namespace fb
