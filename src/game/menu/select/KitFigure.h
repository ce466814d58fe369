#pragma once
#include "game/view/PlayerDress.h"

#include <glm/glm.hpp>

namespace fb {

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class Player;

// A team's star player standing on the kit screen in a kit: the drawn body, its hair, skin and
// shirt number, playing the idle clip and turning slowly where it stands. A display model: the
// Player has no match, so none of his rules run.
class KitFigure {
public:
    // The star of team `row` (or its player `who`, 0 to 4) in kit `clotheIndex`, at `position`
    // facing `yaw` degrees (tilted `pitch` degrees).
    void build(engine::Scene& scene, const char* name, int row, int clotheIndex, glm::vec3 position,
               float pitch, float yaw, int who = -1);
    // Puts another kit on (its texture and its number colour).
    void setClothe(int clotheIndex);
    // Turns the figure on the spot by `dt` seconds of its slow spin.
    void turn(float dt);

    engine::GameObject* object = nullptr; // ojPlayerUser / ojPlayerCom
    engine::GameObject* hair = nullptr;   // ojHairUser / ojHairCom
    Player* player = nullptr;             // player_User / player_Com
    PlayerDress dress;                    // puts the player's kit, skin and number on the body
    int clotheIndex = 0;

    // Degrees a second of the spin.
    static constexpr float kTurnSpeed = 24;

private:
    float pitch_ = 0;
    float yaw_ = 0;
};

} // namespace fb
