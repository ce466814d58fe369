/*
 * Drives the team management scene through its tabs: upgrades, coach training, balls, costumes and
 * moves, and the tutorial leg that passes through it. A test sets teams with own() and money with
 * purse() before open() builds the scene, then taps widgets by name and compares the labels with
 * GameData and the purse. Which tab is shown, which team is being upgraded and how far the
 * tutorial has come are static values that outlive a scene, so SetUp, TearDown and the tutorial
 * tests put them back.
 */
#include "../MenuFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextureWidget.h"
#include "game/data/GameHelper.h"
#include "game/menu/common/TutorialHand.h"
#include "game/menu/common/UICard.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/common/UIDialog.h"
#include "game/menu/main/PackageSparkles.h"
#include "game/menu/main/UIMain.h"
#include "game/menu/manage/UITeamManage.h"
#include "game/tutorial/TutorialController.h"
#include "game/utils/MyScreen.h"

namespace fb::test {
namespace {

// Team management as the program opens it, driven by taps on its widgets.
class TeamManage : public MenuFixture {
protected:
    // The base set-up runs first, and the flags set here override what it leaves behind. The tab
    // and the team are static and would otherwise carry over from an earlier test.
    void SetUp() override {
        MenuFixture::SetUp();
        UITeamManage::currentType = TeamManageType::TEAM;
        UITeamManage::upgradeTeam = -1;
        // The first visits' explanations are another test's business.
        GameData::IsFirstEnterTeam = GameData::IsFirstEnterAction = GameData::IsFirstEnterClothe =
            GameData::IsFirstEnterBall = false;
    }
    void TearDown() override {
        UITeamManage::currentType = TeamManageType::TEAM;
        MenuFixture::TearDown();
    }
    void open() {
        startGame(Global::sceneTeamManage);
        ASSERT_NE(UITeamManage::instance, nullptr);
    }
    // The instance is looked up at each call, because a visit to the shop leaves the scene and the
    // screen is then a new one.
    UITeamManage& s() { return *UITeamManage::instance; }
    static void own(int team, int level, int cards) {
        GameData::TeamLevel[static_cast<std::size_t>(team)] = level;
        GameData::CardsCount[static_cast<std::size_t>(team)] = cards;
    }
    // The platform adds differences, so the target is turned into one: with 300 coins held,
    // purse(1000, 0) adds 700.
    static void purse(int coins, int gems) {
        Platform::addCoinCount(coins - Platform::getCoinCount());
        Platform::addGemCount(gems - Platform::getGemCount());
    }
    // Works from the team list: the card selects the team and the button then opens its upgrade
    // view. Coming from another team's upgrade view, go back first.
    void openUpgradeOf(int team) {
        tap("card_" + std::to_string(team));
        tap("btnUpgrate");
        ASSERT_EQ(UITeamManage::currentType, TeamManageType::UPGRADE);
    }
};

TEST_F(TeamManage, CardsMakingForARateCTeamTakesEighteenOfTwentyFive) {
    const int team = GameHelper::getRateCTeam()[0];
    const int donor = GameHelper::getRateDTeam()[0];
    // The team holds 4 cards. Three other cards make one, and 18 are asked for, so 6 are missing
    // and the level takes 10.
    own(team, 3, 4);
    own(donor, 1, 25);
    purse(1000, 0);
    open();
    openUpgradeOf(team);
    // With too few cards of its own the button offers to make them from others instead of
    // upgrading.
    tap("btnUpgradeNext");
    ASSERT_TRUE(s().dialog->isShowing());
    EXPECT_EQ(s().dialog->labelTitle->text(), "CARDS MAKING");
    EXPECT_NE(s().dialog->labelContent->text().find("3  OTHER CARDS = 1 "), std::string::npos);
    tap("BTN_DIALOG_YES");
    frames(30);
    ASSERT_TRUE(s().isInCombineProgress);
    EXPECT_EQ(text("labelCombine"), "0/18");
    EXPECT_FALSE(s().cards[static_cast<std::size_t>(team)]->visible); // its own card hides meanwhile
    EXPECT_EQ(ui().findShown("btnCombineUpgrade"), nullptr);
    // A single tap on the donor gives what is needed, 18 of its 25, and leaves 7.
    tap("card_" + std::to_string(donor));
    EXPECT_EQ(text("labelCombine"), "18/18");
    tap("btnCombineUpgrade");
    EXPECT_EQ(GameData::TeamLevel[static_cast<std::size_t>(team)], 4);
    EXPECT_EQ(GameData::CardsCount[static_cast<std::size_t>(team)], 0);
    EXPECT_EQ(GameData::CardsCount[static_cast<std::size_t>(donor)], 7);
    // The upgrade itself costs 800 of the 1000 coins.
    EXPECT_EQ(Platform::getCoinCount(), 200);
    EXPECT_TRUE(s().widgetSuccess->visible);
}

TEST_F(TeamManage, ALevelUpSparklesInGoldAndARateATeamAlsoInItsColourExceptOnLowPhones) {
    // gold stands for the sparkles any sort of team can get, own for the extra ones in the team's
    // colour.
    struct Case {
        PhoneType phone;
        int team;
        bool gold, own;
    };
    // The LOW case takes the second rate A team, because the first has already gained a level in
    // an earlier round.
    const Case cases[] = {{PhoneType::MIDDLE, GameHelper::getRateATeam()[0], true, true},
                          {PhoneType::HIGH, GameHelper::getRateDTeam()[0], true, false},
                          {PhoneType::LOW, GameHelper::getRateATeam()[1], false, false}};
    for (const Case& c : cases) {
        // 200 cards are enough for the upgrade, so no cards making dialog comes in between.
        own(c.team, 1, 200);
    }
    purse(100000, 0);
    open();
    const PhoneType was = MyScreen::phoneType;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        // The type is changed while the scene is open, so it must be read when the sparkles are
        // made and not when the scene starts.
        MyScreen::phoneType = c.phone;
        openUpgradeOf(c.team);
        tap("btnUpgradeNext");
        ASSERT_TRUE(s().widgetSuccess->visible);
        EXPECT_EQ(s().successSparkles != nullptr, c.gold);
        EXPECT_EQ(s().successTeamSparkles != nullptr, c.own);
        if (s().successSparkles) {
            EXPECT_GT(s().successSparkles->sparks(), 0);
        }
        tap("BTN_UITEAMMANAGE_UPGRADE_SUCCESS_BG");
        EXPECT_FALSE(s().widgetSuccess->visible);
        EXPECT_EQ(s().successSparkles, nullptr);
        EXPECT_EQ(s().successTeamSparkles, nullptr);
        // Frames pass before the tree is searched, which leaves time for widgets marked for
        // removal to go.
        frames(2);
        EXPECT_EQ(ui().find("PackageSparkles"), nullptr); // gone from the screen, not only forgotten
    }
    MyScreen::phoneType = was;
}

TEST_F(TeamManage, TheUpgradeButtonPaysCoinsToLevelSevenGemsFromEightAndLeadsToPackagesAtTen) {
    // The three teams stand on either side of the two limits: level 7 still pays 5000 coins, level
    // 8 pays 100 gems, and level 10 has no upgrade left.
    own(1, 7, 200);
    own(2, 8, 200);
    own(3, 10, 0);
    open();
    openUpgradeOf(1);
    EXPECT_EQ(s().spriteNextCost->spriteName(), "sprite_coingroup_coin");
    EXPECT_EQ(text("labelCost"), "5000");
    // The next card can be tapped from the list, not from the upgrade view.
    tap("BTN_UITEAMMANAGE_BACK");
    openUpgradeOf(2);
    EXPECT_EQ(s().spriteNextCost->spriteName(), "sprite_coingroup_gem");
    EXPECT_EQ(text("labelCost"), "100");
    tap("BTN_UITEAMMANAGE_BACK");
    openUpgradeOf(3);
    EXPECT_EQ(text("caption"), "PACKAGES");
    EXPECT_EQ(ui().findShown("spriteCost"), nullptr);
    // At level 10 the button no longer upgrades but leaves for the main menu's scene, where the
    // packages are.
    tap("btnUpgradeNext");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
}

TEST_F(TeamManage, AnUpgradeWithoutTheGemsOpensTheGemShopAndChangesNothing) {
    own(2, 8, 200);
    // The 99 gems are one short of the price of 100, and there are coins in plenty, so the refusal
    // can come from the gems alone.
    purse(100000, 99);
    open();
    openUpgradeOf(2);
    tap("btnUpgradeNext");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneShop; }));
    frames(2);
    EXPECT_EQ(UIShop::instance->currentShopType, ShopType::GEMS);
    EXPECT_EQ(GameData::TeamLevel[2], 8);
    EXPECT_EQ(GameData::CardsCount[2], 200);
    EXPECT_EQ(Platform::getGemCount(), 99);
    // Back from the shop, the same team's upgrade view.
    tap("BTN_UISHOP_BACK");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneTeamManage; }));
    frames(2);
    EXPECT_EQ(UITeamManage::currentType, TeamManageType::UPGRADE);
    EXPECT_EQ(s().currentSelectTeamIndex, 2);
}

