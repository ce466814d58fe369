#include "game/player/ai/AIHelpers.h"

#include "engine/core/Time.h"
#include "game/ball/BallStates.h"
#include "game/data/DSS.h"
#include "game/data/GameData.h"
#include "game/player/PlayerMatch.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/MathHelper.h"

namespace fb::ai {

float dt() {
    return engine::Time::fixedDeltaTime();
}
Ball* ball() {
    return Ball::instance;
}
Court* court() {
    return Court::instance;
}

bool ballIn(const State<Ball>* state) {
    return ball() && ball()->isInState(state);
}
bool ballLoose() {
    return ballIn(BallState_Rebound::getInstance());
}

float ballHeight() {
    return ball() ? ball()->getPosition().y : 0.0f;
}

glm::vec3 ballGround() {
    return ball() ? MathHelper::setY(ball()->getPosition(), 0) : glm::vec3(0);
}

bool ballWithinReach(const Player& player) {
    return ball() && ball()->isGetBall(player.getPosition());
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
    return h == &player ? nullptr : h;
}

Team* opponents(const Player& player) {
    if (Court* c = court()) {
        if (Team* t = c->getParaTeam(player.teamType)) {
            return t;
        }
    }
    return player.getParaTeam();
}

bool isOpponentsOffense(const Player& player) {
    const Team* t = opponents(player);
    return t && t->getIsOffense();
}

Player* nearestOpponent(const Player& player) {
    const Team* t = opponents(player);
    if (!t) {
        return nullptr;
    }
    Player* best = nullptr;
    float bestD = 0;
    for (Player* p : t->players()) {
        if (!p) {
            continue;
        }
        const float d = MathHelper::getSqrDistance(p->getPosition(), player.getPosition());
        if (!best || d < bestD) {
            best = p;
            bestD = d;
        }
    }
    return best;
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
    const bool near = floorSqr(player.getPosition(), target) < DSS::sqrDistanceForTurn;
    return GameHelperCourt::MoveTo(&player, target, speed, !near);
}

void playOnce(Player& player, const char* clip, float speed, float fade) {
    if (!player.IsPlayingAnimation(clip)) {
        player.playAnimation(clip, speed, fade);
    }
}

bool outsideTutorial() {
    return !match::isTutorialRunning();
}

} // namespace fb::ai
