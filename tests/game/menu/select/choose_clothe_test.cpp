/*
 * Opens the kit selection in a running menu, works it with taps and key presses, and compares the
 * game's static state, the labels, the scene and the log with what is expected. Mode, teams, kit
 * and quarter length live in statics, so a test writes them first, then calls open(), and only
 * then uses s(). Dialogs and scene changes take time, so frames are run between such an input and
 * its check. The tests cover the kits, the quarter length, the way back, the stamina a start costs
 * and the limits of the tutorial.
 */
#include "../MenuFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "game/court/MatchSelections.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/common/UIDialog.h"
#include "game/menu/select/UIChooseClotheScreen.h"
#include "game/player/Player.h"

#include <fstream>
#include <sstream>

namespace fb::test {
namespace {

// The kit selection as the program opens it, driven by its buttons and the keys.
class ChooseClothe : public MenuFixture {
protected:
    // Statics outlive a test, so each one begins from the same selection: quick play, row 0 for
    // the user against row 16 for the computer, first kit. The base SetUp() runs first, so these
    // values are written over its own.
    void SetUp() override {
        MenuFixture::SetUp();
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        UIChooseTeam::indexInTeamData_User = 0;
        UIChooseTeam::indexInTeamData_Com = 16;
        UIChooseTeam::comLevel = 3;
        UIChooseClothe::indexOfClothe_User = 0;
        // The match scene is not built here: the screen only has to go there.
        engine::SceneManager::registerScene(Global::sceneGame, "match", [](engine::Scene&) {});
    }
    // A 120 left in startQuarterTime would make a later test open on the long quarters, so it goes
    // back to 60, as the mode goes back to quick play.
    void TearDown() override {
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        UIChooseClothe::startQuarterTime = 60;
        MenuFixture::TearDown();
    }
    // Starts the program directly on the kit screen. A failed ASSERT here returns from open()
    // only; the calling test carries on after it.
    void open() {
        SceneRegistry::registerAll();
        // Given again after registerAll(), so that the empty builder is the last one registered
        // for the match scene.
        engine::SceneManager::registerScene(Global::sceneGame, "match", [](engine::Scene&) {});
        SceneController::startUp(Global::sceneChooseClothe);
        ASSERT_TRUE(runUntil([] { return scene() == Global::sceneChooseClothe; }));
        frames(2);
        ASSERT_NE(UIChooseClotheScreen::instance, nullptr);
    }
    // Needs a screen that open() has found. It reads the instance on each call, so it follows the
    // screen when the scene is loaded again.
    UIChooseClotheScreen& s() { return *UIChooseClotheScreen::instance; }
};

TEST_F(ChooseClothe, BothStarsStandInTheirKitsAndTurn) {
    UIChooseClothe::indexOfClothe_User = 11; // not owned: the first kit instead
    open();
    EXPECT_EQ(UIChooseClothe::indexOfClothe_User, 0);
    EXPECT_EQ(UIChooseClothe::indexOfClothe_Com, Global::clotheIndex[16]);
    EXPECT_EQ(UIChooseClothe::quarter_time, 60);
    for (auto* figure : {&s().player_User, &s().player_Com}) {
        ASSERT_NE(figure->player, nullptr);
        const int row = figure == &s().player_User ? 0 : 16;
        const TeamData& t = LoadData::teamDatas[static_cast<std::size_t>(row)];
        // data_star counts from 1 while the player arrays count from 0: a star of 3 is read at
        // index 2.
        const std::size_t star = static_cast<std::size_t>(t.data_star - 1);
        EXPECT_EQ(figure->player->number, t.data_player_number[star]);
        EXPECT_EQ(figure->hair != nullptr, t.data_player_hair[star] > 0);
        engine::Material* body = figure->dress.getMaterial_Clothe();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->shader(), "Unlit/Texture");
        ASSERT_NE(body->mainTexture, nullptr);
        EXPECT_EQ(body->mainTexture->name(), "Clothe/clothe" + std::to_string(figure->clotheIndex));
    }
    EXPECT_EQ(text("labelClotheName_User"), "White");
    EXPECT_EQ(text("labelName_Com"), "REDMESA DRIFTERS");
    EXPECT_EQ(text("labelLevel_Com"), "3");
    const glm::quat before = s().player_User.object->rotation();
    frames(30);
    EXPECT_NE(s().player_User.object->rotation(), before) << "the players turn slowly";
}

TEST_F(ChooseClothe, KitArrowsStepThroughTheKitsTheUserOwns) {
    GameData::IsUnlockClothe[3] = true; // kit 8
    open();
    // Kits 1 to 4 come one by one, 5 to 7 are passed over as not owned, then comes 8, and the next
    // step wraps to 0. Stepping back from 0 wraps the other way, to 8.
    const int forward[] = {1, 2, 3, 4, 8, 0};
    for (int k : forward) {
        tap("BTN_UICHOOSECLOTHE_USER_NEXT_CLOTHE");
        EXPECT_EQ(UIChooseClothe::indexOfClothe_User, k);
    }
    tap("BTN_UICHOOSECLOTHE_USER_PRE_CLOTHE");
    EXPECT_EQ(UIChooseClothe::indexOfClothe_User, 8);
    EXPECT_EQ(text("labelClotheName_User"), "Green");
    EXPECT_EQ(s().player_User.dress.getMaterial_Clothe()->mainTexture->name(), "Clothe/clothe8");
    // Handed straight to the listener: this id leaves only a log line, and the computer keeps the
    // kit given by its team row.
    ClickListener::handleClick(ButtonID::BTN_UICHOOSECLOTHE_COM_NEXT_CLOTHE);
    EXPECT_TRUE(log.contains("not find id: BTN_UICHOOSECLOTHE_COM_NEXT_CLOTHE"));
    EXPECT_EQ(UIChooseClothe::indexOfClothe_Com, Global::clotheIndex[16]);
}

// --quarter 120 on the command line: quick play's kit screen opens on eight-minute matches, and
// a level still plays its minute quarters.
TEST_F(ChooseClothe, TheCommandLinesQuarterLengthIsWhereTheSwitchStarts) {
    // Set before open(), since the switch takes its start value when the screen opens. The tag
    // then stands at x 39, the side of the 120 quarters, and not at -39.
    UIChooseClothe::startQuarterTime = 120;
    open();
    EXPECT_EQ(UIChooseClothe::quarter_time, 120);
    EXPECT_FLOAT_EQ(s().spriteMinTag->position.x, 39);
    UIChooseMode::gameMode = GameMode::LEVELMODE;
    // The detour over the team screen makes the kit screen open anew. Waiting for
    // sceneChooseClothe while still on it would succeed at once.
    SceneController::loadNextScene(Global::sceneChooseTeam);
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneChooseTeam; }));
    SceneController::loadNextScene(Global::sceneChooseClothe);
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneChooseClothe; }));
    frames(2);
    EXPECT_EQ(UIChooseClothe::quarter_time, 60);
}

