/*
 * Runs the kit screen from its set-up to the start of the match. build prepares the statics, the
 * 3D figures and the widgets, start fills in what they show, and update turns the figures. Button
 * clicks, Enter on a desktop and the back action all end up in handleClick, which drops them once
 * a start is pending. The choices are written straight to UIChooseClothe's statics, and pressStart
 * pays a heart and schedules startGame, which changes the scene.
 */
#include "game/menu/select/UIChooseClotheScreen.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/audio/AudioController.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/host/Platform.h"
#include "game/input/ClickListener.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/select/KitStage.h"
#include "game/menu/select/SelectWidgets.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/SceneController.h"
#include "game/ui/UIGameArt.h"
#include "game/utils/Global.h"
#include "game/utils/MyScreen.h"

#include <algorithm>

namespace fb {

namespace {

using MW = MenuWidgets;
using SW = SelectWidgets;

// Kits the user can wear: the club kits and costumes, never the national kits.
constexpr int kUserKits = 18;

// Out-of-range rows are clamped instead of failing: -1 reads row 0, and a row past the end reads
// the last one.
const TeamData& teamRow(int row) {
    return LoadData::teamDatas[static_cast<std::size_t>(std::clamp(row, 0, LoadData::TeamRows - 1))];
}

// An index outside the name table gives an empty label text.
std::string clotheName(int k) {
    return k >= 0 && k < static_cast<int>(Global::str_clothe_name.size())
               ? Global::str_clothe_name[static_cast<std::size_t>(k)]
               : "";
}

// Level mode keeps its minute quarters, and so does the tutorial's match.
int visitQuarterTime() {
    // Seconds in a quarter. setQuarter writes quarter_time and leaves startQuarterTime alone, so a
    // length picked on this screen is not by itself the default of the next visit.
    return UIChooseMode::gameMode == GameMode::LEVELMODE || !GameData::IsFinishTutorial
               ? 60
               : UIChooseClothe::startQuarterTime;
}

} // namespace

// ---- Building -----------------------------------------------------------------------------------

void UIChooseClotheScreen::build(const MenuScreen& screen) {
    engine::Scene& scene = gameObject().scene();
    // Set-up at creation: the quarter length is chosen again every visit, the kits are the user's
    // own and the computer team's.
    LoadData::LoadDataInResource();
    UIChooseClothe::quarter_time = visitQuarterTime();
    // Stays ahead of the figures, which read the kit indices while they are built. Changing an
    // index later does not redress a figure; that takes a call to its setClothe.
    UIChooseClothe::setUpKits();

    // The 3D stage shows through: the menus' backdrop is drawn on its far wall instead.
    if (engine::Widget* backdrop = screen.root->find("menuBackdrop")) {
        backdrop->visible = false;
    }
    stage = &KitStage::create(scene);
    // Scales only the sideways positions, so the figures move apart or together with the screen
    // factor while their height and depth stay fixed. With a factor of 1 they stand at -1.9 and
    // 2.1.
    const float f = MyScreen::factor;
    player_User.build(scene, "ojPlayerUser", UIChooseTeam::indexInTeamData_User,
                      UIChooseClothe::indexOfClothe_User, {-1.9f * f, -1.02f, 8.6f}, 0, 170);
    player_Com.build(scene, "ojPlayerCom", UIChooseTeam::indexInTeamData_Com,
                     UIChooseClothe::indexOfClothe_Com, {2.1f * f, -1.02f, 8.53f}, 0, 195);
    // Each light repeats the position of its figure above, so the two have to be changed together.
    stage->addFloorLight({-1.9f * f, -1.02f, 8.6f}, 0.9f);
    stage->addFloorLight({2.1f * f, -1.02f, 8.53f}, 0.9f);

    engine::Widget& content = *screen.content;
    buildSide(content, true);
    buildSide(content, false);
    buildMiddle(content);

    btnNext =
        &MW::button(content, ButtonID::BTN_UICHOOSECLOTHE_NEXT, "sprite_btn_bg2", "", {0, -203}, {176, 58});
    MW::label(*btnNext, "caption", "START", 26, {-16, 3});
    MW::sprite(*btnNext, "spriteHeart", "sprite_coingroup_heart", {48, 2}, {24, 22});
    // Fixed text for the single heart that pressStart takes. A change to the cost there needs a
    // change here.
    MW::label(*btnNext, "labelHeartCost", "-1", 14, {69, 1});

    auto& hand = content.add<engine::TextureWidget>("textureTutorialHand", UIGameArt::handDown());
    hand.size = {60, 75};
    // Pointing down onto the start button from above it: the button sits at the bottom edge, so a
    // hand reaching up from below would be all but hidden under the frame.
    hand.pivot = {0.47f, 0.0f};
    hand.position = {60, -196};
    textureTutorialHand = &hand;

    // This callback and the two registered below capture `this`, so they must not outlive the
    // screen; onDestroy removes them.
    UICoinGroup::isBusy = [this] { return isStartPending_; };
    ClickListener::registerScreen(
        Global::sceneChooseClothe, [this](ButtonID id) { handleClick(id); }, [this] { handleBack(); });
}

// Builds one team's panel and stores its labels in that team's fields. Positions inside it are
// relative to the panel, which sits 200 left or right of the middle, so one layout serves both
// sides. It has to run for both before showInfo can fill everything in.
void UIChooseClotheScreen::buildSide(engine::Widget& content, bool user) {
    const float x = user ? -200.0f : 200.0f;
    engine::Widget& side = content.add<engine::Widget>(user ? "sideUser" : "sideCom");
    side.position = {x, 0};
    MW::sprite(side, "", "sprite_menu_pill", {0, -139}, {230, 56}, true).colour = {1, 1, 1, 0.85f};
    engine::Label& name = MW::label(side, user ? "labelName_User" : "labelName_Com", "", 19, {0, -128},
                                    MW::kWhite, MW::Style::Outline);
    MW::label(side, "", "LV", 13, {-62, -151}, MW::kMuted);
    engine::Label& level = MW::label(side, user ? "labelLevel_User" : "labelLevel_Com", "", 17, {-38, -150});
    MW::label(side, "", "RATE", 13, {14, -151}, MW::kMuted);
    engine::Label& rate =
        MW::label(side, user ? "labelRate_User" : "labelRate_Com", "", 17, {48, -150}, MW::kGold);

    // The kit: the user's between two arrows, the computer's on its own.
    MW::sprite(side, "", "sprite_menu_pill", {0, -188}, {user ? 124.0f : 150.0f, 34}, true);
    engine::Label& kit =
        MW::label(side, user ? "labelClotheName_User" : "labelClotheName_Com", "", 16, {0, -187});
    if (user) {
        SW::arrowButton(side, ButtonID::BTN_UICHOOSECLOTHE_USER_PRE_CLOTHE, false, {-82, -188}, 36);
        SW::arrowButton(side, ButtonID::BTN_UICHOOSECLOTHE_USER_NEXT_CLOTHE, true, {82, -188}, 36);
        labelName_User = &name;
        labelLevel_User = &level;
        labelRate_User = &rate;
        labelClotheName_User = &kit;
    } else {
        labelName_Com = &name;
        labelLevel_Com = &level;
        labelRate_Com = &rate;
        labelClotheName_Com = &kit;
    }
}

void UIChooseClotheScreen::buildMiddle(engine::Widget& content) {
    auto& vs = content.add<engine::TextureWidget>("spriteVersus", SW::versus());
    vs.size = {84, 70};
    vs.position = {0, 50};
    engine::Widget& middle = content.add<engine::Widget>("ojMiddle");
    ojMiddle = &middle;
    MW::label(middle, "", "QUARTERS", 13, {0, 12}, MW::kMuted);
    MW::sprite(middle, "", "sprite_menu_pill", {0, -15}, {164, 42}, true);
    // Starts on the left half. setQuarter moves it between -39 and 39, the same centres as the two
    // buttons below, so these numbers belong together.
    spriteMinTag = &MW::sprite(middle, "spriteMinTag", "sprite_teammanage_btn1", {-39, -15}, {76, 32}, true);
    // The labels are the buttons: each half of the switch takes its click.
    engine::Button& four =
        MW::button(middle, ButtonID::BTN_UICHOOSECLOTHE_4MIN, "sprite_white", "", {-39, -15}, {78, 36});
    engine::Button& eight =
        MW::button(middle, ButtonID::BTN_UICHOOSECLOTHE_8MIN, "sprite_white", "", {39, -15}, {78, 36});
    // Zero alpha hides the white sprites, so the tag behind the chosen half stays visible.
    four.colour = eight.colour = {1, 1, 1, 0};
    label4Min = &MW::label(four, "label4Min", "4 MIN", 16, {0, 1}, MW::kWhite, MW::Style::Plain);
    label8Min = &MW::label(eight, "label8Min", "8 MIN", 16, {0, 1}, MW::kWhite, MW::Style::Plain);
}

// ---- Set-up and every frame ---------------------------------------------------------------------

void UIChooseClotheScreen::start() {
    // build already stored the length, but the switch did not exist then. This call also puts the
    // tag and the label colours in step with it.
    setQuarter(visitQuarterTime());
    showInfo();
    if (AudioController::instance) {
        AudioController::instance->play(AudioType::Music_main);
    }
    Platform::showFeatureView();
    // The hand is visible from build onwards, so it only needs hiding for players who have
    // finished the tutorial.
    if (GameData::IsFinishTutorial) {
        SW::setShown(textureTutorialHand, false);
    } else {
        Platform::flurryTutorial(10);
    }
    SW::setShown(ojMiddle, UIChooseMode::gameMode != GameMode::LEVELMODE);
}

// Rereads the statics and refreshes every team and kit label, so it can be called after any
// change. Both start and changeClothe rely on it.
void UIChooseClotheScreen::showInfo() {
    const int user = UIChooseTeam::indexInTeamData_User;
    const int com = UIChooseTeam::indexInTeamData_Com;
    SW::setText(labelLevel_Com, std::to_string(UIChooseTeam::comLevel));
    SW::setText(labelRate_Com, teamRow(com).data_rate);
    SW::setText(labelName_Com, SW::upper(teamRow(com).data_name));
    // Only indices below TeamCount have a stored level. Any other index shows level 1, while the
    // name and rate still come from the clamped row.
    const int userLevel =
        user >= 0 && user < Global::TeamCount ? GameData::TeamLevel[static_cast<std::size_t>(user)] : 1;
    SW::setText(labelLevel_User, std::to_string(userLevel));
    SW::setText(labelRate_User, teamRow(user).data_rate);
    SW::setText(labelName_User, SW::upper(teamRow(user).data_name));
    SW::setText(labelClotheName_User, clotheName(UIChooseClothe::indexOfClothe_User));
    SW::setText(labelClotheName_Com, clotheName(UIChooseClothe::indexOfClothe_Com));
    for (engine::Label* l : {labelName_User, labelName_Com}) {
        if (l) {
            // Fitted after the text is set, since the result depends on the name. The limit of 224
            // keeps it just inside the 230 wide pill.
            MW::fit(*l, 224, 12);
        }
    }
}

void UIChooseClotheScreen::update(float dt) {
    player_User.turn(dt);
    player_Com.turn(dt);
    // On a desktop Enter starts, as it went on from the team screen.
    const engine::Input& in = engine::Input::main();
    // Enter is ignored while a modal or the currency dialog is open, so a key meant for the dialog
    // cannot also start the match. Going through handleClick adds the tutorial and pending checks,
    // so a second Enter during the delay does nothing.
    if (!Global::isAndroid && (in.keyPressed(SDLK_RETURN) || in.keyPressed(SDLK_KP_ENTER)) &&
        !ClickListener::hasModal() && !(UICoinGroup::instance && UICoinGroup::instance->isDialogShowing())) {
        handleClick(ButtonID::BTN_UICHOOSECLOTHE_NEXT);
    }
}

void UIChooseClotheScreen::onDestroy() {
    // If another screen has become the instance, the registrations are left alone, as they may now
    // belong to it. The base call comes last so that this test sees `instance` before the base
    // class deals with it.
    if (instance == this) {
        ClickListener::unregisterScreen(Global::sceneChooseClothe);
        UICoinGroup::isBusy = nullptr;
    }
    Instance<UIChooseClotheScreen>::onDestroy();
}

// ---- Choices ------------------------------------------------------------------------------------

void UIChooseClotheScreen::changeClothe(int step) {
    int k = UIChooseClothe::indexOfClothe_User;
    for (int i = 0; i < kUserKits; ++i) {
        // Wraps in both directions. The extra + kUserKits is needed because % keeps the sign in
        // C++: from kit 0 with step -1 it gives (-1 + 18) % 18 = 17, where a single % would leave
        // -1. Kits that are not owned are passed over. Since the loop is limited to 18 steps of
        // one, a search from a valid kit that finds no other owned one ends where it began, and
        // never hangs.
        k = ((k + step) % kUserKits + kUserKits) % kUserKits;
        if (UIChooseClothe::isOwnedClothe(k)) {
            break;
        }
    }
    UIChooseClothe::indexOfClothe_User = k;
    // The index and the figure are updated separately, so both are needed to keep the drawn kit
    // equal to the one stored for the match.
    player_User.setClothe(k);
    showInfo();
}

void UIChooseClotheScreen::setQuarter(int seconds) {
    UIChooseClothe::quarter_time = seconds;
    // The switch has only two states: 60 selects the left half with the tag at -39, and any other
    // value, such as 120, shows as the right half.
    const bool four = seconds == 60;
    if (spriteMinTag) {
        spriteMinTag->position = {four ? -39.0f : 39.0f, -15};
    }
    // The chosen half reads dark on its light tag.
    if (label4Min) {
        label4Min->colour = four ? MW::kInk : MW::kWhite;
    }
    if (label8Min) {
        label8Min->colour = four ? MW::kWhite : MW::kInk;
    }
}

void UIChooseClotheScreen::pressStart() {
    // A successful cost call pays the heart, so it must run only once for each start. A refusal
    // schedules nothing and leaves the screen usable, so the player can refill and press again.
    if (UICoinGroup::cost(1, CoinType::HEART)) {
        if (UICoinGroup::instance) {
            UICoinGroup::instance->costHeartAniamtion();
        }
        // Set before the delay begins, so that no further click can pay again or leave the screen.
        // Nothing here clears it, because the scene is changed when the delay ends.
        isStartPending_ = true;
        invoke("startGame", kStartDelay, [this] { startGame(); });
    } else if (UICoinGroup::instance) {
        // Also in the tutorial, whose plus buttons are dead: the player must see why nothing starts.
        UICoinGroup::instance->openRefillDialog();
    }
    if (!GameData::IsFinishTutorial) {
        Platform::setEnterRealGame();
        SW::setShown(textureTutorialHand, false);
        Platform::flurryTutorial(11);
    }
    // Quick play and level mode report events of their own. The remaining modes share the league
    // event and are told apart by their number.
    const GameMode mode = UIChooseMode::gameMode;
    if (mode == GameMode::QUICKPLAY) {
        Platform::flurryEventQuickPlayStart();
    } else if (mode == GameMode::LEVELMODE) {
        Platform::flurryLevel_Enter(UIChooseLevel::currentSelectLevel);
    } else {
        Platform::flurryEventLeaguePlayStart(static_cast<int>(mode));
    }
}

// Does not look at isStartPending_ or take a heart. A direct caller skips the payment and the
// delay that pressStart provides.
void UIChooseClotheScreen::startGame() {
    GameSceneBuilder::playSelected();
    SceneController::loadNextScene(Global::sceneGame);
}

void UIChooseClotheScreen::handleClick(ButtonID id) {
    // Comes before everything else, so even the back button is dead during the 1.5 seconds before
    // the match opens.
    if (isStartPending_) {
        return;
    }
    // Until the tutorial is finished only START gets through; kits, quarter length and back are
    // all ignored.
    if (!GameData::IsFinishTutorial && id != ButtonID::BTN_UICHOOSECLOTHE_NEXT) {
        return;
    }
    switch (id) {
    case ButtonID::BTN_UICHOOSECLOTHE_USER_NEXT_CLOTHE:
        changeClothe(1);
        return;
    case ButtonID::BTN_UICHOOSECLOTHE_USER_PRE_CLOTHE:
        changeClothe(-1);
        return;
    case ButtonID::BTN_UICHOOSECLOTHE_4MIN:
        setQuarter(60);
        return;
    case ButtonID::BTN_UICHOOSECLOTHE_8MIN:
        setQuarter(120);
        return;
    case ButtonID::BTN_UICHOOSECLOTHE_BACK:
        if (UIChooseMode::gameMode == GameMode::QUICKPLAY) {
            SceneController::loadNextScene(Global::sceneChooseTeam);
        } else if (UIChooseMode::gameMode == GameMode::LEVELMODE) {
            // Set before the load, so the level screen can find it when it opens.
            UIChooseLevel::willShowWidgetType = WidgetType_Level::QUEST;
            SceneController::loadNextScene(Global::sceneChooseLevel);
        } else {
            SceneController::loadNextScene(Global::sceneChooseMode);
        }
        return;
    case ButtonID::BTN_UICHOOSECLOTHE_NEXT:
        pressStart();
        return;
    default:
        ClickListener::logNotFound(id);
        return;
    }
}

// The back action closes an open currency dialog first and leaves the screen only when none is
// showing. The last step goes through handleClick, so a pending start blocks it too.
void UIChooseClotheScreen::handleBack() {
    if (!GameData::IsFinishTutorial) {
        return;
    }
    if (UICoinGroup::instance && UICoinGroup::instance->isDialogShowing()) {
        UICoinGroup::instance->ClickDiaolg_No();
        return;
    }
    handleClick(ButtonID::BTN_UICHOOSECLOTHE_BACK);
}

} // namespace fb