TEST_F(TeamManage, TrainingPaysAndTheRowCountsUpToTheNewValues) {
    purse(300, 0);
    open();
    tap("BTN_UITEAMMANAGE_COACH");
    // The training buttons run in pairs, coins then gems, so player p counted from 0 has the
    // buttons 2p + 1 and 2p + 2: TRAINING3 is player 1 for coins.
    tap("BTN_UITEAMMANAGE_TRAINING3"); // the second player, for coins
    EXPECT_EQ(Platform::getCoinCount(), 0);
    int sum = 0;
    for (int v : GameData::CoachAdd[1]) {
        sum += v;
    }
    // The gain is random, so the sum over the player's values is held to its range of 1 to 9.
    EXPECT_GE(sum, 1);
    EXPECT_LE(sum, 9);
    // The points are stored at once, but the labels count up to them over many frames.
    frames(150);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(s().labelCoach[1][i]->text(), std::to_string(GameData::CoachAdd[1][i]));
    }
    // Without the money, the shop's coin tab.
    tap("BTN_UITEAMMANAGE_TRAINING1");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneShop; }));
    frames(2);
    EXPECT_EQ(UIShop::instance->currentShopType, ShopType::COINS);
}

TEST_F(TeamManage, AMaxedCoachPlayerReadsMaxWhateverSpeedAndPhysicalHold) {
    // The two values below 25, at indices 3 and 7, must not keep the player from counting as full.
    GameData::CoachAdd[4] = {25, 25, 25, 3, 25, 25, 25, 0};
    purse(1000, 10);
    open();
    tap("BTN_UITEAMMANAGE_COACH");
    // Labels 8 and 9 are the coin and gem prices of player 4, as 2 * 4 = 8.
    EXPECT_EQ(s().labelCost_Coach[8]->text(), "MAX");
    EXPECT_EQ(s().labelCost_Coach[9]->text(), "MAX");
    EXPECT_FALSE(s().spriteCost_Coach[9]->visible);
    // TRAINING10 is the gem button of the same player; the purse must stay at 10.
    tap("BTN_UITEAMMANAGE_TRAINING10");
    EXPECT_EQ(Platform::getGemCount(), 10);
}

