#pragma once
#include "engine/anim/Skeleton.h"

namespace fb::content {

// The one humanoid skeleton of players and the referee. The normal body is about 1.95 m tall,
// feet on y = 0, facing +z with its right side toward +x; rest pose with the arms hanging down.
// Bodies of other sizes scale it uniformly. Bones:
//   root (floor, carries root motion) > hips > spine > chest > neck > head
//   chest > upperarm_R > forearm_R > hand_R > ballholder_R   (and the same with _L at -x)
//   hips > thigh_R > shin_R > foot_R                         (and the same with _L at -x)
const engine::Skeleton& humanSkeleton();

} // namespace fb::content
