#pragma once
#include "engine/anim/ClipLibrary.h"

namespace fb::content {

// Every clip of the players, on the humanoid skeleton (all three body sizes share it), authored
// for the left hand; the right-handed side is the mirrored model. The ball bone of every clip is
// "ballholder_L": hold the ball there and the clips carry it (dribble bounces included).
//
// Events and their times (seconds into the clip at speed 1):
//   shoot_early   OnEarlyShootEnd 0.30, getBallOutHand 0.60
//   shoot_normal  OnNormalShootEnd 0.55, getBallOutHand 0.62
//   shoot_late    getBallOutHand 0.72
//     (one motion in three clips: letting go of the button between 0.30 and 0.55 s after the
//     shot starts is the normal, best-timed release; the three share poses so a switch at the
//     playhead is seamless)
//   shoot_close 0.45, pass 0.30, pass2 0.35, baseline 0.45: getBallOutHand
//   lay-ups and dunks: getBallOutHand at their release (kReleaseTime below, per clip)
//   dribble clips: playDribbleSound at each bounce
// Lay-ups and dunks carry root motion: from the target distance of their kind the root travels
// so that a dunk's hand is over the rim centre at rim height at release, and a lay-up lets go
// just in front of the rim.
const engine::ClipLibrary& playerClipLibrary();

} // namespace fb::content
