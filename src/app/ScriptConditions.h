#pragma once

namespace fb::engine {
class ScriptRunner;
}

namespace fb::app {

// What a script can wait for in the game, on top of the runner's own scene and widget:
//   court_state NAME   the match is in that phase (Opening, JumpBall, Playing, Foul, BaseLine,
//                      FreeThrow, QuarterEnd, Over)
//   hud_screen NAME    the match HUD shows that screen (playing, pause, quarterend, gameover,
//                      reward)
//   quarter N          the match is in period N (5 is the first overtime)
//   tutorial_step NAME the tutorial's last step entered (NULL, Main_Welcome, Game_JumpBall ..)
//   time_frozen        game time stands still (a tutorial step waiting for its button, the pause)
//   user_count NAME N  the user team has at least N of: shots (attempts, free throws too),
//                      passes (attempted), points
// And the points drag_toward steers between: controlled (the user's controlled player) and
// ball_holder (the computer player holding the ball).
void registerScriptConditions(engine::ScriptRunner& script);

} // namespace fb::app