TEST_F(ChooseClothe, TheQuarterSwitchAndLevelModesHiddenMiddle) {
    open();
    tap("BTN_UICHOOSECLOTHE_8MIN");
    EXPECT_EQ(UIChooseClothe::quarter_time, 120);
    EXPECT_FLOAT_EQ(s().spriteMinTag->position.x, 39);
    tap("BTN_UICHOOSECLOTHE_4MIN");
    EXPECT_EQ(UIChooseClothe::quarter_time, 60);
    EXPECT_FLOAT_EQ(s().spriteMinTag->position.x, -39);

    UIChooseMode::gameMode = GameMode::LEVELMODE;
    // Planted on purpose: the 4-minute tap above left 60, so without this the last check could not
    // tell a reset from a leftover.
    UIChooseClothe::quarter_time = 120;
    SceneController::loadNextScene(Global::sceneChooseTeam);
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneChooseTeam; }));
    SceneController::loadNextScene(Global::sceneChooseClothe);
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneChooseClothe; }));
    frames(2);
    EXPECT_EQ(ui().findShown("ojMiddle"), nullptr) << "level mode keeps its quarters";
    EXPECT_EQ(UIChooseClothe::quarter_time, 60);
    tap("BTN_UICHOOSECLOTHE_BACK");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneChooseLevel; }));
    EXPECT_EQ(UIChooseLevel::willShowWidgetType, WidgetType_Level::QUEST);
}

