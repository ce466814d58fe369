/*
 * Builds the pause panel once, refreshes it when asked and switches between its three views.
 * build() creates the views on top of one another in the same panel, and selectTab() makes one of
 * them visible and recolours the tab buttons to match. fill() copies names, scores, clock and
 * statistics from the court, then goes back to the score tab and spaces the buttons for the game
 * mode. The mission view is filled separately, when its tab is chosen.
 */
#include "game/ui/UIGamePause.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/court/Court.h"
#include "game/court/MatchSelections.h"
#include "game/data/LoadData.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/ui/UIGame.h"
#include "game/utils/Global.h"

#include <algorithm>

namespace fb {

namespace {
using engine::Label;
using engine::Widget;
using H = HudWidgets;
} // namespace

void UIGamePause::build(Widget& parent, UIGame& game) {
    // Kept because fill() and selectTab() ask the game for logos and mission results later; the
    // game has to outlive this object.
    game_ = &game;
    Widget& pause = parent.add<Widget>("widgetPause");
    root = &pause;
    Widget& panel = pause.add<Widget>("pause_panel");
    panel.position = {0, -12};
    ojPausePanel = &panel;
    H::sprite(panel, "panel_bg", "sprite_dialog_bg", {0, 0}, {600, 322}, true);
    // The flag passed to anchored() differs for the two labels so that each text starts at its own
    // edge of the panel and grows inward.
    labelQuarter = &H::anchored(H::label(panel, "labelQuarter", "", 17, {-270, 146}, H::kWhite), true);
    labelTime = &H::anchored(H::label(panel, "labelTime", "", 17, {270, 146}, H::kWhite), false);

    btnState = &H::textButton(panel, ButtonID::BTN_UIGAME_PAUSE_STATE, "sprite_teammanage_btn1", "SCORE",
                              {-90, 98}, {140, 38}, H::kInk);
    btnData = &H::textButton(panel, ButtonID::BTN_UIGAME_PAUSE_DATA, "sprite_teammanage_btn2", "STATS",
                             {90, 98}, {140, 38});
    // As built, this button overlaps STATS: with a width of 140 they cover 80 to 220 and 20 to
    // 160. fill() moves them apart or hides this one before the panel is used.
    btnQuest = &H::textButton(panel, ButtonID::BTN_UIGAME_PAUSE_QUEST, "sprite_teammanage_btn2", "QUEST",
                              {150, 98}, {140, 38});

    // Score view.
    Widget& state = panel.add<Widget>("ojState");
    ojState = &state;
    for (std::size_t side = 0; side < 2; ++side) {
        // Mirrors the view about the middle: side 0, the user, gets negative x, and side 1, the
        // computer, positive.
        const float s = side == 0 ? -1.0f : 1.0f;
        H::sprite(state, "", "sprite_dot", {s * 190, 6}, {104, 104}).colour = {0.88f, 0.92f, 1, 1};
        textureStateLogo[side] =
            &H::picture(state, side == 0 ? "textureTeamUserLogo_Pause" : "textureTeamComLogo_Pause",
                        {s * 190, 6}, {92, 92});
        labelStateName[side] = &H::label(state, "", "", 18, {s * 190, -64}, H::kInk);
        labelStateScore[side] = &H::label(state, "", "0", 62, {s * 70, 2},
                                          side == 0 ? H::kUserBlue : H::kComRed, Label::Effect::Outline);
    }
    H::label(state, "", "-", 40, {0, 4}, H::kInk);

    // Statistics view: user values left, computer values right, the names between.
    Widget& data = panel.add<Widget>("ojData");
    ojData = &data;
    for (std::size_t side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        labelDataScore[side] = &H::label(data, "", "0", 24, {s * 200, 56},
                                         side == 0 ? H::kUserBlue : H::kComRed, Label::Effect::Outline);
    }
    H::label(data, "", "TEAM STATS", 15, {0, 56}, H::kInk);
    // The returned rows are kept so that fill() can write the values without looking the labels up
    // again.
    stats = H::statRows(data, 30, 22, 540, "labelData");

    // Level missions.
    Widget& quest = panel.add<Widget>("ojQuest");
    ojQuest = &quest;
    for (std::size_t i = 0; i < 3; ++i) {
        // The rows go down the panel in steps of 52: y is 36, -16 and -68.
        const float y = 36.0f - 52.0f * static_cast<float>(i);
        H::sprite(quest, "", "sprite_bar_bg", {0, y}, {500, 44}, true).colour = {0.35f, 0.42f, 0.6f, 1};
        spriteQuestStars[i] = &H::sprite(quest, "", "sprite_achievement_star_gray", {-220, y}, {36, 36});
        labelQuest[i] = &H::anchored(H::label(quest, "", "", 16, {-190, y}, H::kWhite), true);
    }
}

void UIGamePause::fill(const Court* c) {
    if (!root) {
        return;
    }
    // With no court the texts of the last fill stay, but the tab and the button places below are
    // still reset.
    if (c) {
        const std::string us = std::to_string(c->teamUser ? c->teamUser->Score : 0);
        const std::string cs = std::to_string(c->teamComputer ? c->teamComputer->Score : 0);
        H::setText(labelStateScore[0], us);
        H::setText(labelStateScore[1], cs);
        // The two strings are put together in opposite order, name then score and score then name,
        // so both numbers face the middle.
        H::setText(labelDataScore[0], c->lableTeamUserName.text + "  " + us);
        H::setText(labelDataScore[1], cs + "  " + c->lableTeamComputerName.text);
        H::setText(labelStateName[0], c->lableTeamUserName.text);
        H::setText(labelStateName[1], c->lableTeamComputerName.text);
        for (int side = 0; side < 2; ++side) {
            textureStateLogo[static_cast<std::size_t>(side)]->setImage(game_->logoImage(side));
        }
        // Quarters 1 to 4 pick names 0 to 3, and max() turns a quarter of 0, before play has
        // begun, into the first name instead of index -1. From 5 on it is overtime: an OTCount of
        // 2 reads "OT2".
        H::setText(labelQuarter, c->quarter_num <= 4
                                     ? Global::str_quarter_fullname[std::max(c->quarter_num, 1) - 1]
                                     : "OT" + std::to_string(c->OTCount));
        H::setText(labelTime, c->labelQuarterTime.text);
        H::fillStatRows(stats, *c);
    }
    // Reopening the panel starts on the scores, whichever tab was left open.
    selectTab(ButtonID::BTN_UIGAME_PAUSE_STATE);
    ojData->position = {0, 0};
    const bool level = UIChooseMode::gameMode == GameMode::LEVELMODE;
    btnQuest->visible = level;
    // Three buttons stand at -150, 0 and 150; without the quest tab the remaining two close up to
    // -90 and 90.
    btnState->position.x = level ? -150 : -90;
    btnData->position.x = level ? 0 : 90;
    btnQuest->position.x = 150;
}

void UIGamePause::selectTab(ButtonID id) {
    if (!root) {
        return;
    }
    // Ties each button id to its button and view, so one loop handles both showing the chosen tab
    // and hiding the others. An id that matches none would hide all three views.
    const struct {
        ButtonID id;
        engine::Button* btn;
        Widget* view;
    } tabs[3] = {{ButtonID::BTN_UIGAME_PAUSE_STATE, btnState, ojState},
                 {ButtonID::BTN_UIGAME_PAUSE_DATA, btnData, ojData},
                 {ButtonID::BTN_UIGAME_PAUSE_QUEST, btnQuest, ojQuest}};
    for (const auto& t : tabs) {
        const bool on = t.id == id;
        t.view->visible = on;
        t.btn->setSpriteName(on ? "sprite_teammanage_btn1" : "sprite_teammanage_btn2");
        if (Label* l = H::captionOf(t.btn)) {
            l->colour = on ? H::kInk : H::kWhite;
        }
    }
    // The other two views were filled by fill(); the missions are looked up here, each time their
    // tab is opened.
    if (id != ButtonID::BTN_UIGAME_PAUSE_QUEST) {
        return;
    }
    // This is the running court, not the one given to fill(), as the tab can be pressed long after
    // that call. It may be null, and the stars then fall back to grey.
    const Court* c = Court::instance;
    auto star = [&](const Mission* m) {
        return m && game_->isFinishMission(*m) ? "sprite_achievement_star" : "sprite_achievement_star_gray";
    };
    spriteQuestStars[0]->setSpriteName("sprite_achievement_star_gray");
    spriteQuestStars[1]->setSpriteName(star(c ? &c->mission2 : nullptr));
    spriteQuestStars[2]->setSpriteName(star(c ? &c->mission3 : nullptr));
    const int level = UIChooseLevel::currentSelectLevel;
    // The level indexes a table, so a value outside it leaves the mission texts as they were.
    if (level >= 0 && level < LoadData::LevelCount) {
        const auto& row = LoadData::levelDatas[static_cast<std::size_t>(level)];
        for (std::size_t i = 0; i < 3; ++i) {
            // A row holds its missions as pairs of values one after another: mission i uses
            // entries 2i and 2i + 1, so the last one reads entries 4 and 5.
            H::setText(labelQuest[i], Global::getLevelMode_StrMission(row[2 * i], row[2 * i + 1]));
        }
    }
}

} // namespace fb
