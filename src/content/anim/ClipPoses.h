#pragma once
#include "content/anim/ClipBuilder.h"
#include "engine/core/MathConstants.h"

#include <cmath>

// Small pose vocabulary for the humanoid clips. Angles in degrees. Limbs hang down in the rest
// pose: a negative x swings an arm or thigh forward, a positive x bends a knee, a positive x on
// the spine leans forward. For arms `out` lifts the arm away from the body on either side.
namespace fb::content::poses {

inline void armR(Pose& p, float forward, float out, float elbow) {
    p.set("upperarm_R", forward, 0, out).set("forearm_R", elbow);
}
inline void armL(Pose& p, float forward, float out, float elbow) {
    p.set("upperarm_L", forward, 0, -out).set("forearm_L", elbow);
}
// Thigh and knee angles per leg; the foot stays level.
inline void legs(Pose& p, float thighR, float kneeR, float thighL, float kneeL) {
    p.set("thigh_R", thighR).set("shin_R", kneeR).set("foot_R", -(thighR + kneeR));
    p.set("thigh_L", thighL).set("shin_L", kneeL).set("foot_L", -(thighL + kneeL));
}
// Both knees bent by `degrees` with the feet kept under the hips on the floor.
inline void crouch(Pose& p, float degrees) {
    legs(p, -degrees, 2 * degrees, -degrees, 2 * degrees);
    p.hips.y -= 0.92f * (1 - std::cos(degrees * engine::kPi / 180));
    p.set("spine", degrees * 0.35f);
}
inline Pose stand() {
    Pose p;
    armR(p, 0, 8, -15);
    armL(p, 0, 8, -15);
    return p;
}

} // namespace fb::content::poses
