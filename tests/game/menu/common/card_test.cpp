/*
 * Checks what a UICard displays for the levels and card counts held in GameData and for the scene
 * it stands in. card() loads an empty scene of the wanted number, then adds a card and sets it up.
 * A test therefore writes GameData first and builds the card afterwards, unless it is the change
 * itself that it wants to see.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/data/GameHelper.h"
#include "game/menu/MenuFixture.h"
#include "game/menu/common/UICard.h"

namespace fb::test {
namespace {

class Card : public MenuFixture {
protected:
    // A card of team row `row` in a scene of that number (team management counts cards).
    UICard& card(int row, int sceneIndex = Global::sceneTeamManage, bool counts = true) {
        // The scene needs no content, but its number matters, because the upgrade marks depend on
        // it. The frame after loadScene lets the load take effect before the card is set up.
        engine::SceneManager::registerScene(sceneIndex, "cards", [](engine::Scene&) {});
        engine::SceneManager::loadScene(sceneIndex);
        frames();
        auto& c = ui().add<UICard>("card", row);
        c.isUseUpdateThings = counts;
        c.setUp();
        return c;
    }
};

TEST_F(Card, ShowsTheTeamOnTheBackgroundOfItsType) {
    for (int row : {0, 7, 30}) {
        UICard& c = card(row);
        const TeamData& t = LoadData::teamDatas[static_cast<std::size_t>(row)];
        EXPECT_EQ(static_cast<int>(c.cardType), t.data_type - 1);
        EXPECT_EQ(c.labelRate->text(), t.data_rate);
        EXPECT_EQ(c.spriteBg->spriteName(), t.data_type == 3   ? "sprite_card_balanceBg"
                                            : t.data_type == 2 ? "sprite_card_controlBg"
                                                               : "sprite_card_offesneBg");
        std::string name = t.data_name;
        for (char& ch : name) {
            // The cast to unsigned char keeps a negative char from reaching toupper, which would
            // be undefined behaviour.
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        EXPECT_EQ(c.labelName->text(), name);
        ASSERT_NE(c.textureLogo->image(), nullptr);
        EXPECT_FLOAT_EQ(c.textureLogo->size.x, c.textureLogo->image()->width() * UICard::kLogoScale);
        EXPECT_LE(c.labelName->textSize().x, UICard::kWidth) << "the name stays on the card";
        ui().top().removeChild(c);
    }
}

// A full bar is 102 units wide and the width is cut to a whole number: 1 of 10 cards gives 10.2,
// so 10, and 19 of 200 gives 9.69, so 9. Below 10 the bar is hidden by a scale of 0 while its size
// keeps the computed width. 30 of 20 cards would give 153 and stops at 102.
TEST_F(Card, CountsCardsTowardTheNextLevelAndReadsMaxAtTen) {
    const struct {
        int level, cards;
        const char* count;
        float bar;
        bool barShown;
    } cases[] = {
        {10, 0, "MAX", 102, true},    // full at the top level
        {3, 0, "0/10", 0, false},     // nothing yet
        {3, 0 + 1, "1/10", 10, true}, // a tenth: the narrowest bar that shows
        {9, 19, "19/200", 9, false},  // fewer than a tenth: no bar
        {4, 30, "30/20", 102, true},  // more than needed stays full
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        GameData::TeamLevel[5] = c.level;
        GameData::CardsCount[5] = c.cards;
        UICard& k = card(5);
        EXPECT_EQ(k.labelLevel->text(), std::to_string(c.level));
        EXPECT_EQ(k.labelCount->text(), c.count);
        EXPECT_FLOAT_EQ(k.spriteCount->size.x, c.bar);
        EXPECT_EQ(k.spriteCount->scale.x, c.barShown ? 1.0f : 0.0f);
        ui().top().removeChild(k);
    }
}

TEST_F(Card, UpgradeMarksOnlyInTeamManagementWithEnoughCards) {
    GameData::TeamLevel[2] = 2;
    GameData::CardsCount[2] = 5;
    UICard& managed = card(2);
    EXPECT_TRUE(managed.isCanUpgrade());
    EXPECT_TRUE(managed.spriteUpgradeTag->visible);
    EXPECT_TRUE(managed.spriteUpgradeEffect->visible);
    ui().top().removeChild(managed);
    // Level and cards are the same as before, so the scene number alone takes the mark away.
    UICard& shop = card(2, Global::sceneShop);
    EXPECT_FALSE(shop.isCanUpgrade());
    EXPECT_FALSE(shop.spriteUpgradeTag->visible);
    ui().top().removeChild(shop);
    GameData::TeamLevel[2] = 10;
    EXPECT_FALSE(card(2).isCanUpgrade()) << "nothing above level 10";
}

TEST_F(Card, AComputerTeamShowsTheLevelItPlaysAt) {
    UICard& c = card(34, Global::sceneChooseLevel, false);
    c.changeLevel(7);
    c.refreshInfomation();
    EXPECT_EQ(c.labelLevel->text(), "7");
    EXPECT_FALSE(c.labelCount->visible) << "a card that does not count cards shows no count";
    EXPECT_FALSE(c.spriteCountBg->visible);
    EXPECT_EQ(c.getRate(), 0) << "a national team is in no club list";
    ui().top().removeChild(c);
    EXPECT_EQ(card(30).getRate(), 4);
    EXPECT_EQ(card(GameHelper::getRateBTeam()[0]).getRate(), 2);
}

TEST_F(Card, FocusShowsTheUpgradeButtonAndItsTapsGoToTheScreen) {
    UICard& c = card(7);
    int taps = 0, upgrades = 0;
    c.onTap = [&](UICard&) { ++taps; };
    c.onUpgrade = [&](UICard&) { ++upgrades; };
    EXPECT_FALSE(c.btnUpgrate->visibleInTree());
    c.OnFocus();
    EXPECT_TRUE(c.btnUpgrate->visibleInTree());
    EXPECT_TRUE(c.spriteTag->visible);
    // tap() needs a shown widget, so this has to follow OnFocus. One tap on each widget must leave
    // both counters at 1: a tap on the button does not count as a tap on the card too.
    tap("btnUpgrate");
    tap("spriteBg");
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(taps, 1);
    c.OnUnFocus();
    EXPECT_FALSE(c.btnUpgrate->visibleInTree());
    EXPECT_FALSE(c.spriteTag->visible);
}

TEST_F(Card, AfterAnUpgradeTheBarRunsDownFromFull) {
    GameData::TeamLevel[4] = 3;
    GameData::CardsCount[4] = 10;
    UICard& c = card(4);
    GameData::TeamLevel[4] = 4; // upgraded: 10 cards spent, none left
    GameData::CardsCount[4] = 0;
    // The card was built with 10 of 10 cards, thus with a full bar. As the animation begins before
    // the refresh, the bar still has its full width a frame later, although the count is already 0
    // of 20.
    c.playReduceAnimation();
    c.refeshCardCount();
    frames();
    EXPECT_FLOAT_EQ(c.spriteCount->size.x, UICard::kBarWidth);
    int count = 0;
    // The limit of 200 ends the loop should the animation not stop. isReducing is asked first, so
    // the check that finds it finished adds nothing and `count` holds the frames run.
    while (c.isReducing() && count++ < 200) {
        frames();
    }
    EXPECT_EQ(count, 93) << "a unit a frame, from 102 down to the narrowest bar";
    EXPECT_EQ(c.spriteCount->scale.x, 0.0f);
    EXPECT_EQ(c.labelCount->text(), "0/20");
}

} // namespace
} // namespace fb::test