TEST_F(TeamManage, ABoughtBallIsEquippedOnlyByASecondTap) {
    purse(1000, 0);
    open();
    tap("BTN_UITEAMMANAGE_BALL");
    // Button numbers start at 1 and indices at 0, so BALL4 is index 3.
    tap("BTN_UITEAMMANAGE_BUY_BALL4");
    EXPECT_TRUE(GameData::IsUnlockBall[3]);
    // Buying unlocks the ball but leaves the one in use, index 0, as it was.
    EXPECT_EQ(GameData::indexOfUseingBall, 0);
    EXPECT_TRUE(s().widgetUnlock->visible);
    EXPECT_EQ(s().unlockCaption->text(), "NEW BALL");
    ASSERT_NE(s().unlockSparkles, nullptr); // a MIDDLE phone sparkles
    tap("BTN_UIMAINMENU_PACKAGE_OPEN_NEXT");
    EXPECT_FALSE(s().widgetUnlock->visible);
    EXPECT_EQ(s().unlockSparkles, nullptr);
    EXPECT_EQ(text("labelItemCost4"), "EQUIP");
    tap("BTN_UITEAMMANAGE_BUY_BALL4");
    EXPECT_EQ(GameData::indexOfUseingBall, 3);
    EXPECT_EQ(text("labelItemCost4"), "EQUIPED");
    EXPECT_EQ(text("labelItemCost1"), "EQUIP");
    // The 1000 coins went on the purchase, so equipping has to be free.
    EXPECT_EQ(Platform::getCoinCount(), 0);
}

