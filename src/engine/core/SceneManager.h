#pragma once
#include "engine/core/Scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace fb::engine {

// The game's scenes by index, each built in code by a registered builder, plus the persistent
// scene whose objects outlive every change. Loading is asynchronous: the old scene is destroyed,
// the new one is built, and progress climbs over a few frames before it becomes active.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void registerScene(int index, std::string name, Builder builder);
    static bool hasScene(int index);
    static const std::string& sceneName(int index);

    // Changes scene at the end of this frame.
    static void loadScene(int index);
    // Starts an asynchronous load; progress() runs 0 to 1 over kAsyncFrames frames.
    static void loadSceneAsync(int index);
    static bool isLoading();
    static float progress();

    static Scene* active();
    static int activeIndex();
    // How many scenes have come in so far (a new scene may sit where the last one was freed).
    static std::uint64_t switchCount();
    static Scene& persistent();
    // Keeps a root object alive across scene changes.
    static void dontDestroyOnLoad(GameObject& root);

    // Loop steps, in this order every frame.
    static void runStarts();
    static void runUpdate(float dt);
    static void runLateUpdate(float dt);
    static void runFixedUpdate(float dt);
    static void runScheduler(float gameDelta, float realDelta);
    static void endFrame();

    // Destroys every scene, the persistent one too (tests and shutdown).
    static void reset();

    static constexpr int kAsyncFrames = 4;
};

} // namespace fb::engine
