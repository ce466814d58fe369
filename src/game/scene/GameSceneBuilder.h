#pragma once

namespace fb {

namespace engine {
class Scene;
}

// The match scene (Global::sceneGame), drawn: the court and its actors, the match view and the
// HUD. In watch mode the input bot plays the user's side.
class GameSceneBuilder {
public:
    static void build(engine::Scene& scene);

    // Today's quick match, until the team and kit selections choose it: the one they would set
    // up from their first choices, the computer's level drawn by the quick-play rules. `watch`:
    // the computer plays both sides.
    static void setWatchMode(bool watch);
    // The match the selection screens chose, played by the user: their statics stand as they are.
    static void playSelected() { watch_ = false; }
    static bool watchMode() { return watch_; }
    // Every match the menus start is played on the user's side by the input bot of that skill, at
    // the keys as a person would; -1: by the person.
    static void setAutoplay(int skill) { autoplaySkill_ = skill; }

private:
    static inline bool watch_ = false;
    static inline int autoplaySkill_ = -1;
};

} // namespace fb
