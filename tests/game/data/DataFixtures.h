#pragma once
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"

namespace fb::test {

// Loads the authored tables (once is enough: nothing writes them) and resets saved progress.
inline void loadAuthoredTables() {
    LoadData::load_Teamdata();
    LoadData::loadAIData();
    LoadData::load_Leveldata();
    LoadData::loadNumberLocation();
    GameHelper::resetRateLists();
}

} // namespace fb::test
