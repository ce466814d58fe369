#include "game/court/MatchFixture.h"

namespace fb::test {
namespace {

using TutorialTrainingTest = MatchFixture;

// Every rule asks one question; the court, the HUD and the players' (and play) rules must answer
// it alike at every step, including before any step (-1).
TEST_F(TutorialTrainingTest, EveryRuleAgreesOnWhetherTheTrainingMatchRuns) {
    struct Case {
        bool finished;
        TutorialType step;
        bool training;
    };
    const Case cases[] = {
        {false, TutorialType::NULL_, true},        {false, TutorialType::Game_JumpBall, true},
        {false, TutorialType::Game_LayUp, true},   {false, TutorialType::Game_RealGame, false},
        {false, TutorialType::Main_GetCard, true}, {true, TutorialType::NULL_, false},
        {true, TutorialType::Game_Steal, false},   {true, TutorialType::Game_RealGame, false},
    };
    for (const Case& c : cases) {
        GameData::IsFinishTutorial = c.finished;
        TutorialController::preTutorialType = c.step;
        const std::string what =
            std::to_string(c.finished) + " step " + std::to_string(static_cast<int>(c.step));
        EXPECT_EQ(c.training, TutorialController::isTraining()) << what;
        EXPECT_EQ(c.training, Court::isTraining()) << what;
        EXPECT_EQ(c.training, user(0)->match().isTraining()) << what;
        EXPECT_EQ(c.training, com(3)->match().isTraining()) << what;
    }
    GameData::IsFinishTutorial = true;
    TutorialController::preTutorialType = TutorialType::NULL_;
}

} // namespace
} // namespace fb::test
