#include "game/ui/UIGameReward.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/court/Court.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/ui/HudWidgets.h"

namespace fb {

namespace {
using H = HudWidgets;
} // namespace

void UIGameReward::build(engine::Widget& parent, UIGame& /*game*/) {
    engine::Widget& reward = parent.add<engine::Widget>("widgetReward");
    root = &reward;
    H::sprite(reward, "panel_bg", "sprite_dialog_bg", {0, -10}, {480, 240}, true);
    H::label(reward, "", "MATCH COMPLETE", 17, {0, 96}, H::kWhite);
    labelRewardScore = &H::label(reward, "labelRewardScore", "", 44, {0, 10}, H::kInk);
}

void UIGameReward::fill(const Court* c) {
    if (c && c->teamUser && c->teamComputer) {
        H::setText(labelRewardScore,
                   std::to_string(c->teamUser->Score) + " - " + std::to_string(c->teamComputer->Score));
    }
}

} // namespace fb
