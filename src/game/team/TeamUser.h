#pragma once
#include "game/team/Team.h"

#include <glm/glm.hpp>

#include <string>

namespace fb {

namespace engine {
class GameObject;
}

// The human's side: one controlled player, the two action buttons, the joystick, the ground
// rings and the edge arrow.
class TeamUser : public Team {
public:
    void start() override;
    void fixedUpdate(float dt) override;

    Player* player_control = nullptr;
    engine::GameObject* transCursor_Control = nullptr;
    engine::GameObject* transCursor_Pass = nullptr;
    engine::GameObject* transCursor_Star = nullptr;
    engine::GameObject* transCursor = nullptr;
    glm::vec4 color_cursor_control{0, 0.5882353f, 1, 1};
    glm::vec4 color_cursor_pass{0, 0.5882353f, 1, 1};
    glm::vec4 color_cursor_pass_alpha{0, 0.5882353f, 1, 0.5f};
    glm::vec4 color_cursor_star{1, 1, 1, 1};
    // Sprite names of the two action buttons and whether the edge arrow shows.
    std::string spriteShoot = "sprite_game_block";
    std::string spritePass = "sprite_game_switch";
    bool spriteArrowActive = false;
    bool isUpDownUping = false;
    // The colour the current ring wears and the edge arrow placement (frame units).
    glm::vec4 colorCursorNow{1};
    glm::vec3 arrowPosition{0};
    bool arrowFlipped = false;

    // Input.
    void onClickShoot();
    void onClickPass();
    void onDragStart();
    void onDragging(float speed, const glm::vec3& direction);
    void onDragEnd();
    void onUpDownUp();

    Player* getPlayer_ArrowTarget();
    Player* getPlayer_Switch();
    void setPlayer_ControlBall(Player* player);
    void setTransCursor_Control();
    void changeCursor(engine::GameObject* cursor, const glm::vec4& colour);
    void setIcons(bool attack);

    // Overrides.
    void OnJumpBall() override;
    void OnBaseLine(const glm::vec3& pos) override;
    void OnParaBaseLine() override;
    void OnGetBall(Player* player) override;
    void OnParaGetBall() override;
    void OnShoot(Player* player) override;
    void OnParaShoot() override;
    void OnBallIn() override;
    void OnParaBallIn() override;
    void OnFreeThrow() override;
    void OnParaFreeThrow() override;
    void setIsOffense(bool isOffense) override;
    Player* getPlayer_ControlBall() override;
    Player* getPlayer_CatchPass(Player* passer) override;
    Player* getPlayer_HelpDefense() override;
};

} // namespace fb
