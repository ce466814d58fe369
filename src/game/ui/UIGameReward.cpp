/*
 * Builds a table of result rows that starts hidden after a clear and is then revealed row by row,
 * with the background panel growing to match. Clearing comes before each new set of rows, as it
 * hides the old ones and chooses between the table and the plain score of a watched match. Row
 * visibility is the shared state: the panel's height is worked out from it whenever a row appears.
 * Calls made before building are ignored.
 */
#include "game/ui/UIGameReward.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "game/court/Court.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/ui/HudWidgets.h"

#include <algorithm>

namespace fb {

namespace {
using engine::Label;
using engine::Widget;
using H = HudWidgets;

// Centre of the first row; row i sits at 46 - 30 * i, so the seventh is at -134.
constexpr float kTop = 46;
constexpr float kRowHeight = 30;
constexpr float kWidth = 500;
// The panel's upper edge, which stays put while the lower edge moves with the row count.
constexpr float kPanelTop = 95;
} // namespace

// The position is the panel's centre, hence the half height. One row gives h = 92 and a panel from
// 95 down to 3; seven give h = 272, down to -177. The last row keeps the same margin below it in
// both cases.
void UIGameReward::fitPanel(int rowCount) {
    // The panel grows with its rows, from under the title down; a few rows never leave an
    // empty sheet behind them.
    const float h = 62 + kRowHeight * static_cast<float>(std::max(rowCount, 1));
    panel->size.y = h;
    panel->position.y = kPanelTop - h / 2;
}

void UIGameReward::build(Widget& parent, UIGame& /*game*/) {
    Widget& reward = parent.add<Widget>("widgetReward");
    root = &reward;
    // The height of 0 is a placeholder that fitPanel sets on the next line.
    panel = &H::sprite(reward, "panel_bg", "sprite_dialog_bg", {0, 0}, {kWidth + 40, 0}, true);
    fitPanel(kRows);
    labelRewardScore = &H::label(reward, "labelRewardScore", "", 44, {0, -10}, H::kInk);

    Widget& table = reward.add<Widget>("ojTable");
    ojTable = &table;
    // The panel's band carries the match's result.
    labelRewardTitle =
        &H::label(table, "labelRewardTitle", "", 16, {0, kTop + 36}, H::kWhite, Label::Effect::Shadow);
    for (std::size_t i = 0; i < kRows; ++i) {
        const float y = kTop - kRowHeight * static_cast<float>(i);
        Widget& row = table.add<Widget>("rewardRow" + std::to_string(i));
        row.position.y = y;
        rows[i] = &row;
        // Three units less than the row pitch, which leaves a thin gap between the stripes.
        H::shade(row, "", {0, 0}, {kWidth, kRowHeight - 3},
                 i % 2 == 0 ? glm::vec4(0.1f, 0.2f, 0.45f, 0.1f) : glm::vec4(0.1f, 0.2f, 0.45f, 0.04f));
        labelAchievement[i] = &H::anchored(
            H::label(row, "labelAchievement" + std::to_string(i), "", 18, {-kWidth / 2 + 12, 0}, H::kInk),
            true);
        labelStatus[i] =
            &H::label(row, "labelStatus" + std::to_string(i), "", 17, {10, 0}, {0.2f, 0.4f, 0.75f, 1});
        H::sprite(row, "coin", "sprite_coingroup_coin", {112, 0}, {26, 26});
        // Left-anchored just right of the coin, whose edge is at 125, so longer numbers grow away
        // from it.
        labelCount[i] =
            &H::anchored(H::label(row, "labelCount" + std::to_string(i), "", 19, {130, 0}, H::kInk), true);
    }
    // The result's gems sit at the end of its row.
    Widget& gem = rows[0]->add<Widget>("ojRewardGem");
    gem.position.x = 200;
    ojRewardGem = &gem;
    H::sprite(gem, "gem", "sprite_coingroup_gem", {0, 0}, {26, 26});
    labelRewardGem = &H::anchored(H::label(gem, "labelRewardGem", "", 19, {18, 0}, H::kInk), true);
}

void UIGameReward::clear(const Court* c, bool isWatched) {
    if (!root) {
        return;
    }
    for (Widget* r : rows) {
        r->visible = false;
    }
    // A watched match gets the full sheet behind its large score, while a played one starts at one
    // row and grows in showRow.
    fitPanel(isWatched ? kRows : 1);
    ojRewardGem->visible = false;
    ojTable->visible = !isWatched;
    if (c && c->teamUser && c->teamComputer) {
        H::setText(labelRewardTitle, c->lableTeamUserName.text + "  " + std::to_string(c->teamUser->Score) +
                                         " - " + std::to_string(c->teamComputer->Score) + "  " +
                                         c->lableTeamComputerName.text);
    }
    labelRewardScore->visible = isWatched;
    if (isWatched && c && c->teamUser && c->teamComputer) {
        H::setText(labelRewardScore,
                   std::to_string(c->teamUser->Score) + " - " + std::to_string(c->teamComputer->Score));
    }
}

// An index outside 0 to 6 is ignored. Rows are meant to come in ascending order, since the panel
// is sized from the number shown and this index.
void UIGameReward::showRow(int index, const std::string& name, const std::string& status,
                           const std::string& count) {
    if (!root || index < 0 || index >= kRows) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    H::setText(labelAchievement[i], name);
    H::setText(labelStatus[i], status);
    H::setText(labelCount[i], count);
    rows[i]->visible = true;
    // The row is made visible first so that shownRows counts it. The index covers skipped rows:
    // with rows 0 and 4 shown the count is 2, but the panel has to reach row 4 and so gets 5.
    fitPanel(std::max(shownRows(), index + 1));
    // Each row arrives with a small pop.
    engine::Tween& pop = engine::Tween::scaleTo(*rows[i], 0.25f, {1, 1});
    pop.from = {1.12f, 1.12f, 0, 0};
    pop.ease = engine::Ease::EaseOut;
    pop.restart();
}

void UIGameReward::showGems(int gems) {
    if (!root) {
        return;
    }
    H::setText(labelRewardGem, std::to_string(gems));
    ojRewardGem->visible = true;
}

// Null entries count as hidden, so the result is 0 before build.
int UIGameReward::shownRows() const {
    int n = 0;
    for (const Widget* r : rows) {
        n += r && r->visible ? 1 : 0;
    }
    return n;
}

} // namespace fb
