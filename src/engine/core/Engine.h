#pragma once

namespace fb::engine {

// The one loop: frame callbacks, timed calls and routines, then as many fixed steps as the
// accumulated game time needs (at most five a frame), then the end of the frame.
class Engine {
public:
    // Advances one frame by `realDelta` real seconds. Returns the fixed steps run.
    static int tick(float realDelta);
    // Runs frames of the fixed-step length for `realSeconds` of real time (headless).
    static void runFor(float realSeconds);
    // Clears time, scenes and the accumulator (tests).
    static void reset();
    static float accumulator();
    // The game asks the program to end (the exit dialog's yes); the window loop stops after the
    // frame.
    static void requestQuit();
    static bool quitRequested();
};

} // namespace fb::engine
