#pragma once
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <array>

namespace fb {

class Player;
class TeamUser;

namespace sim {

// Plays the user team headless the way a person would: through the user team's joystick and
// button entry points only, gated by the HUD locks as the buttons are. Skill 0 to 100 sets how
// well it times shots, how patient it is for a good shot and how quickly it reacts.
//
// Skill 50 is an average phone player: reacts in about 0.4 s (a little more to a loose ball),
// releases a jump shot on time two times in three, takes an open three about one look in four,
// seldom forces a shot into a hand in his face, goes up for about a fifth of the shots he could
// block (the controlled player's block always lands, so a bot that tried them all would be far
// better than any person) and reaches for the ball about once every four seconds a dribbler
// stands still next to him.
//
// With `throughKeys` it plays at the desktop keys instead, as a person at a keyboard would: the
// arrows for the stick (eight ways), S held for shoot, space for pass, each a key event through
// the program's input, so the window's match takes them as it takes anybody's.
class InputBot : public engine::Component {
public:
    int skill = 50;
    bool throughKeys = false;

    // Before the players, as the joystick feeds the controlled player ahead of his step.
    int executionOrder() const override { return -50; }
    void fixedUpdate(float dt) override;
    void onDestroy() override;

    // What it did, for tests and the box score's curious reader.
    int shotsPressed = 0;
    int passesPressed = 0;
    int switchesPressed = 0;
    int defenceButtonsPressed = 0;

private:
    void offence(TeamUser& team, Player& pc);
    void defence(TeamUser& team, Player& pc);
    void drag(TeamUser& team, const glm::vec3& direction);
    void release(TeamUser& team);
    void chase(TeamUser& team, Player& pc, const glm::vec3& target);
    bool pressShoot(TeamUser& team);
    bool pressPass(TeamUser& team);
    void holdShot();
    float level() const;
    float reaction() const;
    float jumpReaction() const;

    // The arrows held, by the stick's direction (the keys bot).
    void holdArrows(const glm::vec3& direction);
    void key(int keycode, bool down);
    std::array<bool, 4> arrowsHeld_{}; // up, down, left, right

    bool dragging_ = false;
    // Shoot button held: steps so far and how the release is timed (0 early, 1 on time, 2 late).
    bool holding_ = false;
    int holdSteps_ = 0;
    int holdPlan_ = 1;
    int onTimeExtra_ = 0;
    float think_ = 0;
    float sidestep_ = 0;
    glm::vec3 sidestepDir_{0};
    glm::vec3 lastChasePos_{0};
    int pinnedSteps_ = 0;
    float stealCooldown_ = 0;
    float guardLook_ = 0;
    glm::vec3 guardSpot_{0};
    float switchCooldown_ = 0;
    float freeThrowWait_ = -1;
    bool jumpPressed_ = false;
    float jumpAt_ = 0; // seconds until he jumps at the tip, 0 before the toss
    const void* shotSeen_ = nullptr;
    const Player* arcLook_ = nullptr; // the ball carrier who has had his look from the arc
    bool blockTried_ = false;
    bool steppedBack_ = false; // his one step back at the shot clock's end this possession
    float tapWait_ = 0;
    // Time left before he goes for the loose ball seen.
    bool looseSeen_ = false;
    float looseWait_ = 0;
};

} // namespace sim
} // namespace fb
