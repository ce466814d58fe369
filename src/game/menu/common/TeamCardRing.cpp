/*
 * Keeps four cards in step with a carousel that says which card stands in which slot and which
 * team it shows. Dealing fills the cards and places them; turning moves the carousel first, then
 * refills one card and tweens the ring to its new places.
 */
#include "game/menu/common/TeamCardRing.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"
#include "game/data/GameHelper.h"
#include "game/menu/common/UICard.h"

namespace fb {

bool TeamCardRing::deal(const std::array<UICard*, 4>& cards, LevelMode::Carousel& carousel, bool east,
                        engine::Widget& emptyHint, const std::array<engine::Button*, 2>& turnButtons,
                        engine::Button& start) {
    const bool any = deal(cards, carousel, east);
    emptyHint.visible = !any;
    for (engine::Button* b : turnButtons) {
        b->visible = any;
    }
    start.interactable = any;
    return any;
}

bool TeamCardRing::deal(const std::array<UICard*, 4>& cards, LevelMode::Carousel& carousel, bool east) {
    GameHelper::resetUserHaveTeam();
    // The carousel reads the coast's list, so resetUserHaveTeam must have rebuilt it first.
    carousel.init(east ? GameHelper::indexHaveTeam_East : GameHelper::indexHaveTeam_West);
    const bool empty = carousel.empty();
    for (std::size_t card = 0; card < cards.size(); ++card) {
        UICard* c = cards[card];
        c->visible = !empty;
        if (!empty) {
            // Indexed by card, not by slot: place decides where each card stands.
            c->indexInTeamData = carousel.team[card];
            c->refreshInfomation();
        }
        c->OnUnFocus();
    }
    // One fixed step as the duration makes the move look immediate.
    place(cards, carousel, engine::Time::kFixedDeltaTime);
    return !empty;
}

void TeamCardRing::place(const std::array<UICard*, 4>& cards, const LevelMode::Carousel& carousel,
                         float speed) {
    for (int slot = 0; slot < 4; ++slot) {
        UICard* c = cards[static_cast<std::size_t>(carousel.cardAt(slot))];
        const std::size_t s = static_cast<std::size_t>(slot);
        // The front card draws over the side ones, the back card under them.
        c->depth = slot == 0 ? 30 : slot == 2 ? 5 : 20;
        for (engine::Tween* t : {&engine::Tween::position(*c, speed, pos_texture[s]),
                                 &engine::Tween::scaleTo(*c, speed, glm::vec2(scale_texture[s])),
                                 &engine::Tween::colourTo(*c, speed, color_texture[s])}) {
            t->ease = engine::Ease::EaseOut;
            // Starting from the current value lets a turn that interrupts another carry on without
            // a jump.
            t->from = t->current();
            t->restart();
        }
    }
}

void TeamCardRing::turn(const std::array<UICard*, 4>& cards, LevelMode::Carousel& carousel, bool toRight,
                        float speed) {
    // After a turn to the right the old back card stands in slot 1, otherwise in slot 3.
    const int comingRound = toRight ? 1 : 3;
    if (toRight) {
        carousel.towardRight();
    } else {
        carousel.towardLeft();
    }
    // Looked up after the carousel has moved; before that, this slot would name a different card.
    UICard* back = cards[static_cast<std::size_t>(carousel.cardAt(comingRound))];
    back->indexInTeamData = carousel.teamAt(comingRound);
    back->refreshInfomation();
    place(cards, carousel, speed);
}

} // namespace fb
