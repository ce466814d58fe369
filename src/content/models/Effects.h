#pragma once
#include "engine/core/Scene.h"
#include "engine/render/Prefab.h"

#include <memory>
#include <string>

namespace fb::content {

// Particle effects by their resource names under "Effect/": the special balls
// ("partical_ball_ice", "partical_ball_fire", "partical_ball_light"), the player auras ("0" light,
// "1" fire, "2" ice), the camera flash ("partical_flashlight"), the menus' sparkles
// ("partical_team_rateS", "partical_team_offense", "partical_team_control",
// "partical_team_balance", "partical_upgradesuccess", "partical_unlock") and the tutorial's floor
// ring ("PlaneTutorialCircle"). Null for other names.
std::shared_ptr<engine::Prefab> makeEffect(const std::string& path);

} // namespace fb::content