TEST_F(ChooseClothe, BackGoesWhereTheModeCameFrom) {
    const struct {
        GameMode mode;
        int scene;
    } cases[] = {{GameMode::QUICKPLAY, Global::sceneChooseTeam},
                 {GameMode::EASTCUP, Global::sceneChooseMode}};
    // The mode is set before open(), and open() starts on the kit screen again for each case, so
    // the second does not depend on where the first ended.
    for (const auto& c : cases) {
        UIChooseMode::gameMode = c.mode;
        open();
        pressKey(SDLK_ESCAPE);
        EXPECT_TRUE(runUntil([&] { return scene() == c.scene; }));
    }
}

TEST_F(ChooseClothe, StartClickedTwiceTakesOnePointAndOpensTheMatch) {
    open();
    tap("BTN_UICHOOSECLOTHE_NEXT");
    EXPECT_EQ(GameData::HeartCount, 9);
    EXPECT_TRUE(s().isStartPending());
    // The first click has spent its point but the match is not open yet. Both taps fall into that
    // gap: the second start must not bring the count to 8, nor the switch change the length to
    // 120.
    tap("BTN_UICHOOSECLOTHE_NEXT");
    tap("BTN_UICHOOSECLOTHE_8MIN");
    EXPECT_EQ(GameData::HeartCount, 9);
    EXPECT_EQ(UIChooseClothe::quarter_time, 60) << "clicks wait while the match opens";
    EXPECT_EQ(engine::Store::main().getInt("HeartCount", -1), 9) << "saved as it was spent";
    EXPECT_NE(analytics().find("flurryEventQuickPlayStart"), std::string::npos);
    // After a second the kit screen is still there, which shows that the start is delayed and that
    // the taps above came before the scene change.
    frames(60); // 1 s
    EXPECT_EQ(scene(), Global::sceneChooseClothe);
    EXPECT_TRUE(runUntil([] { return scene() == Global::sceneGame; }, 120));
}

TEST_F(ChooseClothe, WithoutStaminaStartOffersTheRefill) {
    GameData::HeartCount = 0;
    GameData::TimeLackOfHeart = UICoinGroup::clockStamp();
    open();
    tap("BTN_UICHOOSECLOTHE_NEXT");
    frames(30);
    EXPECT_EQ(GameData::HeartCount, 0);
    EXPECT_FALSE(s().isStartPending());
    ASSERT_NE(UICoinGroup::instance, nullptr);
    EXPECT_TRUE(UICoinGroup::instance->isDialogShowing());
    EXPECT_EQ(text("labelTitle"), "MORE PHYSICAL POINTS REQUIRED");
    pressKey(SDLK_ESCAPE); // answers the dialog, does not leave
    frames(30);
    EXPECT_FALSE(UICoinGroup::instance->isDialogShowing());
    EXPECT_EQ(scene(), Global::sceneChooseClothe);
}

