/*
 * Runs the shop: today's team cards on one tab, coin and gem packs paid through the platform's
 * billing on two more, and stamina bottles on the last. open switches the tab of a living shop, or
 * notes the wanted tab and loads the scene, whose start calls open again. The three pack tabs
 * share one set of buttons, so showPacks and show_physical each have to undo what the other
 * changed. Cards and bottles are paid through barSpend and answer with a PurchaseResult; billed
 * packs leave by callBilling, and OnIAPSuccess reads the same index numbering.
 */
#include "game/menu/shop/UIShop.h"

#include "content/ui/MainMenuArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "game/audio/AudioController.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/data/StaminaBottles.h"
#include "game/host/Platform.h"
#include "game/input/ClickListener.h"
#include "game/menu/common/ADButton.h"
#include "game/menu/common/ADReward.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UICard.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/common/UIDialog.h"
#include "game/scene/SceneController.h"
#include "game/utils/Global.h"

#include <cstdio>

namespace fb {
namespace {

using MW = MenuWidgets;

// The order is the pack index: handleClick turns a clicked id into its place here, and that place
// selects the reward, the price and the billing index.
constexpr ButtonID kBuy[UIShop::kPackCount] = {ButtonID::BTN_UISHOP_BUY1, ButtonID::BTN_UISHOP_BUY2,
                                               ButtonID::BTN_UISHOP_BUY3, ButtonID::BTN_UISHOP_BUY4,
                                               ButtonID::BTN_UISHOP_BUY5, ButtonID::BTN_UISHOP_BUY6};
constexpr glm::vec2 kPackSize{176, 126};
const glm::vec2 kPicture{0, 16};
constexpr glm::vec4 kDark{22 / 255.0f, 30 / 255.0f, 39 / 255.0f, 1};
// Slots are 140 wide, so this leaves a gap of 10 between them.
constexpr float kSlotPitch = 150;
// Measured from the middle of the dialog's panel: half its height down to the lower edge, then 34
// more.
constexpr float kTipY = -UIDialog::kPanelHeight / 2 - 34;

// Lays the packs out in two rows of three. Pack 4 is in column 1 of the second row: x = -265 + 186
// = -79, y = -124.
glm::vec2 packSpot(int i) {
    return {-265.0f + static_cast<float>(i % 3) * 186.0f, i < 3 ? 20.0f : -124.0f};
}

constexpr const char* kBottleTitles[UIShop::kBottles] = {"1 HOUR", "6 HOURS", "12 HOURS"};

// Two decimals, so 4.99 becomes $4.99. snprintf cuts the text to the buffer, leaving at most 15
// characters and the terminator.
std::string price(float dollars) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%.2f", static_cast<double>(dollars));
    return buf;
}

// Everything that is not GEM gets the coin picture.
const char* coinSprite(CoinType t) {
    return t == CoinType::GEM ? "sprite_coingroup_gem" : "sprite_coingroup_coin";
}

void playSound(AudioType t) {
    if (AudioController::instance) {
        AudioController::instance->play(t);
    }
}

// Wraps UICoinGroup::cost as the payment function handed to the card and bottle purchases, so
// those routines can charge the player without knowing the coin bar.
Spend barSpend() {
    return [](int amount, CoinType type) { return UICoinGroup::cost(amount, type); };
}

// Indexed by slot / 2: slots 0 and 1 are rate D, slots 8 and 9 rate S. A slot number of 10 or more
// would read past the end.
constexpr const char* kRates[5] = {"D", "C", "B", "A", "S"};

} // namespace

void UIShop::open(ShopType type) {
    // With a shop already on screen the tab changes in place, without a scene load. start relies
    // on this branch as well when it passes on the tab noted below.
    if (instance) {
        switch (type) {
        case ShopType::TEAM:
            instance->show_team();
            break;
        case ShopType::GEMS:
            instance->show_gem();
            break;
        case ShopType::PHYSICAL:
            instance->show_physical();
            break;
        case ShopType::COINS:
            instance->show_coin();
            break;
        }
        return;
    }
    // Kept in a static because the shop that will read it does not exist yet; its start picks it
    // up once the scene is loaded.
    willShowShopType = type;
    SceneController::loadNextScene(Global::sceneShop);
}

