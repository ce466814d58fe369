#pragma once
#include "game/utils/StateMachine.h"

#include <glm/glm.hpp>

namespace fb {

class Player;

// The per-player AI: its own machine of PlayerAIState_ states, driven in the player's fixed step
// for every player the human does not steer. The commands switch its state; the states that
// decide the actions are filled in by the AI work.
class PlayerAI {
public:
    explicit PlayerAI(Player* player);

    Player* player;
    StateMachine<PlayerAI> stateMachine;
    float time_Stop = 0;
    bool offense_dribble_is_shoot_without_defense = false;
    bool offense_dribble_is_shoot_on_defense = false;
    bool offense_dribble_is_ok_layup_or_dunk = false;
    float offense_dribble_time_ok_layup_or_dunk_keepmove = -1;
    int offense_crossover_count = 0;
    float offense_crossover_time_wait = 0;
    float offense_crossover_time_crossing = 0;
    bool offense_crossover_is_crossing = false;
    bool offense_shoot_is_rebound = false;
    glm::vec3 offense_findpos_targetpos{0};
    int offense_findpos_index = 0;
    glm::vec3 freethrow_pos{0};
    glm::vec3 freethrow_direction{0};
    bool freethrow_isHandAnimation = false;
    // Reported on the line-up spot once in this line-up (also when he stood there already).
    bool freethrow_isReported = false;
    glm::vec3 defense_defense_pos_target{0};
    bool defense_rebound_is_toBall = false;
    float defense_defense_time_steal = 0;
    float defense_defense_time_chase = 0;

    void fixedUpdate();
    void OnJumpBall();
    void setCrossoverCount();
    void turnDirection();
    void changeState(State<PlayerAI>* state);
    bool isInState(const State<PlayerAI>* state) const;
    glm::vec3 getAvailableOffensePos();

    void do_idle();
    void do_jumpball();
    void do_baseline(const glm::vec3& target);
    void do_acceptbaselineball();
    void do_baseline_after();
    void do_tumble();
    void do_chase_ball();
    void do_offense_dribble();
    void do_offense_shoot();
    void do_offense_freethrow();
    void do_offense_crossover();
    void do_offense_grabrebound();
    void do_offense_findpos();
    void do_offense_getloose();
    void do_offense_pass();
    void do_offense_catch();
    void do_defense_defense();
    void do_defense_freethrow();
    void do_defense_helpdefense();
    void do_defense_steal();
    void do_defense_block();
    void do_defense_grabrebound();
    void do_quarterend();
};

} // namespace fb
