/*
 * Runs the shop scene through button taps and checks both the labels on screen and the game data
 * behind them. A test that needs a certain purse, stamina or team level sets it before opening the
 * scene, then taps buttons by name. The shop is reached through UIShop::instance, so nothing may
 * touch it before the scene has been opened. Game data, purse and shop tab are statics that
 * outlive a single test, which is why the fixture puts some of them back.
 */
#include "../MenuFixture.h"
#include "engine/ui/Sprite.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameHelper.h"
#include "game/menu/common/ADButton.h"
#include "game/menu/common/UICard.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/common/UIDialog.h"

namespace fb::test {
namespace {

// The shop as the program opens it; 2024-03-11 is a Monday, 2024-03-10 a Sunday.
class Shop : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Both are statics, so an earlier test may have changed them; the tests count on the shop
        // opening at the team cards.
        GameData::IsFirstEnterShopCard = false;
        UIShop::willShowShopType = ShopType::TEAM;
    }
    void TearDown() override {
        // The test for leaving after a match ends with SHORTSEASON in this static, which later
        // tests must not inherit.
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        MenuFixture::TearDown();
    }
    void open() {
        // The check leaves only this function when it fails, and it needs a void return type to do
        // so.
        startGame(Global::sceneShop);
        ASSERT_NE(UIShop::instance, nullptr);
    }
    UIShop& s() { return *UIShop::instance; }
    // Adds the difference to the present balance, so the result is exact whatever was there
    // before: with 50 coins held, a wish for 1215 adds 1165, and a smaller wish adds a negative
    // amount.
    static void purse(int coins, int gems) {
        Platform::addCoinCount(coins - Platform::getCoinCount());
        Platform::addGemCount(gems - Platform::getGemCount());
    }
    // Counts by visibility because unused slots stay in slotWidgets and are merely hidden.
    int shownSlots() {
        int n = 0;
        for (auto* w : s().slotWidgets) {
            n += w->visible ? 1 : 0;
        }
        return n;
    }
};

TEST_F(Shop, TheCardDialogSellsOneAtTheRisingPriceOrAllThatIsLeft) {
    // Enough for the first card at 100 and the second at 115 with 1000 to spare, but far below the
    // price of all.
    purse(100 + 115 + 1000, 0);
    open();
    tap("BTN_UISHOP_BUYCARD1");
    ASSERT_TRUE(s().dialog->isShowing());
    EXPECT_EQ(text("labelLeft"), "x100");
    EXPECT_EQ(text("labelOneCost"), "100");
    // Each card costs 15 more than the one before: 100 * 100 + 15 * (0 + 1 + ... + 99) = 10000 +
    // 74250 = 84250.
    EXPECT_EQ(text("labelAllCost"), "84250");
    const int team = s().slotTeams[0];
    tap("btnBuyOne");
    EXPECT_EQ(text("labelLeft"), "x99");
    EXPECT_EQ(text("labelOneCost"), "115");
    EXPECT_EQ(GameData::CardsCount[static_cast<std::size_t>(team)], 1);
    EXPECT_EQ(text("labelTip"), TodayCards::tipText(team));
    tap("btnBuyAll"); // far too dear: the coin tab, nothing bought
    EXPECT_EQ(s().currentShopType, ShopType::COINS);
    EXPECT_EQ(GameData::TodayCardLeft[0], 99);
    // 1215 less the 100 paid for the single card; the refused purchase took nothing.
    EXPECT_EQ(Platform::getCoinCount(), 1115);
}

TEST_F(Shop, ARateSSlotSellsAllItsCardsForThreeHundredGems) {
    // Must come before open(), since the ninth slot is expected to be visible as soon as the shop
    // is up.
    GameData::TeamLevel[30] = 2;
    purse(0, 300);
    open();
    ASSERT_TRUE(s().slotWidgets[8]->visible);
    tap("BTN_UISHOP_BUYCARD9");
    EXPECT_EQ(text("labelAllCost"), "300");
    tap("btnBuyAll");
    EXPECT_EQ(Platform::getGemCount(), 0);
    EXPECT_EQ(GameData::CardsCount[30], 100);
    EXPECT_EQ(text("labelLeft"), "x0");
    EXPECT_EQ(text("labelOneCost"), "0");
    tap("btnBuyAll"); // sold out: a second tap buys nothing
    EXPECT_EQ(GameData::CardsCount[30], 100);
}

