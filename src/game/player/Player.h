#pragma once
#include "engine/core/Routine.h"
#include "game/player/Match.h"
#include "game/player/PlayerAI.h"
#include "game/player/PlayerLook.h"
#include "game/utils/BaseObject.h"
#include "game/utils/StateMachine.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace fb {

namespace engine {
class GameObject;
} // namespace engine

class Team;
// Defined with the court; declared here with their fixed 32-bit base.
enum class TeamType : int;
enum class OffenseDirection : int;

enum class PlayerType : int {
    POINTGUARD = 0,
    SHOOTINGGUARD = 1,
    SMALLFORWARD = 2,
    POWERFORWARD = 3,
    CENTER = 4
};
enum class HeightType : int { SMALL = 0, NORMAL = 1, BIG = 2 };
enum class DunkType : int {
    NORMAL = 0,
    TWOHAND = 1,
    ONEHAND = 2,
    CROSSLEG = 3,
    TURNAROUND = 4,
    BACK = 5,
    CROSSLEG2 = 6,
    ONEHAND_FAR = 7
};
enum class LayupType : int { NORMAL = 0, BACK = 1, EUROSTEP = 2, TURNAROUND = 3, THROW = 4 };

// One of the ten players on the court, and the display model of the menus (which use only the
// appearance operations). Runs its action machine every fixed step and then, unless the human
// steers him, his AI.
class Player : public BaseObject {
public:
    Player();
    ~Player() override;

    // Engine hooks.
    void awake() override;
    void start() override;
    void fixedUpdate(float dt) override;
    void onDestroy() override;

    StateMachine<Player> stateMachine;
    std::unique_ptr<PlayerAI> AI;
    PlayerType playerType = PlayerType::POINTGUARD;
    Player* paraPlayer = nullptr;
    Team* team = nullptr;
    // The match the player's rules ask; the neutral one when none was given (a display model).
    Match& match() const { return match_ ? *match_ : Match::none(); }
    void setMatch(Match* match) { match_ = match; }
    TeamType teamType{};
    HeightType heightType = HeightType::NORMAL;
    engine::GameObject* trans_LeftHand = nullptr;
    engine::GameObject* trans_RightHand = nullptr;
    engine::GameObject* trans_Head = nullptr;
    engine::GameObject* trans_RootBone = nullptr;
    engine::GameObject* trans_ball = nullptr;
    bool isControlBall = false;
    bool isUserRightHand = false;
    glm::vec3 pos_pre{0};
    int jumpShootLevel = 1;
    bool shoot_layup_is_far = false;
    bool shoot_is_layup = false;
    bool shoot_is_dunk = false;
    float shoot_target_sqr_distance = 0;
    bool steal_is_success = false;
    bool rebound_is_success = false;
    bool block_is_success = false;
    bool block_is_foul = false;
    int wait_frame = 0;
    glm::vec3 bassline_targetPos{0};
    glm::vec3 acceptbasslineball_targetPos{0};
    bool defense_is__will_handup = false;
    bool defense_is_handuped = false;
    float defense_handup_time = 0;
    bool dribblerun_is_charging = false;
    bool updownup_is_turnaround = false;
    bool catch_is_normal_catch = false;
    engine::GameObject* trans_hair = nullptr;
    int number = 0;
    // Kit, skin and number as set below; the view puts them on the drawn body.
    PlayerLook look;
    float timeGoRight = 1;
    bool isSingleCrossOver = false;
    bool isRootMotion = false;
    engine::GameObject* ojShadow = nullptr;
    engine::GameObject* ojEffect = nullptr;
    engine::GameObject* ojEffect_Fire = nullptr;
    engine::GameObject* ojEffect_Light = nullptr;
    engine::GameObject* ojEffect_Ice = nullptr;

