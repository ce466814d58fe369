/*
 * Runs the way into a level match as three views in one scene: the map, the selected level's quest
 * page and the choice of a team. build() makes them hidden, start() opens the one named by
 * UIChooseLevel::willShowWidgetType, and each show_ method records its own view there.
 * handleClick() moves between the views by looking at currentWidget, which showOnly() sets. The
 * selected level lives in UIChooseLevel::currentSelectLevel, and startLevel() turns it and the
 * front card into the shared match selections before it loads the next scene.
 */
#include "game/menu/level/UIChooseLevelScreen.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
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
#include "game/menu/level/LevelArt.h"
#include "game/menu/level/LevelItem.h"
#include "game/menu/select/SelectWidgets.h"
#include "game/scene/SceneController.h"
#include "game/utils/Global.h"

#include <algorithm>
#include <string>

namespace fb {

namespace {

using SW = SelectWidgets;

// The map's strip is centred at y = -15. At 236 high it leaves 20 units above and below an item of
// 196.
constexpr float kMapY = -15;
constexpr float kMapHeight = 236;
// Level 0 stands this far from the map's left edge, as it would from the left of an 800 frame.
constexpr float kMapLeft = 400;

// Does nothing while there is no audio controller, so the screen also works without sound.
void play(AudioType type) {
    if (AudioController::instance) {
        AudioController::instance->play(type);
    }
}

// Clamps the shared selection before it is used as a table index. This also covers NEXT_LEVEL,
// which stores selected() + 1: past the last level it reads back as the last one.
int selected() {
    return std::clamp(UIChooseLevel::currentSelectLevel, 0, LevelMode::LevelCount - 1);
}

// The six numbers are three pairs, one for each mission; show_levelQuese() passes entries 2k and
// 2k + 1 together.
const std::array<int, 6>& missionsOf(int level) {
    return LoadData::levelDatas[static_cast<std::size_t>(std::clamp(level, 0, LoadData::LevelCount - 1))];
}

} // namespace

// ---- Building -----------------------------------------------------------------------------------

void UIChooseLevelScreen::build(const MenuScreen& screen) {
    // Has to be set before buildQuest(), which stores the same label as labelLevel.
    title_ = screen.title;
    // The map hangs from the root and the other views from the content, because fitScrollWidth()
    // sizes the map by its parent's width.
    buildMap(*screen.root, *screen.content);
    buildQuest(*screen.content);
    buildTeam(*screen.content);
    for (engine::Widget* w : {widgetChooseLevel, widgetQuest, widgetChooseTeam}) {
        w->visible = false;
    }
    // Both handlers capture this, so they must be unregistered before the screen goes away;
    // onDestroy() does that.
    ClickListener::registerScreen(
        Global::sceneChooseLevel, [this](ButtonID id) { handleClick(id); }, [this] { handleBack(); });
}

void UIChooseLevelScreen::buildMap(engine::Widget& root, engine::Widget& content) {
    engine::Widget& view = root.add<engine::Widget>("widgetChooseLevel");
    widgetChooseLevel = &view;

    auto& scroll = view.add<engine::ScrollView>("scrollLevels");
    scroll.axis = engine::ScrollView::Axis::Horizontal;
    scroll.position = {0, kMapY};
    scroll.size = {800, kMapHeight};
    scrollView = &scroll;
    engine::Widget& items = scroll.content();

    // A lit floor line behind the items, joining the chapters.
    auto& track = items.add<engine::TextureWidget>("textureTrack", LevelArt::upLine());
    // Pivoted at its left end, so that layoutMap() can lengthen it to the right by changing the
    // width alone.
    track.pivot = {0, 0.5f};
    track.position = {0, -kMapHeight / 2 + 6};
    track.size = {800, 16};
    track.depth = -5;
    textureTrack = &track;

    auto& glow = items.add<engine::TextureWidget>("textureClickBg", LevelArt::clickBg());
    glow.size = {LevelArt::kItemW + 28, LevelArt::kItemH + 28};
    // Between the track at -5 and the items, so the glow shows around the selected item and not
    // over it.
    glow.depth = -1;
    textureClickBg = &glow;

    // Items are appended in level order, so levelItems[i] is level i; scrollTo(), layoutMap() and
    // the click handlers rely on that.
    for (int i = 0; i < LevelMode::LevelCount; ++i) {
        auto& item = items.add<LevelItem>(i);
        item.onClick = [this, i] {
            // Asked at the moment of the tap and not when the handler is made, since refresh() can
            // lock or open the item later.
            if (!levelItems[static_cast<std::size_t>(i)]->isLocked()) {
                play(AudioType::Sound_tag);
                onClickItem(i);
            }
        };
        levelItems.push_back(&item);
    }
    // Gate g stands before chapter g + 2: gate 0 carries gateStars[0] and the caption CHAPTER 2.
    for (std::size_t g = 0; g < textureMiddleLines.size(); ++g) {
        auto& gate =
            items.add<engine::TextureWidget>("textureMiddleLine" + std::to_string(g), LevelArt::gate());
        gate.size = {LevelArt::kGateW, LevelArt::kGateH};
        auto& pill = MenuWidgets::sprite(gate, "", "sprite_menu_pill", {0, -66}, {96, 34}, true);
        MenuWidgets::sprite(pill, "", "sprite_achievement_star", {-26, 1}, {24, 24});
        MenuWidgets::label(pill, "labelGateStars", std::to_string(LevelMode::gateStars[g]), 20, {12, 1},
                           MenuWidgets::kGold, MenuWidgets::Style::Outline);
        MenuWidgets::label(gate, "", "CHAPTER " + std::to_string(g + 2), 14, {0, 84}, MenuWidgets::kWhite,
                           MenuWidgets::Style::Outline);
        textureMiddleLines[g] = &gate;
    }

    // The top line: the stars won so far, beside the title.
    engine::Widget& top = content.add<engine::Widget>("textureUpLine");
    // Hangs from the content and not from the map view, because the quest page shows the star
    // count too; showOnly() switches it.
    top.position = {0, 148};
    textureUpLine = &top;
    auto& pill = MenuWidgets::sprite(top, "", "sprite_menu_pill", {292, 0}, {150, 40}, true);
    MenuWidgets::sprite(pill, "", "sprite_achievement_star", {-46, 1}, {32, 32});
    labelStarCount = &MenuWidgets::label(pill, "labelStarCount", "x 0", 22, {14, 1}, MenuWidgets::kGold,
                                         MenuWidgets::Style::Outline);

    // This button, the quest page's Next and the team view's PLAY share one id. handleClick()
    // tells them apart by the view that is open.
    MenuWidgets::button(view, ButtonID::BTN_UICHOOSELEVEL_NEXT, "sprite_btn_bg2", "NEXT", {0, -203},
                        {236, 58});
}

void UIChooseLevelScreen::buildQuest(engine::Widget& content) {
    engine::Widget& view = content.add<engine::Widget>("widgetQuest");
    widgetQuest = &view;

    MenuWidgets::label(view, "", "OPPONENT", 16, {-250, 118}, glm::vec4(1, 0.62f, 0.55f, 1));
    // Level 0's team is a first filling; show_levelQuese() puts in the selected level's opponent
    // each time the page opens.
    auto& card = view.add<UICard>("cardOpponent", LoadData::levelTeams[0]);
    card.position = {-250, -8};
    card.setUp();
    cardOpponent = &card;

    engine::Sprite& panel =
        MenuWidgets::sprite(view, "panelMissions", "sprite_menu_card", {105, -8}, {420, 240}, true);
    MenuWidgets::label(panel, "", "MISSIONS", 18, {0, 94}, MenuWidgets::kGold, MenuWidgets::Style::Outline);
    for (std::size_t k = 0; k < 3; ++k) {
        // The rows lie at y 46, -14 and -74.
        const float y = 46.0f - 60.0f * static_cast<float>(k);
        MenuWidgets::sprite(panel, "", "sprite_menu_pill", {0, y}, {388, 50}, true);
        spriteStars[k] = &MenuWidgets::sprite(panel, "spriteQuestStar" + std::to_string(k),
                                              "sprite_achievement_star_gray", {-164, y + 1}, {40, 40});
        engine::Label& caption =
            MenuWidgets::label(panel, "labelQuset" + std::to_string(k), "", 18, {-136, y},
                               MenuWidgets::kWhite, MenuWidgets::Style::Shadow);
        // Pivoted at the left, so texts of different length all begin at x = -136, just right of
        // the star, whose edge is at -144.
        caption.pivot = {0, 0.5f};
        labelQusets[k] = &caption;
    }

    // The last result as a stamp on the panel's corner.
    auto& win = MenuWidgets::sprite(view, "textureWin", "sprite_gameover_win", {270, 100});
    auto& lose = MenuWidgets::sprite(view, "textureLose", "sprite_gameover_lose", {270, 100});
    // Both stamps stand in the same place; show_levelQuese() sets each one's visibility from the
    // quest's flags.
    for (engine::Sprite* s : {&win, &lose}) {
        s->size = {126, 63};
        s->depth = 5;
    }
    textureWin = &win;
    textureLose = &lose;

    // A holder for the Next button. Its visibility also decides whether handleClick() accepts NEXT
    // on this page, which matters for the Enter key.
    engine::Widget& right = view.add<engine::Widget>("ojRightPart");
    ojRightPart = &right;
    engine::Button& next = MenuWidgets::button(right, ButtonID::BTN_UICHOOSELEVEL_NEXT, "sprite_btn_bg2",
                                               "Next", {105, -203}, {236, 58});
    labelNext = MenuWidgets::caption(next);
    // The same label as the screen's title: the quest page writes the level's number into it, and
    // show_chooseLevel() has to write LEVELS back.
    labelLevel = title_;
}

void UIChooseLevelScreen::buildTeam(engine::Widget& content) {
    engine::Widget& view = content.add<engine::Widget>("widgetChooseTeam");
    widgetChooseTeam = &view;

    auto& swipe = view.add<ChangeTeamDragListener>("swipeTeams");
    // Behind the view's buttons, so the swipe area does not cover them.
    swipe.depth = -10;
    swipe.onToRight = [this](ChangeTeamDragListener::Side) { ToRight(); };
    swipe.onToLeft = [this](ChangeTeamDragListener::Side) { ToLeft(); };
    swipe.init();

    // The conference, where the title stands in the other views, between its two arrows.
    MenuWidgets::sprite(view, "", "sprite_menu_pill", {0, 148}, {230, 42}, true);
    // Both arrows end in switchConference(): with two conferences, either direction leads to the
    // other one.
    SW::arrowButton(view, ButtonID::BTN_UICHOOSEMODE_SELECTTEAM_LEFF, false, {-142, 148}, 44);
    SW::arrowButton(view, ButtonID::BTN_UICHOOSEMODE_SELECTTEAM_RIGHT, true, {142, 148}, 44);
    labelLocation = &MenuWidgets::label(view, "labelLocation", Global::str_location[0], 24, {0, 149},
                                        MenuWidgets::kWhite, MenuWidgets::Style::Outline);

    // Under the swipe area, so a swipe that starts on a card turns the carousel too.
    engine::Widget& ring = swipe.add<engine::Widget>("carousel");
    ring.position = {0, 6};
    for (std::size_t i = 0; i < cards_ChooseTeam.size(); ++i) {
        // Every card starts with team 0; initCards() deals the real teams when the view opens.
        auto& card = ring.add<UICard>("cardChooseTeam" + std::to_string(i), 0);
        card.setUp();
        card.position = pos_texture[i];
        card.scale = glm::vec2(scale_texture[i]);
        card.colour = color_texture[i];
        card.depth = 10 + static_cast<int>(i);
        card.group = true;
        cards_ChooseTeam[i] = &card;
    }
    // Unlike the conference arrows, these call the turn directly and do not pass through
    // handleClick().
    btnTurn_[0] = &SW::arrowButton(view, "btnTurnLeft", false, {-330, 6}, 52, [this] { ToLeft(); });
    btnTurn_[1] = &SW::arrowButton(view, "btnTurnRight", true, {330, 6}, 52, [this] { ToRight(); });

    labelEmptyHint = &MenuWidgets::label(view, "labelEmptyHint", "Open packages to sign a team of this coast",
                                         18, {0, 6}, MenuWidgets::kGold, MenuWidgets::Style::Outline);
    MenuWidgets::fit(*labelEmptyHint, 520);
    labelEmptyHint->visible = false;

    btnStart = &MenuWidgets::button(view, ButtonID::BTN_UICHOOSELEVEL_NEXT, "sprite_btn_bg2", "PLAY",
                                    {290, -203}, {200, 58});
}

// ---- Start and every frame ----------------------------------------------------------------------

void UIChooseLevelScreen::start() {
    // Before any view opens, because scrollTo() centres a level by the scroll view's width.
    fitScrollWidth();
    // The wanted view is kept outside this object, so another scene can decide which one opens
    // here.
    switch (UIChooseLevel::willShowWidgetType) {
    case WidgetType_Level::QUEST:
        show_levelQuese();
        break;
    case WidgetType_Level::CHOOSETEAM:
        show_chooseTeam();
        break;
    default:
        show_chooseLevel();
        break;
    }
    play(AudioType::Music_main);
    Platform::showFeatureView();
}

void UIChooseLevelScreen::update(float /*dt*/) {
    // Runs ahead of the early return, so the map follows a change of the frame's width on Android
    // and under a modal dialog too.
    fitScrollWidth();
    if (Global::isAndroid || ClickListener::hasModal()) {
        return;
    }
    const engine::Input& in = engine::Input::main();
    if (currentWidget == widgetChooseLevel) {
        // The arrows (and A and D) step to the level beside the selected one, when it is open.
        const int step = (in.keyPressed(SDLK_d) || in.keyPressed(SDLK_RIGHT) ? 1 : 0) -
                         (in.keyPressed(SDLK_a) || in.keyPressed(SDLK_LEFT) ? 1 : 0);
        // Left and right pressed in the same frame cancel out to a step of 0.
        const int to = selected() + step;
        // The bounds are tested before the item is looked up. A locked neighbour stops the step;
        // it is not skipped.
        if (step != 0 && to >= 0 && to < static_cast<int>(levelItems.size()) &&
            !levelItems[static_cast<std::size_t>(to)]->isLocked()) {
            play(AudioType::Sound_tag);
            onClickItem(to);
            scrollTo(to);
        }
    }
    if (currentWidget == widgetChooseTeam) {
        if (in.keyPressed(SDLK_a) || in.keyPressed(SDLK_LEFT)) {
            ToLeft();
        }
        if (in.keyPressed(SDLK_d) || in.keyPressed(SDLK_RIGHT)) {
            ToRight();
        }
    }
    // Enter takes the same path as the view's main button, with the same conditions.
    if (in.keyPressed(SDLK_RETURN)) {
        handleClick(ButtonID::BTN_UICHOOSELEVEL_NEXT);
    }
}

// Unregisters first, since the handlers point at this object, and drops the item pointers before
// the base class finishes.
void UIChooseLevelScreen::onDestroy() {
    ClickListener::unregisterScreen(Global::sceneChooseLevel);
    levelItems.clear();
    Instance::onDestroy();
}

void UIChooseLevelScreen::fitScrollWidth() {
    // The map runs across the whole frame, however wide the window makes it.
    const engine::Widget* frame = widgetChooseLevel ? widgetChooseLevel->parent() : nullptr;
    // 800 stands in while there is no parent or its width is still 0.
    const float width = frame && frame->size.x > 0 ? frame->size.x : 800;
    // An exact comparison is enough, because viewWidth_ holds an unchanged copy of the last width.
    // On most frames the work ends here.
    if (width == viewWidth_ || !scrollView) {
        return;
    }
    // The first fit starts from 0; later ones read the offset before the resize and set it again
    // afterwards, so the player keeps their place.
    const float scrolled = viewWidth_ > 0 ? scrollView->scroll().x : 0;
    viewWidth_ = width;
    scrollView->size.x = width;
    scrollView->setScroll({scrolled, 0});
}

// ---- Views --------------------------------------------------------------------------------------

void UIChooseLevelScreen::showOnly(engine::Widget* view, bool topLine) {
    for (engine::Widget* w : {widgetChooseLevel, widgetQuest, widgetChooseTeam}) {
        w->visible = w == view;
    }
    textureUpLine->visible = topLine;
    // The team view shows the conference where the title stands, so the title has to go.
    if (title_) {
        title_->visible = view != widgetChooseTeam;
    }
    // handleClick(), update() and the turn methods decide by this pointer, so views must be
    // switched through showOnly() and not by setting visible.
    currentWidget = view;
}

void UIChooseLevelScreen::show_chooseLevel() {
    // Already open: returning here keeps the player's selection and scroll position.
    if (currentWidget == widgetChooseLevel) {
        return;
    }
    UIChooseLevel::willShowWidgetType = WidgetType_Level::CHOOSELEVEL;
    showOnly(widgetChooseLevel, true);
    SW::setText(title_, "LEVELS");
    for (LevelItem* item : levelItems) {
        item->refresh();
    }
    // Opening the map moves the selection to this level, whatever was selected before.
    const int level = getMaxLevelCanPlay_NotThreeStar();
    SW::setText(labelStarCount, "x " + std::to_string(getTotalStarCount()));
    // Must come before the next two calls, which read the item's position to place the glow and to
    // centre the map.
    layoutMap();
    onClickItem(level);
    scrollTo(level);
}

// Item positions depend on the total of stars, because the layout decides which gates stand
// between the chapters.
void UIChooseLevelScreen::layoutMap() {
    const LevelMode::Layout layout = LevelMode::layout(getTotalStarCount());
    const float y = -kMapHeight / 2;
    for (std::size_t i = 0; i < levelItems.size(); ++i) {
        // The layout counts from its own origin; kMapLeft moves it into the content. y = -118 is
        // half the strip's height.
        levelItems[i]->position = {layout.itemX[i] + kMapLeft, y};
    }
    for (std::size_t g = 0; g < textureMiddleLines.size(); ++g) {
        const auto at =
            std::find(layout.gateChapter.begin(), layout.gateChapter.end(), static_cast<int>(g) + 1);
        // Gate g is listed as chapter g + 1. If gateChapter holds 2 and 3, gate 0 looks for 1 and
        // is hidden, while gate 1 finds 2 in first place and takes gateX[0].
        textureMiddleLines[g]->visible = at != layout.gateChapter.end();
        if (textureMiddleLines[g]->visible) {
            textureMiddleLines[g]->position = {
                layout.gateX[static_cast<std::size_t>(at - layout.gateChapter.begin())] + kMapLeft, y};
        }
    }
    // As much room after the last level as before the first.
    const float end = layout.itemX.back() + kMapLeft + (kMapLeft + LevelMode::kFirstX);
    textureTrack->size.x = end;
    scrollView->contentSize = {end, kMapHeight};
    // Sets the current offset once more now that the content's size has changed.
    scrollView->setScroll(scrollView->scroll());
}

// Brings a level to the middle: in a view 800 wide, an item at x = 1000 needs a scroll of 400 -
// 1000 = -600. The level is not checked here, unlike in onClickItem().
void UIChooseLevelScreen::scrollTo(int level) {
    const float x = levelItems[static_cast<std::size_t>(level)]->position.x;
    scrollView->setScroll({scrollView->size.x / 2 - x, 0});
}

// Selects a level without opening it and without asking whether it is locked; the tap handler and
// the keys ask first.
void UIChooseLevelScreen::onClickItem(int index) {
    if (index < 0 || index >= static_cast<int>(levelItems.size())) {
        return;
    }
    for (LevelItem* item : levelItems) {
        // The other items shrink, more in height than in width, so the selected one stands out
        // even without its glow.
        item->scale = item->indexOfLevel == index ? glm::vec2(1) : glm::vec2(0.9f, 0.8f);
    }
    UIChooseLevel::currentSelectLevel = index;
    textureClickBg->position = levelItems[static_cast<std::size_t>(index)]->position;
}

// Has no early return for an open page, because NEXT_LEVEL calls it again from the quest page to
// show the following level.
void UIChooseLevelScreen::show_levelQuese() {
    UIChooseLevel::willShowWidgetType = WidgetType_Level::QUEST;
    showOnly(widgetQuest, true);
    const int level = selected();
    SW::setText(labelLevel, "LEVEL " + std::to_string(level + 1));
    SW::setText(labelStarCount, "x " + std::to_string(getTotalStarCount()));

    cardOpponent->indexInTeamData = LoadData::levelTeams[static_cast<std::size_t>(level)];
    cardOpponent->refreshInfomation();
    cardOpponent->changeLevel(Global::levelMode_TeamLevel[static_cast<std::size_t>(level)]);

    // The result of the last match counts through isEndGame, so handleClick() has to clear that
    // flag before the page is opened for another level.
    const LevelMode::Quest q = LevelMode::quest(level, UIChooseLevel::isEndGame, Court::isUserWin);
    const auto& row = missionsOf(level);
    for (std::size_t k = 0; k < 3; ++k) {
        spriteStars[k]->setSpriteName(q.stars[k] ? "sprite_achievement_star"
                                                 : "sprite_achievement_star_gray");
        SW::setText(labelQusets[k], Global::getLevelMode_StrMission(row[2 * k], row[2 * k + 1]));
        // From x = -136, 330 units reach 194, the right end of the row's pill.
        MenuWidgets::fit(*labelQusets[k], 330, 12);
    }
    SW::setShown(textureWin, q.showWin);
    SW::setShown(textureLose, q.showLose);
    SW::setShown(ojRightPart, q.showRightPart);
    SW::setText(labelNext, q.labelNext);
}

void UIChooseLevelScreen::show_chooseTeam() {
    // A repeated call leaves the dealt cards as they are.
    if (currentWidget == widgetChooseTeam) {
        return;
    }
    UIChooseLevel::willShowWidgetType = WidgetType_Level::CHOOSETEAM;
    showOnly(widgetChooseTeam, false);
    initCards();
}

// ---- The team carousel --------------------------------------------------------------------------

void UIChooseLevelScreen::initCards() {
    // The label's text is the record of the chosen conference: str_location[0] means east. Any
    // other text in it counts as the other conference.
    const bool east = labelLocation->text() == Global::str_location[0];
    TeamCardRing::deal(cards_ChooseTeam, carousel, east, *labelEmptyHint, btnTurn_, *btnStart);
}

// Reached from the swipe, the arrow and the keys, so the checks for the open view and for an empty
// carousel stand here and not in each caller.
void UIChooseLevelScreen::ToRight() {
    if (currentWidget != widgetChooseTeam || carousel.empty()) {
        return;
    }
    TeamCardRing::turn(cards_ChooseTeam, carousel, true, changeLogoSpeed);
    play(AudioType::Sound_changeModeOrTeam);
}

void UIChooseLevelScreen::ToLeft() {
    if (currentWidget != widgetChooseTeam || carousel.empty()) {
        return;
    }
    TeamCardRing::turn(cards_ChooseTeam, carousel, false, changeLogoSpeed);
    play(AudioType::Sound_changeModeOrTeam);
}

void UIChooseLevelScreen::switchConference() {
    const bool east = labelLocation->text() == Global::str_location[0];
    // The label changes before initCards(), which reads the conference back from it.
    SW::setText(labelLocation, Global::str_location[east ? 1 : 0]);
    initCards();
}

// ---- Buttons ------------------------------------------------------------------------------------

void UIChooseLevelScreen::startLevel() {
    if (carousel.empty()) {
        return; // no team of this conference: PLAY waits
    }
    const std::size_t level = static_cast<std::size_t>(selected());
    UIChooseMode::gameMode = GameMode::LEVELMODE;
    // The opponent's team and level come from the same index, so they always belong together.
    UIChooseTeam::indexInTeamData_Com = LoadData::levelTeams[level];
    UIChooseTeam::comLevel = Global::levelMode_TeamLevel[level];
    // Place 0 is the front card. Reading it relies on the check for an empty carousel above.
    UIChooseTeam::indexInTeamData_User = carousel.teamAt(0);
    SceneController::loadNextScene(Global::sceneChooseClothe);
}

void UIChooseLevelScreen::handleClick(ButtonID id) {
    switch (id) {
    case ButtonID::BTN_UICHOOSELEVEL_NEXT:
        if (currentWidget == widgetChooseLevel) {
            show_levelQuese();
        } else if (currentWidget == widgetQuest) {
            // Enter can arrive here while the button is hidden, so the hidden part has to refuse
            // NEXT itself.
            if (!ojRightPart->visible) {
                return;
            }
            // The flag is copied and cleared before the switch. Otherwise show_levelQuese() would
            // show the finished match's result on the next level's page.
            const bool endGame = UIChooseLevel::isEndGame;
            UIChooseLevel::isEndGame = false;
            switch (LevelMode::questNext(selected(), endGame, Court::isUserWin)) {
            case LevelMode::QuestNext::NEXT_LEVEL:
                UIChooseLevel::currentSelectLevel = selected() + 1;
                show_levelQuese();
                break;
            case LevelMode::QuestNext::MAP:
                show_chooseLevel();
                break;
            case LevelMode::QuestNext::CHOOSE_TEAM:
                show_chooseTeam();
                break;
            case LevelMode::QuestNext::NOTHING:
                break;
            }
        } else if (currentWidget == widgetChooseTeam) {
            startLevel();
        }
        return;
    case ButtonID::BTN_UICHOOSELEVEL_BACK:
        // BACK goes one view up: team to quest, quest to map, map to main menu. Leaving the quest
        // page also drops the last match's result.
        if (currentWidget == widgetQuest) {
            UIChooseLevel::isEndGame = false;
            show_chooseLevel();
        } else if (currentWidget == widgetChooseTeam) {
            show_levelQuese();
        } else {
            SceneController::loadNextScene(Global::sceneMainmenu);
        }
        return;
    case ButtonID::BTN_UICHOOSEMODE_SELECTTEAM_LEFF:
    case ButtonID::BTN_UICHOOSEMODE_SELECTTEAM_RIGHT:
        switchConference();
        return;
    default:
        ClickListener::logNotFound(id);
        return;
    }
}

// The back key does one thing at a time: nothing during the tutorial, then closing an open coin
// dialog as its No button would, and otherwise the same as the BACK button.
void UIChooseLevelScreen::handleBack() {
    if (!GameData::IsFinishTutorial) {
        return;
    }
    if (UICoinGroup::instance && UICoinGroup::instance->isDialogShowing()) {
        UICoinGroup::instance->ClickDiaolg_No();
        return;
    }
    handleClick(ButtonID::BTN_UICHOOSELEVEL_BACK);
}

} // namespace fb