TEST_F(Shop, MondayRotatesTwiceAndASecondVisitThatDayKeepsStockAndTeams) {
    pinClock(2024, 3, 9, 10, 0, 0); // a Saturday marks the shop day
    open();
    const int saturdayD = GameData::indexInRateD;
    pinClock(2024, 3, 11, 10, 0, 0);
    // The clock moved while the shop was open, so leaving the team tab and coming back is what
    // makes it notice the new day.
    tap("BTN_UISHOP_COINS");
    tap("BTN_UISHOP_TEAM");
    EXPECT_EQ(GameData::indexInRateD, saturdayD + 2);
    EXPECT_EQ(shownSlots(), 4);
    // A value no fresh stock would have, so a refill on the second visit would show.
    GameData::TodayCardLeft[2] = 40;
    const auto teams = s().slotTeams;
    tap("BTN_UISHOP_COINS");
    tap("BTN_UISHOP_TEAM");
    EXPECT_EQ(GameData::TodayCardLeft[2], 40);
    EXPECT_EQ(s().slotTeams, teams);
}

TEST_F(Shop, SundayShowsEachRatesCurrentAndNextTeam) {
    pinClock(2024, 3, 10, 10, 0, 0);
    open();
    EXPECT_EQ(shownSlots(), 8);
    for (int r = 0; r < 4; ++r) {
        // The slots go in pairs, one pair for each rate: r = 3 compares slots 6 and 7, the last of
        // the eight.
        EXPECT_NE(s().slotTeams[static_cast<std::size_t>(2 * r)],
                  s().slotTeams[static_cast<std::size_t>(2 * r + 1)]);
    }
}

TEST_F(Shop, LeavingAfterAMatchGoesOnToTheNextMatchsChoice) {
    struct Case {
        GameMode mode;
        int to;
    };
    for (const Case c : {Case{GameMode::QUICKPLAY, Global::sceneChooseTeam},
                         Case{GameMode::SHORTSEASON, Global::sceneChooseMode}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        UIChooseMode::gameMode = c.mode;
        // Both modes run inside one test, so the scene left by the first must be cleared before
        // the second starts.
        engine::Engine::reset();
        SceneController::reset();
        startGame(Global::sceneShop);
        // No match was played here, so the previous scene is set by hand, after the shop has
        // opened and before the back button reads it.
        SceneController::preLevel = Global::sceneGame;
        tap("BTN_UISHOP_BACK");
        ASSERT_TRUE(runUntil([&] { return scene() == c.to; }));
    }
}

TEST_F(Shop, ASixHourBottleAtThreeStaminaFillsItAndASecondIsRefused) {
    GameData::HeartCount = 3;
    purse(0, 500);
    open();
    tap("BTN_UISHOP_PHYSICAL");
    tap("BTN_UISHOP_BUY2");
    EXPECT_EQ(GameData::HeartCount, 10);
    EXPECT_EQ(GameData::indexOfBuyPhysical, 2);
    // The bottle cost 200 of the 500 gems. The same 300 after the second tap shows that the
    // refusal charged nothing.
    EXPECT_EQ(Platform::getGemCount(), 300);
    tap("BTN_UISHOP_BUY1");
    ASSERT_TRUE(s().tipsDialog->isShowing());
    EXPECT_EQ(s().tipsDialog->labelTitle->text(), "TIPS");
    EXPECT_EQ(Platform::getGemCount(), 300);
}

TEST_F(Shop, ThePacksAndTheAdvertFollowTheTab) {
    open();
    tap("BTN_UISHOP_GEMS");
    // Also passes when the advert button is hidden altogether; the coin tab below has no such
    // allowance.
    EXPECT_TRUE(s().ADbutton->spriteGem->visible || !s().ADbutton->visible);
    // Compared with the reward table instead of a fixed number, so a change of the amounts doesn't
    // break the test.
    EXPECT_EQ(s().labelReward[0]->text(), "+" + std::to_string(Global::shopreward_gem[0]));
    tap("BTN_UISHOP_COINS");
    EXPECT_TRUE(s().ADbutton->spriteCoin->visible);
    EXPECT_EQ(s().labelReward[0]->text(), "+" + std::to_string(Global::shopreward_coin[0]));
}

} // namespace
} // namespace fb::test
