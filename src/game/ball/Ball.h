#pragma once
#include "game/utils/Instance.h"
#include "game/utils/StateMachine.h"

#include <glm/glm.hpp>

#include <string>

namespace fb {

namespace engine {
class GameObject;
class PhysicsBody;
} // namespace engine

class Player;

// The one ball: held (parented to a hand) or free (a child of the court, flown by its own
// gravity in the fixed step). Flies shots on a computed parabola, confirms baskets through the
// three hoop volumes, flies passes, bounces off blocks and calls out-of-bounds.
class Ball : public Instance<Ball> {
public:
    Ball();
    ~Ball() override;

    void awake() override;
    void start() override;
    void update(float dt) override;
    void fixedUpdate(float dt) override;
    void onDestroy() override;

    StateMachine<Ball> stateMachine;
    Player* shoot_player = nullptr;
    float pos_Shoot_x = 0, pos_Shoot_y = 0, pos_Shoot_z = 0;
    bool isUserShoot = false;
    bool isShootLeft = false;
    bool isDunk = false;
    bool isLayUp = false;
    bool isFreeThrow = false;
    bool isShooting = false;
    bool isWillScore = false;
    int shootPercent = 0;
    bool isReachUpSideOfBasketry = false;
    bool isReachMiddleSideOfBasketry = false;
    bool isMeetScoreCondition = false;
    bool isOutSide = false;
    float pos_Out_x = 0, pos_Out_y = 0, pos_Out_z = 0;
    Player* player_make_ball_outside = nullptr;
    Player* pass_player_catch_ball = nullptr;
    bool isPassSuccess = false;
    bool isRerferPass = false;
    bool isCatchedPass = false;
    float pass_wrong_direction_x = 0, pass_wrong_direction_y = 0, pass_wrong_direction_z = 0;
    float block_block_point_x = 0, block_block_point_y = 0, block_block_point_z = 0;
    float block_blocked_back_x = 0, block_blocked_back_y = 0, block_blocked_back_z = 0;
    int block_leftframe = 1;
    float block_move_speed = 0;
    bool isRebounded = false;
    // A missed (or blocked) shot is loose: whoever gains it next takes a rebound.
    bool isMissedShotLoose = false;
    bool isJumpBalled = false;
    bool isInvokeingRestartGame = false;
    bool isInSomeOneHand = false;
    // Baskets made so far, and whether the last went through the right basket's net (the view
    // swishes that net).
    int netSwishes = 0;
    bool lastSwishRight = false;
    engine::GameObject* ojEffect = nullptr;
    engine::GameObject* ojEffect_Fire = nullptr;
    engine::GameObject* ojEffect_Light = nullptr;
    engine::GameObject* ojEffect_Ice = nullptr;

    // The rigid body when a physics world carries the ball; without one the ball moves itself.
    engine::PhysicsBody* body = nullptr;
    // The court object free balls are parented to (null: the scene root).
    engine::GameObject* courtObject = nullptr;

    // Commands.
    void changeState(State<Ball>* state);
    bool isInState(const State<Ball>* state) const;
    void do_idle();
    void do_rebound();
    void OnBallOut();
    void do_jumpball();
    void do_baseline();
    void do_rebound_inhand();
    void do_dribble_run();
    void do_dribble_stay();
    void do_block();
    void do_steal();
    void do_steal_grab();
    void do_catch();
    void do_shoot();
    void OnShoot(Player* player, bool isDunk, bool isLayUp, bool isFreeThrow);
    void do_pass(bool isRerferPass);

    // Holding and moving.
    void getBallInHand(engine::GameObject* hand);
    void getBallOutHand();
    // A free ball that a hand moves straight to a point passes through the rim and board on its
    // way; a ball held in a hand is left as it is.
    void setTouchesNothing(bool on);
    void setVelocityZero();
    glm::vec3 GetVelocity() const;
    void setVelocity(const glm::vec3& v);
    void addImpulse(const glm::vec3& impulse);
    void useGravity();
    bool isGetBall(const glm::vec3& playerPosition) const;
    void IsBallOutSide();
    void reStartGame();
    void OnBallIn();

    // The launch of a shot from the ball's position toward `target`; false when the flight
    // could not be computed (no velocity applied, flight time 1 s).
    bool launchTo(const glm::vec3& target, float& timeTotal);
    // Physics callbacks with the other object's name.
    void OnTriggerEnter(const std::string& other);
    void OnCollisionEnter(const std::string& other);

    glm::vec3 getPosOut() const { return {pos_Out_x, pos_Out_y, pos_Out_z}; }
    void setPosOut(const glm::vec3& p);
    glm::vec3 getPosShoot() const { return {pos_Shoot_x, pos_Shoot_y, pos_Shoot_z}; }
    // Effect requests of special balls by device class ("" for none); the renderer shows them.
    std::string effectName;
    // The path of the texture the ball wears ("Ball/" + index).
    std::string texturePath;

    // Moves by the velocity when no physics world does (headless).
    void integrate(float dt);

private:
    glm::vec3 velocity_{0};
};

} // namespace fb