// ---- Building -----------------------------------------------------------------------------------

void UIShop::build(const MenuScreen& screen) {
    content::MainMenuArt::install();
    engine::Widget& content = *screen.content;
    engine::Scene& scene = gameObject().scene();
    const char* captions[4] = {"TODAY CARDS", "COINS", "GEMS", "STAMINA"};
    const ButtonID ids[4] = {ButtonID::BTN_UISHOP_TEAM, ButtonID::BTN_UISHOP_COINS, ButtonID::BTN_UISHOP_GEMS,
                             ButtonID::BTN_UISHOP_PHYSICAL};
    // Addresses of the member pointers, in the same order as captions and ids, so the loop can
    // store each new button in its member.
    engine::Button** tabs[4] = {&btnTeam, &btnCoins, &btnGems, &btnPhysical};
    for (int i = 0; i < 4; ++i) {
        engine::Button& b = MW::button(content, ids[i], "sprite_teammanage_btn2", captions[i],
                                       {-225.0f + 150.0f * static_cast<float>(i), 150}, {144, 40});
        if (engine::Label* c = MW::caption(b)) {
            MW::fit(*c, 130, 11);
        }
        *tabs[i] = &b;
    }
    // The dot is a child of btnTeam, so it can only be made after the loop has set that pointer.
    spriteDot = &MW::sprite(*btnTeam, "spriteDot", "sprite_dot", {66, 16}, {16, 16});
    spriteDot->visible = false;

    // Today's cards: a row of slots, two per rate on Sundays.
    engine::Widget& team = content.add<engine::Widget>("widgetTeam");
    team.size = {800, 480};
    widgetTeam = &team;
    auto& scroll = team.add<engine::ScrollView>("scrollCards");
    scroll.axis = engine::ScrollView::Axis::Horizontal;
    scroll.position = {0, -30};
    scroll.size = {780, 300};
    scrollCards = &scroll;
    // Every slot is built once, whether or not it is on offer; show_team decides on each visit
    // which are visible and where they stand.
    for (int s = 0; s < TodayCards::kSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        engine::Widget& slot = scroll.content().add<engine::Widget>("todaySlot");
        slot.size = {140, 290};
        MW::label(slot, "labelRateRow", std::string("RATE ") + kRates[s / 2], 14, {0, 132}, MW::kMuted);
        auto& card = slot.add<UICard>("todayCard", 0);
        card.scale = {0.8f, 0.8f};
        card.position = {0, 30};
        card.isUseUpdateThings = true;
        card.setUp();
        cards[i] = &card;
        // Slot s gets the first card id plus s, and handleClick subtracts the first id to get s
        // back, so the card ids must be consecutive in the enum.
        engine::Button& buy =
            MW::button(slot, static_cast<ButtonID>(static_cast<int>(ButtonID::BTN_UISHOP_BUYCARD1) + s),
                       "sprite_teammanage_btn1", "", {0, -84}, {124, 40});
        slotPriceIcons[i] = &MW::sprite(buy, "spriteCost", "sprite_coingroup_coin", {-40, 1}, {22, 22});
        slotPrices[i] = &MW::label(buy, "labelPrice", "", 17, {8, 1}, kDark, MW::Style::Plain);
        slotLeft[i] = &MW::label(slot, "labelLeft", "", 14, {0, -116}, MW::kWhite);
        // A tap on the card opens its dialog too.
        card.onTap = [this, s](UICard&) {
            handleClick(static_cast<ButtonID>(static_cast<int>(ButtonID::BTN_UISHOP_BUYCARD1) + s));
        };
        slotWidgets[i] = &slot;
    }
    labelCardsNote = &MW::label(team, "labelCardsNote", "New cards every day. Come back tomorrow!", 15,
                                {0, -205}, MW::kMuted);

    // The packs: six of coins or gems (three stamina bottles on their tab), and the advert.
    engine::Widget& packsW = content.add<engine::Widget>("widgetCoin");
    packsW.size = {800, 480};
    widgetCoin = &packsW;
    // One set of widgets serves coins, gems and bottles. Only places and sizes are final here;
    // texts, pictures and visibility are filled in by the tab that is shown.
    for (int i = 0; i < kPackCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        engine::Button& b = MW::button(packsW, kBuy[i], "sprite_menu_card", "", packSpot(i), kPackSize);
        MW::sprite(b, "picture", "sprite_bounus_coin", kPicture, {70, 70});
        labelReward[s] = &MW::label(b, "labelReward", "", 22, {0, -30}, MW::kGold, MW::Style::Outline);
        labelDiscript[s] = &MW::label(b, "labelDiscript", "", 13, {0, 52}, MW::kWhite);
        engine::Sprite& tag = MW::sprite(b, "priceTag", "sprite_dialog_btn", {0, -62}, {110, 34}, true);
        labelCost[s] = &MW::label(tag, "labelCost", "", 17, {0, 2});
        spritePhysicalGem[s] =
            &MW::sprite(tag, "spritePhysicalGem", "sprite_coingroup_gem", {-34, 2}, {22, 22});
        // Pack 0 gets no such tag, so its entry in spriteAdFree is never filled and the loops over
        // that array test for null. OnIAPSuccess makes the same exception for pack 0.
        if (i > 0) {
            engine::Sprite& adFree =
                MW::sprite(b, "spriteAdFree", "sprite_btn_red", {56, 48}, {70, 24}, true);
            MW::label(adFree, "", "NO ADS", 11, {0, 1});
            spriteAdFree[s] = &adFree;
        }
        packs[s] = &b;
    }
    labelPhysicalNote = &MW::label(packsW, "labelPhysicalNote",
                                   "While a bottle lasts, matches take no stamina. One bottle at a time.", 17,
                                   {-80, 75}, MW::kWhite);
    MW::fit(*labelPhysicalNote, 560, 11);
    auto& ad = packsW.add<ADButton>();
    ad.position = {305, -52};
    ad.scale = {0.85f, 0.85f};
    ADbutton = &ad;
    ad.adReward = &ADReward::create(scene);

    // The card dialog: the card, what is left and the two prices, and a button for each.
    dialog = &UIDialog::create(scene, "UIShopCardDialog");
    engine::Widget& body = *dialog->body;
    auto& c = body.add<UICard>("cardBuy", 0);
    c.scale = {0.55f, 0.55f};
    c.position = {-120, 8};
    c.isUseUpdateThings = false;
    c.setUp();
    cardBuy = &c;
    labelLeft = &MW::label(body, "labelLeft", "", 20, {-120, -60}, MW::kGold, MW::Style::Outline);
    // The dialog's buttons have callbacks instead of ButtonIDs and so do not pass through
    // handleClick. They buy from the slot that showCardDialog noted in currentIndexInTenCard.
    btnBuyOne = &MW::button(body, "btnBuyOne", "sprite_dialog_btn", "", {70, 30}, {190, 48},
                            [this] { buyOneCard(); });
    MW::label(*btnBuyOne, "caption", "BUY 1", 17, {-48, 2});
    spriteOneCost = &MW::sprite(*btnBuyOne, "spriteOneCost", "sprite_coingroup_coin", {8, 2}, {22, 22});
    labelOneCost = &MW::label(*btnBuyOne, "labelOneCost", "", 16, {24, 2});
    // A left pivot and left alignment keep the start of the number beside the icon, however many
    // digits it has.
    labelOneCost->pivot = {0, 0.5f};
    labelOneCost->align = engine::TextAlign::Left;
    btnBuyAll = &MW::button(body, "btnBuyAll", "sprite_dialog_btn", "", {70, -34}, {190, 48},
                            [this] { buyAllCards(); });
    MW::label(*btnBuyAll, "caption", "BUY ALL", 17, {-48, 2});
    spriteAllCost = &MW::sprite(*btnBuyAll, "spriteAllCost", "sprite_coingroup_coin", {8, 2}, {22, 22});
    labelAllCost = &MW::label(*btnBuyAll, "labelAllCost", "", 16, {24, 2});
    labelAllCost->pivot = {0, 0.5f};
    labelAllCost->align = engine::TextAlign::Left;
    // What was bought shows under the dialog's panel.
    labelTip = &MW::label(*dialog->panel, "labelTip", "", 22, {0, kTipY}, MW::kGold, MW::Style::Outline);
    labelTip->visible = false;
    tipsDialog = &UIDialog::create(scene, "UIShopTipsDialog");

    ClickListener::registerScreen(
        Global::sceneShop, [this](ButtonID id) { handleClick(id); }, [this] { handleBack(); });
}

