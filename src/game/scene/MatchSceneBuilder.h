#pragma once

namespace fb {

namespace engine {
class PhysicsWorld;
class Scene;
} // namespace engine

class Ball;
class CameraController;
class Court;
class Referee;
class TeamComputer;
class TeamUser;
class UIGame;

// The match scene's actors, built in code from the current selections. The teams' players are
// created by the court's set-up before the first frame.
struct MatchScene {
    Court* court = nullptr;
    Ball* ball = nullptr;
    Referee* referee = nullptr;
    CameraController* camera = nullptr;
    TeamUser* teamUser = nullptr;
    TeamComputer* teamComputer = nullptr;
    UIGame* ui = nullptr;
    engine::PhysicsWorld* physics = nullptr;
};

class MatchSceneBuilder {
public:
    // withPhysics: a Bullet world with the floor, rims, backboards and the six hoop volumes;
    // without it the ball flies on its own and tests feed the hoop volumes by hand. withHud: the
    // HUD's widgets with their art and text; a match nobody watches runs the HUD's rules alone.
    static MatchScene build(engine::Scene& scene, bool withPhysics = true, bool withHud = true);
};

} // namespace fb
