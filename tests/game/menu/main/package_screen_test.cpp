/*
 * Follows card packages from purchase to the last card: the price in coins or gems, the detour
 * through the shop when the purse is short, the opening card by card, and the coins paid for cards
 * a full team cannot use. Some tests go through the page's buttons, while others hand
 * PackageOpenView a chosen package so that the cards and their worth are known. The effects depend
 * on the phone type, which is set before the page opens.
 */
#include "MainMenuFixture.h"
#include "engine/ui/Sprite.h"
#include "game/data/GameHelper.h"
#include "game/menu/common/UICard.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/main/PackageOpenView.h"
#include "game/menu/main/PackageSparkles.h"
#include "game/menu/main/PackageView.h"

#include <numeric>

namespace fb::test {
namespace {

using Screen = UIMain::Screen;

class PackageScreen : public MainMenuFixture {
protected:
    // The ASSERT leaves just this helper when it fails, not the test that called it.
    void openPackages() {
        openMenu();
        tap("BTN_UIMAINMENU_PACKAGE");
        ASSERT_EQ(menu().currentWidget, Screen::PACKAGE);
    }
    // Which teams the cards fall to is not fixed, so the tests count the sum over the teams.
    static int cardsInAll() {
        return std::accumulate(GameData::CardsCount.begin(), GameData::CardsCount.end(), 0);
    }
};

TEST_F(PackageScreen, BuyingANormalPackageWith999CoinsOpensTheShopOnItsCoinTabAndBuysNothing) {
    openPackages();
    // addCoinCount takes a difference, so this sets the purse to exactly 999 whatever it held, one
    // coin short of the price of 1000.
    Platform::addCoinCount(999 - coins());
    tap("BTN_UIMAINMENU_PACKAGE_BUY_NORMAL");
    // The wanted tab is kept in a static member, as the shop is another scene and is not there yet
    // when the tap is handled.
    EXPECT_EQ(UIShop::willShowShopType, ShopType::COINS);
    EXPECT_TRUE(runUntil([] { return scene() == Global::sceneShop; }));
    EXPECT_EQ(coins(), 999);
    EXPECT_EQ(GameData::NormalPackageCount, 0);

    // Back from the shop the menu opens on its packages again.
    SceneController::backToPreScene();
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
    frames(2);
    EXPECT_EQ(menu().currentWidget, Screen::PACKAGE);
    // 999 + 1 meets the price exactly, so a purse equal to the price must be enough and ends at 0.
    Platform::addCoinCount(1);
    tap("BTN_UIMAINMENU_PACKAGE_BUY_NORMAL");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(GameData::NormalPackageCount, 1);
    EXPECT_EQ(engine::Store::main().getInt("NormalPackageCount", -1), 1);
    EXPECT_FALSE(GameData::IsFirstBuyNormal);
    EXPECT_EQ(text("labelNormalCount"), "NORMAL x1");
    EXPECT_EQ(text("labelPackageTip"), "You got normal package.");
    frames(120);
    EXPECT_FALSE(menu().package->tip->visibleInTree()) << "the tip goes by itself";
}

TEST_F(PackageScreen, AdvancePackagesCostTwentyGemsOrOpenTheGemTab) {
    openPackages();
    // 19 gems are one short of the 20 asked, and the purse must come back untouched.
    Platform::addGemCount(19);
    tap("BTN_UIMAINMENU_PACKAGE_BUY_ADVANCE");
    EXPECT_EQ(UIShop::willShowShopType, ShopType::GEMS);
    EXPECT_EQ(GameData::AdvancePackageCount, 0);
    EXPECT_EQ(gems(), 19);
}

TEST_F(PackageScreen, APackageOpensCardByCardAndSkipSettlesTheRest) {
    // Set before the page opens, so one normal package and no advance package are there to try.
    GameData::NormalPackageCount = 1;
    openPackages();
    tap("BTN_UIMAINMENU_PACKAGE_OPEN_ADVANCE");
    EXPECT_EQ(menu().currentWidget, Screen::PACKAGE) << "no advance package to open";
    tap("BTN_UIMAINMENU_PACKAGE_OPEN_NORMAL");
    EXPECT_EQ(menu().currentWidget, Screen::PACKAGE_OPEN);
    EXPECT_EQ(GameData::NormalPackageCount, 0);
    EXPECT_EQ(GameData::Achieve_OpenPackage, 1);
    EXPECT_EQ(GameData::CountOpenPackage, 1);
    // Opening shows the first card at once, so the index is already 1 and 10 - 1 = 9 remain.
    EXPECT_EQ(menu().packageOpen->indexInPackage(), 1);
    EXPECT_EQ(text("labelRemaining"), "x9");
    // A card is credited when it is shown, not at the end: one now, three after two more taps, ten
    // after the skip.
    EXPECT_EQ(cardsInAll(), 1);
    EXPECT_FALSE(shown("BTN_COINGROUP_COIN")) << "the opening has the screen to itself";
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(menu().currentWidget, Screen::PACKAGE_OPEN) << "the back key waits for the end";

    tap("BTN_UIMAINMENU_PACKAGE_OPEN_NEXT");
    tap("BTN_UIMAINMENU_PACKAGE_OPEN_NEXT");
    EXPECT_EQ(menu().packageOpen->indexInPackage(), 3);
    EXPECT_EQ(text("labelRemaining"), "x7");
    EXPECT_EQ(cardsInAll(), 3);
    tap("BTN_UIMAINMENU_PACKAGE_OPEN_SKIP");
    EXPECT_EQ(menu().packageOpen->indexInPackage(), 10);
    EXPECT_EQ(cardsInAll(), 10) << "a fresh install's teams take every card";
    EXPECT_FALSE(shown("BTN_UIMAINMENU_PACKAGE_OPEN_SKIP"));
    frames(30);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(shown("card_Open2_" + std::to_string(i)));
    }
    // With the last card settled, the same button leaves the opening instead of showing another
    // card.
    tap("BTN_UIMAINMENU_PACKAGE_OPEN_NEXT");
    EXPECT_EQ(menu().currentWidget, Screen::PACKAGE);
    EXPECT_EQ(engine::Store::main().getInt("Achieve_OpenPackage", -1), 1);
}

TEST_F(PackageScreen, EveryCardOfALevelTenTeamTurnsIntoCoinsShownInItsPlace) {
    openPackages();
    for (int& level : GameData::TeamLevel) {
        level = 10;
    }
    const int before = coins();
    PackageOpening::Package all;
    // Ten copies of one rate A team make the sum predictable: 10 * 250 = 2500 coins.
    all.fill(GameHelper::getRateATeam().front());
    // The callback is how the opening pays out; here it goes to the real purse, while the effects
    // test below passes one that does nothing.
    menu().packageOpen->begin(true, all, true,
                              [](int amount, CoinType type) { UICoinGroup::reward(amount, type); });
    frames(30);
    EXPECT_TRUE(menu().packageOpen->convertBig->visibleInTree());
    EXPECT_FALSE(menu().packageOpen->card_Open1->visibleInTree());
    EXPECT_EQ(text("convertBigCaption"), "COINS");
    EXPECT_EQ(text("convertBigCount"), "x250");
    menu().packageOpen->skip();
    frames(30);
    // The first card was converted before the skip, so the exact total shows that it was neither
    // paid twice nor left out.
    EXPECT_EQ(coins(), before + 10 * 250);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(shown("convertSmall" + std::to_string(i)));
        EXPECT_FALSE(shown("card_Open2_" + std::to_string(i)));
    }
}

