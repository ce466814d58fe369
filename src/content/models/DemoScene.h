#pragma once
#include "content/models/ArenaModel.h"
#include "content/models/BallModel.h"
#include "content/models/PlayerModel.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"

#include <string>
#include <vector>

namespace fb::content {

// A match frame without match logic: the arena, two teams of five in their kits in the jump-ball
// formation, the referee, the ball over centre court and the broadcast camera on the near sideline
// (-14.5, 6, 3) looking across at 35 degrees. For screenshots, reference-image tests and the
// benchmark.
struct DemoScene {
    ArenaModel arena;
    std::vector<PlayerModel> players; // user team 0-4, computer team 5-9, referee 10
    BallModel ball;
    engine::Camera* camera = nullptr;
};
DemoScene buildDemoScene(engine::Scene& scene);

// Builds the demo scene in a scene of its own and writes one frame as a PNG.
bool saveDemoScreenshot(const std::string& path, int width, int height,
                        engine::render::Quality quality = engine::render::Quality::High);

} // namespace fb::content
