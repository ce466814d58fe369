#pragma once
#include "game/data/AchieveType.h"

#include <functional>
#include <string>

namespace fb {

// The thirty achievements: what each measures, its tiers (three, or one for the unlocks) and the
// gems each tier pays when claimed. Tiers are claimed in order (AchieveClaimCount).
class Achievements {
public:
    static constexpr int kCount = 30;

    // 3 for a tiered achievement, 1 for a single one.
    static int totalStarCount(AchieveType type);
    // The value the achievement measures now.
    static int value(AchieveType type);

    struct State {
        int claimed = 0; // tiers claimed (stars lit)
        int total = 3;   // tiers in all
        bool complete = false;
        bool claimable = false;
        int value = 0;
        int target = 0;     // of the tier being worked on (the last one once complete)
        int reward = 0;     // gems of that tier
        float progress = 0; // 0 to 1 of the bar
        std::string targetText;
        std::string progressText; // "v/T"
    };
    static State state(AchieveType type);
    // Pays the next tier's gems through `reward` and counts the tier; 0 when it is not claimable.
    static int claim(AchieveType type, const std::function<void(int gems)>& reward);
    // The first claimable achievement in list order, or -1.
    static int firstClaimable();
    // The number of coach positions at the top in every trained ability.
    static int coachMaxCount();
};

} // namespace fb