    // Base overrides.
    void LookAt(const glm::vec3& pos) override;
    void LookAtSmooth(const glm::vec3& pos) override;
    void setPositon(const glm::vec3& pos) override;
    void setMirrorAnimation() override;
    void setNormalAnimation() override;

    // Action commands.
    void changeState(State<Player>* state);
    bool isInState(const State<Player>* state) const;
    void do_idle();
    void do_run();
    void do_walk();
    void do_opening();
    void do_dribble_stay();
    void do_dribble_run();
    void do_updownup();
    void do_defense();
    void do_defense_back();
    void do_tumble();
    void do_jump();
    void do_callball();
    void do_shoot();
    void do_freethrow();
    void do_pass();
    void do_catch();
    void do_steal();
    void do_block();
    void do_rebound();
    void do_baseline();
    void do_jumpball();

    // Court and team events.
    void OnJumpBall();
    void OnCatchBall();

    // Abilities (team array of the match, coach and height bonuses).
    int getData_Pass() const;
    int getData_Steal() const;
    int getData_Rebound() const;
    int getData_Block() const;
    int getData_Physical() const;
    int getData_Speed() const;
    int getData_Level() const;
    // 1 or 2: two-point value; 3: three-point value.
    int getData_Shoot(int i) const;
    float getMoveSpeed() const;

    // Queries.
    bool IsOffense() const;
    bool IsBeingDefense() const;
    Team* getParaTeam() const;
    glm::vec3 getParaPlayerPositon() const;
    bool IsTeamCrossHalfCourt() const;
    bool IsCrossHalfCourt() const;
    OffenseDirection getOffenseDirection() const;
    bool isAttackLeft() const;
    bool isUser() const;
    glm::vec3 getOffenseBasketPos() const;
    glm::vec3 getDefenseBasketPos() const;
    float getThreaten() const;
    bool IsCanBlock() const;
    bool IsFastBreak() const;
    bool isHaveDunkType(DunkType dunkType) const;
    bool isHaveLayupType(LayupType layupType) const;
    // The player the human steers right now.
    bool isUserControlPlayer() const;

    // Ball holding.
    void getBallInHand();
    void getBallOutHand();
    bool isBallInHand() const;

    // Appearance (also on the menu display models), recorded in `look`.
    void setClothe(int clotheIndex);
    void setSkin(int skin);
    void setNum(int number, int indexInNumber);
    void setHair(engine::GameObject* hair, const glm::vec3& offset);
    void getEffect(bool isIce, bool IsFire, bool isLight);

    // Clip events.
    void OnEarlyShootEnd();
    void OnNormalShootEnd();
    void playDribbleSound();
    // Routes a clip event name to the handler above.
    void onClipEvent(const std::string& event);

    // Moves the bone objects onto the pose of the clip player.
    void syncBones();
    // The lay-up or dunk of a computer player: the shadow follows the root bone.
    void startRootMotionCom();
    void stopRootMotionCom();
    // A successful block has handed the play on.
    bool block_is_handoff = false;
    // Elapsed time counted by the state itself (the machine's own clock is not advanced here).
    float stateTime = 0;

    // Bone names the bone objects follow.
    static inline const std::string boneLeftHand = "hand_L";
    static inline const std::string boneRightHand = "hand_R";
    static inline const std::string boneHead = "head";
    static inline const std::string boneRoot = "root";
    static inline const std::string boneBall = "ballholder_L";

    // Builds the look of an aura effect object on its first use ("Effect/0" to "Effect/2");
    // without one the effect is an empty object of that name.
    static inline std::function<void(engine::GameObject& effect, const std::string& path)> effectFactory;

private:
    Match* match_ = nullptr;
    void applyDeviceTrims();
    engine::Routine mirrorRoutine();
    engine::Routine rootMotionRoutine();
    engine::GameObject* findOrMakeBone(const std::string& name);
    bool bonesFollow_ = false; // the bone objects are the clip player's followers
    void setNumberMirrored(bool mirrored);
};

} // namespace fb
