#include "game/ui/UIGameReward.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "game/court/Court.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/ui/HudWidgets.h"

namespace fb {

namespace {
using engine::Label;
using engine::Widget;
using H = HudWidgets;

constexpr float kTop = 62;
constexpr float kRowHeight = 31;
constexpr float kWidth = 500;
} // namespace

void UIGameReward::build(Widget& parent, UIGame& /*game*/) {
    Widget& reward = parent.add<Widget>("widgetReward");
    root = &reward;
    H::sprite(reward, "panel_bg", "sprite_dialog_bg", {0, -36}, {kWidth + 40, 262}, true);
    labelRewardScore = &H::label(reward, "labelRewardScore", "", 44, {0, -10}, H::kInk);

    Widget& table = reward.add<Widget>("ojTable");
    ojTable = &table;
    H::label(table, "", "REWARD", 14, {-kWidth / 2 + 8, kTop + 22}, H::kWhite).pivot = {0, 0.5f};
    for (std::size_t i = 0; i < kRows; ++i) {
        const float y = kTop - kRowHeight * static_cast<float>(i);
        Widget& row = table.add<Widget>("rewardRow" + std::to_string(i));
        row.position.y = y;
        rows[i] = &row;
        H::shade(row, "", {0, 0}, {kWidth, kRowHeight - 3},
                 i % 2 == 0 ? glm::vec4(0.1f, 0.2f, 0.45f, 0.1f) : glm::vec4(0.1f, 0.2f, 0.45f, 0.04f));
        labelAchievement[i] = &H::anchored(
            H::label(row, "labelAchievement" + std::to_string(i), "", 18, {-kWidth / 2 + 12, 0}, H::kInk),
            true);
        labelStatus[i] =
            &H::label(row, "labelStatus" + std::to_string(i), "", 17, {10, 0}, {0.2f, 0.4f, 0.75f, 1});
        H::sprite(row, "coin", "sprite_coingroup_coin", {112, 0}, {26, 26});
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
    ojRewardGem->visible = false;
    ojTable->visible = !isWatched;
    labelRewardScore->visible = isWatched;
    if (isWatched && c && c->teamUser && c->teamComputer) {
        H::setText(labelRewardScore,
                   std::to_string(c->teamUser->Score) + " - " + std::to_string(c->teamComputer->Score));
    }
}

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

int UIGameReward::shownRows() const {
    int n = 0;
    for (const Widget* r : rows) {
        n += r && r->visible ? 1 : 0;
    }
    return n;
}

} // namespace fb