void UIShop::start() {
    // The dot stays on the cards tab until show_team clears the flag, which it does on the first
    // showing after the tutorial.
    spriteDot->visible = GameData::IsFirstEnterShopCard;
    open(willShowShopType);
}

void UIShop::onDestroy() {
    // Tested so that a shop which has already been replaced leaves its successor's callbacks and
    // noted tab alone.
    if (instance == this) {
        ClickListener::unregisterScreen(Global::sceneShop);
        // The next visit opens on today's cards unless its caller asks for another tab.
        willShowShopType = ShopType::TEAM;
    }
    Instance<UIShop>::onDestroy();
}

// Restyles all four tabs each time, so the one selected before needs no record. The selected tab
// gets dark text without the shadow the others have.
void UIShop::selectTab(engine::Button* selected) {
    for (engine::Button* b : {btnTeam, btnCoins, btnGems, btnPhysical}) {
        if (!b) {
            continue;
        }
        const bool on = b == selected;
        b->setSpriteName(on ? "sprite_teammanage_btn1" : "sprite_teammanage_btn2");
        if (engine::Label* caption = MW::caption(*b)) {
            caption->colour = on ? kDark : MW::kWhite;
            caption->effect = on ? engine::Label::Effect::None : engine::Label::Effect::Shadow;
        }
    }
}

