/*
 * Builds and runs the team management screen: owned teams with their upgrades, the coach's
 * training, and tabs for moves, costumes and balls. Build makes the views once, start picks which
 * to show, and each show method hides the others before filling its own. Clicks go through
 * handleClick, where acceptID decides what the tutorial lets pass. Purchases are left to
 * TeamUpgrade, CoachTraining and ItemUnlocks, whose results lead to a success view, the shop or
 * nothing. Values are stored before their counting animation starts, so update only moves labels.
 */
#include "game/menu/manage/UITeamManage.h"

#include "content/ui/MainMenuArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiRoot.h"
#include "game/audio/AudioController.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"
#include "game/host/Platform.h"
#include "game/input/ClickListener.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/TutorialHand.h"
#include "game/menu/common/UICard.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/common/UIDialog.h"
#include "game/menu/main/PackageOpenView.h"
#include "game/menu/main/PackageSparkles.h"
#include "game/menu/main/UIMain.h"
#include "game/menu/shop/UIShop.h"
#include "game/scene/SceneController.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/UIGameArt.h"
#include "game/utils/Global.h"
#include "game/utils/MyScreen.h"

#include <algorithm>

namespace fb {

namespace {

// Rays behind a card or a prize swell and settle, as on the package opening.
void breathe(engine::Sprite& rays) {
    engine::Tween& t = rays.addTween(engine::TweenProperty::Scale);
    t.from = {0.92f, 0.92f, 0, 0};
    t.to = {1.06f, 1.06f, 0, 0};
    t.duration = 1.6f;
    t.style = engine::TweenStyle::PingPong;
    t.ease = engine::Ease::EaseInOut;
    t.restart(true);
}

using MW = MenuWidgets;

// Cards are laid out by their scaled size, so layoutCards and focusCard both multiply UICard's
// width and height by this. Changing it without the two pitches below makes cards overlap or drift
// apart.
constexpr float kCardScale = 0.7f;
// Five columns start at x 94, so the last one sits at 94 + 4 * 148 = 686, inside the 780 wide
// scroll view.
constexpr float kCardPitchX = 148;
constexpr float kRowPitch = 196;
constexpr float kHeader = 34;
constexpr glm::vec4 kDark{22 / 255.0f, 30 / 255.0f, 39 / 255.0f, 1};
constexpr glm::vec4 kGreen{0.45f, 1.0f, 0.45f, 1};

// Indexed by tab position, together with kTabCaptions, tabs and dots. selectTab compares the same
// index with the numeric value of TeamManageType, so the order here has to follow that enum.
constexpr ButtonID kTabIds[5] = {ButtonID::BTN_UITEAMMANAGE_TEAM, ButtonID::BTN_UITEAMMANAGE_COACH,
                                 ButtonID::BTN_UITEAMMANAGE_MOVE, ButtonID::BTN_UITEAMMANAGE_CLOTHE,
                                 ButtonID::BTN_UITEAMMANAGE_BALL};
constexpr const char* kTabCaptions[5] = {"TEAMS", "COACH", "MOVES", "COSTUMES", "BALLS"};

// Gives the id of the i-th button in a run of consecutive ids; indexFrom is its inverse. Both rely
// on the enum keeping such runs unbroken.
ButtonID offset(ButtonID first, int i) {
    return static_cast<ButtonID>(static_cast<int>(first) + i);
}

// Turns an id back into its place in a run, or -1 when it lies outside. With a run of 5, first + 2
// gives 2, while first + 5 and first - 1 both give -1, which lets handleClick try one run after
// another.
int indexFrom(ButtonID id, ButtonID first, int count) {
    const int i = static_cast<int>(id) - static_cast<int>(first);
    return i >= 0 && i < count ? i : -1;
}

// Accepts null, which refreshDots and the view switches count on for widgets that may not have
// been built.
void setShown(engine::Widget* w, bool shown) {
    if (w) {
        w->visible = shown;
    }
}

// The row is clamped, so the -1 that stands for "no team selected" reads row 0 instead of indexing
// outside the table. Callers that must tell the two apart have to check the index themselves.
const TeamData& teamRow(int row) {
    return LoadData::teamDatas[static_cast<std::size_t>(std::clamp(row, 0, LoadData::TeamRows - 1))];
}

const char* coinSprite(CoinType t) {
    return t == CoinType::GEM ? "sprite_coingroup_gem" : "sprite_coingroup_coin";
}

void playSound(AudioType t) {
    if (AudioController::instance) {
        AudioController::instance->play(t);
    }
}

// Hands the purchase rules a way to take payment through the coin bar, so that they decide when to
// charge and this screen doesn't touch the balance itself.
Spend barSpend() {
    return [](int amount, CoinType type) { return UICoinGroup::cost(amount, type); };
}

// The item pictures: a ball shows its own surface, a costume its kit, a move the move icon.
std::shared_ptr<engine::Image> itemImage(ItemKind kind, int slot) {
    // Ball slots match their texture numbers, but costume slots start at texture 5: ball slot 2
    // loads "Ball/2", costume slot 2 loads "Clothe/clothe7". A move has no texture, and the empty
    // path sends the caller to its icon sprite.
    const std::string path = kind == ItemKind::BALL     ? "Ball/" + std::to_string(slot)
                             : kind == ItemKind::CLOTHE ? "Clothe/clothe" + std::to_string(slot + 5)
                                                        : "";
    if (path.empty()) {
        return nullptr;
    }
    // A texture that fails to load gives the same null as a move, so callers have one fallback to
    // handle.
    auto texture = engine::Resources::load<engine::Texture>(path);
    if (!texture) {
        return nullptr;
    }
    // A ball is shown as the ball itself; a costume as a shirt in its kit.
    return kind == ItemKind::BALL ? UIGameArt::ballPicture(*texture, 96)
                                  : UIGameArt::shirtPicture(*texture, 96);
}

// The tutorial's step that brings the player here to train the coach once.
bool atGetCard() {
    return !GameData::IsFinishTutorial && TutorialController::preTutorialType == TutorialType::Main_GetCard;
}

// Where the model stands: the upgrade view's and the item tabs' right side.
glm::vec3 modelSpot() {
    // The sideways distance grows with the screen factor, which keeps him beside the panels on
    // wider screens rather than behind them.
    return {2.15f * MyScreen::factor, -1.02f, 8.6f};
}

} // namespace

// ---- Building -----------------------------------------------------------------------------------

void UITeamManage::build(const MenuScreen& screen) {
    // The team tables come first, since the cards and the model built below read them.
    LoadData::LoadDataInResource();
    content::MainMenuArt::install();
    engine::Scene& scene = gameObject().scene();
    // The 3D stage shows through: the menus' backdrop is drawn on its far wall instead.
    if (engine::Widget* backdrop = screen.root->find("menuBackdrop")) {
        backdrop->visible = false;
    }
    model.build(scene);
    // The saved ball is held to 0 to 8 before it is used as an index, the same range
    // showModelForItems applies.
    model.ballIndex = std::clamp(GameData::indexOfUseingBall, 0, 8);

    engine::Widget& content = *screen.content;
    backButton = screen.back;
    buildTabs(content);
    buildTeamList(content);
    buildUpgrade(content);
    buildCoach(content);
    buildItems(content);
    // The success and unlock views hang on the root rather than the content, because they shade
    // the whole screen and not just the area between the bars.
    buildSuccess(*screen.root);
    buildUnlock(*screen.root);
    hand = &content.add<TutorialHand>();
    hand->depth = 40;
    dialog = &UIDialog::create(scene, "UITeamManageDialog");
    // Both handlers capture this, so the registration must not outlive the screen; onDestroy takes
    // it back.
    ClickListener::registerScreen(
        Global::sceneTeamManage, [this](ButtonID id) { handleClick(id); }, [this] { handleBack(); });
}

void UITeamManage::buildTabs(engine::Widget& content) {
    for (int i = 0; i < 5; ++i) {
        // Tabs are 120 apart and centred on 0, from -240 for the first to 240 for the fifth.
        engine::Button& b = MW::button(content, kTabIds[i], "sprite_teammanage_btn2", kTabCaptions[i],
                                       {-240.0f + 120.0f * static_cast<float>(i), 150}, {114, 40});
        if (engine::Label* c = MW::caption(b)) {
            MW::fit(*c, 100, 12);
        }
        tabs[static_cast<std::size_t>(i)] = &b;
        // The coach tab has no first-visit hint and so gets no dot; refreshDots skips index 1 for
        // the same reason.
        if (i != 1) {
            engine::Sprite& dot = MW::sprite(b, "spriteDot", "sprite_dot", {52, 16}, {16, 16});
            dot.visible = false;
            dots[static_cast<std::size_t>(i)] = &dot;
        }
    }
}

// Creates one card for each team up front and leaves them hidden. A card's place in the cards
// vector equals its team index, which layoutCards and afterUpgrade use to find it, so cards must
// be added in team order and not removed.
void UITeamManage::buildTeamList(engine::Widget& content) {
    engine::Widget& w = content.add<engine::Widget>("widgetTeam");
    w.size = {800, 480};
    widgetTeam = &w;
    auto& scroll = w.add<engine::ScrollView>("scrollTeam");
    scroll.position = {0, -25};
    scroll.size = {780, 300};
    scrollTeam = &scroll;
    // One heading for each of the three groups in layoutCards, which fills in the text and
    // position.
    for (int i = 0; i < 3; ++i) {
        engine::Label& l =
            MW::label(scroll.content(), "labelGroup", "", 18, {0, 0}, MW::kGold, MW::Style::Outline);
        l.pivot = {0, 0.5f};
        l.align = engine::TextAlign::Left;
        groupLabels.push_back(&l);
    }
    for (int t = 0; t < GlobalMeta::TeamCount; ++t) {
        auto& card = scroll.content().add<UICard>("card_" + std::to_string(t), t);
        card.isUseUpdateThings = true;
        card.scale = {kCardScale, kCardScale};
        card.onTap = [this](UICard& c) { onCardTap(c); };
        card.onUpgrade = [this](UICard& c) {
            // The card's own button bypasses handleClick, so it has to ask accepts itself or the
            // tutorial could be left through it. The team is selected before showUpGrade, which
            // takes its team from currentSelectTeamIndex.
            if (accepts(ButtonID::BTN_UITEAMMANAGE_NEXT)) {
                currentSelectTeamIndex = c.indexInTeamData;
                showUpGrade();
            }
        };
        card.setUp();
        card.visible = false;
        cards.push_back(&card);
    }
    // A single frame is shared by the whole list and moved to whichever card has focus; the depth
    // of -1 puts it behind the cards.
    spriteTag = &MW::sprite(scroll.content(), "spriteSelectTag", "sprite_frame", {0, 0}, {0, 0}, true);
    spriteTag->colour = MW::kGold;
    spriteTag->depth = -1;
    spriteTag->visible = false;

    // This button and btnCombineUpgrade share a place and an id. showTeamManage_Team shows at most
    // one of them, and handleClick tells them apart by isInCombineProgress, so a change to one of
    // these has to be carried through to the others.
    btnPackages = &MW::button(w, ButtonID::BTN_UITEAMMANAGE_NEXT, "sprite_btn_purple", "PACKAGES",
                              {300, -206}, {170, 48});
    labelCombine = &MW::label(w, "labelCombine", "", 22, {0, -206}, MW::kGold, MW::Style::Outline);
    btnCombineUpgrade =
        &MW::button(w, ButtonID::BTN_UITEAMMANAGE_NEXT, "sprite_btn_bg2", "UPGRADE", {300, -206}, {170, 48});
    // Since the id is the same as that of the packages button, a name of its own is what sets this
    // one apart in the widget tree.
    btnCombineUpgrade->setName("btnCombineUpgrade");
}

// Lays out the upgrade view without any team data. showUpGrade fills in the card, type and price,
// refreshUpgradeAbilities the first two number columns, and selectUpgradePlayer the coach column
// and the model.
void UITeamManage::buildUpgrade(engine::Widget& content) {
    engine::Widget& w = content.add<engine::Widget>("widgetUpgrade");
    w.size = {800, 480};
    widgetUpgrade = &w;
    MW::sprite(w, "panel", "sprite_panel", {-115, -20}, {530, 320}, true).colour = {1, 1, 1, 0.92f};
    auto& card = w.add<UICard>("cardUpgrade", 0);
    card.isUseUpdateThings = true;
    card.position = {-290, 10};
    card.scale = {0.85f, 0.85f};
    card.setUp();
    cardUpgrade = &card;
    engine::Sprite& tag = MW::sprite(w, "spriteType", "sprite_menu_pill", {-290, -128}, {130, 30}, true);
    spriteType = &tag;
    labelType = &MW::label(tag, "labelType", "", 15, {0, 1}, MW::kWhite, MW::Style::Outline);

    // The five players, then the eight abilities with their next-level gains and coach values.
    for (int p = 0; p < 5; ++p) {
        engine::Button& b =
            MW::button(w, offset(ButtonID::BTN_UITEAMMANAGE_UPGRADE_PLAYER1, p), "sprite_menu_pill", "",
                       {-150.0f + 58.0f * static_cast<float>(p), 108}, {54, 34});
        MW::label(b, "labelNumber", "", 15, {0, 1});
        btnPlayers[static_cast<std::size_t>(p)] = &b;
    }
    labelPosition = &MW::label(w, "labelPosition", "", 15, {-35, 80}, MW::kMuted);
    MW::label(w, "", "TEAM", 12, {-10, 62}, MW::kMuted);
    MW::label(w, "", "NEXT", 12, {50, 62}, MW::kMuted);
    MW::label(w, "", "COACH", 12, {104, 62}, MW::kMuted);
    for (std::size_t i = 0; i < 8; ++i) {
        // Eight rows, 24 apart, run from y 40 down to 40 - 7 * 24 = -128, which stays inside the
        // panel's lower edge at -180.
        const float y = 40 - 24.0f * static_cast<float>(i);
        engine::Label& name = MW::label(w, "", kAbilityNames[i], 15, {-175, y});
        name.pivot = {0, 0.5f};
        name.align = engine::TextAlign::Left;
        labelAbility[i] = &MW::label(w, "labelAbility", "", 16, {-10, y}, MW::kWhite, MW::Style::Outline);
        labelGain[i] = &MW::label(w, "labelGain", "", 15, {50, y}, kGreen);
        labelCoachValue[i] = &MW::label(w, "labelCoachValue", "", 15, {104, y}, MW::kGold);
    }
    btnNext = &MW::button(w, ButtonID::BTN_UITEAMMANAGE_NEXT, "sprite_btn_bg2", "", {-60, -206}, {200, 52});
    // A third button with the NEXT id; the name tells it from the two in the team list.
    btnNext->setName("btnUpgradeNext");
    MW::label(*btnNext, "caption", "UPGRADE", 20, {-30, 2});
    spriteNextCost = &MW::sprite(*btnNext, "spriteCost", "sprite_coingroup_coin", {30, 2}, {22, 22});
    labelNextCost = &MW::label(*btnNext, "labelCost", "", 17, {46, 2});
    labelNextCost->pivot = {0, 0.5f};
    labelNextCost->align = engine::TextAlign::Left;
}

// The whole view is one big button, so a tap anywhere on it sends the SUCCESS_BG id and closes it.
// It also covers the widgets beneath it while it is open.
void UITeamManage::buildSuccess(engine::Widget& root) {
    auto& w =
        MW::button(root, ButtonID::BTN_UITEAMMANAGE_UPGRADE_SUCCESS_BG, "sprite_shade", "", {0, 0}, {0, 0});
    w.size = {2000, 480};
    w.depth = 30;
    w.group = true; // drawn as one over the views
    // A white tint leaves the shade unchanged while pressed; otherwise the full screen would flash
    // on every tap.
    w.pressedTint = glm::vec4(1);
    widgetSuccess = &w;
    engine::Sprite& rays = MW::sprite(w, "rays", "sprite_rays", {-170, 10}, {420, 420});
    rays.colour = {1, 0.85f, 0.4f, 0.6f};
    breathe(rays);
    successGlow = &MW::sprite(w, "glow", "sprite_glow_soft", {-170, 10}, {380, 380});
    auto& card = w.add<UICard>("cardUpGrade_Success", 0);
    card.isUseUpdateThings = true;
    card.position = {-170, 10};
    card.scale = {1.2f, 1.2f};
    card.setUp();
    cardUpGrade_Success = &card;
    MW::label(w, "labelLevelUp", "LEVEL UP!", 34, {110, 150}, MW::kGold, MW::Style::Outline);
    for (std::size_t i = 0; i < 8; ++i) {
        const float y = 100 - 28.0f * static_cast<float>(i);
        engine::Label& name = MW::label(w, "", kAbilityNames[i], 17, {20, y});
        name.pivot = {0, 0.5f};
        name.align = engine::TextAlign::Left;
        labelSuccessValue[i] =
            &MW::label(w, "labelSuccessValue", "", 18, {170, y}, MW::kWhite, MW::Style::Outline);
        labelSuccessGain[i] = &MW::label(w, "labelSuccessGain", "", 17, {220, y}, kGreen);
    }
    MW::label(w, "", "Tap to continue", 15, {110, -200}, MW::kMuted);
    w.visible = false;
}

// Builds a table of five player rows by eight abilities, with two training buttons at the end of
// each row. Prices are written here and rewritten by refreshCoach once a row is maxed.
void UITeamManage::buildCoach(engine::Widget& content) {
    engine::Widget& w = content.add<engine::Widget>("widgetCoach");
    w.size = {800, 480};
    widgetCoach = &w;
    MW::sprite(w, "panel", "sprite_panel", {0, -35}, {780, 350}, true).colour = {1, 1, 1, 0.92f};
    for (std::size_t i = 0; i < 8; ++i) {
        engine::Label& h =
            MW::label(w, "", kAbilityNames[i], 12, {-250 + 56.0f * static_cast<float>(i), 112}, MW::kMuted);
        MW::fit(h, 54, 9);
    }
    MW::label(w, "", "TRAIN", 12, {258, 112}, MW::kMuted);
    for (std::size_t p = 0; p < 5; ++p) {
        const float y = 78 - 60.0f * static_cast<float>(p);
        MW::label(w, "", Global::str_playerType[p], 20, {-330, y}, MW::kGold, MW::Style::Outline);
        for (std::size_t i = 0; i < 8; ++i) {
            const float x = -250 + 56.0f * static_cast<float>(i);
            labelCoach[p][i] = &MW::label(w, "labelAbility" + std::to_string(p + 1), "0", 18, {x, y},
                                          MW::kWhite, MW::Style::Outline);
            labelCoachAdd[p][i] =
                &MW::label(w, "labelCoachAdd", "", 15, {x + 25, y + 10}, kGreen, MW::Style::Outline);
            labelCoachAdd[p][i]->visible = false;
            if (i == 3 || i == 7) {
                labelCoach[p][i]->colour = MW::kMuted; // speed and physical are never trained
            }
        }
        for (std::size_t k = 0; k < 2; ++k) {
            // Buttons are numbered row by row, coins first and gems second. Row p = 2 has buttons
            // 4 and 5, and handleClick passes them to train as 5 and 6, because CoachTraining
            // counts from 1.
            const std::size_t b = 2 * p + k;
            const bool gem = k == 1;
            engine::Button& btn = MW::button(
                w, offset(ButtonID::BTN_UITEAMMANAGE_TRAINING1, static_cast<int>(b)),
                gem ? "sprite_btn_purple" : "sprite_btn_teal", "", {205 + 108.0f * k, y}, {100, 42});
            spriteCost_Coach[b] = &MW::sprite(
                btn, "spriteCost", coinSprite(gem ? CoinType::GEM : CoinType::COIN), {-26, 1}, {22, 22});
            labelCost_Coach[b] = &MW::label(
                btn, "labelCost_Coach",
                std::to_string(gem ? CoachTraining::kGemPrice : CoachTraining::kCoinPrice), 17, {10, 1});
            btnTraining[b] = &btn;
        }
    }
    MW::label(w, "", "Every team's players get their coach's values.", 15, {0, -188}, MW::kMuted);
}

// Builds one grid of kItemSlots slots that the moves, costumes and balls tabs share. refreshItems
// refills it for the current tab and hides the slots that tab doesn't need.
void UITeamManage::buildItems(engine::Widget& content) {
    engine::Widget& w = content.add<engine::Widget>("widgetItems");
    w.size = {800, 480};
    widgetItems = &w;
    auto& scroll = w.add<engine::ScrollView>("scrollItems");
    scroll.position = {-130, -40};
    scroll.size = {520, 360};
    scrollItems = &scroll;
    for (int i = 0; i < kItemSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        engine::Widget& slot = scroll.content().add<engine::Widget>("itemSlot");
        slot.size = {120, 168};
        // Four to a row: slot 5 is column 1 of row 1, at x 66 + 128 = 194 and y -88 - 176 = -264.
        slot.position = {66 + 128.0f * static_cast<float>(i % 4), -88 - 176.0f * static_cast<float>(i / 4)};
        // Each slot has two buttons with ids of their own: the picture tries the item on, the
        // lower one buys or equips it. The picture borrows the shop's buy ids, which handleClick
        // reads as tryItem on this screen.
        engine::Button& pic = MW::button(slot, offset(ButtonID::BTN_UISHOP_BUY1, i), "sprite_menu_card", "",
                                         {0, 22}, {116, 116});
        // The icon sprite and the texture widget lie on the same spot. refreshItems shows the
        // texture when an image was loaded and the icon when there was none.
        itemArt[s] = &MW::sprite(pic, "picture", "sprite_teammanage_action", {0, 4}, {72, 72});
        pic.add<engine::TextureWidget>("texture").size = {80, 80};
        itemCaptions[s] = &MW::label(pic, "caption", "", 12, {0, -46});
        itemLocks[s] = &MW::sprite(pic, "spriteLock", "sprite_icon_lock", {40, 40}, {26, 26});
        engine::Button& b = MW::button(slot, offset(ButtonID::BTN_UITEAMMANAGE_BUY_BALL1, i),
                                       "sprite_teammanage_btn1", "", {0, -62}, {112, 36});
        itemCostIcons[s] = &MW::sprite(b, "spriteCost", "sprite_coingroup_coin", {-34, 1}, {20, 20});
        itemButtonCaptions[s] = &MW::label(b, "labelItemCost" + std::to_string(i + 1), "", 15, {8, 1});
        itemButtons[s] = &b;
        itemPictures[s] = &pic;
        itemSlots[s] = &slot;
    }
    spriteEquipedTag = &MW::sprite(scroll.content(), "spriteEquipedTag", "sprite_card_tag", {0, 0}, {28, 28});
    spriteEquipedTag->visible = false;
}

// Built once and reused for all three kinds of item; showUnlock sets the picture and caption each
// time.
void UITeamManage::buildUnlock(engine::Widget& root) {
    // A tap anywhere takes the news away.
    auto& w =
        MW::button(root, ButtonID::BTN_UIMAINMENU_PACKAGE_OPEN_NEXT, "sprite_shade", "", {0, 0}, {0, 0});
    w.size = {2000, 480};
    w.depth = 35;
    w.group = true;
    w.pressedTint = glm::vec4(1);
    widgetUnlock = &w;
    engine::Sprite& rays = MW::sprite(w, "rays", "sprite_rays", {0, 40}, {400, 400});
    rays.colour = {1, 0.9f, 0.5f, 0.7f};
    breathe(rays);
    MW::sprite(w, "glow", "sprite_glow_soft", {0, 40}, {300, 300}).colour = {1, 0.85f, 0.45f, 0.8f};
    unlockPicture = &MW::sprite(w, "picture", "sprite_teammanage_ball", {0, 40}, {150, 150});
    unlockPicture->add<engine::TextureWidget>("texture").size = {120, 120};
    unlockCaption = &MW::label(w, "labelUnlock", "", 34, {0, -70}, MW::kGold, MW::Style::Outline);
    // Only a picture of a button: the shade behind it takes the tap, so this needs no id.
    engine::Sprite& ok = MW::sprite(w, "spriteUnlockOk", "sprite_btn_bg2", {0, -150}, {160, 52}, true);
    MW::label(ok, "caption", "OK", 24, {0, 2});
    w.visible = false;
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void UITeamManage::start() {
    refreshCards();
    switch (currentType) {
    case TeamManageType::UPGRADE:
        // Back from the shop or the packages: the same team's upgrade view, while it is still there.
        if (GameHelper::isUserHaveTeam(upgradeTeam)) {
            currentSelectTeamIndex = upgradeTeam;
            showUpGrade();
        } else {
            showTeamManage_Team(true);
        }
        break;
    case TeamManageType::COACH:
        showTeamManage_Coach();
        break;
    case TeamManageType::ACTION:
    case TeamManageType::CLOTHE:
    case TeamManageType::BALL:
        showItems(currentType, true);
        break;
    case TeamManageType::TEAM:
        showTeamManage_Team(true);
        break;
    }
    refreshDots();
}

void UITeamManage::onDestroy() {
    // The handlers are registered by scene and not by object. If another screen has already become
    // the instance, the registration is its own, and taking it away would leave that screen
    // without input.
    if (instance == this) {
        ClickListener::unregisterScreen(Global::sceneTeamManage);
    }
    Instance<UITeamManage>::onDestroy();
}

// Runs the model, the tutorial's Enter key and the two counting animations. Each animation has its
// own off state: trainingPlayer_ at -1 and successClock_ below 0.
void UITeamManage::update(float dt) {
    model.update(dt);
    tutorialEnterKey();
    // The coach's "+n": after 0.8 s one point a tenth of a second runs into the row.
    if (trainingPlayer_ >= 0) {
        trainingClock_ += dt;
        const auto p = static_cast<std::size_t>(trainingPlayer_);
        // The clock falls by 0.1 for each step, so the threshold of 0.9 is met first after 0.9 s
        // and then every tenth. With "+3" the points land at 0.9, 1.0 and 1.1 s, and the step at
        // 1.2 s finds nothing left and ends the run. The loop catches up after a long frame.
        while (trainingClock_ >= 0.9f) {
            trainingClock_ -= 0.1f;
            bool any = false;
            for (std::size_t i = 0; i < 8; ++i) {
                // All abilities that still have a bonus move in the same step, so the run lasts as
                // long as the largest bonus.
                if (temCoachAdd[i] > 0) {
                    --temCoachAdd[i];
                    ++shownCoach_[i];
                    labelCoach[p][i]->setText(std::to_string(shownCoach_[i]));
                    engine::Tween& pulse = engine::Tween::scaleTo(*labelCoach[p][i], 0.1f, {1, 1});
                    pulse.from = {1.1f, 1.1f, 0, 0};
                    pulse.restart(true);
                    labelCoachAdd[p][i]->setText("+" + std::to_string(temCoachAdd[i]));
                    any = true;
                }
                // Starts the fade once for a label that has reached zero. Asking for full alpha
                // keeps later steps from restarting a fade already under way.
                if (temCoachAdd[i] == 0 && labelCoachAdd[p][i]->visible && labelCoachAdd[p][i]->alpha >= 1) {
                    engine::Tween& fade = engine::Tween::alphaTo(*labelCoachAdd[p][i], 0.3f, 0);
                    fade.delay = 0.1f;
                    fade.restart(true);
                }
            }
            // The end is reached on the step after the last point. refreshCoach then writes the
            // stored values over the counted ones and hides the bonus labels, so the table is
            // right whatever the animation showed.
            if (!any) {
                trainingPlayer_ = -1;
                refreshCoach();
                if (atGetCard() && backButton) {
                    // Done: the way back to the main menu, where the tutorial ends.
                    acceptID = static_cast<int>(ButtonID::BTN_UITEAMMANAGE_BACK);
                    pointHandOn(*backButton);
                }
                break;
            }
        }
    }
    // The success view: after 0.3 s a point every 0.15 s goes from the first gain to its value.
    if (successClock_ >= 0) {
        successClock_ += dt;
        // Here one ability runs out before the next begins. Gains of 2 and 1 take three steps, at
        // 0.45, 0.60 and 0.75 s, and the step at 0.90 s finds none and stops the clock. A team
        // with no gains stops at the first step.
        while (successClock_ >= 0.45f) {
            successClock_ -= 0.15f;
            auto it = std::find_if(successGains_.begin(), successGains_.end(), [](int g) { return g > 0; });
            if (it == successGains_.end()) {
                successClock_ = -1;
                break;
            }
            const auto i = static_cast<std::size_t>(it - successGains_.begin());
            --successGains_[i];
            ++successValues_[i];
            labelSuccessValue[i]->setText(std::to_string(successValues_[i]));
            labelSuccessGain[i]->setText("+" + std::to_string(successGains_[i]));
            labelSuccessGain[i]->visible = successGains_[i] > 0;
        }
    }
}

// ---- Views --------------------------------------------------------------------------------------

void UITeamManage::selectTab(TeamManageType type) {
    // Marks the one tab whose index equals the type's numeric value. UPGRADE has no tab, and its
    // view hides the row instead of calling this.
    for (int i = 0; i < 5; ++i) {
        engine::Button* b = tabs[static_cast<std::size_t>(i)];
        const bool on = static_cast<int>(type) == i;
        b->setSpriteName(on ? "sprite_teammanage_btn1" : "sprite_teammanage_btn2");
        if (engine::Label* c = MW::caption(*b)) {
            c->colour = on ? kDark : MW::kWhite;
            c->effect = on ? engine::Label::Effect::None : engine::Label::Effect::Shadow;
        }
    }
}

PackageSparkles* UITeamManage::addSparkles(engine::Widget& parent, glm::vec4 tint, glm::vec2 at,
                                           glm::vec2 area) {
    auto& sparkles = parent.add<PackageSparkles>(tint, area);
    sparkles.position = at;
    sparkles.depth = 5;
    return &sparkles;
}

// Takes the pointer by reference and leaves it null, so calling it again for the same sparks does
// nothing. hideViews and the show methods depend on that, since they clear without checking.
void UITeamManage::clearSparkles(PackageSparkles*& sparkles) {
    if (!sparkles) {
        return;
    }
    // Taps come while the tree is being walked: the sparks go after it.
    if (engine::UiRoot* ui = sparkles->ui()) {
        // Removing the widget at once would change the child list while the UI is still going
        // through it. The direct removal below is for sparks that aren't attached to a UI root.
        ui->destroyLater(*sparkles);
    } else if (engine::Widget* parent = sparkles->parent()) {
        parent->removeChild(*sparkles);
    }
    sparkles = nullptr;
}

// The common first step of the show methods. It brings the tabs back, so a view without tabs has
// to hide them after this call, not before. The model and the unlock view are left to the callers.
void UITeamManage::hideViews() {
    clearSparkles(successSparkles);
    clearSparkles(successTeamSparkles);
    for (engine::Widget* w : {widgetTeam, widgetUpgrade, widgetCoach, widgetItems, widgetSuccess}) {
        setShown(w, false);
    }
    for (engine::Button* b : tabs) {
        setShown(b, true);
    }
    hand->hide();
}

// A dot marks a tab whose first visit is still to come. It follows the same flags that firstVisit
// clears, and goes away together with the tabs in the upgrade view and while cards are being
// picked.
void UITeamManage::refreshDots() {
    const bool tabsShown = currentType != TeamManageType::UPGRADE && !isInCombineProgress;
    setShown(dots[0], tabsShown && GameData::IsFirstEnterTeam);
    setShown(dots[2], tabsShown && GameData::IsFirstEnterAction);
    setShown(dots[3], tabsShown && GameData::IsFirstEnterClothe);
    setShown(dots[4], tabsShown && GameData::IsFirstEnterBall);
}

// Shows a view's introduction once. The flag is a reference into GameData, so clearing and saving
// it here is what keeps the dialog from returning. During the tutorial it returns early without
// using the flag up, and the hint waits for the next visit.
void UITeamManage::firstVisit(bool& flag, const char* title, const char* text, glm::vec2 handAt) {
    if (!flag || !GameData::IsFinishTutorial) {
        return;
    }
    flag = false;
    GameData::save();
    dialog->setTitle(title);
    dialog->setContent(text);
    dialog->showCloseOnly();
    // Empty answers replace those of an earlier question, since the dialog is shared with the
    // cards-making and coach texts.
    dialog->setAnswers({}, {});
    dialog->show();
    hand->pointAt(handAt);
    refreshDots();
}

// Rereads what the cards display, without touching their position, visibility or focus.
void UITeamManage::refreshCards() {
    for (UICard* c : cards) {
        c->refreshInfomation();
    }
}

// Places the owned teams' cards group by group from the top down and sets the scroll height to
// match. y is the top of the current group and grows more negative; teams the user lacks are
// hidden and take no place.
void UITeamManage::layoutCards() {
    // East (0-14), West (15-29) and Special (30-31), five cards to a row, each group under the last.
    struct Group {
        const char* name;
        int first, last, of;
    };
    const Group groups[3] = {{"EAST", 0, 14, 15}, {"WEST", 15, 29, 15}, {"SPECIAL", 30, 31, 2}};
    float y = -4;
    const float cardH = UICard::kHeight * kCardScale;
    for (std::size_t g = 0; g < 3; ++g) {
        int n = 0;
        for (int t = groups[g].first; t <= groups[g].last; ++t) {
            UICard& card = *cards[static_cast<std::size_t>(t)];
            // The team being upgraded is left out while cards are picked for it, so it can't be
            // chosen as its own material.
            const bool owned =
                GameHelper::isUserHaveTeam(t) && !(isInCombineProgress && t == currentSelectTeamIndex);
            card.visible = owned;
            if (!owned) {
                continue;
            }
            // Here n is the number of cards already placed in this group: the seventh card has n =
            // 6 and goes to column 1 of row 1.
            const int col = n % 5, rowN = n / 5;
            card.position = {94 + kCardPitchX * static_cast<float>(col),
                             y - kHeader - cardH / 2 - kRowPitch * static_cast<float>(rowN)};
            ++n;
        }
        // Counted again from the ownership data, because n leaves out the team being upgraded and
        // the heading should still count it.
        int owned = 0;
        for (int t = groups[g].first; t <= groups[g].last; ++t) {
            owned += GameHelper::isUserHaveTeam(t) ? 1 : 0;
        }
        engine::Label& l = *groupLabels[g];
        l.setText(std::string(groups[g].name) + "  " + std::to_string(owned) + "/" +
                  std::to_string(groups[g].of));
        l.position = {20, y - 14};
        // Rounds up to whole rows: 5 cards take 1 row and 6 take 2.
        const int rows = (n + 4) / 5;
        // A group with 7 cards moves y down by 34 + 2 * 196 = 426. An empty group has no card row
        // and moves it by 34 + 6 = 40, just enough to keep the headings apart.
        y -= kHeader + kRowPitch * static_cast<float>(std::max(rows, 0)) + (rows == 0 ? 6.0f : 0.0f);
    }
    if (GameHelper::getUserHaveTeamCount() == 0) {
        groupLabels[0]->setText("EAST  0/15   (buy team cards in the shop to own a team)");
    }
    scrollTeam->contentSize = {780, -y + 10};
    // Setting the scroll to its own value again makes the view apply it to the new content height,
    // which may have become shorter.
    scrollTeam->setScroll(scrollTeam->scroll());
}

// Shows the team list in one of two modes. Normally it has the tabs and the packages button; while
// cards are picked it has the caption and, once the picks are complete, the upgrade button. Pass
// false for isRestScroll to keep the scroll position when coming back from a team.
void UITeamManage::showTeamManage_Team(bool isRestScroll) {
    currentType = TeamManageType::TEAM;
    hideViews();
    selectTab(currentType);
    setShown(widgetTeam, true);
    setShown(btnCombineUpgrade, isInCombineProgress && making && making->isComplete());
    setShown(btnPackages, !isInCombineProgress);
    setShown(labelCombine, isInCombineProgress);
    for (engine::Button* b : tabs) {
        setShown(b, !isInCombineProgress);
    }
    for (UICard* c : cards) {
        // Unfocusing resets the card, so the marks of cards already picked have to be put back
        // after it.
        c->OnUnFocus();
        c->isCombine = making && making->isSelected(c->indexInTeamData);
        if (c->isCombine) {
            c->spriteTag->visible = true;
        }
    }
    layoutCards();
    if (!isInCombineProgress) {
        // While cards are picked the selection must survive, because it names the team that is
        // being upgraded and finishCombine ends in a view that reads it.
        currentSelectTeamIndex = -1;
    }
    setShown(spriteTag, false);
    model.hide();
    if (isRestScroll) {
        scrollTeam->resetPosition();
    }
    refreshDots();
    Platform::showFeatureView();
    // Only a fresh entry starts the tutorial step, not a return with the scroll kept. From here
    // acceptID leads through the coach tab, the dialog's OK, the first training button and the
    // back button.
    if (isRestScroll && atGetCard()) {
        acceptID = static_cast<int>(ButtonID::BTN_UITEAMMANAGE_COACH);
        pointHandOn(*tabs[1]);
        Platform::flurryTutorial(14);
    }
    if (!isInCombineProgress && GameHelper::getUserHaveTeamCount() > 0) {
        firstVisit(GameData::IsFirstEnterTeam, "UPGRADE YOUR TEAM!",
                   "You can check all your team information or upgrade your team here. I think you should "
                   "upgrade a team first.",
                   {-300, 70});
    }
}

// While cards are picked a tap adds or removes a card. Otherwise it focuses the card, or unfocuses
// it when it already had the focus.
void UITeamManage::onCardTap(UICard& card) {
    if (!GameData::IsFinishTutorial || !accepts(ButtonID::BTN_UITEAMMANAGE_NEXT)) {
        return;
    }
    const int t = card.indexInTeamData;
    if (isInCombineProgress && making) {
        // When the tap is turned down nothing has changed, so the card and the caption stay as
        // they are.
        if (!making->toggle(t)) {
            return;
        }
        card.isCombine = making->isSelected(t);
        card.combineSelectCount = making->takenFrom(t);
        card.spriteTag->visible = card.isCombine;
        card.spriteTag->scale = {1, 0.85f};
        combineSelectCount = making->selectCount();
        labelCombine->setText(making->caption());
        setShown(btnCombineUpgrade, making->isComplete());
        return;
    }
    if (t == currentSelectTeamIndex) {
        card.OnUnFocus();
        setShown(spriteTag, false);
        currentSelectTeamIndex = -1;
        return;
    }
    focusCard(card);
}

// Moves the focus to this card. currentSelectTeamIndex still names the previous card during the
// loop, which is how that one is found, so it may only be set at the end.
void UITeamManage::focusCard(UICard& card) {
    for (UICard* c : cards) {
        if (c != &card && c->indexInTeamData == currentSelectTeamIndex) {
            c->OnUnFocus();
        }
    }
    card.spriteUpgradeTag->visible = false;
    spriteTag->position = card.position;
    // The frame is the scaled card plus 36 in each direction, which leaves a border of 18 on every
    // side.
    spriteTag->size = glm::vec2(UICard::kWidth, UICard::kHeight) * kCardScale + glm::vec2(36);
    setShown(spriteTag, true);
    card.OnFocus();
    card.spriteTag->visible = false;
    const int t = card.indexInTeamData;
    // The same button opens the upgrade view either way; a team that can't be upgraded just shows
    // it as information.
    if (TeamUpgrade::canUpgrade(t)) {
        const TeamUpgrade::Price p = TeamUpgrade::price(TeamUpgrade::level(t));
        card.btnUpgrate->setSpriteName("sprite_dialog_btn");
        if (engine::Label* c = MW::caption(*card.btnUpgrate)) {
            c->setText("UPGRADE");
        }
        card.spriteCost->visible = false;
        (void)p;
    } else {
        card.btnUpgrate->setSpriteName("sprite_teammanage_infobtn");
        if (engine::Label* c = MW::caption(*card.btnUpgrate)) {
            c->setText("INFO");
        }
    }
    currentSelectTeamIndex = t;
}

// Opens the upgrade view for currentSelectTeamIndex, and falls back to the team list when nothing
// valid is selected. It also drops a card selection in progress, so callers that want to keep one
// must not come through here.
void UITeamManage::showUpGrade() {
    const int t = currentSelectTeamIndex;
    if (t < 0 || t >= GlobalMeta::TeamCount) {
        showTeamManage_Team(true);
        return;
    }
    currentType = TeamManageType::UPGRADE;
    // Remembered apart from the selection, so that start can reopen this team after the shop or
    // the packages.
    upgradeTeam = t;
    hideViews();
    for (engine::Button* b : tabs) {
        setShown(b, false);
    }
    setShown(widgetUpgrade, true);
    isInCombineProgress = false;
    making.reset();
    cardUpgrade->indexInTeamData = t;
    cardUpgrade->refreshInfomation();
    cardUpgrade->OnUnFocus();
    const TeamData& team = teamRow(t);
    static const struct {
        const char* caption;
        glm::vec4 colour;
    } kTypes[3] = {{"OFFENSIVE", {1, 0, 0, 1}},
                   {"CONTROL", {0, 239 / 255.0f, 254 / 255.0f, 1}},
                   {"BALANCE", {1, 132 / 255.0f, 0, 1}}};
    // Types are stored from 1 to 3 and clamped before 1 is taken off, so an unexpected value still
    // picks one of the three captions.
    const auto& type = kTypes[std::clamp(team.data_type, 1, 3) - 1];
    labelType->setText(type.caption);
    spriteType->colour = type.colour;
    const int level = TeamUpgrade::level(t);
    // At the top level the same button leads to the packages: the price is hidden and the caption
    // moves to the middle. upgrade makes the matching choice through TeamUpgrade::next.
    const bool top = level >= TeamUpgrade::kMaxLevel;
    if (engine::Label* c = btnNext->findAs<engine::Label>("caption")) {
        c->setText(top ? "PACKAGES" : "UPGRADE");
        c->position.x = top ? 0 : -30;
    }
    btnNext->setSpriteName(top ? "sprite_btn_purple" : "sprite_btn_bg2");
    const TeamUpgrade::Price price = TeamUpgrade::price(level);
    spriteNextCost->setSpriteName(coinSprite(price.currency));
    labelNextCost->setText(std::to_string(price.amount));
    setShown(spriteNextCost, !top);
    setShown(labelNextCost, !top);
    for (int p = 0; p < 5; ++p) {
        if (auto* l = btnPlayers[static_cast<std::size_t>(p)]->findAs<engine::Label>("labelNumber")) {
            l->setText(std::string(Global::str_playerType[static_cast<std::size_t>(p)]) + " " +
                       std::to_string(team.data_player_number[static_cast<std::size_t>(p)]));
            MW::fit(*l, 50, 9);
        }
    }
    refreshUpgradeAbilities();
    // The star is stored from 1 to 5, while the player buttons count from 0. This call also puts
    // the model on the stage, so it belongs after the view has been set up.
    selectUpgradePlayer(std::clamp(team.data_star, 1, 5) - 1);
    refreshDots();
    Platform::showFeatureView();
}

// Shows the abilities at the current level and what the next one adds. getIncreaseData takes the
// level being reached, hence level + 1.
void UITeamManage::refreshUpgradeAbilities() {
    const int t = currentSelectTeamIndex;
    const TeamData& team = teamRow(t);
    const int level = TeamUpgrade::level(t);
    const auto now = GameHelper::getData(team.data_rate, level, t);
    const auto next = GameHelper::getIncreaseData(team.data_rate, level + 1, t);
    for (std::size_t i = 0; i < 8; ++i) {
        labelAbility[i]->setText(std::to_string(now[i]));
        // There is no next level at the top, so the gain is forced to 0 and its label hidden
        // rather than showing a value from beyond the table's range.
        const int gain = level >= TeamUpgrade::kMaxLevel ? 0 : next[i];
        labelGain[i]->setText("+" + std::to_string(gain));
        labelGain[i]->visible = gain != 0;
    }
}

// Switches the view to one of the team's five players. Abilities belong to the team and stay as
// they are; the position, the coach's values and the model change with the player.
void UITeamManage::selectUpgradePlayer(int p) {
    upgradePlayer = std::clamp(p, 0, 4);
    const int t = currentSelectTeamIndex;
    const TeamData& team = teamRow(t);
    const int star = std::clamp(team.data_star, 1, 5) - 1;
    for (int k = 0; k < 5; ++k) {
        engine::Button& b = *btnPlayers[static_cast<std::size_t>(k)];
        const bool on = k == upgradePlayer;
        b.scale = glm::vec2(on ? 1.0f : 0.9f);
        b.colour = on ? glm::vec4(1) : glm::vec4(0.7f, 0.7f, 0.7f, 0.8f);
        if (auto* l = b.findAs<engine::Label>("labelNumber")) {
            l->colour = k == star ? MW::kGold : MW::kWhite;
        }
    }
    labelPosition->setText(std::string(Global::str_playerType[static_cast<std::size_t>(upgradePlayer)]) +
                           ":" +
                           std::to_string(team.data_player_number[static_cast<std::size_t>(upgradePlayer)]) +
                           (upgradePlayer == star ? "  STAR" : ""));
    // CoachAdd is indexed by position and not by team, so the same player button shows the same
    // coach values for every team.
    const auto& coach = GameData::CoachAdd[static_cast<std::size_t>(upgradePlayer)];
    for (std::size_t i = 0; i < 8; ++i) {
        labelCoachValue[i]->setText("+" + std::to_string(coach[i]));
    }
    model.showPlayer(t, upgradePlayer, modelSpot(), 192, false);
}

// Shows the gain of an upgrade that has already been stored, so it has to be called after the
// purchase. currentSelectTeamIndex must still name the upgraded team.
void UITeamManage::showUpgrade_Success() {
    hideViews();
    for (engine::Button* b : tabs) {
        setShown(b, false);
    }
    setShown(widgetSuccess, true);
    const int t = currentSelectTeamIndex;
    cardUpGrade_Success->indexInTeamData = t;
    cardUpGrade_Success->refreshInfomation();
    cardUpGrade_Success->OnUnFocus();
    cardUpGrade_Success->playReduceAnimation();
    const TeamData& team = teamRow(t);
    const int level = TeamUpgrade::level(t);
    // The level has already gone up, so the old values are those of level - 1. After going from 3
    // to 4 this reads the data of 3 and the increase of 4, the same pair the upgrade view showed
    // beforehand.
    const auto before = GameHelper::getData(team.data_rate, level - 1, t);
    const auto gain = GameHelper::getIncreaseData(team.data_rate, level, t);
    for (std::size_t i = 0; i < 8; ++i) {
        successValues_[i] = before[i];
        // Negative gains are cut to 0, because the counting in update only runs downwards to zero.
        successGains_[i] = std::max(0, gain[i]);
        labelSuccessValue[i]->setText(std::to_string(before[i]));
        labelSuccessGain[i]->setText("+" + std::to_string(successGains_[i]));
        labelSuccessGain[i]->visible = successGains_[i] > 0;
    }
    // Starts the counting in update; a tap that closes the view sets it back to -1.
    successClock_ = 0;
    // The glow takes the team's colour; the sparks only where the phone can afford them.
    const glm::vec4 tint = PackageOpenView::glowColour(t);
    successGlow->colour = {glm::vec3(tint), 0.85f};
    engine::Tween& glowIn = engine::Tween::alphaTo(*successGlow, 0.25f, 0.85f);
    glowIn.from = {0, 0, 0, 0};
    glowIn.restart(true);
    clearSparkles(successSparkles);
    clearSparkles(successTeamSparkles);
    const glm::vec2 cardArea = glm::vec2(UICard::kWidth, UICard::kHeight) * 1.2f;
    if (MyScreen::phoneType != PhoneType::LOW) {
        successSparkles = addSparkles(*widgetSuccess, {1, 0.85f, 0.4f, 1}, {-170, 10}, cardArea);
        // Sparks in the team's colour are added to the golden ones only from rate index 3 upwards.
        if (GameHelper::getRateIndex(team.data_rate) >= 3) {
            successTeamSparkles = addSparkles(*widgetSuccess, tint, {-170, 10}, cardArea);
        }
    }
    model.hide();
    playSound(AudioType::Sound_levelup);
    Platform::closeFeatureView();
}

void UITeamManage::showTeamManage_Coach() {
    currentType = TeamManageType::COACH;
    hideViews();
    selectTab(currentType);
    setShown(widgetCoach, true);
    model.hide();
    // Stops a count left running from an earlier visit, so that update doesn't write old numbers
    // over the fresh table.
    trainingPlayer_ = -1;
    refreshCoach();
    refreshDots();
    Platform::showFeatureView();
}

// Writes the stored values into the table and hides the bonus labels. It doesn't stop a running
// count, so callers set trainingPlayer_ to -1 first.
void UITeamManage::refreshCoach() {
    for (std::size_t p = 0; p < 5; ++p) {
        for (std::size_t i = 0; i < 8; ++i) {
            labelCoach[p][i]->setText(std::to_string(GameData::CoachAdd[p][i]));
            labelCoachAdd[p][i]->visible = false;
        }
        // Once a row is maxed both of its buttons read "MAX", centred and without a currency icon.
        // They stay clickable; train then relies on the purchase being refused.
        const bool maxed = CoachTraining::isMaxed(static_cast<int>(p));
        for (std::size_t k = 0; k < 2; ++k) {
            const std::size_t b = 2 * p + k;
            labelCost_Coach[b]->setText(
                maxed ? "MAX"
                      : std::to_string(k == 1 ? CoachTraining::kGemPrice : CoachTraining::kCoinPrice));
            labelCost_Coach[b]->position.x = maxed ? 0 : 10;
            setShown(spriteCost_Coach[b], !maxed);
        }
    }
}

void UITeamManage::explainCoach() {
    // While the dialog is open only its OK counts, which blocks the screen's buttons behind it.
    // The OK answer then moves acceptID on to the first training button, where the hand points.
    acceptID = static_cast<int>(ButtonID::BTN_DIALOG_YES);
    hand->hide();
    dialog->setTitle("UPGRADE YOUR COACH");
    dialog->setContent(
        "This is your team coach abilities. All the coach values can add to your team members. Now "
        "let's have a try!");
    dialog->showOk();
    dialog->hideBtnClose();
    dialog->setAnswers(
        [this] {
            dialog->close();
            acceptID = static_cast<int>(ButtonID::BTN_UITEAMMANAGE_TRAINING1);
            pointHandOn(*btnTraining[0]);
        },
        {});
    dialog->show();
    dialog->ignoreBackKey = true; // only its OK leads on
}

// Buys one training for a player with coins or gems and starts the count. The button is numbered
// from 1 to 10, two for each player.
void UITeamManage::train(int button) {
    const int p = CoachTraining::playerOfButton(button);
    const bool gem = CoachTraining::isGemButton(button);
    if (trainingPlayer_ >= 0) {
        // The last bonus is still running in: it lands at once before the next one.
        trainingPlayer_ = -1;
        refreshCoach();
    }
    CoachTraining::Abilities added{};
    switch (CoachTraining::train(p, gem, barSpend(), &added)) {
    case PurchaseResult::REFUSED:
        return;
    case PurchaseResult::SHORT_OF_MONEY:
        toShop(gem ? CoinType::GEM : CoinType::COIN);
        return;
    case PurchaseResult::BOUGHT:
        break;
    }
    const auto pp = static_cast<std::size_t>(p);
    temCoachAdd = added;
    for (std::size_t i = 0; i < 8; ++i) {
        // The purchase has already added the bonus to CoachAdd, so it is taken off again for
        // display. A stored 12 after a bonus of 3 starts at 9 with "+3" beside it, and update
        // counts it back up to 12.
        shownCoach_[i] = GameData::CoachAdd[pp][i] - added[i];
        labelCoach[pp][i]->setText(std::to_string(shownCoach_[i]));
        labelCoachAdd[pp][i]->visible = added[i] > 0;
        // The previous run faded this label out, and making it visible alone would leave it
        // transparent.
        labelCoachAdd[pp][i]->alpha = 1;
        labelCoachAdd[pp][i]->setText("+" + std::to_string(added[i]));
    }
    trainingPlayer_ = p;
    trainingClock_ = 0;
    if (atGetCard()) {
        // Nothing else until the values have counted in.
        hand->hide();
        // A negative acceptID takes no button at all. update sets it to the back button when the
        // count has ended, so the tutorial can't stall here as long as that count runs.
        acceptID = -1;
    }
    Platform::flurryEventCoachUpgrade(gem ? 1 : 0);
}

// Maps the current tab to its kind of item. Every type other than ACTION and CLOTHE gives BALL, so
// it means something only while one of the three item tabs is current.
ItemKind UITeamManage::itemKind() const {
    return currentType == TeamManageType::ACTION   ? ItemKind::ACTION
           : currentType == TeamManageType::CLOTHE ? ItemKind::CLOTHE
                                                   : ItemKind::BALL;
}

void UITeamManage::showModelForItems() {
    const bool ball = currentType != TeamManageType::CLOTHE;
    // Moves leap and travel: he stands further back for them.
    const glm::vec3 spot = currentType == TeamManageType::ACTION
                               ? glm::vec3(2.9f * MyScreen::factor, -1.45f, 12.5f)
                               : modelSpot();
    // Team 30, the first of the special teams, models the items, with -1 for its star. showPlayer
    // dresses him in his team's kit, so the ball and the costume have to be put on after it.
    model.showPlayer(30, -1, spot, 195, ball);
    // What he tried on last stays on him across this visit's views.
    model.holdBall(ballPreEffect >= 0 ? ballPreEffect : std::clamp(GameData::indexOfUseingBall, 0, 8));
    // The kit table may be shorter than 31 entries, in which case kit 0 is used.
    const int kit = Global::clotheIndex.size() > 30 ? Global::clotheIndex[30] : 0;
    model.wearClothe(playerPreEffect >= 0 ? playerPreEffect : kit);
}

void UITeamManage::showItems(TeamManageType type, bool isRestScroll) {
    currentType = type;
    hideViews();
    selectTab(type);
    setShown(widgetItems, true);
    currentSelectTeamIndex = 30;
    showModelForItems();
    if (isRestScroll) {
        scrollItems->resetPosition();
    }
    refreshItems();
    refreshDots();
    Platform::showFeatureView();
    const ItemKind kind = itemKind();
    // A pointer to the saved flag and not a copy, so that firstVisit can clear it in GameData.
    bool* flag = kind == ItemKind::ACTION   ? &GameData::IsFirstEnterAction
                 : kind == ItemKind::CLOTHE ? &GameData::IsFirstEnterClothe
                                            : &GameData::IsFirstEnterBall;
    // The hand aims at the first slot's picture. From the scroll view's centre its left edge is
    // -260 and its top 180; the picture's centre lies 66 in and 66 down, and the fingertip is
    // moved 20 right and 10 down from there, which gives (-304, 64).
    const glm::vec2 firstItem = scrollItems->position + glm::vec2(-260 + 66 + 20, 180 - 66 - 10);
    if (kind == ItemKind::ACTION) {
        firstVisit(*flag, "ACTION",
                   "There are many classical basketball actions. You can unlock them by upgrade your team or "
                   "cost some coins. Once you unlock it, your player will use it in the matches.",
                   firstItem);
    } else if (kind == ItemKind::CLOTHE) {
        firstVisit(*flag, "COSTUME",
                   "You can unlock these unique costume by upgrade your team or cost some coins. Once you "
                   "unlock it, you can select them before the match. Tap the icon to try it on!",
                   firstItem);
    } else {
        firstVisit(
            *flag, "BASKETBALL",
            "You can unlock these colorful basketball by upgrade your team or cost some coins. Once you "
            "unlock it, you can equip them here. Tap the icon to try these balls!",
            firstItem);
    }
}

// Refills the shared slots for the current tab from the ownership data. It is called after each
// change to what is owned or equipped, and keeps the scroll position.
void UITeamManage::refreshItems() {
    const ItemKind kind = itemKind();
    const int n = ItemUnlocks::slotCount(kind);
    setShown(spriteEquipedTag, false);
    for (int i = 0; i < kItemSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const bool used = i < n;
        setShown(itemSlots[s], used);
        if (!used) {
            continue;
        }
        auto image = itemImage(kind, i);
        auto* texture = itemPictures[s]->findAs<engine::TextureWidget>("texture");
        texture->setImage(image);
        texture->visible = image != nullptr;
        texture->size = kind == ItemKind::CLOTHE ? glm::vec2(76, 76) : glm::vec2(70, 70);
        itemArt[s]->visible = image == nullptr;
        itemArt[s]->setSpriteName(kind == ItemKind::ACTION
                                      ? "sprite_teammanage_action" + std::to_string(i + 1)
                                      : "sprite_teammanage_ball");
        const ItemUnlocks::State st = ItemUnlocks::state(kind, i);
        const bool equipped = ItemUnlocks::isEquipped(kind, i);
        engine::Button& b = *itemButtons[s];
        engine::Label& caption = *itemButtonCaptions[s];
        // The slot still has the look of the tab shown before, so the font size, colour, caption
        // position, price icon and alpha are reset before the state below changes some of them.
        caption.setFontSize(15);
        caption.colour = MW::kWhite;
        setShown(itemCostIcons[s], false);
        caption.position.x = 0;
        itemSlots[s]->alpha = 1;
        std::string name = kind == ItemKind::ACTION ? GameHelper::getActionAnimationName(i)
                           : kind == ItemKind::CLOTHE
                               ? Global::str_clothe_name[static_cast<std::size_t>(std::min<int>(
                                     ItemUnlocks::costumeKit(i), Global::str_clothe_name.size() - 1))]
                               : "BALL " + std::to_string(i + 1);
        // "shoot_dunk_crossleg" reads "DUNK CROSSLEG", "Black edge" "BLACK EDGE".
        name = name.rfind("shoot_", 0) == 0 ? name.substr(6) : name;
        std::replace(name.begin(), name.end(), '_', ' ');
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        itemCaptions[s]->setFontSize(12); // a long name of another tab shrank it
        itemCaptions[s]->setText(name);
        MW::fit(*itemCaptions[s], 108, 8);
        setShown(itemLocks[s], st != ItemUnlocks::State::OWNED);
        // Tested before OWNED, because an equipped item is owned too and would otherwise offer to
        // be equipped again.
        if (equipped) {
            b.setSpriteName("sprite_teammanage_btn4");
            caption.setText("EQUIPED");
            spriteEquipedTag->position = itemSlots[s]->position + glm::vec2(-35, 58);
            setShown(spriteEquipedTag, true);
        } else if (st == ItemUnlocks::State::OWNED) {
            b.setSpriteName("sprite_teammanage_btn3");
            // Only balls are equipped on this screen, so an owned move or costume just says that
            // it is owned.
            caption.setText(kind == ItemKind::BALL ? "EQUIP" : "OWNED");
        } else if (st == ItemUnlocks::State::BUYABLE) {
            const ItemUnlocks::Price p = ItemUnlocks::price(kind, i);
            b.setSpriteName("sprite_teammanage_btn1");
            caption.setText(std::to_string(p.amount));
            caption.colour = kDark;
            caption.position.x = 10;
            itemCostIcons[s]->setSpriteName(coinSprite(p.currency));
            setShown(itemCostIcons[s], true);
        } else {
            b.setSpriteName("sprite_teammanage_btn3");
            caption.setText(ItemUnlocks::lockCaption(kind, i));
            MW::fit(caption, 104, 8);
            itemSlots[s]->alpha = 0.75f;
        }
    }
    // Rounds up to rows of four: 9 items take 3 rows, and the content is 20 + 3 * 176 = 548 high.
    scrollItems->contentSize = {520, 20 + 176.0f * static_cast<float>((n + 3) / 4)};
    scrollItems->setScroll(scrollItems->scroll());
}

// Puts the item on the model without buying or saving anything. The choice of a costume or a ball
// is remembered for showModelForItems, while a move just plays once.
void UITeamManage::tryItem(int slot) {
    const ItemKind kind = itemKind();
    // Every slot has button ids, but a tab may use fewer slots, so the index is checked against
    // the current kind.
    if (slot >= ItemUnlocks::slotCount(kind)) {
        return;
    }
    hand->hide();
    if (kind == ItemKind::ACTION) {
        model.playMove(GameHelper::getActionAnimationName(slot));
    } else if (kind == ItemKind::CLOTHE) {
        model.wearClothe(ItemUnlocks::costumeKit(slot));
        playerPreEffect = ItemUnlocks::costumeKit(slot);
    } else {
        model.holdBall(slot);
        ballPreEffect = slot;
    }
}

// Handles the button under an item: it equips an owned ball, buys what can be bought, and
// otherwise tries the item on. The state is read once before the purchase, so the branches don't
// see the change that buy makes.
void UITeamManage::buyItem(int slot) {
    const ItemKind kind = itemKind();
    if (slot >= ItemUnlocks::slotCount(kind)) {
        return;
    }
    const ItemUnlocks::State st = ItemUnlocks::state(kind, slot);
    if (kind == ItemKind::BALL && st == ItemUnlocks::State::OWNED) {
        // Model and grid change only when the ball was really equipped, so the "EQUIPED" mark
        // keeps to the saved choice.
        if (ItemUnlocks::equipBall(slot)) {
            model.holdBall(slot);
            refreshItems();
        }
        return;
    }
    if (st == ItemUnlocks::State::BUYABLE) {
        switch (ItemUnlocks::buy(kind, slot, barSpend())) {
        case PurchaseResult::SHORT_OF_MONEY:
            toShop(ItemUnlocks::price(kind, slot).currency);
            return;
        case PurchaseResult::REFUSED:
            // A refused purchase leaves the switch and goes on to the try-on below, as a locked
            // item does.
            break;
        case PurchaseResult::BOUGHT:
            if (kind == ItemKind::CLOTHE) {
                // The model is hidden behind the news. Remembering the costume lets
                // showModelForItems dress him in it when the news is closed.
                playerPreEffect = ItemUnlocks::costumeKit(slot);
            }
            kind == ItemKind::ACTION   ? Platform::flurryEventUnlockAction(slot)
            : kind == ItemKind::CLOTHE ? Platform::flurryEventUnlockClothe(slot)
                                       : Platform::flurryEventUnlockBall(slot);
            showUnlock(kind, slot);
            return;
        }
    }
    // A costume is worn whatever its state; a level-locked ball is only tried.
    if (kind != ItemKind::ACTION) {
        tryItem(slot);
    }
}

// Announces a bought item over the current tab, which stays in place underneath. The model is
// hidden meanwhile, and hideUnlock brings it back together with the grid's new state.
void UITeamManage::showUnlock(ItemKind kind, int slot) {
    unlockKind_ = static_cast<int>(kind);
    auto image = itemImage(kind, slot);
    auto* texture = unlockPicture->findAs<engine::TextureWidget>("texture");
    texture->setImage(image);
    texture->visible = image != nullptr;
    unlockPicture->setSpriteName("sprite_teammanage_action" +
                                 std::to_string(kind == ItemKind::ACTION ? slot + 1 : 1));
    // The sprite is made transparent through its colour instead of being hidden, because the
    // loaded picture is its child and has to stay visible. Without an image the sprite itself
    // shows the move's icon.
    unlockPicture->colour = {1, 1, 1, image ? 0.0f : 1.0f};
    unlockCaption->setText(ItemUnlocks::newCaption(kind));
    setShown(widgetUnlock, true);
    clearSparkles(unlockSparkles);
    if (MyScreen::phoneType != PhoneType::LOW) {
        unlockSparkles = addSparkles(*widgetUnlock, {1, 0.9f, 0.5f, 1}, {0, 40}, {150, 150});
    }
    engine::Tween& pop = engine::Tween::scaleTo(*unlockPicture, 0.25f, {1, 1});
    pop.from = {0.3f, 0.3f, 0, 0};
    pop.restart(true);
    model.hide();
    playSound(AudioType::Sound_unlock);
    Platform::closeFeatureView();
}

// Undoes showUnlock. The grid is refreshed only now, so the bought item changes to owned as the
// news goes away.
void UITeamManage::hideUnlock() {
    setShown(widgetUnlock, false);
    clearSparkles(unlockSparkles);
    unlockKind_ = -1;
    showModelForItems();
    refreshItems();
    Platform::showFeatureView();
}

// ---- Upgrading ----------------------------------------------------------------------------------

void UITeamManage::toShop(CoinType currency) {
    UIShop::open(currency == CoinType::GEM ? ShopType::GEMS : ShopType::COINS);
}

void UITeamManage::toPackages() {
    // The main menu's package screen is where a level-10 team's cards go, and back from it here.
    UIMain::willShowWidgetType = WidgetType_Main::PACKAGE;
    // Both of these have to be set before the scene is loaded, because the main menu takes its
    // first page and its way back from them.
    UIMain::isPackageBackToTeamManage = true;
    SceneController::loadNextScene(Global::sceneMainmenu);
}

// Upgrades the selected team in two steps. TeamUpgrade::next looks at the level and the balances
// and decides where to go; only its UPGRADE answer reaches the purchase, whose own result is still
// checked.
void UITeamManage::upgrade() {
    const int t = currentSelectTeamIndex;
    const int coins = Platform::getCoinCount();
    const int gems = Platform::getGemCount();
    switch (TeamUpgrade::next(t, coins, gems)) {
    case TeamUpgrade::Next::PACKAGES:
        toPackages();
        return;
    case TeamUpgrade::Next::SHOP:
        toShop(TeamUpgrade::price(TeamUpgrade::level(t)).currency);
        return;
    case TeamUpgrade::Next::CARDS_MAKING:
        askCardsMaking();
        return;
    case TeamUpgrade::Next::UPGRADE:
        break;
    }
    TeamUpgrade::Result r;
    switch (TeamUpgrade::upgrade(t, barSpend(), &r)) {
    case PurchaseResult::SHORT_OF_MONEY:
        toShop(TeamUpgrade::price(TeamUpgrade::level(t)).currency);
        return;
    case PurchaseResult::REFUSED:
        return;
    case PurchaseResult::BOUGHT:
        afterUpgrade(r);
        return;
    }
}

// Common end of a plain upgrade and of one through cards making. The list's card is refreshed
// here, since the success view only updates its own copy.
void UITeamManage::afterUpgrade(const TeamUpgrade::Result& r) {
    cards[static_cast<std::size_t>(r.team)]->refreshInfomation();
    showUpgrade_Success();
    if (r.isNewHighest()) {
        Platform::flurryEventHighestLevel(r.newLevel);
        Platform::flurryEventHighestLevelTeam(r.team);
    }
}

// Asks before any card is picked. Nothing is spent at this point: a yes only switches the team
// list to picking.
void UITeamManage::askCardsMaking() {
    const int t = currentSelectTeamIndex;
    combineNeedConut = TeamUpgrade::combineNeedCount(t);
    dialog->setTitle("CARDS MAKING");
    dialog->setContent(TeamUpgrade::cardsMakingText(t));
    dialog->showYesNo();
    dialog->setAnswers(
        [this] {
            dialog->close();
            startCombine();
        },
        [this] { dialog->close(); });
    dialog->show();
}

void UITeamManage::startCombine() {
    if (!GameData::IsFinishTutorial) {
        return;
    }
    // The selection belongs to the team chosen now, and that team stays in currentSelectTeamIndex
    // for as long as the cards are being picked.
    making.emplace(currentSelectTeamIndex);
    isInCombineProgress = true;
    combineSelectCount = 0;
    combineNeedConut = making->needCount();
    // Marks and counts from an earlier, abandoned selection are cleared before the list is shown
    // again.
    for (UICard* c : cards) {
        c->isCombine = false;
        c->combineSelectCount = 0;
    }
    labelCombine->setText(making->caption());
    // Comes last, because the list decides from isInCombineProgress and making which mode it
    // shows.
    showTeamManage_Team(false);
}

void UITeamManage::finishCombine() {
    if (!making) {
        return;
    }
    TeamUpgrade::Result r;
    switch (making->finish(barSpend(), &r)) {
    case PurchaseResult::SHORT_OF_MONEY:
        // Going to the shop or being refused leaves making as it is; the selection is dropped only
        // after a purchase.
        toShop(TeamUpgrade::price(TeamUpgrade::level(making->team())).currency);
        return;
    case PurchaseResult::REFUSED:
        return;
    case PurchaseResult::BOUGHT:
        break;
    }
    isInCombineProgress = false;
    making.reset();
    // The picked cards may come from several teams, so the whole list is refreshed and not just
    // the upgraded team's card.
    refreshCards();
    afterUpgrade(r);
}

void UITeamManage::pointHandOn(const engine::Widget& button) {
    // The fingertip just inside the button's top edge: the hand hangs over the button it means,
    // not over the one below it.
    const engine::Widget* frame = hand->parent();
    const engine::Rect r = button.worldRect();
    const glm::vec2 at{r.centre().x + 6, r.max.y - 10};
    // The button's rectangle is in world space, while the hand is placed within its parent, so the
    // point is taken through the parent's inverse transform. That keeps it right when the content
    // is scaled or moved.
    hand->pointAt(frame ? frame->worldTransform().inverse(at) : at);
}

void UITeamManage::tutorialEnterKey() {
    // On a desktop Enter presses the one button the tutorial takes here: its dialog's OK, or where
    // the hand points; nothing while it takes none.
    const engine::Input& in = engine::Input::main();
    // Both special values of acceptID stop here: 0, where every button is open, and -1, where none
    // is. Enter therefore works only while the tutorial waits for one certain button.
    if (Global::isAndroid || GameData::IsFinishTutorial || acceptID <= 0 ||
        !(in.keyPressed(SDLK_RETURN) || in.keyPressed(SDLK_KP_ENTER))) {
        return;
    }
    if (acceptID != static_cast<int>(ButtonID::BTN_DIALOG_YES)) {
        // Goes through handleClick like a real tap, so the same checks and steps follow.
        handleClick(static_cast<ButtonID>(acceptID));
    } else if (dialog && dialog->isShowing() && !dialog->isDismissing() && dialog->btnOk->visible &&
               dialog->btnOk->onClick) {
        dialog->btnOk->onClick();
    }
}

// ---- Buttons ------------------------------------------------------------------------------------

bool UITeamManage::accepts(ButtonID id) const {
    // 0 lets every button through, a positive value only the button with that id, and a negative
    // value none.
    return acceptID == 0 || (acceptID > 0 && acceptID == static_cast<int>(id));
}

// Entry point for the screen's buttons. Runs of numbered buttons are recognised first and turned
// into an index; the single ids follow in the switch.
void UITeamManage::handleClick(ButtonID id) {
    if (!accepts(id)) {
        return;
    }
    if (GameData::IsFinishTutorial) {
        hand->hide();
    }
    if (int i = indexFrom(id, ButtonID::BTN_UITEAMMANAGE_TRAINING1, 10); i >= 0) {
        // Training counts its buttons from 1, unlike the other runs, so the first button's index 0
        // is passed as 1.
        train(i + 1);
        return;
    }
    if (int i = indexFrom(id, ButtonID::BTN_UITEAMMANAGE_UPGRADE_PLAYER1, 5); i >= 0) {
        selectUpgradePlayer(i);
        return;
    }
    if (int i = indexFrom(id, ButtonID::BTN_UISHOP_BUY1, kItemSlots); i >= 0) {
        tryItem(i);
        return;
    }
    if (int i = indexFrom(id, ButtonID::BTN_UITEAMMANAGE_BUY_BALL1, kItemSlots); i >= 0) {
        buyItem(i);
        return;
    }
    switch (id) {
    case ButtonID::BTN_UITEAMMANAGE_TEAM:
        // Changing to the team tab gives up a card selection in progress, so the list opens in its
        // normal mode.
        isInCombineProgress = false;
        making.reset();
        playSound(AudioType::Sound_tag);
        showTeamManage_Team(true);
        return;
    case ButtonID::BTN_UITEAMMANAGE_COACH:
        playSound(AudioType::Sound_tag);
        showTeamManage_Coach();
        if (atGetCard()) {
            explainCoach();
        }
        return;
    case ButtonID::BTN_UITEAMMANAGE_MOVE:
    case ButtonID::BTN_UITEAMMANAGE_CLOTHE:
    case ButtonID::BTN_UITEAMMANAGE_BALL:
        playSound(AudioType::Sound_tag);
        showItems(id == ButtonID::BTN_UITEAMMANAGE_MOVE     ? TeamManageType::ACTION
                  : id == ButtonID::BTN_UITEAMMANAGE_CLOTHE ? TeamManageType::CLOTHE
                                                            : TeamManageType::BALL,
                  true);
        return;
    case ButtonID::BTN_UITEAMMANAGE_NEXT:
        // The buttons under the success view share this id, so it is ignored until the view is
        // closed; otherwise a second upgrade could start behind it.
        if (widgetSuccess->visible) {
            return;
        }
        // One id serves three buttons, and the view decides: upgrade the open team, finish the
        // card selection, or go to the packages.
        if (currentType == TeamManageType::UPGRADE) {
            upgrade();
        } else if (isInCombineProgress) {
            finishCombine();
        } else {
            toPackages();
        }
        return;
    case ButtonID::BTN_UITEAMMANAGE_UPGRADE_SUCCESS_BG:
        // The count may be stopped halfway, since the new level is already stored and the labels
        // are filled anew next time.
        successClock_ = -1;
        setShown(widgetSuccess, false);
        showTeamManage_Team(false);
        return;
    case ButtonID::BTN_UIMAINMENU_PACKAGE_OPEN_NEXT:
        hideUnlock();
        return;
    case ButtonID::BTN_UITEAMMANAGE_BACK:
        // Back undoes one layer at a time: the success view, then the upgrade view, then the card
        // selection, and only then the screen itself. Leaving the card selection returns to the
        // team it was for.
        if (widgetSuccess->visible) {
            handleClick(ButtonID::BTN_UITEAMMANAGE_UPGRADE_SUCCESS_BG);
        } else if (currentType == TeamManageType::UPGRADE) {
            showTeamManage_Team(false);
        } else if (isInCombineProgress) {
            isInCombineProgress = false;
            making.reset();
            showUpGrade();
        } else {
            if (atGetCard()) {
                TutorialController::willShowEnd = true;
            }
            // The menu opens on its main page, whichever page brought the player here.
            UIMain::willShowWidgetType = WidgetType_Main::MAIN;
            SceneController::loadNextScene(Global::sceneMainmenu);
        }
        return;
    default:
        ClickListener::logNotFound(id);
        return;
    }
}

// The device's back key. It does nothing during the tutorial, and otherwise closes the topmost
// thing first: the coin bar's dialog, this screen's dialog, the unlock news, and after those it
// acts as the back button.
void UITeamManage::handleBack() {
    if (!GameData::IsFinishTutorial) {
        return;
    }
    if (UICoinGroup::instance && UICoinGroup::instance->isDialogShowing()) {
        UICoinGroup::instance->ClickDiaolg_No();
        return;
    }
    if (dialog && dialog->isShowing()) {
        dialog->close();
        return;
    }
    if (widgetUnlock->visible) {
        hideUnlock();
        return;
    }
    handleClick(ButtonID::BTN_UITEAMMANAGE_BACK);
}

} // namespace fb
