/*
 * Answers questions about the level ladder from the stars in GameData::LevelStars, which it reads
 * and never writes. The win comes first: without it a level counts 0 stars, and the star total
 * together with the win of the level before decides what is available, how the map marks a level
 * and where the quest view leads. Results must therefore be stored before these questions are
 * asked. The carousel stands apart with its own state, four cards turned over the user's team
 * list.
 */
#include "game/data/LevelMode.h"

#include "game/data/GameData.h"
#include "game/data/LoadData.h"

#include <algorithm>

namespace fb {

namespace {

bool inRange(int level) {
    return level >= 0 && level < LevelMode::LevelCount;
}

// Has no range check of its own: ask inRange or isWon first.
const std::array<bool, 3>& starsOf(int level) {
    return GameData::LevelStars[static_cast<std::size_t>(level)];
}

} // namespace

bool LevelMode::isWon(int level) {
    return inRange(level) && starsOf(level)[0];
}

int LevelMode::getStarCount(int level) {
    if (!isWon(level)) {
        return 0;
    }
    const auto& s = starsOf(level);
    return 1 + (s[1] ? 1 : 0) + (s[2] ? 1 : 0);
}

int LevelMode::getTotalStarCount() {
    int total = 0;
    for (int i = 0; i < LevelCount; ++i) {
        total += getStarCount(i);
    }
    return total;
}

// Level 20 reads gateStars[1], 45 stars. Level 40 would need a fourth gate, which the size test
// turns into 0.
int LevelMode::starsToOpen(int level) {
    if (level <= 0 || level % ChapterSize != 0 || level / ChapterSize > static_cast<int>(gateStars.size())) {
        return 0;
    }
    return gateStars[static_cast<std::size_t>(level / ChapterSize - 1)];
}

bool LevelMode::isAvailable(int level) {
    if (!inRange(level)) {
        return false;
    }
    if (level == 0) {
        return true;
    }
    // Level 10 needs level 9 won and 21 stars in all; level 11 needs only level 10 won, its own
    // gate being 0.
    return isWon(level - 1) && getTotalStarCount() >= starsToOpen(level);
}

LevelMode::Look LevelMode::look(int level) {
    if (getStarCount(level) == 3) {
        return Look::COMPLETE;
    }
    return isAvailable(level) ? Look::AVAILABLE : Look::LOCKED;
}

int LevelMode::getMaxLevelCanPlay_NotThreeStar() {
    // A level behind a shut gate is never the default, though the level before it is won: the
    // player would be sent to play what the map shows locked.
    for (int k = LevelCount - 1; k >= 1; --k) {
        if ((isWon(k) || isWon(k - 1)) && getStarCount(k) < 3 && isAvailable(k)) {
            return k;
        }
    }
    return 0;
}

int LevelMode::pictureIndex(int level) {
    if (!inRange(level)) {
        return 0;
    }
    const int row = LoadData::levelTeams[static_cast<std::size_t>(level)];
    if (row < 0 || row >= LoadData::TeamRows) {
        return 0;
    }
    const std::string& rate = LoadData::teamDatas[static_cast<std::size_t>(row)].data_rate;
    if (rate == "B") {
        return 1;
    }
    if (rate == "C") {
        return 2;
    }
    if (rate == "D") {
        return 3;
    }
    // Rates A and S share this picture.
    return 0;
}

LevelMode::Layout LevelMode::layout(int stars) {
    Layout l;
    // Each gate still shut takes one slot after its chapter, and pushes what follows it.
    int shut = 0;
    for (int chapter = 0; chapter < LevelCount / ChapterSize; ++chapter) {
        if (chapter > 0 && stars < gateStars[static_cast<std::size_t>(chapter - 1)]) {
            // With 30 stars the first gate is open. The second takes slot 20, x = 3320, and level
            // 20 moves to slot 21, x = 3500; the third then stands in slot 31.
            l.gateX.push_back(kFirstX + kSlot * static_cast<float>(chapter * ChapterSize + shut));
            l.gateChapter.push_back(chapter);
            ++shut;
        }
        for (int i = chapter * ChapterSize; i < (chapter + 1) * ChapterSize; ++i) {
            l.itemX[static_cast<std::size_t>(i)] = kFirstX + kSlot * static_cast<float>(i + shut);
        }
    }
    return l;
}

LevelMode::Quest LevelMode::quest(int level, bool isEndGame, bool isUserWin) {
    Quest q;
    if (isWon(level)) {
        const auto& s = starsOf(level);
        q.stars = {true, s[1], s[2]};
    }
    if (!isEndGame) {
        return q;
    }
    q.showWin = isUserWin;
    q.showLose = !isUserWin;
    q.labelNext = isUserWin ? "Next" : "Retry";
    // Beyond the last level there is nothing to go on to; after losing it the player may still
    // try again.
    q.showRightPart = !(isUserWin && level >= LevelCount - 1);
    return q;
}

LevelMode::QuestNext LevelMode::questNext(int level, bool isEndGame, bool isUserWin) {
    // Only the match just played counts as "won": an earlier win must not carry the player on
    // through every level after it.
    if (isEndGame && isUserWin) {
        if (level >= LevelCount - 1) {
            return QuestNext::NOTHING;
        }
        // After a first win the star must already be stored, or the next level still counts as
        // locked and the player is sent to the map.
        return isAvailable(level + 1) ? QuestNext::NEXT_LEVEL : QuestNext::MAP;
    }
    return isAvailable(level) ? QuestNext::CHOOSE_TEAM : QuestNext::MAP;
}

// ---- Carousel -----------------------------------------------------------------------------------

void LevelMode::Carousel::init(std::vector<int> teams) {
    list = std::move(teams);
    index = {0, 1, 2, 3};
    if (list.empty()) {
        team = {-1, -1, -1, -1};
        return;
    }
    // Neighbours wrap in short lists: two teams fill the cards as 0, 1, 0, 1, and a single team
    // fills all four.
    const std::size_t n = list.size();
    team[0] = list[0];
    team[1] = list[n > 1 ? 1 : 0];
    team[2] = list[n > 2 ? 2 : 0];
    team[3] = list[n - 1];
}

// A row not in the list counts as position 0, a doubled one as its first place.
int LevelMode::Carousel::positionOf(int row) const {
    const auto it = std::find(list.begin(), list.end(), row);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void LevelMode::Carousel::towardRight() {
    if (list.empty()) {
        return;
    }
    const int n = static_cast<int>(list.size());
    // The back card is filled before the turn, which then brings it to slot 1. From {0, 1, 2, 3}
    // the index becomes {1, 2, 3, 0}, so card 1 comes to the front.
    const int back = cardAt(2);
    team[static_cast<std::size_t>(back)] = list[static_cast<std::size_t>((positionOf(teamAt(1)) + 1) % n)];
    for (int& e : index) {
        e = (e + 1) % 4;
    }
}

void LevelMode::Carousel::towardLeft() {
    if (list.empty()) {
        return;
    }
    const int n = static_cast<int>(list.size());
    // Adding n - 1 steps back by one without going negative: position 0 of 5 gives 4.
    const int back = cardAt(2);
    team[static_cast<std::size_t>(back)] =
        list[static_cast<std::size_t>((positionOf(teamAt(3)) + n - 1) % n)];
    // Adding 3 is one step back modulo 4, so the refilled card arrives in slot 3.
    for (int& e : index) {
        e = (e + 3) % 4;
    }
}

} // namespace fb