TEST_F(TeamManage, ALevelLockedCostumeIsTriedOnWithoutUnlocking) {
    open();
    tap("BTN_UITEAMMANAGE_CLOTHE");
    EXPECT_EQ(text("labelItemCost3"), "LEVEL 6 TO UNLOCK");
    tap("BTN_UITEAMMANAGE_BUY_BALL3");
    // The costume tab shares the buttons named after balls. BALL3 is slot 2 and the figure wears
    // costume 7, so the figure's index is the slot plus 5.
    EXPECT_EQ(s().model.figure.clotheIndex, 7);
    tap("BTN_UISHOP_BUY4"); // the picture tries it on too
    EXPECT_EQ(s().model.figure.clotheIndex, 8);
    EXPECT_FALSE(GameData::IsUnlockClothe[2]);
    EXPECT_FALSE(GameData::IsUnlockClothe[3]);
    EXPECT_FALSE(s().widgetUnlock->visible);
}

TEST_F(TeamManage, OnHighPhonesTheSpecialBallsAndCostumesShowTheirEffectsOnTheModel) {
    const PhoneType was = MyScreen::phoneType;
    MyScreen::phoneType = PhoneType::HIGH;
    open();
    // The special items are on the last rows: the list is scrolled down to them, and up for the first.
    const auto scrollTo = [this](bool end) {
        // Scrolling needs a frame before the rows lie where a tap can find them.
        s().scrollItems->setScroll(end ? s().scrollItems->maxScroll() : glm::vec2(0));
        frames();
    };
    tap("BTN_UITEAMMANAGE_BALL");
    scrollTo(true);
    // Ball slots 6, 7, 8 are the pictures BUYCARD1 to 3; slot 0 is BUY1.
    const std::pair<const char*, const char*> balls[] = {
        {"BTN_UISHOP_BUYCARD1", "Effect/partical_ball_ice"},
        {"BTN_UISHOP_BUYCARD2", "Effect/partical_ball_fire"},
        {"BTN_UISHOP_BUYCARD3", "Effect/partical_ball_light"}};
    for (const auto& [picture, effect] : balls) {
        tap(picture);
        ASSERT_NE(s().model.ballEffect, nullptr) << picture;
        EXPECT_EQ(s().model.ballEffect->name(), effect);
        EXPECT_EQ(s().model.ballEffect->parent(), s().model.ball.object->parent()); // beside the ball
    }
    scrollTo(false);
    tap("BTN_UISHOP_BUY1");
    // Choosing a plain ball must remove the effect of the special one before it.
    EXPECT_EQ(s().model.ballEffect, nullptr);
    EXPECT_EQ(s().model.clotheEffect, nullptr);

    tap("BTN_UITEAMMANAGE_CLOTHE");
    scrollTo(true);
    const std::pair<const char*, const char*> costumes[] = {{"BTN_UISHOP_BUYCARD5", "Effect/0"},
                                                            {"BTN_UISHOP_BUYCARD6", "Effect/1"},
                                                            {"BTN_UISHOP_BUYCARD7", "Effect/2"}};
    for (const auto& [picture, effect] : costumes) {
        tap(picture);
        ASSERT_NE(s().model.clotheEffect, nullptr) << picture;
        EXPECT_EQ(s().model.clotheEffect->name(), effect);
    }
    scrollTo(false);
    tap("BTN_UISHOP_BUY1");
    EXPECT_EQ(s().model.clotheEffect, nullptr);
    scrollTo(true);

    // A middle phone tries them on without the effects.
    MyScreen::phoneType = PhoneType::MIDDLE;
    tap("BTN_UISHOP_BUYCARD7");
    // The seventh of these pictures is slot 12, and 12 + 5 = 17. The costume itself changes on a
    // middle phone; just its effect is left out.
    EXPECT_EQ(s().model.figure.clotheIndex, 17);
    EXPECT_EQ(s().model.clotheEffect, nullptr);
    MyScreen::phoneType = was;
}

