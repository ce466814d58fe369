#pragma once

namespace fb {

// The first-run tutorial's steps: the menus' (Main_) and the training match's (Game_).
enum class TutorialType : int {
    NULL_ = -1,
    Main_Welcome = 0,
    Game_JumpBall = 1,
    Game_Move = 2,
    Game_Pass = 3,
    Game_Shoot = 4,
    Game_Steal = 5,
    Game_LayUp = 6,
    Game_RealGame = 7,
    Main_GetCard = 8,
    Main_League = 9
};

} // namespace fb
