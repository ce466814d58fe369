#pragma once
#include "content/models/ArenaModel.h"
#include "content/models/BallModel.h"
#include "content/models/PlayerModel.h"
#include "engine/core/Component.h"
#include "engine/render/Quality.h"
#include "game/scene/MatchSceneBuilder.h"
#include "game/utils/MyScreen.h"
#include "game/view/PlayerDress.h"

#include <memory>
#include <utility>
#include <vector>

namespace fb {

namespace engine {
class Camera;
class Material;
class ClipPlayer;
class GameObject;
} // namespace engine

class Player;
class Team;

// The look of a match scene: arena, bodies, kits, numbers, hair, shadows, ball, effects and the
// camera settings. Only the drawn match adds it (after MatchSceneBuilder::build, before the first
// frame); headless runs leave it out and must play the same match.
class MatchView : public engine::Component {
public:
    // Dresses every actor of `match` and returns the view (owned by the scene, on "MatchView").
    static MatchView& attach(engine::Scene& scene, const MatchScene& match);

    // Device class for the renderer.
    static engine::render::Quality quality(PhoneType type);
    // Team badges and kit colours from the team table; once per process, before the first load.
    static void registerTeamArt();

    // The camera the controller drives.
    engine::Camera* camera() const;

    void start() override;
    void lateUpdate(float dt) override;
    void fixedUpdate(float dt) override;
    void onDestroy() override;
    int executionOrder() const override { return 200; }

    MatchScene match;
    content::ArenaModel arena;
    content::BallModel ball;
    engine::GameObject* ballShadow = nullptr;
    content::PlayerModel refereeBody;

    struct Body {
        Player* player = nullptr;
        content::PlayerModel model;
        bool hairPlaced = false;
        PlayerDress dress;
    };
    const std::vector<Body>& bodies() const { return bodies_; }

private:
    // Called for each player as the team creates him, before his kit, hair, skin and number.
    void dressPlayer(Player& player, int heightClass);
    void placeHair(Player& player, const content::PlayerModel& model);
    void placeBall();
    // A basket the ball has made since the last frame swishes its net.
    void swishNets();
    // The crowd in the teams' kits.
    void dressCrowd();
    int crowdKit_[2] = {-1, -1};
    // The court's colours, scheme, centre logo and device trims on the arena, and the advert
    // board's turn every frame.
    void dressArena();
    int arenaSeen_ = -1;
    int swishesSeen_ = 0;
    void dressEffects();
    void dressEffect(engine::GameObject* effect);
    // The rings under the user's controlled player and his pass target.
    void buildRings();
    void colourRings();
    std::vector<std::pair<engine::GameObject*, std::shared_ptr<engine::Material>>> rings_;
    std::vector<Body> bodies_;
    std::vector<engine::GameObject*> dressed_;
};

} // namespace fb