TEST_F(ChooseClothe, EnterStartsButNotWhileTheRefillIsOffered) {
    GameData::HeartCount = 0;
    GameData::TimeLackOfHeart = UICoinGroup::clockStamp();
    open();
    pressKey(SDLK_RETURN);
    frames(30);
    ASSERT_NE(UICoinGroup::instance, nullptr);
    ASSERT_TRUE(UICoinGroup::instance->isDialogShowing());
    pressKey(SDLK_RETURN);
    frames(30);
    EXPECT_TRUE(UICoinGroup::instance->isDialogShowing()) << "the dialog is answered by its own buttons";
    pressKey(SDLK_ESCAPE);
    frames(30);
    // The points arrive while the screen stays open, so Enter has to go by the current count: 5
    // becomes 4 and the match opens.
    GameData::HeartCount = 5;
    pressKey(SDLK_RETURN);
    EXPECT_EQ(GameData::HeartCount, 4);
    EXPECT_TRUE(runUntil([] { return scene() == Global::sceneGame; }, 120));
}

TEST_F(ChooseClothe, InTheTutorialOnlyStartActsAndMarksTheRealMatch) {
    GameData::IsFinishTutorial = false;
    open();
    EXPECT_NE(ui().findShown("textureTutorialHand"), nullptr);
    // Three inputs that act outside the tutorial are tried before Start; the length must stay 60
    // and the scene must not change.
    tap("BTN_UICHOOSECLOTHE_8MIN");
    tap("BTN_UICHOOSECLOTHE_USER_NEXT_CLOTHE");
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(UIChooseClothe::quarter_time, 60);
    EXPECT_EQ(scene(), Global::sceneChooseClothe);
    tap("BTN_UICHOOSECLOTHE_NEXT");
    EXPECT_TRUE(Platform::IsEnterRealGame());
    EXPECT_EQ(ui().findShown("textureTutorialHand"), nullptr);
    const std::string events = analytics();
    EXPECT_NE(events.find("\"flurryTutorial\", \"value\": 10"), std::string::npos) << events;
    EXPECT_NE(events.find("\"flurryTutorial\", \"value\": 11"), std::string::npos) << events;
}

TEST_F(ChooseClothe, InTheTutorialAStartWithoutStaminaOffersTheRefillAndStillMarksTheRealMatch) {
    GameData::IsFinishTutorial = false;
    TutorialController::preTutorialType = TutorialType::Game_RealGame;
    GameData::HeartCount = 0;
    GameData::TimeLackOfHeart = UICoinGroup::clockStamp();
    open();
    tap("BTN_COINGROUP_PHYSICAL"); // the bar's own plus stays dead in the tutorial
    frames(30);
    ASSERT_NE(UICoinGroup::instance, nullptr);
    EXPECT_FALSE(UICoinGroup::instance->isDialogShowing());
    // The click is refused for lack of points and opens the refill dialog, yet it still marks the
    // real match, hides the hand and reports the value 11.
    tap("BTN_UICHOOSECLOTHE_NEXT");
    frames(30);
    EXPECT_TRUE(UICoinGroup::instance->isDialogShowing());
    EXPECT_EQ(text("labelTitle"), "MORE PHYSICAL POINTS REQUIRED");
    EXPECT_FALSE(s().isStartPending());
    EXPECT_EQ(GameData::HeartCount, 0);
    EXPECT_TRUE(Platform::IsEnterRealGame());
    EXPECT_EQ(ui().findShown("textureTutorialHand"), nullptr);
    EXPECT_NE(analytics().find("\"flurryTutorial\", \"value\": 11"), std::string::npos) << analytics();
    tap("BTN_DIALOG_NO");
    frames(30);
    EXPECT_FALSE(UICoinGroup::instance->isDialogShowing());
    EXPECT_EQ(scene(), Global::sceneChooseClothe);
}

TEST_F(ChooseClothe, TheTutorialHandIsWhollyInViewAndItsFingertipOnStart) {
    GameData::IsFinishTutorial = false;
    open();
    frames(10);
    expectHandInViewWithFingertipOn("BTN_UICHOOSECLOTHE_NEXT");
}

} // namespace
} // namespace fb::test
