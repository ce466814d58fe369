/*
 * Checks when ChangeTeamDragListener takes a mouse drag for a swipe. area() builds a listener
 * whose two callbacks append a direction and a side to `swipes`, drag() injects the press, the
 * moves and the release, and each test compares `swipes` with what it expects. No frame runs in
 * between, so the listener has to answer to the injected events themselves.
 */
#include "InputFixture.h"
#include "game/input/ChangeTeamDragListener.h"

namespace fb::test {
namespace {

using Side = ChangeTeamDragListener::Side;

class SwipeTest : public InputFixture {
protected:
    ChangeTeamDragListener& area(bool bySide) {
        GameData::IsFinishTutorial = true;
        auto& a = ui().add<ChangeTeamDragListener>();
        a.bySide = bySide;
        a.onToRight = [this](Side s) { swipes.push_back({+1, s}); };
        a.onToLeft = [this](Side s) { swipes.push_back({-1, s}); };
        a.init();
        return a;
    }
    // A mouse drag in steps of 10 units.
    void drag(glm::vec2 from, glm::vec2 to) {
        input().injectMouseButton(from, true);
        // The path is cut into ten equal moves whatever its length: {-100, 0} to {100, 0} goes in
        // moves of 20 units. At i = 10 the factor is 1, so the last move ends where the button is
        // released.
        const int n = 10;
        for (int i = 1; i <= n; ++i) {
            input().injectMouseMove(from + (to - from) * (static_cast<float>(i) / n));
        }
        input().injectMouseButton(to, false);
    }
    struct Swipe {
        int dir;
        Side side;
        bool operator==(const Swipe&) const = default;
    };
    std::vector<Swipe> swipes;
};

TEST_F(SwipeTest, OneSwipePerDragInsideTheBandAndLongEnough) {
    const struct {
        const char* name;
        glm::vec2 from, to;
        std::vector<Swipe> expect;
    } cases[] = {
        {"right", {-100, 0}, {100, 0}, {{+1, Side::SIDE_NONE}}},
        {"left", {100, 0}, {-100, 0}, {{-1, Side::SIDE_NONE}}},
        {"back and forth is still one", {-150, 0}, {150, 0}, {{+1, Side::SIDE_NONE}}},
        {"too short", {0, 0}, {80, 0}, {}},
        {"just long enough", {0, 0}, {81, 0}, {{+1, Side::SIDE_NONE}}},
        {"starts in the top band", {-100, 200}, {100, 200}, {}},
        {"starts in the bottom band", {-100, -200}, {100, -200}, {}},
        {"band edge counts", {-100, 160}, {100, 160}, {{+1, Side::SIDE_NONE}}},
        {"ends above the band", {-100, 150}, {100, 230}, {}},
        {"vertical", {0, -150}, {0, 150}, {}},
    };
    area(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One listener serves the whole table, so the swipes of the row before must not count
        // here.
        swipes.clear();
        drag(c.from, c.to);
        EXPECT_EQ(swipes, c.expect);
    }
}

TEST_F(SwipeTest, TeamSelectionTurnsTheListOfTheHalfWhereTheSwipeStarted) {
    area(true);
    drag({-300, 0}, {-100, 0});
    drag({300, 0}, {100, 0});
    drag({0, 0}, {200, 0}); // the exact middle belongs to neither list
    EXPECT_EQ(swipes, (std::vector<Swipe>{{+1, Side::SIDE_USER}, {-1, Side::SIDE_COM}}));
}

TEST_F(SwipeTest, NothingTurnsBeforeTheTutorialIsFinished) {
    auto& a = area(false);
    // area() has just set this flag to true, so it can be cleared only after that call.
    GameData::IsFinishTutorial = false;
    drag({-100, 0}, {100, 0});
    EXPECT_TRUE(swipes.empty());
    EXPECT_TRUE(a.isUse);
}

TEST_F(SwipeTest, WideScreensNeedAProportionallyLongerSwipe) {
    MyScreen::reset();
    MyScreen::setScreenSize(1280, 720);
    input().setWindowSize(1280, 720);
    ui().setScreenSize(1280, 720);
    auto& a = area(false);
    EXPECT_NEAR(a.size.x, 800 * 16.0f / 15.0f, 1e-3);
    // With the limit still at 80 both drags would count, so a single entry shows that the limit
    // grew with the screen.
    drag({0, 0}, {84, 0}); // 80 x 16/15 = 85.3
    drag({0, 0}, {87, 0});
    EXPECT_EQ(swipes, (std::vector<Swipe>{{+1, Side::SIDE_NONE}}));
}

} // namespace
} // namespace fb::test
