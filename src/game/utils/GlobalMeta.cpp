/*
 * Builds the caption of a level-mode mission by putting its target into a sentence chosen by kind:
 * SCORE with 20 gives "Get 20 points".
 */
#include "game/utils/GlobalMeta.h"

#include "engine/core/Log.h"
#include "game/data/Mission.h"

namespace fb {

std::string GlobalMeta::getLevelMode_StrMission(int mission, int para) {
    const std::string p = std::to_string(para);
    switch (static_cast<MissionType>(mission)) {
    case MissionType::WIN:
        return "Defeat the opponent";
    case MissionType::SCORE:
        return "Get " + p + " points";
    case MissionType::DUNK:
        return "Play " + p + " slam dunk";
    case MissionType::THREE:
        return "Play " + p + " three-pointers";
    case MissionType::PASS:
        return "Play " + p + " passes";
    case MissionType::STEAL:
        return "Play " + p + " steals";
    case MissionType::BLOCK:
        return "Play " + p + " blocks";
    case MissionType::GREATSCORE:
        return p + " points beyond the opponent";
    case MissionType::QUARTERSCORE:
        return "Get " + p + " points any quarters";
    }
    // Reached by falling out of the switch. Leaving out a default case lets compilers warn when a
    // new MissionType value has no caption.
    engine::Log::error("not find mission type");
    return "";
}

} // namespace fb
