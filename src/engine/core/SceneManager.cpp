/*
 * Holds one process-wide table of scene builders, at most one active scene, and a persistent scene
 * made on first use. A load request only records an index; endFrame makes the change after both
 * scenes have run their end-of-frame routines and flushed destroyed objects, so a request from a
 * callback does not free the scene it runs in. The loop steps visit the persistent scene first,
 * then the active one.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace fb::engine {
namespace {
struct Registered {
    std::string name;
    SceneManager::Builder builder;
};
// A negative pending means that no load is waiting, and progress rests at 1 between loads.
struct ManagerState {
    std::map<int, Registered> registry;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    int pending = -1;
    bool async = false;
    int asyncFrames = 0;
    float progress = 1;
    std::uint64_t switches = 0;
};
// The state is built on first use, so scenes can be registered from static initialisers in any
// order.
ManagerState& ms() {
    static ManagerState s;
    return s;
}
const std::string kNoName;

// An unknown index is logged and leaves the current scene in place.
void switchTo(int index) {
    ManagerState& s = ms();
    auto it = s.registry.find(index);
    if (it == s.registry.end()) {
        Log::error("no scene with index " + std::to_string(index));
        return;
    }
    if (s.active) {
        // The old scene is still the active one while its objects are destroyed.
        s.active->destroyAll();
        s.active.reset();
    }
    // The new scene is installed and counted before its builder runs, so a builder that asks for
    // active() gets the scene it is filling.
    s.active = std::make_unique<Scene>(it->second.name, index);
    ++s.switches;
    if (it->second.builder) {
        it->second.builder(*s.active);
    }
}
} // namespace

std::uint64_t SceneManager::switchCount() {
    return ms().switches;
}

void SceneManager::registerScene(int index, std::string name, Builder builder) {
    ms().registry[index] = Registered{std::move(name), std::move(builder)};
}

bool SceneManager::hasScene(int index) {
    return ms().registry.count(index) > 0;
}

const std::string& SceneManager::sceneName(int index) {
    auto it = ms().registry.find(index);
    return it == ms().registry.end() ? kNoName : it->second.name;
}

void SceneManager::loadScene(int index) {
    // A later request in the same frame replaces this one, and a plain load also takes over from
    // an asynchronous one.
    ms().pending = index;
    ms().async = false;
}

void SceneManager::loadSceneAsync(int index) {
    ms().pending = index;
    ms().async = true;
    ms().asyncFrames = 0;
    ms().progress = 0;
}

bool SceneManager::isLoading() {
    return ms().pending >= 0;
}
float SceneManager::progress() {
    return ms().progress;
}
Scene* SceneManager::active() {
    return ms().active.get();
}
int SceneManager::activeIndex() {
    return ms().active ? ms().active->index() : -1;
}

Scene& SceneManager::persistent() {
    if (!ms().persistent) {
        ms().persistent = std::make_unique<Scene>("persistent", -1);
    }
    return *ms().persistent;
}

void SceneManager::dontDestroyOnLoad(GameObject& root) {
    Scene& from = root.scene();
    // Asking for persistent() creates that scene if needed; a root already in it is left alone.
    if (&from != &persistent()) {
        from.moveRootTo(root, persistent());
    }
}

// The argument is pasted after the arrow, so it can be a chain such as scheduler().runFrame(g, r).
// Either scene may be missing.
#define FB_FOR_SCENES(call)                                                                                  \
    do {                                                                                                     \
        if (ms().persistent)                                                                                 \
            ms().persistent->call;                                                                           \
        if (ms().active)                                                                                     \
            ms().active->call;                                                                               \
    } while (0)

void SceneManager::runStarts() {
    FB_FOR_SCENES(runStarts());
}
void SceneManager::runUpdate(float dt) {
    FB_FOR_SCENES(runUpdate(dt));
}
void SceneManager::runLateUpdate(float dt) {
    FB_FOR_SCENES(runLateUpdate(dt));
}
void SceneManager::runFixedUpdate(float dt) {
    FB_FOR_SCENES(runFixedUpdate(dt));
}
void SceneManager::runScheduler(float g, float r) {
    FB_FOR_SCENES(scheduler().runFrame(g, r));
}

void SceneManager::endFrame() {
    FB_FOR_SCENES(scheduler().runEndOfFrame());
    FB_FOR_SCENES(flushDestroyed());
    ManagerState& s = ms();
    if (s.pending < 0) {
        return;
    }
    if (s.async) {
        // The loading screen reads progress while the frames pass.
        ++s.asyncFrames;
        // With kAsyncFrames at 4, progress reads 0.25, 0.5 and 0.75 on the first three frames; the
        // fourth caps at 0.9 and goes on to the switch, which ends at 1.
        s.progress = std::min(0.9f, static_cast<float>(s.asyncFrames) / kAsyncFrames);
        if (s.asyncFrames < kAsyncFrames) {
            return;
        }
    }
    const int index = s.pending;
    // Cleared before the switch, so that a load requested by the new scene's builder is kept for
    // the next endFrame.
    s.pending = -1;
    switchTo(index);
    s.progress = 1;
}

// Both scenes are emptied before either is freed. The registry and the switch count are kept, so
// registered scenes can be loaded again.
void SceneManager::reset() {
    ManagerState& s = ms();
    if (s.active) {
        s.active->destroyAll();
    }
    if (s.persistent) {
        s.persistent->destroyAll();
    }
    s.active.reset();
    s.persistent.reset();
    s.pending = -1;
    s.progress = 1;
}

} // namespace fb::engine