// ---- Today's cards ------------------------------------------------------------------------------

void UIShop::show_team() {
    currentShopType = ShopType::TEAM;
    selectTab(btnTeam);
    widgetTeam->visible = true;
    widgetCoin->visible = false;
    // Must come before slots(), whose result is copied below; taken earlier, the copy could hold
    // the offer from before the roll.
    TodayCards::roll();
    const auto slots = TodayCards::slots();
    int shown = 0;
    for (int s = 0; s < TodayCards::kSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        engine::Widget& w = *slotWidgets[i];
        w.visible = slots[i].shown;
        slotTeams[i] = slots[i].team;
        if (!slots[i].shown) {
            continue;
        }
        // Counts shown slots, not slot numbers, so hidden ones leave no gap. The first stands at
        // 80, which leaves 10 beside its half width of 70, and the second at 230.
        w.position = {80 + kSlotPitch * static_cast<float>(shown), -150};
        ++shown;
        cards[i]->indexInTeamData = slots[i].team;
        cards[i]->refreshInfomation();
        cards[i]->OnUnFocus();
    }
    // Comes after the loop has given each shown card its team, because the card counts are
    // refreshed here too.
    refreshSlots();
    // Five cards give 760, less than the view's 780, and are shifted by 10 below; six give 910 and
    // scroll.
    const float width = kSlotPitch * static_cast<float>(shown) + 10;
    scrollCards->contentSize = {width, 300};
    // A short row stands in the middle; a long one scrolls from its first card.
    scrollCards->content().position.x = 0;
    scrollCards->resetPosition();
    if (width < scrollCards->size.x) {
        // The x of each shown slot was set afresh above, so the shift does not add up over several
        // visits. Hidden slots move along, but get a new place before they are shown again.
        for (engine::Widget* w : slotWidgets) {
            w->position.x += (scrollCards->size.x - width) / 2;
        }
    }
    // Saved on every showing, since roll may have changed the day's offer. The block below needs
    // its own save because it changes the flag after this one.
    GameData::save();
    if (GameData::IsFinishTutorial && GameData::IsFirstEnterShopCard) {
        // Cleared and saved before the message opens, so the message does not come back if the
        // game is closed while it is on screen.
        GameData::IsFirstEnterShopCard = false;
        GameData::save();
        spriteDot->visible = false;
        showMessage(
            "TODAY CARDS",
            "You can buy some team cards in TODAY CARDS. The shop will show some new cards in every day. "
            "Don't miss your favorite team!",
            false);
    }
}

