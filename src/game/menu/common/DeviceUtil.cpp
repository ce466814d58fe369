/*
 * Converts between the screen's shape and the menus' design frame. Init() fills the shared scale
 * factors once, and the other methods call it before using them, so a later change of screen size
 * has no effect until reset().
 */
#include "game/menu/common/DeviceUtil.h"

#include "engine/core/Log.h"
#include "game/host/Platform.h"
#include "game/utils/MyScreen.h"

#include <cmath>
#include <string>

namespace fb {

void DeviceUtil::Init() {
    if (hasInit) {
        return;
    }
    hasInit = true;
    const float w = static_cast<float>(MyScreen::screenWidth());
    const float h = static_cast<float>(MyScreen::screenHeight());
    scaleX = w / fullscreenWidth;
    scaleY = h / fullscreenHeight;
    ui_Scale = h / ui_Scale_Height;
    // Dividing by the height scale leaves only the shape: 1920 x 960 gives 2.4 / 2 = 1.2.
    adjustScaleX = scaleX / ui_Scale;
    adjustScaleY = scaleY / ui_Scale;
}

float DeviceUtil::GetWidthScale(float x) {
    Init();
    return x * adjustScaleX;
}

int DeviceUtil::notchWidthFor(float ratio) {
    // A host answering nonsense must not push the menus off the screen.
    if (!std::isfinite(ratio) || ratio >= 0.99f || ratio <= 0) {
        return 0;
    }
    // On that screen a ratio of 0.9375 gives 0.0625 * 800 * 1.2 = 60 units.
    return static_cast<int>(GetWidthScale((1 - ratio) * fullscreenWidth));
}

int DeviceUtil::GetNotchWidth() {
    Init();
    const float r = Platform::GetSafeWidthRatio();
    engine::Log::error("safeArea:" + std::to_string(r));
    return notchWidthFor(r);
}

void DeviceUtil::reset() {
    scaleX = scaleY = ui_Scale = adjustScaleX = adjustScaleY = 1;
    hasInit = false;
}

} // namespace fb
