#include "game/sim/MatchScene.h"

#include "engine/core/Scene.h"
#include "game/utils/LogUtils.h"

namespace fb::sim {

engine::Scene* buildMatchScene() {
    LogUtils::Error("no match scene builder");
    return nullptr;
}

} // namespace fb::sim
