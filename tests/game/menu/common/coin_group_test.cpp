/*
 * Checks the bar of coins, gems and stamina, from spending and rewards to the countdown, the
 * refill dialog, bottles, rolling counters and flying items. openBar() loads a scene that holds
 * the bar and sets `bar`; the static cost() and reward() change the amounts, and the labels follow
 * in later frames. The clock is pinned, so a test moves it by hand and then runs frames to let the
 * bar notice.
 */
#include "engine/core/Scene.h"
#include "game/audio/AudioController.h"
#include "game/menu/MenuFixture.h"
#include "game/menu/common/CoinGroupAnimation.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/common/UIDialog.h"

namespace fb::test {
namespace {

using engine::SceneManager;

class CoinGroup : public MenuFixture {
protected:
    // A menu scene holding only the bar.
    void openBar(int index = Global::sceneMainmenu) {
        // `bar` stays null until the scene load runs this builder, so openBar() has to come before
        // any use of `bar`.
        SceneManager::registerScene(index, "bar", [this](engine::Scene& s) {
            s.createObject("AudioController").addComponent<AudioController>();
            bar = &UICoinGroup::create(s);
        });
        SceneManager::loadScene(index);
        frames(2);
    }
    static void advance(int seconds) { engine::Clock::advance(seconds); }
    UICoinGroup* bar = nullptr;
};

// A point takes 900 seconds, and the label shows one second less than is left: at the start it
// reads 14m 59s, after 61 seconds 839 are left and it reads 13m 58s, after 840 it reads 59s. At
// 900 the point is paid and the stamp moves on by 900, which starts the next countdown.
TEST_F(CoinGroup, TheFirstPointSpentFromFullStartsTheCountdownAndTheNextDoesNotRestartIt) {
    openBar();
    EXPECT_EQ(text("labelHeartCount"), "MAX");
    ASSERT_TRUE(UICoinGroup::cost(1, CoinType::HEART));
    const int stamp = GameData::TimeLackOfHeart;
    EXPECT_EQ(stamp, UICoinGroup::clockStamp());
    frames();
    EXPECT_EQ(text("labelTime"), "More in: 14m 59s");
    advance(61);
    frames();
    EXPECT_EQ(text("labelTime"), "More in: 13m 58s");
    ASSERT_TRUE(UICoinGroup::cost(1, CoinType::HEART));
    // The second spend takes 9 to 8 but keeps the stamp; a new one would throw away the 61 seconds
    // already waited.
    EXPECT_EQ(GameData::TimeLackOfHeart, stamp);
    EXPECT_EQ(GameData::HeartCount, 8);
    EXPECT_EQ(engine::Store::main().getInt("HeartCount", -1), 8) << "every spend is saved";
    // The last minute counts seconds only.
    advance(840 - 61);
    frames();
    EXPECT_EQ(text("labelTime"), "More in: 59s");
    advance(60);
    frames(10);
    EXPECT_EQ(GameData::HeartCount, 9);
    EXPECT_EQ(GameData::TimeLackOfHeart, stamp + 900);
    EXPECT_EQ(text("labelTime"), "More in: 14m 59s");
}

TEST_F(CoinGroup, EightHoursAwayWithTwoPointsComesBackFull) {
    GameData::HeartCount = 2;
    GameData::TimeLackOfHeart = UICoinGroup::clockStamp();
    // The clock moves before the bar exists, so the missed points are paid once it opens: 28800 /
    // 900 = 32 points, cut to the 8 that are missing. At full there is no countdown, so the stamp
    // goes back to 0.
    advance(8 * 3600);
    openBar();
    EXPECT_EQ(GameData::HeartCount, 10);
    EXPECT_EQ(GameData::TimeLackOfHeart, 0);
    frames(30); // the counter rolls up point by point
    EXPECT_EQ(text("labelHeartCount"), "MAX");
    EXPECT_EQ(text("labelTime"), "<not shown>");
}

TEST_F(CoinGroup, AChangeOfMonthRefillsStaminaAndEndsABottle) {
    pinClock(2024, 3, 31, 23, 50, 0);
    GameData::HeartCount = 3;
    GameData::TimeLackOfHeart = UICoinGroup::clockStamp();
    GameData::TimeOfBuyPhysical = UICoinGroup::clockStamp();
    GameData::indexOfBuyPhysical = 3;
    // Fifteen minutes alone would pay one point and give 4, and a bottle of kind 3 reads 11h at
    // its start. Both results below therefore come from the new month and not from the time gone
    // by.
    pinClock(2024, 4, 1, 0, 5, 0); // fifteen minutes later by the clock
    openBar();
    EXPECT_EQ(GameData::HeartCount, 10);
    EXPECT_EQ(GameData::TimeOfBuyPhysical, 0);
    EXPECT_EQ(GameData::indexOfBuyPhysical, 0);
}

TEST_F(CoinGroup, ARewardAboveTheTopIsNotCutBack) {
    openBar();
    ASSERT_TRUE(UICoinGroup::cost(1, CoinType::HEART));
    // 9 + 5 = 14 is kept: the top of 10 limits what time gives back, not what a reward adds. Above
    // it the label shows the number instead of MAX.
    UICoinGroup::reward(5, CoinType::HEART);
    frames(30);
    EXPECT_EQ(GameData::HeartCount, 14);
    EXPECT_EQ(text("labelHeartCount"), "14");
}

TEST_F(CoinGroup, TheRefillCostsThreeGemsAPointMissing) {
    openBar();
    const struct {
        int hearts;
        int price;
        const char* title;
    } cases[] = {
        {0, 30, "MORE PHYSICAL POINTS REQUIRED"},
        {5, 15, "BUY PHYSICAL POINTS"},
        {9, 3, "BUY PHYSICAL POINTS"},
    };
    // The price is (10 - hearts) * 3, so with 5 points left it is 15 gems. The dialog gets 30
    // frames to close before the next row opens it again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hearts);
        GameData::HeartCount = c.hearts;
        bar->ClickPlusBtn_Physical();
        frames();
        EXPECT_EQ(text("labelHeartCost"), std::to_string(c.price));
        EXPECT_EQ(text("labelTitle"), c.title);
        EXPECT_NE(ui().findShown("BTN_DIALOG_YES"), nullptr);
        bar->ClickDiaolg_No();
        frames(30);
        EXPECT_FALSE(bar->isDialogShowing());
    }
    GameData::HeartCount = 10;
    bar->ClickPlusBtn_Physical();
    frames();
    EXPECT_EQ(text("labelContent"), "Your physical point is already full!");
    EXPECT_NE(ui().findShown("BTN_DIALOG_OK"), nullptr);
    EXPECT_EQ(text("labelHeartCost"), "<not shown>");
    // Its OK only closes the dialog; it never buys anything.
    Platform::addGemCount(100);
    tap("BTN_DIALOG_OK");
    frames(30);
    EXPECT_FALSE(bar->isDialogShowing());
    // 100 gems would have covered even the dearest refill of 30, so an unchanged amount shows that
    // nothing was bought.
    EXPECT_EQ(Platform::getGemCount(), 100);
}

TEST_F(CoinGroup, YesRefillsForGemsAndSavesOrOpensTheGemTabWhenShort) {
    openBar();
    Platform::addGemCount(20);
    GameData::HeartCount = 4;
    bar->ClickPlusBtn_Physical();
    frames(20);
    tap("BTN_DIALOG_YES");
    EXPECT_EQ(Platform::getGemCount(), 2);
    EXPECT_EQ(GameData::HeartCount, 10);
    EXPECT_EQ(engine::Store::main().getInt("HeartCount", -1), 10);
    EXPECT_EQ(bar->coinAnimation->activeCount(), 6) << "one heart for each point bought";
    frames(60);
    GameData::HeartCount = 0;
    bar->ClickPlusBtn_Physical();
    frames(20);
    // The first refill took 6 * 3 = 18 of the 20 gems. This one costs 30 with 2 left, so Yes leads
    // to the shop, whose scene has to be registered before the tap asks for it.
    SceneRegistry::registerAll();
    tap("BTN_DIALOG_YES");
    EXPECT_EQ(Platform::getGemCount(), 2);
    EXPECT_EQ(UIShop::willShowShopType, ShopType::GEMS);
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneShop; }));
}

