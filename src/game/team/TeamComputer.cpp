/*
 * Turns court events into AI orders for the computer's players: who puts the ball in play, who
 * receives it, who blocks, rebounds or falls back. Handlers choose players by position or current
 * state, then call the do_ methods of their AI, skipping empty player slots. The inbound and
 * ball-gained handlers also draw which player, if any, carries isSingleCrossOver.
 */
#include "game/team/TeamComputer.h"

#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Player.h"
#include "game/player/PlayerAIStates.h"
#include "game/utils/MathHelper.h"

namespace fb {

namespace {
// Tumbling is read from the AI's state, while isShooting below reads the player's own state.
bool isTumbling(const Player* p) {
    return p && p->AI->isInState(PlayerAIState_Tumble::getInstance());
}
bool isShooting(const Player* p) {
    return p && p->isInState(PlayerStateBehavior_Shoot::getInstance());
}
} // namespace

void TeamComputer::OnJumpBall() {
    for (Player* p : players()) {
        if (p) {
            p->OnJumpBall();
        }
    }
    if (playerC) {
        if (glm::vec3 camera; match().cameraPos(camera)) {
            playerC->LookAt(MathHelper::setY(camera, 0));
        }
        // The jump runs after a 0.45 delay, so invokeJumpBall tests playerC again when it fires.
        invoke("invokeJumpBall", 0.45f, [this] { invokeJumpBall(); });
        playerC->AI->time_Stop = time_think_at_offense;
    }
}

void TeamComputer::invokeJumpBall() {
    if (playerC) {
        playerC->AI->do_jumpball();
    }
}

void TeamComputer::OnBaseLine(const glm::vec3& pos) {
    Player* inbounder = playerC;
    Player* receiver = playerPG;
    Player* tumbling = nullptr;
    for (Player* p : players()) {
        if (isTumbling(p)) {
            tumbling = p;
            break;
        }
    }
    // A tumbling player cannot take his usual job: playerPF stands in for playerC, or playerSG for
    // playerPG.
    if (tumbling && tumbling == playerC) {
        inbounder = playerPF;
    } else if (tumbling && tumbling == playerPG) {
        receiver = playerSG;
    }
    if (inbounder) {
        inbounder->AI->do_baseline(pos);
    }
    if (receiver) {
        receiver->acceptbasslineball_targetPos = getAccetpBaseLineBallPos(pos);
        receiver->AI->do_acceptbaselineball();
    }
    for (Player* p : players()) {
        // Tumbling players are left out here, so a new order does not cut the fall short.
        if (p && p != inbounder && p != receiver && !isTumbling(p)) {
            p->AI->do_offense_findpos();
        }
    }
    doSingleCrossover(receiver);
}

void TeamComputer::OnParaBaseLine() {
    for (Player* p : players()) {
        if (p) {
            p->AI->time_Stop = 0;
            p->AI->do_defense_defense();
        }
    }
}

void TeamComputer::OnGetBall(Player* player) {
    Team::OnGetBall(player);
    if (!player) {
        return;
    }
    player->AI->do_offense_dribble();
    doSingleCrossover(player);
}

void TeamComputer::OnParaGetBall() {
    Team::OnParaGetBall();
    for (Player* p : players()) {
        if (p) {
            p->AI->time_Stop = 0;
            p->AI->do_defense_defense();
        }
    }
}

void TeamComputer::OnShoot(Player* /*player*/) {
    if (match().isCourtInFreeThrow()) {
        if (Player* p = getPlayer_ClosestToTarget(getOffenseBasketGround())) {
            p->AI->do_offense_grabrebound();
        }
    }
    Player* back = getPlayer_ClosestToTarget(getDefenseBasketGround());
    // A shooter who is also nearest his own basket keeps his shot instead of being sent back to
    // defend.
    if (back && !isShooting(back)) {
        back->AI->do_defense_defense();
    }
}

void TeamComputer::OnParaShoot() {
    Player* blocker = nullptr;
    for (Player* p : players()) {
        if (p && p->IsCanBlock()) {
            blocker = p;
            p->AI->do_defense_block();
            break;
        }
    }
    Player* owner = getPlayer_ClosestToTarget(getDefenseBasketGround());
    if (!owner) {
        return;
    }
    // When the blocker is also the player nearest the basket, a rebound order here would replace
    // his block.
    if (!blocker || blocker != owner) {
        owner->AI->do_defense_grabrebound();
    }
    if (Player* mate = getPlayer_ClosestTeammate(owner)) {
        mate->AI->do_defense_grabrebound();
    }
}

void TeamComputer::OnBallIn() {
    const bool dunk = match().ballIsDunk();
    for (Player* p : players()) {
        // After a dunk a player still in his Shoot state is left to finish it; after other baskets
        // everyone is sent to defend.
        if (p && !(dunk && isShooting(p))) {
            p->AI->do_defense_defense();
        }
    }
}

void TeamComputer::OnParaBallIn() {
    for (Player* p : players()) {
        if (p) {
            p->AI->do_idle();
        }
    }
}

void TeamComputer::setIsOffense(bool value) {
    Team::setIsOffense(value);
    for (Player* p : players()) {
        if (!p) {
            continue;
        }
        if (value) {
            p->AI->setCrossoverCount();
            p->AI->time_Stop = 0;
        } else {
            p->isSingleCrossOver = false;
        }
    }
}

void TeamComputer::doSingleCrossover(Player* player) {
    // One draw serves the whole team: at most the given player ends up with the flag, and a null
    // player or a failed draw clears it for all five.
    const bool chosen = player && MathHelper::isInPercent(percent_single_crossover);
    for (Player* p : players()) {
        if (p) {
            p->isSingleCrossOver = chosen && p == player;
        }
    }
}

} // namespace fb
