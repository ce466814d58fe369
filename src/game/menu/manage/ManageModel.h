#pragma once
#include "content/models/BallModel.h"
#include "game/menu/select/KitFigure.h"

#include <glm/glm.hpp>

#include <string>

namespace fb {

namespace engine {
class Scene;
} // namespace engine

class KitStage;

// Team management's model: a team's star player on a 3D stage under the screen's widgets, who
// tries on what the tabs sell (a move plays its clip, a costume dresses him, a ball spins in his
// hand). Hidden until a view shows him.
class ManageModel {
public:
    void build(engine::Scene& scene);
    // The star player `player` (0 to 4; -1 the team's star) of team `row`, in his team's own kit.
    void showPlayer(int row, int player, glm::vec3 position, float yaw, bool withBall);
    void hide();
    bool isShown() const { return shown_; }

    void playMove(const std::string& clip);
    void wearClothe(int clotheIndex);
    void holdBall(int ballIndex);
    // Dribbling again once a move has ended; the ball spins while he dribbles.
    void update(float dt);

    KitStage* stage = nullptr;
    KitFigure figure;
    content::BallModel ball;
    int row = -1;
    int playerIndex = -1;
    int ballIndex = 0;
    static constexpr const char* kIdle = "dribble_stay_crossleg";

private:
    engine::Scene* scene_ = nullptr;
    bool shown_ = false;
    bool withBall_ = false;
    float spin_ = 0;
};

} // namespace fb
