#pragma once

namespace fb {

// Registers the builders of the nine scenes with the scene manager. Scenes whose screens are
// still to come get a placeholder screen: a title and a way back.
class SceneRegistry {
public:
    static void registerAll();
};

} // namespace fb
