#pragma once
// The AI states live with the AI.
#include "game/player/ai/PlayerAIStates.h"