class PackageEffects : public PackageScreen, public ::testing::WithParamInterface<PhoneType> {};

TEST_P(PackageEffects, SpecialCardsSparkOnlyWhereThePhoneCanAfford) {
    // The type is overridden before the page opens, and the expectation below is taken from the
    // same parameter.
    MyScreen::overridePhoneType(GetParam());
    openPackages();
    const int a = GameHelper::getRateATeam().front(), d = GameHelper::getRateDTeam().front();
    PackageOpenView& view = *menu().packageOpen;
    // Rates A and D alternate, so each call to next() switches between a card that may spark and
    // one that must not.
    view.begin(true, {a, d, a, d, a, d, a, d, a, d}, true, [](int, CoinType) {});
    frames(30);
    EXPECT_TRUE(view.spriteGlow->visibleInTree());
    // Just red, green and blue are compared; the glow's alpha is left out.
    EXPECT_EQ(glm::vec3(view.spriteGlow->colour), glm::vec3(PackageOpenView::glowColour(a)));
    const bool sparks = GetParam() != PhoneType::LOW;
    EXPECT_EQ(view.sparkles != nullptr, sparks);
    if (sparks) {
        EXPECT_GT(view.sparkles->sparks(), 0);
    }
    view.next(); // a rate-D card: no sparks, whatever the phone
    frames(30);
    EXPECT_EQ(view.sparkles, nullptr);
    view.next();
    frames(30);
    // The third card is rate A again, so where the phone allows sparks the view is hidden while
    // they are running.
    view.hide();
    frames(2);
    EXPECT_EQ(view.sparkles, nullptr) << "gone with the opening";
    // The pointer being null is not enough: the widget must also have left the tree.
    EXPECT_EQ(ui().find("PackageSparkles"), nullptr);
}

// The last argument names the cases. Without it gtest would number them, and a failure would not
// say which phone it was.
INSTANTIATE_TEST_SUITE_P(Phones, PackageEffects,
                         ::testing::Values(PhoneType::LOW, PhoneType::MIDDLE, PhoneType::HIGH),
                         [](const auto& info) {
                             return info.param == PhoneType::LOW      ? std::string("Low")
                                    : info.param == PhoneType::MIDDLE ? std::string("Middle")
                                                                      : std::string("High");
                         });

TEST_F(PackageScreen, CardsGlowInTheirTypesColour) {
    // Rows 0 to 29 are the teams, coloured by their data_type below; index 30 lies past them and
    // has a colour of its own.
    EXPECT_EQ(PackageOpenView::glowColour(30), glm::vec4(236 / 255.0f, 119 / 255.0f, 1, 1));
    for (int row = 0; row < 30; ++row) {
        const int type = LoadData::teamDatas[static_cast<std::size_t>(row)].data_type;
        const glm::vec4 expected = type == 2   ? glm::vec4(131 / 255.0f, 242 / 255.0f, 1, 1)
                                   : type == 3 ? glm::vec4(1, 175 / 255.0f, 105 / 255.0f, 1)
                                               : glm::vec4(1, 43 / 255.0f, 57 / 255.0f, 1);
        EXPECT_EQ(PackageOpenView::glowColour(row), expected) << row;
    }
}

} // namespace
} // namespace fb::test