TEST_F(CoinGroup, ABottleMakesMatchesFreeAndCountsDown) {
    openBar();
    GameData::HeartCount = 9;
    GameData::TimeOfBuyPhysical = UICoinGroup::clockStamp();
    GameData::indexOfBuyPhysical = 2;
    const int before = UICoinGroup::clockStamp();
    advance(100);
    // A bottle of kind 2 lasts 6 hours. While it runs, cost() succeeds without taking a point, so
    // the count stays at 9.
    ASSERT_TRUE(UICoinGroup::cost(1, CoinType::HEART));
    EXPECT_EQ(GameData::HeartCount, 9);
    EXPECT_EQ(GameData::TimeLackOfHeart, before + 100) << "at 9 the stamp is set to now again";
    frames();
    EXPECT_EQ(text("labelLeftMaxTime"), "5h");
    EXPECT_EQ(text("labelTime"), "<not shown>");
    const struct {
        int elapsed;
        const char* shown;
    } kind2[] = {{0, "5h"},           {3599, "5h"},           {4 * 3600, "1h"},
                 {5 * 3600, "59m"},   {5 * 3600 + 59, "59m"}, {5 * 3600 + 60, "58m"},
                 {6 * 3600 - 1, "0m"}};
    // Here too one second less than the rest is shown, in whole hours and then in whole minutes.
    // After 3599 seconds 18001 are left, 18000 count and the text is still 5h; after 5 * 3600 + 60
    // seconds 3539 count, which gives 58m.
    for (const auto& c : kind2) {
        EXPECT_EQ(UICoinGroup::bottleLeftText(2, c.elapsed), c.shown) << c.elapsed;
    }
    EXPECT_EQ(UICoinGroup::bottleLeftText(1, 0), "59m");
    EXPECT_EQ(UICoinGroup::bottleLeftText(3, 0), "11h");
    advance(6 * 3600);
    frames();
    EXPECT_EQ(GameData::indexOfBuyPhysical, 0);
    EXPECT_EQ(text("labelLeftMaxTime"), "<not shown>");
}

