/*
 * Runs the team choice that leads into a quick-play match. build lays out the two halves and start
 * fills them; after that swipes, arrow buttons and keys turn one of two rings of five logo
 * widgets. A turn moves the ring's current index, loads one new logo at the back, writes the
 * chosen row to UIChooseTeam and starts the tweens; fixedUpdate then waits until the logos have
 * crossed before it restacks them and changes the labels. Both halves use the same helpers through
 * a user flag. NEXT goes on only while the user has a team of the coast shown.
 */
#include "game/menu/select/UIChooseTeamScreen.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Tween.h"
#include "game/audio/AudioController.h"
#include "game/court/Court.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"
#include "game/host/Platform.h"
#include "game/input/ChangeTeamDragListener.h"
#include "game/input/ClickListener.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UICard.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/select/SelectWidgets.h"
#include "game/scene/SceneController.h"
#include "game/ui/UIGameArt.h"
#include "game/utils/Global.h"

#include <algorithm>

namespace fb {

namespace {

// The x of pos_texture[0], where the front logo comes to rest. keepFrontOnTop measures distances
// from it, so the two values must change together.
constexpr float kFrontX = -20;
// Equals the length of the widget, row and offset arrays, which are declared with five entries; a
// change here alone would index past them.
constexpr int kRing = 5;

// Folds an index from either side into 0 to 4. In C++ -1 % 5 is -1, so 5 is added and the
// remainder taken again: -1 becomes 4, and 4 + 4 = 8 becomes 3.
int wrap(int i) {
    return ((i % kRing) + kRing) % kRing;
}

// Stays silent when there is no AudioController, so callers need no check of their own.
void play(AudioType type) {
    if (AudioController::instance) {
        AudioController::instance->play(type);
    }
}

// Clamps the row into the table, so the -1 of an empty badge would read row 0 instead of memory in
// front of the array.
const TeamData& teamRow(int row) {
    return LoadData::teamDatas[static_cast<std::size_t>(std::clamp(row, 0, LoadData::TeamRows - 1))];
}

// The computer's ring order for a coast: its 15 rows, then rows 30 and 31.
int comRowAt(int location, int position) {
    // Rows 30 and 31 come after the 15 rows of coast 0 and the 15 of coast 1 and take part in
    // either ring, so they are picked without looking at the location.
    if (position == 15) {
        return 30;
    }
    // -1 and 16 name the same place, one step before position 0 and one step after 15. That closes
    // the order into a loop of 17 teams.
    if (position == -1 || position == 16) {
        return 31;
    }
    // Location 1 and position 2 give 15 + 2 = row 17.
    return location * 15 + position;
}

} // namespace

// ---- Building -----------------------------------------------------------------------------------

void UIChooseTeamScreen::build(const MenuScreen& screen) {
    engine::Widget& content = *screen.content;
    // Swipes anywhere between the header and NEXT turn the ring of the half they start in.
    auto& swipe = content.add<ChangeTeamDragListener>("swipeTeams");
    swipe.bySide = true;
    // Higher depths stand in front on this screen, so -10 keeps the swipe area behind widgets at
    // depth 0 and above.
    swipe.depth = -10;
    // Serves both directions. A swipe that belongs to neither half is dropped first; without that
    // test it would turn the computer's ring, since the choice below only asks for SIDE_USER.
    auto turn = [this](ChangeTeamDragListener::Side side, bool right) {
        if (side == ChangeTeamDragListener::SIDE_NONE) {
            return;
        }
        const TeamType t = side == ChangeTeamDragListener::SIDE_USER ? TeamType::USER : TeamType::COMPUTER;
        right ? changeLogoTowardRight(t) : changeLogoTowardLeft(t);
    };
    // Each callback keeps its own copy of turn, which captures the screen's pointer and no local
    // of build, so it stays usable after build returns.
    swipe.onToRight = [turn](ChangeTeamDragListener::Side s) { turn(s, true); };
    swipe.onToLeft = [turn](ChangeTeamDragListener::Side s) { turn(s, false); };
    swipe.init();

    buildSide(content, true);
    buildSide(content, false);
    auto& vs = content.add<engine::TextureWidget>("spriteVersus", SelectWidgets::versus());
    vs.size = {90, 75};
    vs.position = {0, 14};

    btnNext = &MenuWidgets::button(content, ButtonID::BTN_UICHOOSETEAM_NEXT, "sprite_btn_bg2", "NEXT",
                                   {0, -203}, {236, 58});
    labelEmptyHint =
        &MenuWidgets::label(content, "labelEmptyHint", "Open packages to sign a team of this coast", 14,
                            {-200, -152}, MenuWidgets::kGold);
    MenuWidgets::fit(*labelEmptyHint, 330);
    labelEmptyHint->visible = false;

    auto& hand = content.add<engine::TextureWidget>("textureTutorialHand", UIGameArt::handDown());
    hand.size = {60, 75};
    // Pointing down onto the start button from above it: the button sits at the bottom edge, so a
    // hand reaching up from below would be all but hidden under the frame.
    hand.pivot = {0.47f, 0.0f};
    hand.position = {70, -196};
    textureTutorialHand = &hand;

    // Both callbacks capture this, so the registration must not outlive the screen; onDestroy
    // takes it back.
    ClickListener::registerScreen(
        Global::sceneChooseTeam, [this](ButtonID id) { handleClick(id); }, [this] { handleBack(); });
}

// Builds one half of the screen. The user flag picks the x, the captions, the button ids and which
// of the paired members receive the new widgets; the later methods reach the widgets through those
// members.
void UIChooseTeamScreen::buildSide(engine::Widget& content, bool user) {
    const float x = user ? -200.0f : 200.0f;
    engine::Sprite& panel = MenuWidgets::sprite(content, user ? "panelUser" : "panelCom", "sprite_menu_card",
                                                {x, -24}, {352, 292}, true);
    MenuWidgets::label(panel, "", user ? "YOUR TEAM" : "OPPONENT", 17, {0, 124},
                       user ? glm::vec4(0.55f, 0.85f, 1, 1) : glm::vec4(1, 0.62f, 0.55f, 1));

    // The coast: its name between two arrows.
    const ButtonID pre =
        user ? ButtonID::BTN_UICHOOSETEAM_USER_PRE_LOCATION : ButtonID::BTN_UICHOOSETEAM_COM_PRE_LOCATION;
    const ButtonID next =
        user ? ButtonID::BTN_UICHOOSETEAM_USER_NEXT_LOCATION : ButtonID::BTN_UICHOOSETEAM_COM_NEXT_LOCATION;
    MenuWidgets::sprite(panel, "", "sprite_menu_pill", {0, 94}, {190, 34}, true);
    // The coast arrows carry ButtonIDs and arrive in handleClick, which calls changeLocation. The
    // ring arrows further down call their method directly instead.
    SelectWidgets::arrowButton(panel, pre, false, {-112, 94}, 38);
    SelectWidgets::arrowButton(panel, next, true, {112, 94}, 38);
    engine::Label& location =
        MenuWidgets::label(panel, user ? "labelUserLocation" : "labelComLocation", "", 18, {0, 95});
    (user ? labelUserLocation : labelComLocation) = &location;

    // The ring: the front logo stands at (-20, 3) of it.
    engine::Widget& ring = panel.add<engine::Widget>(user ? "ringUser" : "ringCom");
    // The 20 here cancels the -20 of the front place, so the front logo stands at x 0 of the
    // panel. The neighbours at -100 and 60 land at -80 and 80, evenly on both sides.
    ring.position = {20, 2};
    // A reference, so the loop fills the member array itself and setUserLogo, setComLogo and the
    // tweens find the widgets there.
    auto& logos = user ? textureTeamLogo_User : textureTeamLogo_Com;
    for (std::size_t i = 0; i < logos.size(); ++i) {
        auto& w = ring.add<engine::TextureWidget>((user ? "textureTeamLogo_User" : "textureTeamLogo_Com") +
                                                  std::to_string(i));
        w.size = {SelectWidgets::kLogoSize, SelectWidgets::kLogoSize};
        // Widget i starts at ring offset i, which agrees with the current index of 0 that
        // setUserLogo and setComLogo begin with.
        w.position = pos_texture[i];
        w.scale = scale_texture[i];
        w.colour = color_texture[i];
        // Below the front depths, so the first step puts the current logo on top.
        w.depth = 40 + static_cast<int>(i);
        logos[i] = &w;
    }
    const TeamType side = user ? TeamType::USER : TeamType::COMPUTER;
    const std::string who = user ? "User" : "Com";
    // These arrows bypass handleClick and its tutorial test, which is why changeLogoTowardLeft and
    // changeLogoTowardRight make that test themselves.
    SelectWidgets::arrowButton(panel, "btnTurnLeft" + who, false, {-148, 4}, 44,
                               [this, side] { changeLogoTowardLeft(side); });
    SelectWidgets::arrowButton(panel, "btnTurnRight" + who, true, {148, 4}, 44,
                               [this, side] { changeLogoTowardRight(side); });

    engine::Label& name = MenuWidgets::label(panel, user ? "labelTeamName_User" : "labelTeamName_Com", "", 24,
                                             {0, -80}, MenuWidgets::kWhite, MenuWidgets::Style::Outline);
    (user ? labelTeamName_User : labelTeamName_Com) = &name;
    engine::Widget& info = panel.add<engine::Widget>(user ? "ojInfo_User" : "ojInfo_Com");
    info.position = {0, -116};
    (user ? ojInfo_User : ojInfo_Com) = &info;
    MenuWidgets::label(info, "", "LV", 14, {-74, 0}, MenuWidgets::kMuted);
    engine::Label& level = MenuWidgets::label(info, user ? "labelTeamLevel_User" : "labelTeamLevel_Com", "",
                                              22, {-44, 1}, MenuWidgets::kWhite, MenuWidgets::Style::Outline);
    (user ? labelTeamLevel_User : labelTeamLevel_Com) = &level;
    MenuWidgets::label(info, "", "RATE", 14, {28, 0}, MenuWidgets::kMuted);
    engine::Label& rate = MenuWidgets::label(info, user ? "labelTeamRate_User" : "labelTeamRate_Com", "", 22,
                                             {68, 1}, MenuWidgets::kGold, MenuWidgets::Style::Outline);
    (user ? labelTeamRate_User : labelTeamRate_Com) = &rate;
    if (user) {
        labelEmptyHint =
            &MenuWidgets::label(panel, "labelEmptyHint", "Open packages to sign a team of this coast", 15,
                                {0, -116}, MenuWidgets::kGold);
        MenuWidgets::fit(*labelEmptyHint, 320);
        labelEmptyHint->visible = false;
    }
}

// ---- Set-up -------------------------------------------------------------------------------------

void UIChooseTeamScreen::start() {
    ui_init();
}

// Puts both halves into their starting state. The location indices must be set before setUserLogo
// and setComLogo, which read them to choose list and rows. The user's half is filled first, so the
// computer's level is worked out with the user's team already chosen.
void UIChooseTeamScreen::ui_init() {
    indexOfLocation_User = 0;
    indexOfLocation_Com = 1;
    SelectWidgets::setText(labelComLocation, Global::str_location[1]);
    SelectWidgets::setText(labelUserLocation, Global::str_location[0]);
    UIChooseTeam::preUserLevel = -1;
    if (GameData::IsFinishTutorial) {
        SelectWidgets::setShown(textureTutorialHand, false);
    } else {
        // Written before the calls below, so that resetUserHaveTeam and the ring set-up already
        // run with this count.
        GameData::CardsCount[7] = 1;
        Platform::flurryTutorial(9);
    }
    GameHelper::resetUserHaveTeam();
    setUserLogo();
    setComLogo();
    play(AudioType::Music_main);
    Platform::showFeatureView();
}

// Returns GameHelper's own list, not a copy, so a caller sees later changes to it. Coast 0 selects
// the East list and every other index the West list.
const std::vector<int>& UIChooseTeamScreen::userList() const {
    return indexOfLocation_User == 0 ? GameHelper::indexHaveTeam_East : GameHelper::indexHaveTeam_West;
}

// Gives one ring widget a team row and its picture. The widget number may run past 4, as callers
// pass cur + 1 or cur + 4, and is wrapped here; a negative row shows the empty badge.
void UIChooseTeamScreen::showLogo(bool user, int widget, int row, bool fromBack) {
    auto& widgets = user ? textureTeamLogo_User : textureTeamLogo_Com;
    auto& rows = user ? rowOfLogo_User : rowOfLogo_Com;
    const std::size_t i = static_cast<std::size_t>(wrap(widget));
    // Stored before the widget test, because turnUser and turnCom take the chosen team from this
    // array and need it even when there is no widget.
    rows[i] = row;
    engine::TextureWidget* w = widgets[i];
    if (!w) {
        return;
    }
    w->setImage(row >= 0 ? UICard::logoImage(row) : SelectWidgets::emptyBadge());
    w->size = {SelectWidgets::kLogoSize, SelectWidgets::kLogoSize};
    // Matters when turns follow each other quickly: the widget may still be on its way to the
    // back, and changingTexture starts its tweens from the values it finds.
    if (fromBack) {
        // A logo coming into the ring grows from the back row.
        w->scale = scale_texture[2];
        w->colour = color_texture[2];
    }
}

// Loads the user's ring with the first team of the coast in front. Only widgets 0, 1 and 4, the
// front and its two neighbours, need rows from the list; a turn loads the following neighbour
// before it can reach the front.
void UIChooseTeamScreen::setUserLogo() {
    indexOfCurrentFiveTexture_User = 0;
    const std::vector<int>& list = userList();
    if (list.empty()) {
        // No team of this coast yet: the ring holds empty badges and the side says so.
        for (int i = 0; i < kRing; ++i) {
            showLogo(true, i, -1, false);
        }
        setTeamInfo(true);
    } else {
        // Set before setTeamInfo, which reads name, level and rate through it. The empty branch
        // leaves the old row in place, and there NEXT is held back by isUserListEmpty.
        UIChooseTeam::indexInTeamData_User = list.front();
        setTeamInfo(true);
        showLogo(true, 0, list.front(), false);
        // With a single team the front and both neighbours show the same row; with two, the second
        // team stands on both sides.
        showLogo(true, 1, list.size() > 1 ? list[1] : list.front(), false);
        showLogo(true, 4, list.back(), false);
    }
    // A duration of one fixed step puts the logos in place almost at once, where a turn by the
    // player takes changeLogoSpeed.
    changingTexture(textureTeamLogo_User, indexOfCurrentFiveTexture_User, engine::Time::kFixedDeltaTime);
}

// Starts the computer's ring at position 0 of its coast. The current widget, the ring position and
// the row in UIChooseTeam have to describe the same team, so they are reset together.
void UIChooseTeamScreen::setComLogo() {
    indexOfCurrentFiveTexture_Com = 0;
    indexOfCurrentLocation_Com = 0;
    // Coast 0 starts at row 0 and coast 1 at row 15, the same arithmetic as comRowAt with position
    // 0.
    UIChooseTeam::indexInTeamData_Com = indexOfLocation_Com * 15;
    setTeamInfo(false);
    const std::string& coast = Global::str_location[static_cast<std::size_t>(indexOfLocation_Com)];
    int shown = 0;
    // Fills widgets 0 to 3 with the first four rows of the coast. The rest of the ring's
    // arithmetic expects those to be location * 15 and the three rows after it, so the table must
    // keep each coast in one block of 15.
    for (int row = 0; row < Global::TeamCount && shown < 4; ++row) {
        if (LoadData::teamDatas[static_cast<std::size_t>(row)].data_location == coast) {
            showLogo(false, shown++, row, false);
        }
    }
    // Row 31 is position -1, the entry just before the coast's first team, so it waits at ring
    // offset 4.
    showLogo(false, 4, 31, false);
    // turnCom is called directly because changeLogoTowardLeft refuses during the tutorial. Four
    // steps left from position 0 pass -1, 15 and 14 and end at 13; with coast 1 the opponent is
    // then row 15 + 13 = 28, shown by widget 1.
    if (!GameData::IsFinishTutorial) {
        for (int i = 0; i < 4; ++i) {
            turnCom(false);
        }
    }
    changingTexture(textureTeamLogo_Com, indexOfCurrentFiveTexture_Com, engine::Time::kFixedDeltaTime);
}

// ---- Turning the rings --------------------------------------------------------------------------

void UIChooseTeamScreen::changeLogoTowardLeft(TeamType teamType) {
    if (!GameData::IsFinishTutorial) {
        return; // the tutorial's pairing stays
    }
    // The index moves first, then changingTexture sends each widget to its place counted from the
    // new index. With an empty user list the index stays, so the ring is only tweened to the
    // places it already has.
    if (teamType == TeamType::USER) {
        turnUser(false);
        changingTexture(textureTeamLogo_User, indexOfCurrentFiveTexture_User, changeLogoSpeed);
    } else {
        turnCom(false);
        changingTexture(textureTeamLogo_Com, indexOfCurrentFiveTexture_Com, changeLogoSpeed);
    }
    play(AudioType::Sound_changeModeOrTeam);
}

// Raises the current index by one: the logo waiting on the left at offset 1 comes to the front,
// and the old front leaves to offset 4 on the right.
void UIChooseTeamScreen::changeLogoTowardRight(TeamType teamType) {
    if (!GameData::IsFinishTutorial) {
        return; // the tutorial's pairing stays
    }
    if (teamType == TeamType::USER) {
        turnUser(true);
        changingTexture(textureTeamLogo_User, indexOfCurrentFiveTexture_User, changeLogoSpeed);
    } else {
        turnCom(true);
        changingTexture(textureTeamLogo_Com, indexOfCurrentFiveTexture_Com, changeLogoSpeed);
    }
    play(AudioType::Sound_changeModeOrTeam);
}

// Steps the current widget, takes the chosen team from it and loads the neighbour beyond it. The
// row of the new front is already there, put in by setUserLogo or by an earlier turn.
void UIChooseTeamScreen::turnUser(bool toRight) {
    const std::vector<int>& list = userList();
    if (list.empty()) {
        return;
    }
    int& cur = indexOfCurrentFiveTexture_User;
    cur = wrap(cur + (toRight ? 1 : -1));
    const int row = rowOfLogo_User[static_cast<std::size_t>(cur)];
    UIChooseTeam::indexInTeamData_User = row;
    // The entry that now waits beside the current one comes in from the back.
    auto at = std::find(list.begin(), list.end(), row);
    const int n = static_cast<int>(list.size());
    // A row that is not in the list counts as entry 0, so the lookup below still gets a valid
    // index.
    const int k = at == list.end() ? 0 : static_cast<int>(at - list.begin());
    // Wraps at both ends: with three teams and the first in front, a left turn gives ((0 - 1) % 3
    // + 3) % 3 = 2, the last team. The early return above keeps n from being 0.
    const int next = list[static_cast<std::size_t>(((toRight ? k + 1 : k - 1) % n + n) % n)];
    // cur + 4 is the widget one before the current one, since showLogo wraps it: for cur 3, 7
    // becomes 2.
    showLogo(true, cur + (toRight ? 1 : 4), next, true);
}

// Turns the computer's ring one step through its loop of 17 teams. p holds the position before the
// step while the row to load is chosen, and is moved afterwards.
void UIChooseTeamScreen::turnCom(bool toRight) {
    int& cur = indexOfCurrentFiveTexture_Com;
    int& p = indexOfCurrentLocation_Com;
    const int location = indexOfLocation_Com;
    if (toRight) {
        cur = wrap(cur + 1);
        int load;
        // The step lands on p + 1, so the neighbour to load stands at p + 2. From 13 that is 15,
        // which is row 30.
        if (p == 13) {
            load = 30;
        } else if (p == 14) {
            load = 31;
        } else if (p == 15) {
            // From 15 the step lands on row 31, whose right neighbour is position 0. Setting p to
            // -2 lets the increment below leave it at -1, the stored position of row 31.
            load = comRowAt(location, 0);
            p = -2;
        } else {
            load = comRowAt(location, p + 2);
        }
        showLogo(false, cur + 1, load, true);
        ++p;
    } else {
        cur = wrap(cur - 1);
        int load;
        // Going left, the neighbour to load is two places back: from 0 the step lands on -1, and
        // before that comes 15, row 30.
        if (p == 0) {
            load = 30;
        } else if (p == 1) {
            load = 31;
        } else if (p == -1) {
            // From -1 the step lands on 15, and position 14 stands before it. Setting p to 16 lets
            // the decrement below leave it at 15.
            load = comRowAt(location, 14);
            p = 16;
        } else {
            load = comRowAt(location, p - 2);
        }
        showLogo(false, cur + 4, load, true);
        --p;
    }
    // Reads the front widget's row, which was loaded earlier; the showLogo call above only changed
    // a neighbour.
    UIChooseTeam::indexInTeamData_Com = rowOfLogo_Com[static_cast<std::size_t>(cur)];
}

void UIChooseTeamScreen::changingTexture(std::array<engine::TextureWidget*, 5>& texture, int index,
                                         float speed) {
    for (int i = 0; i < kRing; ++i) {
        // Widget index + i goes to offset i. With index 3, widget 3 goes to the front, 4 to offset
        // 1, 0 to offset 2, 1 to offset 3 and 2 to offset 4.
        engine::TextureWidget* w = texture[static_cast<std::size_t>(wrap(index + i))];
        if (!w) {
            continue;
        }
        const std::size_t o = static_cast<std::size_t>(i);
        for (engine::Tween* t : {&engine::Tween::position(*w, speed, pos_texture[o]),
                                 &engine::Tween::scaleTo(*w, speed, scale_texture[o]),
                                 &engine::Tween::colourTo(*w, speed, color_texture[o])}) {
            t->ease = engine::Ease::EaseOut;
            // Starting from the present value lets a turn begun during another one go on from
            // where the logos are, without a jump.
            t->from = t->current();
            t->restart();
        }
    }
}

// ---- Every step: the front logo and the labels --------------------------------------------------

void UIChooseTeamScreen::fixedUpdate(float /*dt*/) {
    keepFrontOnTop(true);
    keepFrontOnTop(false);
}

// Looked at every fixed step, but it acts only when a turn is due. After a turn the new front has
// depth 49 and the old one still 50; the restacking to 50, 49 and 48 makes the depth test fail
// until the next turn, so the labels are not rewritten each step.
void UIChooseTeamScreen::keepFrontOnTop(bool user) {
    auto& widgets = user ? textureTeamLogo_User : textureTeamLogo_Com;
    const int cur = user ? indexOfCurrentFiveTexture_User : indexOfCurrentFiveTexture_Com;
    auto at = [&](int offset) { return widgets[static_cast<std::size_t>(wrap(cur + offset))]; };
    engine::TextureWidget* front = at(0);
    if (!front || !at(1) || !at(4)) {
        return;
    }
    // On a left turn the new front starts 80 away, at x 60, and the old front at distance 0 on its
    // way to 80. The test turns true past the middle, where both are 40 away, so order and labels
    // change in mid-turn.
    const bool nearer = std::abs(front->position.x - kFrontX) < std::abs(at(1)->position.x - kFrontX);
    const bool below = front->depth < at(1)->depth || front->depth < at(4)->depth;
    if (!nearer || !below) {
        return;
    }
    front->depth = 50;
    at(1)->depth = at(4)->depth = 49;
    at(2)->depth = at(3)->depth = 48;
    setTeamInfo(user);
}

// Writes the labels of one half from the row held in UIChooseTeam, so that row has to be set
// before the call.
void UIChooseTeamScreen::setTeamInfo(bool user) {
    const bool empty = user && isUserListEmpty();
    if (!empty) {
        // The quick-play levels follow the user team's level; the computer plays at its entry.
        UIChooseTeam::setQuickPlayComLevel();
    }
    if (user) {
        if (empty) {
            SelectWidgets::setText(labelTeamName_User,
                                   std::string("NO ") +
                                       Global::str_location[static_cast<std::size_t>(indexOfLocation_User)] +
                                       " TEAM");
            SelectWidgets::setText(labelTeamLevel_User, "-");
            SelectWidgets::setText(labelTeamRate_User, "-");
        } else {
            const int row = UIChooseTeam::indexInTeamData_User;
            SelectWidgets::setText(labelTeamName_User, SelectWidgets::upper(teamRow(row).data_name));
            SelectWidgets::setText(labelTeamLevel_User,
                                   std::to_string(GameData::TeamLevel[static_cast<std::size_t>(row)]));
            SelectWidgets::setText(labelTeamRate_User, teamRow(row).data_rate);
        }
        SelectWidgets::setShown(labelEmptyHint, empty);
        SelectWidgets::setShown(ojInfo_User, !empty);
        if (btnNext) {
            // The grey is only a look; handleClick tests the list again and does the refusing.
            btnNext->colour = empty ? glm::vec4(0.55f, 0.55f, 0.6f, 1) : glm::vec4(1);
        }
    } else {
        const int row = UIChooseTeam::indexInTeamData_Com;
        SelectWidgets::setText(labelTeamName_Com, SelectWidgets::upper(teamRow(row).data_name));
        SelectWidgets::setText(labelTeamRate_Com, teamRow(row).data_rate);
    }
    // Stands outside the branches because the computer's level also depends on the user's team: a
    // turn on the left can change the number on the right.
    SelectWidgets::setText(labelTeamLevel_Com, std::to_string(UIChooseTeam::comLevel));
}

// ---- Buttons and keys ---------------------------------------------------------------------------

void UIChooseTeamScreen::changeLocation(bool user, int step) {
    int& location = user ? indexOfLocation_User : indexOfLocation_Com;
    const int n = static_cast<int>(Global::str_location.size());
    // Wraps in both directions: with two coasts, a step of -1 from coast 0 gives ((0 - 1) % 2 + 2)
    // % 2 = 1.
    location = ((location + step) % n + n) % n;
    SelectWidgets::setText(user ? labelUserLocation : labelComLocation,
                           Global::str_location[static_cast<std::size_t>(location)]);
    // Reloading the half puts the first team of the new coast in front; the earlier choice is not
    // kept.
    if (user) {
        setUserLogo();
    } else {
        setComLogo();
    }
}

void UIChooseTeamScreen::handleClick(ButtonID id) {
    // During the tutorial NEXT is the only button that works, so the coasts and the way back stay
    // locked along with the rings.
    if (!GameData::IsFinishTutorial && id != ButtonID::BTN_UICHOOSETEAM_NEXT) {
        return;
    }
    switch (id) {
    case ButtonID::BTN_UICHOOSETEAM_BACK:
        SceneController::loadNextScene(Global::sceneMainmenu);
        return;
    case ButtonID::BTN_UICHOOSETEAM_NEXT:
        if (isUserListEmpty()) {
            showEmptyHint();
            return;
        }
        // Set before leaving, since later screens go by it; UIShop, for one, reads it to decide
        // where its back button leads after a match.
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        SceneController::loadNextScene(Global::sceneChooseClothe);
        return;
    case ButtonID::BTN_UICHOOSETEAM_USER_NEXT_LOCATION:
        changeLocation(true, 1);
        return;
    case ButtonID::BTN_UICHOOSETEAM_USER_PRE_LOCATION:
        changeLocation(true, -1);
        return;
    case ButtonID::BTN_UICHOOSETEAM_COM_NEXT_LOCATION:
        changeLocation(false, 1);
        return;
    case ButtonID::BTN_UICHOOSETEAM_COM_PRE_LOCATION:
        changeLocation(false, -1);
        return;
    default:
        ClickListener::logNotFound(id);
        return;
    }
}

void UIChooseTeamScreen::showEmptyHint() {
    if (!labelEmptyHint) {
        return;
    }
    // A nudge toward the hint under the empty ring.
    engine::Tween& t = engine::Tween::scaleTo(*labelEmptyHint, 0.25f, {1, 1});
    t.from = {1.25f, 1.25f, 0, 0};
    t.ease = engine::Ease::EaseOut;
    t.restart();
}

void UIChooseTeamScreen::handleBack() {
    if (!GameData::IsFinishTutorial) {
        return;
    }
    // An open coin dialog takes the back press for itself, so one press answers the dialog and the
    // next leaves the screen.
    if (UICoinGroup::instance && UICoinGroup::instance->isDialogShowing()) {
        UICoinGroup::instance->ClickDiaolg_No();
        return;
    }
    handleClick(ButtonID::BTN_UICHOOSETEAM_BACK);
}

void UIChooseTeamScreen::update(float /*dt*/) {
    // Desktop keys: A and D turn the user's ring, the left and right arrows the computer's,
    // Return goes on. Swipes and the arrows on screen do the same.
    const engine::Input& in = engine::Input::main();
    // Return is the one key that still works during the tutorial. On Android, or while a modal is
    // open, no key does anything here.
    if (Global::isAndroid || !GameData::IsFinishTutorial || ClickListener::hasModal()) {
        if (!Global::isAndroid && in.keyPressed(SDLK_RETURN) && !ClickListener::hasModal()) {
            handleClick(ButtonID::BTN_UICHOOSETEAM_NEXT);
        }
        return;
    }
    if (in.keyPressed(SDLK_a)) {
        changeLogoTowardLeft(TeamType::USER);
    }
    if (in.keyPressed(SDLK_d)) {
        changeLogoTowardRight(TeamType::USER);
    }
    if (in.keyPressed(SDLK_LEFT)) {
        changeLogoTowardLeft(TeamType::COMPUTER);
    }
    if (in.keyPressed(SDLK_RIGHT)) {
        changeLogoTowardRight(TeamType::COMPUTER);
    }
    if (in.keyPressed(SDLK_RETURN)) {
        handleClick(ButtonID::BTN_UICHOOSETEAM_NEXT);
    }
}

void UIChooseTeamScreen::onDestroy() {
    // Only the current instance gives up the registration. A screen that has already been replaced
    // must not remove the callbacks of its successor.
    if (instance == this) {
        ClickListener::unregisterScreen(Global::sceneChooseTeam);
    }
    Instance<UIChooseTeamScreen>::onDestroy();
}

} // namespace fb
