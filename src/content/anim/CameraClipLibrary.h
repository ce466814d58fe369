#pragma once
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/Skeleton.h"

namespace fb::content {

// The match camera's rig: one bone, "rig", at the court centre. Its clips move and turn the rig
// (the camera rides on it as a child at its own local place); both end with the rig back at
// the origin, where it stands during play. Give the rig's clip player this skeleton and
// setDriveOwnerFromBone("rig") so the rig object follows the bone.
//   "camera_opencourt" (6 s): from high above the far end, a sweep round to the sideline view.
//     Played backwards at the end of the match it flies out the same way.
//   "camera_dunk" (1.6 s): a push in toward the play with a short shake, and back.
const engine::Skeleton& cameraRigSkeleton();
const engine::ClipLibrary& cameraClipLibrary();

} // namespace fb::content
