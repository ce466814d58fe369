#pragma once
#include <functional>
#include <string>

namespace fb::engine {

class GameObject;
class Scene;

// A model or effect loaded by resource path ("Effect/1"): instantiating builds its objects.
struct Prefab {
    std::string name;
    std::function<GameObject&(Scene& scene, GameObject* parent)> build;

    GameObject& instantiate(Scene& scene, GameObject* parent = nullptr) const { return build(scene, parent); }
};

} // namespace fb::engine