TEST_F(CoinGroup, CostsAndRewardsOfCoinsAndGemsGoThroughTheHostAndAreSaved) {
    openBar();
    EXPECT_FALSE(UICoinGroup::cost(1, CoinType::COIN));
    UICoinGroup::reward(1500, CoinType::COIN);
    UICoinGroup::reward(40, CoinType::GEM);
    EXPECT_EQ(Platform::getCoinCount(), 1500);
    EXPECT_EQ(GameData::Achieve_GetCoinCount, 1500);
    EXPECT_EQ(GameData::Achieve_GetGemCount, 40);
    EXPECT_EQ(engine::Store::main().getInt("Achieve_GetCoinCount", -1), 1500);
    EXPECT_TRUE(UICoinGroup::cost(1000, CoinType::COIN));
    EXPECT_FALSE(UICoinGroup::cost(41, CoinType::GEM));
    EXPECT_TRUE(UICoinGroup::cost(40, CoinType::GEM));
    EXPECT_EQ(Platform::getCoinCount(), 500);
    EXPECT_EQ(Platform::getGemCount(), 0);
    EXPECT_FALSE(UICoinGroup::cost(-5, CoinType::COIN)) << "a negative cost would be a gift";
    EXPECT_EQ(Platform::getCoinCount(), 500);
    // The counters roll to the new amounts.
    EXPECT_TRUE(runUntil([] { return text("labelHeartCount") == "MAX"; }));
    frames(60);
    EXPECT_EQ(bar->labelCoinCount->text(), "500");
    EXPECT_EQ(bar->preGemCount, 0);
}

