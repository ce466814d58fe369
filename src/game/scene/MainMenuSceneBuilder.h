#pragma once

namespace fb {

namespace engine {
class Scene;
}

// The main-menu scene (Global::sceneMainmenu): the menu screen under the currency bar.
class MainMenuSceneBuilder {
public:
    static void build(engine::Scene& scene);
};

} // namespace fb
