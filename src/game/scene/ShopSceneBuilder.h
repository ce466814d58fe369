#pragma once

namespace fb {

namespace engine {
class Scene;
}

// The shop scene (Global::sceneShop): the shop's screen under the currency bar.
class ShopSceneBuilder {
public:
    static void build(engine::Scene& scene);
};

} // namespace fb