TEST_F(TeamManage, EachMoveHasItsOwnPictureInItsSlotAndOnTheUnlockScreen) {
    purse(100000, 0);
    open();
    tap("BTN_UITEAMMANAGE_MOVE");
    for (std::size_t slot = 0; slot < 11; ++slot) {
        // Slots count from 0 and the picture names from 1, so slot 4 shows action5, the one the
        // unlock screen must repeat below.
        EXPECT_EQ(s().itemArt[slot]->spriteName(), "sprite_teammanage_action" + std::to_string(slot + 1));
        EXPECT_TRUE(s().itemArt[slot]->visible);
    }
    tap("BTN_UITEAMMANAGE_BUY_BALL5"); // the first move for coins
    ASSERT_NE(UITeamManage::instance, nullptr);
    ASSERT_TRUE(s().widgetUnlock->visible);
    EXPECT_EQ(s().unlockCaption->text(), "NEW ACTION");
    EXPECT_EQ(s().unlockPicture->spriteName(), "sprite_teammanage_action5");
}

TEST_F(TeamManage, EachCostumeIsPicturedAsAShirtInItsKit) {
    open();
    tap("BTN_UITEAMMANAGE_CLOTHE");
    // The shirt is recognised by its outline. Channel 3 is alpha: 0 near the top middle and at the
    // lower left, 255 in the centre.
    for (std::size_t slot = 0; slot < 13; ++slot) {
        SCOPED_TRACE(slot);
        auto* texture = s().itemPictures[slot]->findAs<engine::TextureWidget>("texture");
        ASSERT_NE(texture, nullptr);
        ASSERT_NE(texture->image(), nullptr);
        const engine::Image& img = *texture->image();
        const int n = img.width();
        EXPECT_EQ(img.pixel(n / 2, 1)[3], 0); // the collar's notch
        EXPECT_EQ(img.pixel(1, n - 2)[3], 0); // under the sleeves
        EXPECT_EQ(img.pixel(n / 2, n / 2)[3], 255);
    }
}

TEST_F(TeamManage, EachBallIsPicturedAsARoundBallInItsOwnColours) {
    open();
    tap("BTN_UITEAMMANAGE_BALL");
    std::vector<std::array<int, 3>> centres;
    for (std::size_t slot = 0; slot < 9; ++slot) {
        SCOPED_TRACE(slot);
        auto* texture = s().itemPictures[slot]->findAs<engine::TextureWidget>("texture");
        ASSERT_NE(texture, nullptr);
        ASSERT_NE(texture->image(), nullptr);
        const engine::Image& img = *texture->image();
        const int n = img.width();
        EXPECT_EQ(img.pixel(0, 0)[3], 0); // round: the corners are clear
        EXPECT_EQ(img.pixel(n - 1, n - 1)[3], 0);
        EXPECT_EQ(img.pixel(n / 2, n / 2)[3], 255);
        // The average of the middle, to tell the balls apart.
        std::array<int, 3> sum{};
        // For n = 64 this takes pixels 16 to 47 both ways, well inside the ball, so the clear
        // corners do not enter. The sums are not divided, as they are just compared with one
        // another.
        for (int y = n / 4; y < 3 * n / 4; ++y) {
            for (int x = n / 4; x < 3 * n / 4; ++x) {
                for (int c = 0; c < 3; ++c) {
                    sum[static_cast<std::size_t>(c)] += img.pixel(x, y)[c];
                }
            }
        }
        centres.push_back(sum);
    }
    for (std::size_t a = 0; a < centres.size(); ++a) {
        // Starting b after a compares each pair once: 36 pairs for the nine balls.
        for (std::size_t b = a + 1; b < centres.size(); ++b) {
            EXPECT_NE(centres[a], centres[b]) << a << " and " << b << " look alike";
        }
    }
}

