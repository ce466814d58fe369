#pragma once
#include "engine/core/Scene.h"
#include "engine/render/Material.h"

#include <memory>

namespace fb::content {

constexpr float kBallRadius = 0.12f;

// The ball: a sphere with material "ball" showing the texture "Ball/<index>"; its blob shadow is
// a separate object the game keeps on the floor under it.
struct BallModel {
    engine::GameObject* object = nullptr;
    std::shared_ptr<engine::Material> material;
};
BallModel buildBall(engine::Scene& scene, engine::GameObject* parent, int index = 0);

} // namespace fb::content
