#pragma once

namespace fb {

// Where the player came from and where the loading scene goes next. Every screen leaves through
// loadNextScene or backToPreScene, so every change of scene saves progress and passes through the
// loading scene.
class SceneController {
public:
    // The scene the loading scene opens next (the main menu at start-up).
    static inline int nextLevel = 1;
    // The scene left by the last loadNextScene; -1 until one has run.
    static inline int preLevel = -1;

    // Closes the banner and saves; then, unless `scene` is the one already shown, remembers the
    // scene left and opens the loading scene on its way to `scene`.
    static void loadNextScene(int scene);
    // Saves; then returns to preLevel through the loading scene, unless there is none (-1) or it
    // is the scene shown now. preLevel itself stays as it is.
    static void backToPreScene();

    // The first scene of the program: the loading scene on its way to `scene`.
    static void startUp(int scene);
    static void reset(); // tests
};

} // namespace fb