TEST_F(TeamManage, TheFirstVisitOfEachItemTabExplainsItOnceAndClearsItsDot) {
    // SetUp cleared this flag, so it is raised again before the scene opens and draws its dots.
    GameData::IsFirstEnterBall = true;
    open();
    EXPECT_TRUE(s().dots[4]->visible);
    tap("BTN_UITEAMMANAGE_BALL");
    ASSERT_TRUE(s().dialog->isShowing());
    EXPECT_EQ(s().dialog->labelTitle->text(), "BASKETBALL");
    EXPECT_FALSE(GameData::IsFirstEnterBall);
    EXPECT_FALSE(s().dots[4]->visible);
    frames(30);
    ASSERT_TRUE(s().hand->visibleInTree()) << "the hand shows the first ball";
    EXPECT_TRUE(drawnUnderDialog(*s().hand, *s().dialog)) << "the dialog covers the hand";
    EXPECT_EQ(drawnOverDialog(*s().dialog), std::vector<std::string>{});
    // The back key must be used up by the dialog; had it gone on to the page, the scene would be
    // left.
    pressKey(SDLK_ESCAPE);
    frames(30);
    EXPECT_FALSE(s().dialog->isShowing());
    EXPECT_EQ(scene(), Global::sceneTeamManage);
}

TEST_F(TeamManage, BackGoesFromTheUpgradeViewToTheListAndFromTheListToTheMainMenu) {
    own(5, 2, 0);
    open();
    openUpgradeOf(5);
    // The first press changes the view within the scene, and the second leaves the scene.
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(UITeamManage::currentType, TeamManageType::TEAM);
    EXPECT_EQ(scene(), Global::sceneTeamManage);
    pressKey(SDLK_ESCAPE);
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
}

TEST_F(TeamManage, TheTutorialLeadsFromTheCoachTabThroughOneTrainingBackToTheMainMenu) {
    purse(300, 0);
    // The tutorial's state has to stand before open(), since the scene picks its first step as it
    // starts.
    GameData::IsFinishTutorial = false;
    TutorialController::preTutorialType = TutorialType::Main_GetCard;
    TutorialController::willShowEnd = false;
    UIMain::willShowWidgetType = WidgetType_Main::PACKAGE; // the package page's back led here
    open();
    EXPECT_EQ(s().acceptID, static_cast<int>(ButtonID::BTN_UITEAMMANAGE_COACH));
    EXPECT_TRUE(s().hand->visible);
    // The accept ID holds the player to the step shown, so a tap on another tab changes nothing.
    tap("BTN_UITEAMMANAGE_BALL"); // only the coach tab answers
    EXPECT_EQ(UITeamManage::currentType, TeamManageType::TEAM);
    tap("BTN_UITEAMMANAGE_COACH");
    ASSERT_TRUE(s().dialog->isShowing());
    EXPECT_EQ(s().dialog->labelTitle->text(), "UPGRADE YOUR COACH");
    frames(30);
    // The hand may be hidden at this point; its place below the dialog matters when it is shown.
    if (s().hand->visibleInTree()) {
        EXPECT_TRUE(drawnUnderDialog(*s().hand, *s().dialog)) << "the dialog covers the hand";
    }
    EXPECT_EQ(drawnOverDialog(*s().dialog), std::vector<std::string>{});
    pressKey(SDLK_ESCAPE); // only OK leads on
    EXPECT_TRUE(s().dialog->isShowing());
    EXPECT_EQ(s().acceptID, static_cast<int>(ButtonID::BTN_DIALOG_YES));
    tap("BTN_DIALOG_OK");
    EXPECT_EQ(s().acceptID, static_cast<int>(ButtonID::BTN_UITEAMMANAGE_TRAINING1));
    // The dialog gets time to close before the buttons below it are tapped.
    frames(30);
    tap("BTN_UITEAMMANAGE_TRAINING2"); // the gem button is not the one shown
    EXPECT_EQ(Platform::getCoinCount(), 300);
    tap("BTN_UITEAMMANAGE_TRAINING1");
    EXPECT_EQ(Platform::getCoinCount(), 0);
    // While the points run in no button is accepted, so the player cannot leave halfway through.
    // The back button is released when the count is over.
    EXPECT_EQ(s().acceptID, -1);
    frames(150);
    EXPECT_EQ(s().acceptID, static_cast<int>(ButtonID::BTN_UITEAMMANAGE_BACK));
    EXPECT_TRUE(s().hand->visible);
    tap("BTN_UITEAMMANAGE_BACK");
    EXPECT_TRUE(TutorialController::willShowEnd);
    EXPECT_EQ(UIMain::willShowWidgetType, WidgetType_Main::MAIN) << "the closing dialog is on the main page";
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
    // These values are static, so they are put back for the tests that follow.
    TutorialController::preTutorialType = TutorialType::NULL_;
    TutorialController::willShowEnd = false;
}