// Rewrites what a purchase can change: price, icon, stock and card count. It leaves positions and
// scrolling alone, so a purchase does not throw the row back to its first card.
void UIShop::refreshSlots() {
    for (int s = 0; s < TodayCards::kSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const int left = TodayCards::left(s);
        slotPriceIcons[i]->setSpriteName(coinSprite(TodayCards::currency(s)));
        // Gem cards show their base price and coin cards the price of a single one.
        // refreshCardDialog makes the same choice, and the two must agree or slot and dialog would
        // show different prices.
        slotPrices[i]->setText(left == 0 ? "SOLD OUT"
                                         : std::to_string(TodayCards::currency(s) == CoinType::GEM
                                                              ? TodayCards::base(s)
                                                              : TodayCards::onePrice(s)));
        slotPriceIcons[i]->visible = left > 0;
        // The price label was added to the slot's buy button in build, so its parent leads back to
        // the button, which has no member of its own.
        if (auto* buy = dynamic_cast<engine::Button*>(slotPrices[i]->parent())) {
            buy->setSpriteName(left == 0 ? "sprite_teammanage_btn3" : "sprite_teammanage_btn1");
            slotPrices[i]->colour = left == 0 ? MW::kWhite : kDark;
        }
        // Without the icon the text sits in the middle of the button; with it, the text moves 8 to
        // the right.
        slotPrices[i]->position.x = left == 0 ? 0 : 8;
        slotLeft[i]->setText(std::to_string(left) + " left today");
        cards[i]->refeshCardCount();
    }
}

void UIShop::showCardDialog(int slot) {
    // The range tests come first, so the array is read only with a valid slot. A sold-out slot
    // passes and still opens the dialog.
    if (slot < 0 || slot >= TodayCards::kSlots || !slotWidgets[static_cast<std::size_t>(slot)]->visible) {
        return;
    }
    // Everything the dialog does afterwards goes by this slot, so it is set before
    // refreshCardDialog reads it.
    currentIndexInTenCard = slot;
    cardBuy->indexInTeamData = slotTeams[static_cast<std::size_t>(slot)];
    cardBuy->refreshInfomation();
    cardBuy->OnUnFocus();
    dialog->setTitle("TODAY CARDS");
    dialog->setContent("");
    dialog->showCloseOnly();
    refreshCardDialog();
    dialog->show();
}

// Called when the dialog opens and after each purchase, as the stock and with it the prices may
// have changed. With none left the buttons only change their sprite; a press still reaches
// buyOneCard or buyAllCards.
void UIShop::refreshCardDialog() {
    const int s = currentIndexInTenCard;
    const int left = TodayCards::left(s);
    const char* icon = coinSprite(TodayCards::currency(s));
    spriteOneCost->setSpriteName(icon);
    spriteAllCost->setSpriteName(icon);
    labelLeft->setText("x" + std::to_string(left));
    labelOneCost->setText(std::to_string(left == 0 ? 0
                                         : TodayCards::currency(s) == CoinType::GEM
                                             ? TodayCards::base(s)
                                             : TodayCards::onePrice(s)));
    labelAllCost->setText(std::to_string(TodayCards::allPrice(s)));
    for (engine::Button* b : {btnBuyOne, btnBuyAll}) {
        b->setSpriteName(left == 0 ? "sprite_dialog_btn3" : "sprite_dialog_btn");
    }
}

void UIShop::buyOneCard() {
    const int s = currentIndexInTenCard;
    // buyOne fills this through its pointer while the arguments of the next call are being
    // evaluated. That works because afterCardPurchase takes it by reference and reads it after the
    // purchase is done; passed by value, it could be copied too early.
    TodayCards::Bought b;
    afterCardPurchase(TodayCards::buyOne(s, slotTeams[static_cast<std::size_t>(s)], barSpend(), &b), b,
                      false);
}

