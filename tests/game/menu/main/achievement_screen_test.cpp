/*
 * Covers the main menu's achievement list and the advert button on the same view: what can be
 * claimed, what it pays, and when the button appears or reacts. Counters in GameData, set before
 * the view opens, decide whether a tier can be claimed, and rewards are read back through
 * Platform's gem and coin counts. The advert cases swap the host, because its answers decide
 * whether the button is absent, grey or ready. Claim and advert counts are also checked in the
 * store, where they must be kept.
 */
#include "../../host/RecordingHost.h"
#include "MainMenuFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/host/NullHost.h"
#include "game/menu/common/ADButton.h"
#include "game/menu/common/ADReward.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/main/AchieveItem.h"
#include "game/menu/main/AchievementView.h"
#include "game/menu/main/MainView.h"

namespace fb::test {
namespace {

using Screen = UIMain::Screen;

class AchievementScreen : public MainMenuFixture {
protected:
    void openAchievements() {
        openMenu();
        tap("BTN_UIMAINMENU_ARCHIEVEMENT");
        ASSERT_EQ(menu().currentWidget, Screen::ACHIEVEMENT);
    }
    AchieveItem& item(AchieveType t) {
        return *menu().achievements->achievementItems[static_cast<std::size_t>(t)];
    }
    // Plays one advert through the button and takes its reward.
    void watchAdvert() {
        tap("ADButton");
        // The reward dialog opens only after the advert has been reported as finished, so the
        // claim button cannot be tapped at once.
        frames(2);
        ASSERT_TRUE(menu().adReward->isShowing());
        tap("BTN_ADREWARD_CLAIM");
    }
};

TEST_F(AchievementScreen, AClaimableTierPaysItsGemsAndTheListSpringsToIt) {
    // Past the first target of 20 but far below the next of 200, so exactly one tier of this
    // achievement can be claimed.
    GameData::Achieve_OpenPackage = 25;
    openMenu();
    EXPECT_TRUE(menu().main->spriteAchievementDot->visibleInTree());
    tap("BTN_UIMAINMENU_ARCHIEVEMENT");
    EXPECT_TRUE(shown("BTN_COINGROUP_COIN")) << "the bar shows over the achievements";
    frames(90);
    // An item's y grows more negative down the list, so -y is its distance from the top, and
    // taking off half the visible height puts it in the middle. With a height of 300, an item at
    // -900 would need a scroll of 750.
    const float centred = -item(AchieveType::OPENPACKAGE).position.y - AchievementView::kListHeight / 2;
    EXPECT_NEAR(menu().achievements->list->scroll().y, centred, 1) << "the list springs to the claimable one";
    EXPECT_TRUE(item(AchieveType::OPENPACKAGE).isClickAble);
    EXPECT_FALSE(item(AchieveType::WIN).isClickAble);
    EXPECT_EQ(item(AchieveType::OPENPACKAGE).labelProgress->text(), "25/20");

    // The number at the end of the button's name is the achievement's index: 0 is WIN, with no
    // progress, and 8 is OPENPACKAGE.
    tap("BTN_ACHIEVEMENT_CLAIM_0");
    EXPECT_EQ(gems(), 0) << "nothing to claim there";
    tap("BTN_ACHIEVEMENT_CLAIM_8");
    EXPECT_EQ(gems(), 10);
    EXPECT_EQ(GameData::AchieveClaimCount[8], 1);
    EXPECT_EQ(engine::Store::main().getInt("AchieveClaimCount8", -1), 1);
    // The claim moves on to the 200 target, which 25 packages do not reach, so a second tap could
    // not be paid.
    EXPECT_FALSE(item(AchieveType::OPENPACKAGE).isClickAble);
    EXPECT_EQ(item(AchieveType::OPENPACKAGE).labelTarget->text(), "Open 200 packages");
    EXPECT_EQ(item(AchieveType::OPENPACKAGE).stars[0]->spriteName(), "sprite_achievement_star");
    EXPECT_EQ(item(AchieveType::OPENPACKAGE).stars[1]->spriteName(), "sprite_achievement_star_gray");
    tap("BTN_UIMAINMENU_ARCHIEVEMENT_BACK");
    // Nothing else is left to claim, so the menu's reminder dot has to go too.
    EXPECT_FALSE(menu().main->spriteAchievementDot->visibleInTree());
}

TEST_F(AchievementScreen, ACompleteAchievementSaysSoAndASingleOneLightsItsMiddleStar) {
    // This achievement has a single tier, so one claim completes it and only the middle of the
    // three stars is used.
    GameData::AchieveClaimCount[static_cast<int>(AchieveType::UNLOCK_EAST)] = 1;
    openAchievements();
    AchieveItem& east = item(AchieveType::UNLOCK_EAST);
    EXPECT_FALSE(east.stars[0]->visible);
    EXPECT_TRUE(east.stars[1]->visible);
    EXPECT_FALSE(east.stars[2]->visible);
    EXPECT_EQ(east.stars[1]->spriteName(), "sprite_achievement_star");
    EXPECT_EQ(MenuWidgets::caption(*east.btnClaim)->text(), "COMPLETE");
    EXPECT_FALSE(east.spriteGem->visible);
    EXPECT_FALSE(east.isClickAble);
}

TEST_F(AchievementScreen, WhileTheTutorialLeadsNoAchievementCanBeClaimed) {
    GameData::Achieve_Win = 10;
    openAchievements();
    // Limits the menu to the quick play button, so the claim press is dropped before it can pay
    // anything.
    menu().setAcceptID(static_cast<int>(ButtonID::BTN_UIMAINMENU_QUICKPLAY));
    tap("BTN_ACHIEVEMENT_CLAIM_0");
    EXPECT_EQ(gems(), 0);
}

TEST_F(AchievementScreen, SixAdvertsADayPayAGemEachAndTheSeventhAHundredCoins) {
    openAchievements();
    ASSERT_TRUE(shown("ADButton"));
    EXPECT_EQ(menu().achievements->adButton->spriteName(), "sprite_btn_teal") << "an advert is ready";
    EXPECT_EQ(text("labelAdCount"), "+1");
    for (int i = 0; i < 6; ++i) {
        watchAdvert();
    }
    EXPECT_EQ(gems(), 6) << "the sixth still pays a gem";
    // The label already announces the next reward: after six gems the seventh advert is worth 100
    // coins.
    EXPECT_EQ(text("labelAdCount"), "+100");
    const int before = coins();
    tap("ADButton");
    frames(2);
    EXPECT_EQ(text("labelAdRewardCount"), "+100");
    tap("BTN_ADREWARD_CLAIM");
    EXPECT_EQ(coins(), before + 100);
    EXPECT_EQ(gems(), 6);
    // The count goes on past the six gem adverts, so it counts adverts watched and not gems paid.
    EXPECT_EQ(GameData::ADGemCount, 7);
    EXPECT_EQ(engine::Store::main().getInt("ADGemCount", -1), 7);
    EXPECT_FALSE(menu().adReward->isShowing());
}

TEST_F(AchievementScreen, AHostWithNoAdvertReadyKeepsTheButtonGreyAndATapDoesNothing) {
    std::vector<RecordingHost::Call> calls;
    // The host reports a network but has no answer about adverts, which must be taken as none
    // being ready.
    Platform::setHost(std::make_unique<RecordingHost>(calls, [](const std::string& m) {
        return m == "isNetworkAccess" ? HostValue(true) : noHostValue(m);
    }));
    openAchievements();
    ASSERT_TRUE(shown("ADButton")) << "a host is there, only without an advert";
    EXPECT_EQ(menu().achievements->adButton->spriteName(), "sprite_dialog_btn3");
    tap("ADButton");
    frames(2);
    // A grey button must not even ask the host to show an advert.
    EXPECT_EQ(RecordingHost::count(calls, "displayAd"), 0);
    EXPECT_FALSE(menu().adReward->isShowing());
}

TEST_F(AchievementScreen, WithoutAHostOrOnAnOldPhoneThereIsNoAdvertButton) {
    Platform::setHost(std::make_unique<NullHost>());
    openAchievements();
    EXPECT_FALSE(shown("ADButton"));
    tap("BTN_UIMAINMENU_ARCHIEVEMENT_BACK");

    std::vector<RecordingHost::Call> calls;
    Platform::setHost(std::make_unique<RecordingHost>(
        calls, [](const std::string& m) { return m == "IsLowSDK" ? HostValue(true) : noHostValue(m); }));
    // The host was changed while the menu was running, so the view is opened again to decide anew
    // whether the button belongs there.
    tap("BTN_UIMAINMENU_ARCHIEVEMENT");
    EXPECT_FALSE(shown("ADButton"));
}

} // namespace
} // namespace fb::test