// The same leg on a keyboard: each Enter presses what the hand or the dialog asks for, and nothing
// while the training's points run in.
TEST_F(TeamManage, InTheTutorialEnterPressesWhatTheHandPointsAt) {
    purse(300, 0);
    GameData::IsFinishTutorial = false;
    TutorialController::preTutorialType = TutorialType::Main_GetCard;
    TutorialController::willShowEnd = false;
    UIMain::willShowWidgetType = WidgetType_Main::PACKAGE;
    open();
    pressKey(SDLK_RETURN);
    ASSERT_TRUE(s().dialog->isShowing()) << "Enter did not open the coach tab";
    // This press opened the dialog and must not also confirm it, so the step has to be waiting for
    // the answer still.
    EXPECT_EQ(s().acceptID, static_cast<int>(ButtonID::BTN_DIALOG_YES));
    frames(30);
    pressKey(SDLK_RETURN);
    EXPECT_EQ(s().acceptID, static_cast<int>(ButtonID::BTN_UITEAMMANAGE_TRAINING1))
        << "Enter did not take OK";
    frames(30);
    pressKey(SDLK_RETURN);
    EXPECT_EQ(Platform::getCoinCount(), 0) << "Enter did not train";
    // Pressed while the points are running in, when the accept ID lets nothing through, so this
    // Enter must be lost.
    pressKey(SDLK_RETURN);
    EXPECT_FALSE(TutorialController::willShowEnd) << "Enter went back before the points ran in";
    frames(150);
    pressKey(SDLK_RETURN);
    EXPECT_TRUE(TutorialController::willShowEnd);
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
    TutorialController::preTutorialType = TutorialType::NULL_;
    TutorialController::willShowEnd = false;
}

// Each of the leg's three hands lies in view with its fingertip on the button taken: the coach
// tab, the first row's coin training (not the row below it) and the back button.
TEST_F(TeamManage, InTheTutorialTheHandsFingertipIsOnTheButtonTaken) {
    // Returns an empty string when the fingertip is on the button and otherwise the reason, so a
    // failed comparison prints what went wrong.
    auto onButton = [this](const char* name) -> std::string {
        const engine::Widget* h = s().hand;
        const engine::Widget* button = ui().findShown(name);
        if (!h->visibleInTree() || !button) {
            return "hand or button hidden";
        }
        const engine::Rect r = h->worldRect(), frame = ui().top().worldRect();
        if (r.min.y < frame.min.y - 0.5f || r.max.y > frame.max.y + 0.5f || r.min.x < frame.min.x - 0.5f ||
            r.max.x > frame.max.x + 0.5f) {
            return "hand out of view";
        }
        // The pivot is a fraction of the hand's rectangle and marks the fingertip. A rectangle
        // from (100, 50) to (180, 130) with pivot (0.25, 0.5) puts the tip at (120, 90).
        const glm::vec2 tip = r.min + (r.max - r.min) * h->pivot;
        return button->containsPoint(tip) ? "" : "fingertip beside the button";
    };
    purse(300, 0);
    GameData::IsFinishTutorial = false;
    TutorialController::preTutorialType = TutorialType::Main_GetCard;
    TutorialController::willShowEnd = false;
    UIMain::willShowWidgetType = WidgetType_Main::PACKAGE;
    open();
    frames(10);
    EXPECT_EQ(onButton("BTN_UITEAMMANAGE_COACH"), "");
    tap("BTN_UITEAMMANAGE_COACH");
    frames(30);
    tap("BTN_DIALOG_OK");
    frames(30);
    EXPECT_EQ(onButton("BTN_UITEAMMANAGE_TRAINING1"), "");
    tap("BTN_UITEAMMANAGE_TRAINING1");
    frames(150);
    // The hand moves on to the back button once the points have run in, so the step is confirmed
    // before its place is measured.
    ASSERT_EQ(s().acceptID, static_cast<int>(ButtonID::BTN_UITEAMMANAGE_BACK));
    EXPECT_EQ(onButton("BTN_UITEAMMANAGE_BACK"), "");
    TutorialController::preTutorialType = TutorialType::NULL_;
    TutorialController::willShowEnd = false;
}

} // namespace
} // namespace fb::test
