/*
 * Checks how the host's safe-width ratio turns into a notch width, a horizontal scale and a
 * one-time shift of menu widgets. Tests install a host that answers with a chosen ratio, then read
 * DeviceUtil or run a scene holding the adaptor. DeviceUtil keeps its results in statics, so the
 * fixture resets it on both sides of a test.
 */
#include "../../host/RecordingHost.h"
#include "../MenuFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"
#include "game/menu/common/DeviceUtil.h"
#include "game/menu/common/NotchAdaptorMainMenu.h"

namespace fb::test {
namespace {

class DeviceUtilTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        DeviceUtil::reset();
    }
    void TearDown() override {
        DeviceUtil::reset();
        MenuFixture::TearDown();
    }
    void useRatio(float ratio) {
        Platform::setHost(std::make_unique<RecordingHost>(calls, [ratio](const std::string& m) {
            return m == "internalGetSafeWidthRatio" ? HostValue(ratio) : noHostValue(m);
        }));
    }
    std::vector<RecordingHost::Call> calls;
};

TEST_F(DeviceUtilTest, TheNotchWidthComesFromTheSafeWidthRatio) {
    MyScreen::setScreenSize(1280, 720);
    // The widths fit 1280 * (1 - ratio) * 480 / 720 cut to a whole number: 0.9 gives 85.33, so 85.
    // By that sum 0.99 would give 8, yet 0 is expected: a loss that small counts as no notch.
    const std::pair<float, int> cases[] = {{1.0f, 0}, {0.99f, 0}, {0.995f, 0}, {0.95f, 42}, {0.9f, 85}};
    for (const auto& [ratio, width] : cases) {
        useRatio(ratio);
        EXPECT_EQ(DeviceUtil::GetNotchWidth(), width) << ratio;
    }
    EXPECT_FLOAT_EQ(DeviceUtil::adjustScaleX, 16.0f / 15.0f);
    EXPECT_FLOAT_EQ(DeviceUtil::GetWidthScale(100), 100 * 16.0f / 15.0f);
    EXPECT_TRUE(log.contains("safeArea:0.9"));
    Platform::setHost(nullptr);
    EXPECT_EQ(DeviceUtil::GetNotchWidth(), 0) << "without a host the ratio is 1";
}

TEST_F(DeviceUtilTest, ANonsenseRatioShiftsNothing) {
    for (float ratio : {0.0f, -2.0f}) {
        useRatio(ratio);
        EXPECT_EQ(DeviceUtil::GetNotchWidth(), 0) << ratio;
    }
}

TEST_F(DeviceUtilTest, TheMainMenusEdgeWidgetsMoveRightByTheNotchOnce) {
    for (const auto& [ratio, shift] : {std::pair{0.99f, 0}, std::pair{0.9f, 80}}) {
        useRatio(ratio);
        engine::Widget a("a"), b("b");
        a.position = {-370, 200};
        b.position = {-300, 200};
        engine::SceneManager::registerScene(9, "notch", [&](engine::Scene& s) {
            auto& notch = s.createObject("UIMain").addComponent<NotchAdaptorMainMenu>();
            notch.moveObjs = {&a, &b};
        });
        engine::SceneManager::loadScene(9);
        // Over three frames, a shift of 80 applied per frame would add up to 240.
        frames(3);
        EXPECT_EQ(a.position.x, -370 + shift) << ratio;
        EXPECT_EQ(b.position.x, -300 + shift) << ratio;
        // The adaptor holds the addresses of this pass's widgets, so the engine is reset before
        // they go out of scope.
        engine::Engine::reset();
    }
}

} // namespace
} // namespace fb::test