// Takes the same path as buyOneCard; the final true only changes the value sent to analytics.
void UIShop::buyAllCards() {
    const int s = currentIndexInTenCard;
    TodayCards::Bought b;
    afterCardPurchase(TodayCards::buyAll(s, slotTeams[static_cast<std::size_t>(s)], barSpend(), &b), b, true);
}

// Turns the result of either purchase into what the player sees. It works on the slot in
// currentIndexInTenCard, so the dialog's slot must not change between purchase and call.
void UIShop::afterCardPurchase(PurchaseResult r, const TodayCards::Bought& b, bool all) {
    switch (r) {
    case PurchaseResult::REFUSED:
        // A refusal with cards still in stock is explained by a tip; with none left, the dialog's
        // x0 and changed buttons already tell it.
        if (TodayCards::left(currentIndexInTenCard) > 0) {
            showTip("This team needs no more cards.");
        }
        return;
    case PurchaseResult::SHORT_OF_MONEY:
        // The dialog is closed first, then the tab selling the missing currency opens: gems for a
        // gem card, otherwise coins.
        dialog->close();
        TodayCards::currency(currentIndexInTenCard) == CoinType::GEM ? show_gem() : show_coin();
        return;
    case PurchaseResult::BOUGHT:
        break;
    }
    showTip(TodayCards::tipText(b.team));
    // The dialog and the row behind it both show the stock, so both are redrawn. The dialog stays
    // open for a further purchase.
    refreshCardDialog();
    refreshSlots();
    // A negative value means there is nothing to report for this team.
    if (const int v = TodayCards::analyticsValue(b.team, all); v >= 0) {
        Platform::flurryEventBuyCard(v);
    }
}

// Shows a line under the dialog that drifts from kTipY + 10 to kTipY - 20 and then hides itself. A
// new tip restarts both tweens, so quick purchases replace the text instead of queueing.
void UIShop::showTip(const std::string& text) {
    labelTip->setText(text);
    labelTip->visible = true;
    // The fade of the last tip ended at 0, and the new fade waits before it starts, so without
    // this a second tip would begin invisible.
    labelTip->alpha = 1;
    engine::Tween& slide = engine::Tween::position(*labelTip, 1.3f, {0, kTipY - 20});
    slide.from = {0, kTipY + 10, 0, 0};
    slide.restart(true);
    engine::Tween& fade = engine::Tween::alphaTo(*labelTip, 0.5f, 0);
    fade.from = {1, 0, 0, 0};
    // 0.8 seconds of waiting and 0.5 of fading end at 1.3, together with the slide.
    fade.delay = 0.8f;
    fade.setOnFinished([this] { labelTip->visible = false; });
    fade.restart(true);
}

// Uses its own dialog, so a message never overwrites the card dialog's content. ok chooses between
// an OK button and a mere close button; the answer given closes the message.
void UIShop::showMessage(const std::string& title, const std::string& text, bool ok) {
    tipsDialog->setTitle(title);
    tipsDialog->setContent(text);
    ok ? tipsDialog->showOk() : tipsDialog->showCloseOnly();
    tipsDialog->setAnswers([this] { tipsDialog->close(); }, {});
    tipsDialog->show();
}

// ---- Packs and bottles --------------------------------------------------------------------------

