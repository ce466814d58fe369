#pragma once
#include "game/utils/GlobalCourt.h"
#include "game/utils/GlobalMeta.h"

namespace fb {

// The game's constant tables, read as Global::name: the court half and the meta-game half.
struct Global : GlobalCourt, GlobalMeta {};

} // namespace fb
