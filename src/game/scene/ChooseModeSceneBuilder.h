#pragma once

namespace fb {

namespace engine {
class Scene;
}

// The league scene (Global::sceneChooseMode): the league screen under the currency bar.
class ChooseModeSceneBuilder {
public:
    static void build(engine::Scene& scene);
};

} // namespace fb
