/*
 * Checks the animation, mirroring and turning helpers of BaseObject, the singleton rule of
 * Instance and the polling of Timer. The fixture rebuilds a one-scene engine for each of its
 * tests, and components are attached to objects created in that scene. Time moves only when a test
 * ticks the engine or hands a delta to the timer, so results don't depend on the wall clock.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/utils/Instance.h"
#include "game/utils/Timer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

struct Court : Instance<Court> {};

class ActorBaseTest : public ::testing::Test {
protected:
    // The order counts: scene 0 must be registered before it is loaded, and the zero-length tick
    // runs before active() is read without spending game time.
    void SetUp() override {
        engine::Engine::reset();
        engine::SceneManager::registerScene(0, "t", nullptr);
        engine::SceneManager::loadScene(0);
        engine::Engine::tick(0);
        scene = engine::SceneManager::active();
    }
    void TearDown() override { engine::Engine::reset(); }
    engine::Scene* scene = nullptr;
};

TEST_F(ActorBaseTest, CrossFadeLongerThanTheClipUsesTwoThirdsOfItsLength) {
    engine::GameObject& o = scene->createObject("p");
    auto& clips = o.addComponent<engine::ClipPlayer>();
    clips.addClip("shoot", 3.0f, false);
    clips.addClip("idle", 1.0f, true);
    auto& actor = o.addComponent<BaseObject>();
    // A 5 s fade doesn't fit in the 3 s clip, so 3 * 2/3 = 2 s is used; the 0.2 s fade below fits
    // its 1 s clip and is kept.
    actor.playAnimation("shoot", 1, 5);
    EXPECT_FLOAT_EQ(2.0f, clips.lastFadeSeconds());
    actor.playAnimation("idle", 1, 0.2f);
    EXPECT_FLOAT_EQ(0.2f, clips.lastFadeSeconds());
    // A negative fade becomes 0, giving the clip full weight at once, while the negative speed is
    // passed through unchanged.
    actor.playAnimation("shoot", -1, -1);
    EXPECT_FLOAT_EQ(0.0f, clips.lastFadeSeconds());
    EXPECT_FLOAT_EQ(1.0f, clips.weight("shoot"));
    EXPECT_FLOAT_EQ(-1.0f, clips.speed("shoot"));
    EXPECT_TRUE(actor.IsPlayingAnimation("shoot"));
    actor.stopAnimation();
    EXPECT_FALSE(actor.IsPlayingAnimation());
}

TEST_F(ActorBaseTest, MirroringTwiceStaysMirroredAndNormalRestores) {
    auto& actor = scene->createObject("p").addComponent<BaseObject>();
    actor.setMirrorAnimation();
    // Merely negating x on each call would bring the scale back to +1 here.
    actor.setMirrorAnimation();
    EXPECT_TRUE(actor.isMirror);
    EXPECT_EQ(glm::vec3(-1, 1, 1), actor.myTransform->localScale());
    actor.setNormalAnimation();
    EXPECT_FALSE(actor.isMirror);
    EXPECT_EQ(glm::vec3(1, 1, 1), actor.myTransform->localScale());
}

TEST_F(ActorBaseTest, LookAtSmoothTurnsTowardTheTargetAndIgnoresItsOwnPosition) {
    auto& actor = scene->createObject("p").addComponent<BaseObject>();
    // The direction to his own position has zero length and can't be normalized, so the rotation
    // must stay at identity (w = 1).
    actor.LookAtSmooth(actor.getPosition());
    EXPECT_FLOAT_EQ(1.0f, actor.getRotation().w);
    for (int i = 0; i < 100; ++i) {
        engine::Engine::tick(0.02f);
        actor.LookAtSmooth({10, 0, 0});
    }
    const glm::vec3 f = actor.myTransform->forward();
    EXPECT_NEAR(1.0f, f.x, 1e-2f);
}

TEST_F(ActorBaseTest, ASecondSingletonWarnsAndDoesNotReplaceTheFirst) {
    test::LogCapture log;
    auto& first = scene->createObject("court").addComponent<Court>();
    scene->createObject("court2").addComponent<Court>();
    EXPECT_EQ(&first, Court::instance);
    EXPECT_TRUE(log.contains("court instance should be singleton!"));
    engine::SceneManager::loadScene(0);
    engine::Engine::tick(0);
    EXPECT_EQ(nullptr, Court::instance);
}

TEST(TimerTest, FiresOnThePollThatReachesTheTargetThenStartsAgain) {
    Timer t(1.0f, true);
    EXPECT_FALSE(t.isReady(0.4f));
    EXPECT_FALSE(t.isReady(0.4f));
    // The polls add up to 0.4, 0.8, then 1.2, which passes 1.0; the 0.2 left over is dropped, not
    // carried into the next round.
    EXPECT_TRUE(t.isReady(0.4f));
    EXPECT_FLOAT_EQ(0, t.timeCurrent);
    EXPECT_FALSE(t.isReady(0.4f));
    Timer off(1.0f, false);
    // A timer that is switched off doesn't gather time either, so it holds no backlog.
    EXPECT_FALSE(off.isReady(5.0f));
    EXPECT_FLOAT_EQ(0, off.timeCurrent);
}

} // namespace
} // namespace fb