void UIShop::showPacks(ShopType type) {
    currentShopType = type;
    // Anything but COINS is handled as gems; show_coin and show_gem are the callers and pass only
    // those two.
    const bool coins = type == ShopType::COINS;
    selectTab(coins ? btnCoins : btnGems);
    widgetTeam->visible = false;
    widgetCoin->visible = true;
    const bool adFree = Platform::getIsAdFree();
    for (std::size_t i = 0; i < kPackCount; ++i) {
        // show_physical hides the packs after the bottles and moves the others to y -40, so
        // visibility and place are restored for every pack.
        packs[i]->visible = true;
        packs[i]->position = packSpot(static_cast<int>(i));
        if (auto* picture = packs[i]->findAs<engine::Sprite>("picture")) {
            picture->setSpriteName(coins ? "sprite_bounus_coin" : "sprite_bounus_gem");
        }
        const int amount = coins ? Global::shopreward_coin[i] : Global::shopreward_gem[i];
        labelReward[i]->setText("+" + std::to_string(amount));
        labelReward[i]->visible = true;
        // Coin and gem packs with the same index cost the same; only the reward differs.
        labelCost[i]->setText(price(Global::shop_cost_iap[i]));
        // Centred, as no gem icon stands in the tag; show_physical moves the number to 12 to make
        // room for one.
        labelCost[i]->position.x = 0;
        labelDiscript[i]->visible = false;
        spritePhysicalGem[i]->visible = false;
        if (spriteAdFree[i]) {
            spriteAdFree[i]->visible = !adFree;
        }
    }
    labelPhysicalNote->visible = false;
    coins ? ADbutton->changeToCoin() : ADbutton->changeToGem();
}

void UIShop::show_coin() {
    showPacks(ShopType::COINS);
}

void UIShop::show_gem() {
    showPacks(ShopType::GEMS);
}

// Reuses the first packs as bottles. Whatever is changed here must also be set in showPacks, or it
// would still show after a change to coins or gems.
void UIShop::show_physical() {
    currentShopType = ShopType::PHYSICAL;
    selectTab(btnPhysical);
    widgetTeam->visible = false;
    widgetCoin->visible = true;
    for (std::size_t i = 0; i < kPackCount; ++i) {
        const bool used = i < kBottles;
        packs[i]->visible = used;
        if (!used) {
            continue;
        }
        // Only y changes, so each bottle keeps the column that packSpot gave its pack.
        packs[i]->position.y = -40;
        if (auto* picture = packs[i]->findAs<engine::Sprite>("picture")) {
            picture->setSpriteName("sprite_icon_bottle");
        }
        labelReward[i]->visible = false;
        // Bottle kinds count from 1 and packs from 0: pack 0 shows the price of kind 1.
        labelCost[i]->setText(std::to_string(StaminaBottles::price(static_cast<int>(i) + 1)));
        labelCost[i]->position.x = 12;
        spritePhysicalGem[i]->visible = true;
        labelDiscript[i]->visible = true;
        labelDiscript[i]->setText(std::string(kBottleTitles[i]) + " FREE PLAY");
        MW::fit(*labelDiscript[i], 160, 9);
        if (spriteAdFree[i]) {
            spriteAdFree[i]->visible = false;
        }
    }
    labelPhysicalNote->visible = true;
    ADbutton->changeToGem();
}

// kind runs from 1 to kBottles; handleClick passes the pack index plus one, and kind - 1 leads
// back to the pack.
void UIShop::buyBottle(int kind) {
    // Tested before buy, so a player with a running bottle gets the message and is not charged.
    if (StaminaBottles::isActive()) {
        showMessage(
            "TIPS",
            "Your last potion is still in effect. It will not cost any physical point in your each games.",
            true);
        return;
    }
    int hearts = 0;
    // buy reports the hearts through the pointer; they are read only after BOUGHT, as the other
    // results return first.
    switch (StaminaBottles::buy(kind, UICoinGroup::clockStamp(), barSpend(), &hearts)) {
    case PurchaseResult::REFUSED:
        return;
    // A shortage leads to the gem tab, since the bottles are priced in gems.
    case PurchaseResult::SHORT_OF_MONEY:
        show_gem();
        return;
    case PurchaseResult::BOUGHT:
        break;
    }
    if (UICoinGroup::instance) {
        // The hearts take off from the picture of the pack just bought; without a coin bar this
        // step is skipped and only the event is sent.
        UICoinGroup::instance->rewardAnimation(CoinType::HEART, kPicture, hearts,
                                               packs[static_cast<std::size_t>(kind - 1)]);
        UICoinGroup::instance->refresh();
    }
    Platform::flurryEventBuyPhysical(kind - 1);
}

