/*
 * Checks how MyScreen sorts devices into classes by screen size, and that the fixed court
 * positions in Global keep their exact values. MyScreen's state is static, so its tests follow the
 * sequence reset, setScreenSize, init, and reset again when done.
 */
#include "game/utils/Global.h"
#include "game/utils/MyScreen.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

struct ScreenCase {
    int w, h;
    PhoneType type;
    bool superLow;
};

TEST(MyScreenTest, DeviceClassFollowsTheLongSide) {
    // Limits on the long side: 480 is super low, 481 is plain low, 800 is middle and 1024 is high.
    // The 720x1280 case shows that orientation doesn't matter.
    const ScreenCase cases[] = {
        {1280, 720, PhoneType::HIGH, false}, {854, 480, PhoneType::MIDDLE, false},
        {480, 320, PhoneType::LOW, true},    {800, 480, PhoneType::MIDDLE, false},
        {1024, 600, PhoneType::HIGH, false}, {481, 320, PhoneType::LOW, false},
        {720, 1280, PhoneType::HIGH, false},
    };
    for (const auto& c : cases) {
        MyScreen::reset();
        MyScreen::setScreenSize(c.w, c.h);
        MyScreen::init();
        EXPECT_EQ(c.type, MyScreen::phoneType) << c.w << "x" << c.h;
        EXPECT_EQ(c.superLow, MyScreen::isSuperLowPhone) << c.w << "x" << c.h;
    }
    MyScreen::reset();
}

TEST(MyScreenTest, FactorIsMeasuredOnceAndQualityOverrides) {
    MyScreen::reset();
    MyScreen::setScreenSize(1280, 720);
    MyScreen::init();
    // The factor is the aspect ratio relative to 800x480: (1280/720) / (800/480) = 16/15. A second
    // measurement at 800x480 would give 1.
    EXPECT_FLOAT_EQ(16.0f / 15.0f, MyScreen::factor);
    EXPECT_FALSE(Global::isAndroid);
    MyScreen::setScreenSize(800, 480);
    MyScreen::init();
    EXPECT_FLOAT_EQ(16.0f / 15.0f, MyScreen::factor);
    EXPECT_EQ(1280, MyScreen::longSide);
    MyScreen::overridePhoneType(PhoneType::LOW);
    EXPECT_EQ(PhoneType::LOW, MyScreen::phoneType);
    MyScreen::reset();
}

TEST(GlobalTest, JumpBallFormationsAreNotMirrorImages) {
    // A mirror image in z of (4, 0, -3) would be (4, 0, 3), not (5, 0, 4).
    EXPECT_EQ(glm::vec3(4, 0, -3), Global::posJumpBall_Left[1]);
    EXPECT_EQ(glm::vec3(5, 0, 4), Global::posJumpBall_Right[1]);
    // The bench tables are mirror images in z.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Global::posQuarterEnd_Left[i] * glm::vec3(1, 1, -1), Global::posQuarterEnd_Right[i]);
        EXPECT_EQ(Global::posFreeThrow_Right_Offense[i] * glm::vec3(1, 1, -1),
                  Global::posFreeThrow_Left_Offense[i]);
    }
    EXPECT_FLOAT_EQ(52.5625f, Global::ThreePointRadius * Global::ThreePointRadius);
}

} // namespace
} // namespace fb
