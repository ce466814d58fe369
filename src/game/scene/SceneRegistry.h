#pragma once

namespace fb {

// Registers the builders of the nine scenes with the scene manager.
class SceneRegistry {
public:
    static void registerAll();
};

} // namespace fb
