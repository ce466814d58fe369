#pragma once
#include "engine/anim/ClipLibrary.h"

namespace fb::content {

// The referee's clips on the humanoid skeleton: "jumpball" (the toss; getBallOutHand at 0.70 s,
// the ball leaving the right hand at about 2.1 m), "run" and "idle" (looping), "whistle", "pass"
// (the hand-over; getBallOutHand at 0.40 s) and the players' "dribble_run" for carrying the
// ball to the free-throw line. The ball bone is "ballholder_L", as for the players.
const engine::ClipLibrary& refereeClipLibrary();

} // namespace fb::content
