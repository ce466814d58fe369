#pragma once

namespace fb {

// Screen insets: how far the menus' 800 x 480 design frame must keep clear of a display notch,
// from the usable-width fraction the host reports. Measured once, at the first call.
class DeviceUtil {
public:
    static inline float fullscreenWidth = 800;
    static inline float fullscreenHeight = 480;
    static inline float scaleX = 1;
    static inline float scaleY = 1;
    static inline float ui_Scale = 1;
    static inline float ui_Scale_Height = 480;
    // The screen's width in design units divided by 800.
    static inline float adjustScaleX = 1;
    static inline float adjustScaleY = 1;
    static inline bool hasInit = false;

    static void Init();
    static float GetWidthScale(float x);
    // Design units to keep clear on the left; 0 without a notch (a ratio of 0.99 or more).
    static int GetNotchWidth();
    // The same inset for a safe-width ratio `ratio`.
    static int notchWidthFor(float ratio);
    static void reset(); // tests
};

} // namespace fb
