#pragma once

namespace fb {

enum class PhoneType { LOW = 0, MIDDLE = 1, HIGH = 2 };

// Measures the screen once per run: the horizontal stretch of the 800 x 480 layout frame and the
// device class by which costly effects are left out.
class MyScreen {
public:
    static void init();

    static inline bool isInit = false;
    static inline float factor = 1;
    static inline PhoneType phoneType = PhoneType::MIDDLE;
    static inline int longSide = 800;
    static inline bool isSuperLowPhone = false;

    // The program reports the drawable size before the first init (headless: the --size value).
    static void setScreenSize(int width, int height);
    // The screen's size in pixels, as reported.
    static int screenWidth() { return screenWidth_; }
    static int screenHeight() { return screenHeight_; }
    // A desktop window took a new size: the stretch follows it, the device class stays what the
    // match started with (it decides effects, and so the match itself).
    static void resize(int width, int height);
    // --quality: replaces the measured device class (applied by init, or at once if measured).
    static void overridePhoneType(PhoneType type);
    static void reset(); // tests

private:
    static inline int screenWidth_ = 800;
    static inline int screenHeight_ = 480;
    static inline bool hasOverride_ = false;
    static inline PhoneType override_ = PhoneType::MIDDLE;
};

} // namespace fb