void UIShop::OnIAPSuccess(int index) {
    // Indices below kPackCount are coin packs and the next kPackCount gem packs, as handleClick
    // numbers them. Anything else is ignored, which keeps slot inside the arrays below.
    if (index < 0 || index >= 2 * kPackCount) {
        return;
    }
    const bool coins = index < kPackCount;
    // With six packs, index 8 gives slot 2 of the gems. The index decides and not the open tab,
    // which may have changed since the purchase began.
    const std::size_t slot = static_cast<std::size_t>(index % kPackCount);
    const int amount = coins ? Global::shopreward_coin[slot] : Global::shopreward_gem[slot];
    if (UICoinGroup::instance && packs[slot]) {
        UICoinGroup::instance->rewardAnimation(coins ? CoinType::COIN : CoinType::GEM, kPicture, amount,
                                               packs[slot]);
    }
    // Pack 0 of either currency carries no NO ADS tag, so buying it leaves the tags of the others.
    // After any other pack they all go at once, without waiting for showPacks.
    if (slot != 0) {
        for (engine::Widget* w : spriteAdFree) {
            if (w) {
                w->visible = false;
            }
        }
    }
    Platform::flurryEventIAP(index);
}

void UIShop::handleClick(ButtonID id) {
    switch (id) {
    case ButtonID::BTN_UISHOP_TEAM:
        // Pressing the open tab again plays the sound but does not rebuild the row, so its scroll
        // position stays.
        if (currentShopType != ShopType::TEAM) {
            show_team();
        }
        playSound(AudioType::Sound_tag);
        return;
    case ButtonID::BTN_UISHOP_COINS:
    case ButtonID::BTN_UISHOP_GEMS:
    case ButtonID::BTN_UISHOP_PHYSICAL:
        id == ButtonID::BTN_UISHOP_COINS  ? show_coin()
        : id == ButtonID::BTN_UISHOP_GEMS ? show_gem()
                                          : show_physical();
        playSound(AudioType::Sound_tag);
        return;
    case ButtonID::BTN_UISHOP_BACK:
        // Back from a shop visited after a match goes on to the next match's choice, never back
        // into the match.
        if (SceneController::preLevel == Global::sceneGame) {
            SceneController::loadNextScene(UIChooseMode::gameMode == GameMode::QUICKPLAY
                                               ? Global::sceneChooseTeam
                                               : Global::sceneChooseMode);
        } else {
            SceneController::backToPreScene();
        }
        return;
    default:
        break;
    }
    // Card ids are found by arithmetic because build made them that way. Ids below the first give
    // a negative number and fall through to the packs.
    const int card = static_cast<int>(id) - static_cast<int>(ButtonID::BTN_UISHOP_BUYCARD1);
    if (card >= 0 && card < TodayCards::kSlots) {
        showCardDialog(card);
        return;
    }
    // Pack buttons mean different things on each tab, so the id gives only the pack index and
    // currentShopType decides what is bought.
    for (int i = 0; i < kPackCount; ++i) {
        if (id != kBuy[i]) {
            continue;
        }
        if (currentShopType == ShopType::PHYSICAL) {
            if (i < kBottles) {
                buyBottle(i + 1);
            }
        } else {
            // Gem packs follow the coin packs in the billing order: the third button sends 2 on
            // the coin tab and 2 + 6 = 8 on the gem tab.
            Platform::callBilling(currentShopType == ShopType::GEMS ? i + kPackCount : i);
        }
        return;
    }
    ClickListener::logNotFound(id);
}

void UIShop::handleBack() {
    // The back key does nothing during the tutorial, so the player cannot leave the shop with it.
    if (!GameData::IsFinishTutorial) {
        return;
    }
    if (UICoinGroup::instance && UICoinGroup::instance->isDialogShowing()) {
        UICoinGroup::instance->ClickDiaolg_No();
        return;
    }
    // One press closes one thing: the coin bar's dialog first, then the card dialog, then the
    // message. The shop is left only when none of them is open.
    if (dialog->isShowing()) {
        dialog->close();
        return;
    }
    if (tipsDialog->isShowing()) {
        tipsDialog->close();
        return;
    }
    handleClick(ButtonID::BTN_UISHOP_BACK);
}

} // namespace fb
