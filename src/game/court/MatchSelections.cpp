/*
 * Derives the computer's level and both sides' kits from the menu statics, the saved data and the
 * team tables, and writes them back to those statics.
 */
#include "game/court/MatchSelections.h"

#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/utils/Global.h"

#include <algorithm>

namespace fb {

void UIChooseTeam::setQuickPlayComLevel() {
    const int userRow = std::clamp(indexInTeamData_User, 0, static_cast<int>(GameData::TeamLevel.size()) - 1);
    const int userLevel = GameData::TeamLevel[userRow];
    // Without this test the levels would be drawn again on every call, and a team's level would
    // change while the user browses.
    if (userLevel != preUserLevel) {
        GameHelper::setParaTeam_QuickPlay(userLevel);
        preUserLevel = userLevel;
    }
    const auto& levels = GameHelper::quickplay_para_level;
    comLevel = levels[std::clamp(indexInTeamData_Com, 0, static_cast<int>(levels.size()) - 1)];
}

bool UIChooseClothe::isOwnedClothe(int k) {
    if (k < 0) {
        return false;
    }
    // Costumes are stored from entry 0, so kit 7 reads entry 2. Kits past the end of the list
    // count as not owned.
    return k < 5 ||
           (k - 5 < static_cast<int>(GameData::IsUnlockClothe.size()) && GameData::IsUnlockClothe[k - 5]);
}

void UIChooseClothe::setUpKits() {
    if (GameData::IsFinishTutorial && !isOwnedClothe(indexOfClothe_User)) {
        indexOfClothe_User = 0;
    }
    const int com = UIChooseTeam::indexInTeamData_Com;
    if (UIChooseMode::gameMode == GameMode::WORLDCUP) {
        // World Cup teams map to kits by a fixed offset: row 20 gives kit 6.
        indexOfClothe_Com = com - 14;
    } else if (com >= 0 && com < static_cast<int>(Global::clotheIndex.size())) {
        indexOfClothe_Com = Global::clotheIndex[com];
    } else {
        indexOfClothe_Com = engine::Random::range(15, 18);
    }
}

} // namespace fb
