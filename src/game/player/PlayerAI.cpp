/*
 * Makes the decisions of a player the computer steers, as a state machine stepped from
 * Player::fixedUpdate, with helpers to turn him and to find him a place on offense. The do_ calls
 * choose the next decision state; moving and ball handling belong to the player's own action
 * machine. OnJumpBall resets the counters and faces him to the ball, so that play starts afresh.
 */
#include "game/player/PlayerAI.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/DSS.h"
#include "game/player/Match.h"
#include "game/player/Player.h"
#include "game/player/PlayerAIStates.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

#include <algorithm>

namespace fb {

PlayerAI::PlayerAI(Player* player) : player(player), stateMachine(this) {}

void PlayerAI::fixedUpdate() {
    stateMachine.fixedUpdate();
}

void PlayerAI::OnJumpBall() {
    setCrossoverCount();
    defense_defense_time_chase = 0;
    time_Stop = 0;
    glm::vec3 ball;
    if (player && player->match().ballPosition(ball)) {
        player->LookAt(MathHelper::setY(ball, 0));
    }
}

void PlayerAI::setCrossoverCount() {
    if (!player) {
        return;
    }
    offense_crossover_count = player->match().teamCrossoverCount(*player);
}

void PlayerAI::turnDirection() {
    if (!player) {
        return;
    }
    // Half the time the turn goes one way, otherwise the other, and never by less than the
    // minimum: limits of 30 and 60 would give 30 to 60 or -60 to -30.
    const float angle =
        MathHelper::isInPercent(50)
            ? engine::Random::range(DSS::NPC_RotateCrossing_Min, DSS::NPC_RotateCrossing_Max)
            : engine::Random::range(-DSS::NPC_RotateCrossing_Max, -DSS::NPC_RotateCrossing_Min);
    glm::vec3 e = player->getEulerAngles();
    e.y += angle;
    player->setEulerAngles(e);
}

void PlayerAI::changeState(State<PlayerAI>* state) {
    if (stateMachine.isInState(state)) {
        return;
    }
    stateMachine.changeState(state);
}

bool PlayerAI::isInState(const State<PlayerAI>* state) const {
    return stateMachine.isInState(state);
}

glm::vec3 PlayerAI::getAvailableOffensePos() {
    if (!player) {
        return glm::vec3(0);
    }
    offense_findpos_index = player->match().teamOffensePosAvailableIndex(*player);
    // The member keeps the index as the match gave it; only the lookup is clamped, so -1 uses spot
    // 0. The limit comes from posOffense_Right, so posOffense_Left needs at least as many entries.
    const int i = std::clamp(offense_findpos_index, 0, static_cast<int>(Global::posOffense_Right.size()) - 1);
    return player->isAttackLeft() ? Global::posOffense_Left[i] : Global::posOffense_Right[i];
}

void PlayerAI::do_baseline(const glm::vec3& target) {
    // Stored before the state change, so the baseline state can read its target from the start.
    if (player) {
        player->bassline_targetPos = target;
    }
    changeState(PlayerAIState_BaseLine::getInstance());
}

// Each command goes through changeState, so repeating it in the same state does not restart that
// state.
#define FB_AI_DO(cmd, State)                                                                                 \
    void PlayerAI::cmd() {                                                                                   \
        changeState(PlayerAIState_##State::getInstance());                                                   \
    }
FB_AI_DO(do_idle, Idle)
FB_AI_DO(do_jumpball, JumpBall)
FB_AI_DO(do_acceptbaselineball, AcceptBaseLineBall)
FB_AI_DO(do_baseline_after, AfterBaseLine)
FB_AI_DO(do_tumble, Tumble)
FB_AI_DO(do_chase_ball, ChaseBall)
FB_AI_DO(do_offense_dribble, Offense_Dribble)
FB_AI_DO(do_offense_shoot, Offense_Shoot)
FB_AI_DO(do_offense_freethrow, Offense_FreeThrow)
FB_AI_DO(do_offense_crossover, Offense_CrossOver)
FB_AI_DO(do_offense_grabrebound, Offense_GrabRebound)
FB_AI_DO(do_offense_findpos, Offense_FindPos)
FB_AI_DO(do_offense_getloose, Offense_GetLoose)
FB_AI_DO(do_offense_pass, Offense_Pass)
FB_AI_DO(do_offense_catch, Offense_CatchBall)
FB_AI_DO(do_defense_defense, Defense_Defense)
FB_AI_DO(do_defense_freethrow, Defense_FreeThrow)
FB_AI_DO(do_defense_helpdefense, Defense_HelpDefense)
FB_AI_DO(do_defense_steal, Defense_Steal)
FB_AI_DO(do_defense_block, Defense_Block)
FB_AI_DO(do_defense_grabrebound, Defense_GrabRebound)
FB_AI_DO(do_quarterend, QuarterEnd)
#undef FB_AI_DO

} // namespace fb
