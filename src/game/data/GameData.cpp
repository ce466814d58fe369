#include "game/data/GameData.h"

namespace fb {

void GameData::load() {
    isLoaded = true;
}
void GameData::save() {}
void GameData::checkPreMode() {}

} // namespace fb