TEST_F(CoinGroup, CountersRollInStepsThatShrinkAsTheyArrive) {
    const struct {
        int difference;
        int menu;
        int match;
    } cases[] = {{1, 1, 1},     {5, 1, 1},      {10, 1, 1},       {11, 10, 1},          {100, 10, 1},
                 {101, 100, 3}, {1000, 100, 3}, {1001, 1000, 10}, {350000, 100000, 10}, {-250, 100, 3}};
    // The menu step is the greatest power of ten below the difference, but at least 1: 100 rolls
    // by 10 and 101 by 100. In a match it is 1 up to 100, 3 up to 1000 and 10 beyond. The sign
    // does not matter: -250 is taken as 250.
    for (const auto& c : cases) {
        EXPECT_EQ(UICoinGroup::rollStep(c.difference, false), c.menu) << c.difference;
        EXPECT_EQ(UICoinGroup::rollStep(c.difference, true), c.match) << c.difference;
    }
}

TEST_F(CoinGroup, FlyingItemsAreDecorationAndPayNothing) {
    openBar();
    const struct {
        CoinType type;
        int reward;
        int items;
    } cases[] = {{CoinType::COIN, 5, 0},    {CoinType::COIN, 15, 1}, {CoinType::COIN, 209, 20},
                 {CoinType::COIN, 300, 20}, {CoinType::GEM, 3, 3},   {CoinType::GEM, 50, 15},
                 {CoinType::HEART, 10, 10}};
    // One coin flies for each full ten, at most 20, so 5 coins send none and 209 send 20. Gems fly
    // one for one, at most 15.
    for (const auto& c : cases) {
        EXPECT_EQ(UICoinGroup::itemCount(c.type, c.reward), c.items);
    }
    UICoinGroup::reward(5, CoinType::COIN);
    bar->rewardAnimation(CoinType::COIN, {0, 0}, 5, nullptr);
    EXPECT_EQ(bar->coinAnimation->activeCount(), 0);
    EXPECT_EQ(Platform::getCoinCount(), 5);
    bar->rewardAnimation(CoinType::COIN, {0, 0}, 300, nullptr);
    EXPECT_EQ(bar->coinAnimation->activeCount(), 20);
    EXPECT_EQ(Platform::getCoinCount(), 5);
    frames(70); // 1.17 s: all gone, each having sounded once
    EXPECT_EQ(bar->coinAnimation->activeCount(), 0);
    EXPECT_EQ(rec->starts("Sound_getcoin"), 20);
}

TEST_F(CoinGroup, ThePlusButtonsWaitForTheTutorialAndOpenTheShopTab) {
    // registerAll comes before openBar so that the scene holding just the bar is the last one
    // registered under the main menu's number.
    SceneRegistry::registerAll();
    openBar();
    GameData::IsFinishTutorial = false;
    tap("BTN_COINGROUP_GEM");
    tap("BTN_COINGROUP_PHYSICAL");
    frames(10);
    EXPECT_EQ(scene(), Global::sceneMainmenu);
    EXPECT_FALSE(bar->isDialogShowing());
    GameData::IsFinishTutorial = true;
    tap("BTN_COINGROUP_GEM");
    EXPECT_EQ(UIShop::willShowShopType, ShopType::GEMS);
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneShop; }));
    frames(2);
    // The shop has replaced the scene that set `bar`, so from here on the test goes through
    // UIShop::instance and the names of the buttons.
    ASSERT_NE(UIShop::instance, nullptr);
    EXPECT_EQ(UIShop::instance->currentShopType, ShopType::GEMS);
    tap("BTN_COINGROUP_COIN"); // in the shop: the tab changes in place
    EXPECT_EQ(UIShop::instance->currentShopType, ShopType::COINS);
    EXPECT_EQ(scene(), Global::sceneShop);
}

} // namespace
} // namespace fb::test
