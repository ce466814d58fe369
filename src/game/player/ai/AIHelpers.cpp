/*
 * Answers the questions the AI states ask about ball, teams and distances, and wraps two common
 * actions, moving and playing a clip. Nearly everything is read afresh from the player's match or
 * team and nothing is stored here, so the calls need no order. A missing ball or team yields a
 * neutral answer such as null, false or zero.
 */
#include "game/player/ai/AIHelpers.h"

#include "engine/core/Time.h"
#include "game/ball/BallStates.h"
#include "game/data/DSS.h"
#include "game/data/GameData.h"
#include "game/player/Match.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/MathHelper.h"

namespace fb::ai {

float dt() {
    return engine::Time::fixedDeltaTime();
}
bool ballIn(const Player& player, const State<Ball>* state) {
    return player.match().isBallIn(state);
}
bool ballLoose(const Player& player) {
    return player.match().isBallInRebound();
}

float ballHeight(const Player& player) {
    glm::vec3 b(0);
    // Without a ball the height is 0, which callers cannot tell from a ball on the floor.
    return player.match().ballPosition(b) ? b.y : 0.0f;
}

glm::vec3 ballGround(const Player& player) {
    glm::vec3 b(0);
    return player.match().ballPosition(b) ? MathHelper::setY(b, 0) : glm::vec3(0);
}

bool ballWithinReach(const Player& player) {
    return player.match().isBallWithinReach(player.getPosition());
}

Player* ballHolder(const Team* team) {
    if (!team) {
        return nullptr;
    }
    for (Player* p : team->players()) {
        if (p && p->isControlBall) {
            return p;
        }
    }
    return nullptr;
}

Player* teammateHolder(const Player& player) {
    Player* h = ballHolder(player.team);
    // Only the first holder found is looked at, so the answer is null when that is the player
    // himself.
    return h == &player ? nullptr : h;
}

Team* opponents(const Player& player) {
    return player.match().opponents(player);
}

bool isOpponentsOffense(const Player& player) {
    const Team* t = opponents(player);
    return t && t->getIsOffense();
}

Player* nearestOpponent(const Player& player) {
    return player.match().closestOpponent(player);
}

bool isSomeoneInFront(const Player& player) {
    const Player* n = nearestOpponent(player);
    return n && DSS::IsSomeOneFront(player.myTransform, n->getPosition());
}

float floorSqr(const glm::vec3& a, const glm::vec3& b) {
    return MathHelper::getSqrDistance_vec2(a, b);
}

float sqrToOffenseBasket(const Player& player) {
    return floorSqr(player.getPosition(), player.getOffenseBasketPos());
}

bool defendsLeftBasket(const Player& player) {
    return !player.isAttackLeft();
}

bool moveNear(Player& player, const glm::vec3& target, float speed) {
    // Judged before the move, so the last stretch is covered without turning and the caller may
    // set the facing itself.
    const bool near = floorSqr(player.getPosition(), target) < DSS::sqrDistanceForTurn;
    return GameHelperCourt::MoveTo(&player, target, speed, !near);
}

void playOnce(Player& player, const char* clip, float speed, float fade) {
    if (!player.IsPlayingAnimation(clip)) {
        player.playAnimation(clip, speed, fade);
    }
}

bool outsideTutorial(const Player& player) {
    return !player.match().isTraining();
}

} // namespace fb::ai
