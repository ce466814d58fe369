#pragma once
#include "engine/core/Component.h"
#include "game/data/TeamData.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace fb {

namespace engine {
class GameObject;
} // namespace engine

class Match;
class Player;
enum class TeamType : int;
enum class OffenseDirection : int;
enum class PlayerType : int;

// One side of the match: its five players, its computer-play profile, the offence flag and the
// shot clock of its possessions, the half-court state and the attacking direction. Turns the
// court's events into orders for its players.
class Team : public engine::Component {
public:
    static constexpr int PlayerCount = 5;

    Team();
    ~Team() override;

    void fixedUpdate(float dt) override;
    void onDestroy() override;

    // Builds a player object for a height class 1 to 3 (scene setting; the scene builder sets it).
    std::function<Player*(Team& team, int index, int heightClass)> playerFactory;
    // The match the team plays in, given to each player as he joins; the neutral one when none
    // was given.
    Match& match() const;
    void setMatch(Match* match) { match_ = match; }
    // Builds hair model k (1-based); null: no hair objects.
    std::function<engine::GameObject*(Team& team, int k)> hairFactory;

    TeamType teamType{};
    OffenseDirection offenseDirection{};
    Player* playerPG = nullptr;
    Player* playerSG = nullptr;
    Player* playerSF = nullptr;
    Player* playerPF = nullptr;
    Player* playerC = nullptr;
    bool isAllAI = false;
    bool isOffense = false;
    bool isCrossHalfCourt = false;
    int Score = 0;
    float time_offense = 15;
    TeamData data;
    int indexInTeamData = 0;
    int indexInClothe = 0;
    bool isPlayIntenseSound = false;

    // Computer-play profile.
    float time_out_three_to_steal = 0;
    float time_reaction_to_defensepos = 0;
    bool is_to_defensepos_when_para_closer_to_basketry = false;
    bool is_use_helpdefense = false;
    float distance_sqrt_go_help_defense = 0;
    float percent_block_get = 0;
    bool is_shoot_at_offense_time_end = false;
    float percent_shoot_without_defense = 0;
    float percent_pass_without_defense = 0;
    float percent_pass_to_closest = 30;
    float percent_pass_to_random = 60;
    float percent_pass_to_most_threaten = 100;
    float time_think_at_offense = 0;
    float percent_shoot_on_defense = 0;
    float percent_pass_on_defense = 0;
    float percent_crossover_on_defense = 0;
    float time_crossover = 0;
    int count_crossover_small = 0;
    int count_crossover_normal = 0;
    int count_crossover_big = 0;
    float percent_shoot_crossover_count_zero = 0;
    float percent_shootlayup_shoot = 0;
    float percent_shootlayup_layup = 0;
    float percent_shootdunk_shoot = 0;
    float percent_shootdunk_dunk = 0;
    float percent_shootdunklayup_shoot = 0;
    float percent_shootdunklayup_layup = 0;
    float percent_shootdunklayup_dunk = 0;
    float percent_layupdunk_trigger_shoot = 0;
    float time_layupdunk_wait_trigger = 0;
    float percent_shoot_close = 0;
    float percent_single_crossover = 0;
    float percent_shoot_under_basketry = 0;
    float percent_be_blocked_jump = 0;

    engine::GameObject* ojPlayer1 = nullptr;
    engine::GameObject* ojPlayer2 = nullptr;
    engine::GameObject* ojPlayer3 = nullptr;
    engine::GameObject* ojPlayer4 = nullptr;
    engine::GameObject* ojPlayer5 = nullptr;
    engine::GameObject* ojHair = nullptr;
    engine::GameObject* ojPlayEffect = nullptr;
    std::vector<int> listAvailableList;

    // Events, in slot order.
    virtual void checkIsCrossHalfCourt();
    virtual void OnLoadedData(int level);
    virtual void OnOpening();
    virtual void OnJumpBall();
    virtual void OnBaseLine(const glm::vec3& pos);
    virtual void OnParaBaseLine();
    virtual void OnGetBall(Player* player);
    virtual void OnParaGetBall();
    virtual void OnShoot(Player* player);
    virtual void OnParaShoot();
    virtual void OnFreeThrow();
    virtual void OnParaFreeThrow();
    virtual void OnBallIn();
    virtual void OnParaBallIn();
    virtual void OnBallOut();

    // Pickers.
    virtual Player* getPlayer_ControlBall();
    virtual Player* getPlayer_AcceptBaseLine();
    virtual Player* getPlayer_Shoot();
    virtual Player* getPlayer_CatchPass(Player* passer);
    virtual Player* getPlayer_HelpDefense();
    virtual Player* getPlayer_MaxThreaten();
    virtual Player* getPlayer_ClosestToTarget(const glm::vec3& target);
    virtual Player* getPlayer_ClosestTeammate(Player* owner);
    virtual Player* getPlayer(int playerType);
    virtual Player* getPlayer(PlayerType playerType);
    virtual bool IsAnyOneControlBall();
    virtual bool isAnyOneGetBallInHand();
    virtual Player* getPlayerGetBallInHand();
    virtual void setIsOffense(bool isOffense);
    virtual bool getIsOffense() const;
    virtual void setIsCrossHalfCourt(bool flag);
    virtual bool getIsCrossHalfCourt() const;
    virtual int getOffensePosAvailableIndex();

    glm::vec3 getAccetpBaseLineBallPos(const glm::vec3& pos);
    bool getIsAllAI() const { return isAllAI; }
    void setIsAllAI(bool flag) { isAllAI = flag; }
    void changeOffenseDirection();
    void destroy(engine::GameObject* object);
    void init_AIData(int level);
    bool isAttackLeft() const;
    // The floor point under the basket this team attacks / defends.
    glm::vec3 getOffenseBasketGround() const;
    glm::vec3 getDefenseBasketGround() const;
    std::array<Player*, 5> players() const { return {playerPG, playerSG, playerSF, playerPF, playerC}; }

protected:
    Match* match_ = nullptr;
    engine::Routine callBallRoutine();
    Player* randomTeammate(Player* passer);
    void setPlayer(int i, Player* p);
};

} // namespace fb
