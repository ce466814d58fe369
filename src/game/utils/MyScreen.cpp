/*
 * Keeps the screen size and derives the stretch and device class from it. The size has to be set
 * before init, which measures only once until reset.
 */
#include "game/utils/MyScreen.h"

#include "game/utils/Global.h"

#include <algorithm>

namespace fb {

void MyScreen::init() {
    if (isInit) {
        return;
    }
    isInit = true;
#ifdef __ANDROID__
    Global::isAndroid = true;
#else
    Global::isAndroid = false;
#endif
    // Gives 1 at 800 x 480; 1280 x 720 gives 768 / 720, about 1.067.
    factor = static_cast<float>(screenWidth_) * 480.0f / 800.0f / static_cast<float>(screenHeight_);
    longSide = std::max(screenWidth_, screenHeight_);
    // A long side of exactly 800 is MIDDLE and 1024 is HIGH.
    if (longSide < 800) {
        phoneType = PhoneType::LOW;
    } else if (longSide < 1024) {
        phoneType = PhoneType::MIDDLE;
    } else {
        phoneType = PhoneType::HIGH;
    }
    isSuperLowPhone = longSide < 481;
    if (hasOverride_) {
        phoneType = override_;
    }
}

void MyScreen::setScreenSize(int width, int height) {
    // At least 1, so that the factor never divides by zero.
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

void MyScreen::resize(int width, int height) {
    setScreenSize(width, height);
    // Does nothing once measured, hence the separate factor update below.
    init();
    factor = static_cast<float>(screenWidth_) * 480.0f / 800.0f / static_cast<float>(screenHeight_);
}

void MyScreen::overridePhoneType(PhoneType type) {
    hasOverride_ = true;
    override_ = type;
    if (isInit) {
        phoneType = type;
    }
}

void MyScreen::reset() {
    isInit = false;
    factor = 1;
    phoneType = PhoneType::MIDDLE;
    longSide = 800;
    isSuperLowPhone = false;
    screenWidth_ = 800;
    screenHeight_ = 480;
    hasOverride_ = false;
}

} // namespace fb
