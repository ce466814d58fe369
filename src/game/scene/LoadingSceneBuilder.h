#pragma once

namespace fb {

namespace engine {
class Scene;
}

// The loading scene (Global::sceneLoading): the persistent host object (made here, kept by the
// first one), the backdrop and title, the tip of the day and the progress line.
class LoadingSceneBuilder {
public:
    static void build(engine::Scene& scene);
};

} // namespace fb
