#pragma once
#include "content/models/BallModel.h"
#include "game/menu/select/KitFigure.h"

#include <glm/glm.hpp>

#include <string>

namespace fb {

namespace engine {
class GameObject;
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
    // The special effects on HIGH phones, as in a match: balls 6-8 sparkle round the ball, costumes
    // 15-17 rise round the player. Null when the held ball or the worn costume has none.
    engine::GameObject* ballEffect = nullptr;
    engine::GameObject* clotheEffect = nullptr;
    // "Effect/..." of a ball or a costume, empty for the plain ones.
    static std::string ballEffectName(int ballIndex);
    static std::string clotheEffectName(int clotheIndex);
    static constexpr const char* kIdle = "dribble_stay_crossleg";

private:
    void refreshEffects();
    void setEffect(engine::GameObject*& slot, const std::string& path, engine::GameObject* parent);
    engine::Scene* scene_ = nullptr;
    bool shown_ = false;
    bool withBall_ = false;
    float spin_ = 0;
};

} // namespace fb
