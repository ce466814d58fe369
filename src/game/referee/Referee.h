#pragma once
#include "game/utils/Instance.h"
#include "game/utils/StateMachine.h"

#include <glm/glm.hpp>

#include <string>

namespace fb {

namespace engine {
class GameObject;
}

// The official: holds and tosses the opening ball, follows the camera along the far sideline,
// whistles, and at free throws fetches the ball and hands it to the shooter.
class Referee : public Instance<Referee> {
public:
    Referee();
    ~Referee() override;

    void awake() override;
    void start() override;
    void fixedUpdate(float dt) override;

    StateMachine<Referee> stateMachine;
    // The hand bone that holds the ball.
    engine::GameObject* trans_ball = nullptr;
    // The bone of the clips' skeleton that trans_ball follows.
    static inline const std::string boneBall = "ballholder_L";
    // Moves trans_ball onto the pose of the clip player.
    void syncBallHolder();

    void do_opening();
    void do_jumpball();
    void do_playing();
    void do_whistle();
    void do_freethrow();
    bool isInState(const State<Referee>* state) const;
    void changeState(State<Referee>* state);

    // Clip events.
    void getBallOutHand();
    void playDribbleSound();
    // Routes a clip event name to the handler above.
    void onClipEvent(const std::string& event);
    // The timed call that starts a computer free throw.
    void freethrow();

    // One fixed step toward target at speed; true when already standing on it.
    bool moveTo(const glm::vec3& target, float speed);

private:
    engine::GameObject* followed_ = nullptr; // the holder the clip player places
};

} // namespace fb
