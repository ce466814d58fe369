#pragma once
#include <array>
#include <string>
#include <vector>

namespace fb {

// The rules of the level ladder, headless: the stars of each of the 40 levels, which levels can
// be played (each needs the one before won, and the chapter openers 10, 20 and 30 a total of
// stars as well), the map's layout with its chapter gates, what the quest view shows and where
// its button leads, and the carousel of the user's own teams.
class LevelMode {
public:
    static constexpr int LevelCount = 40;
    static constexpr int ChapterSize = 10;
    // Stars needed in all to open chapters 2, 3 and 4 (levels 10, 20 and 30).
    static constexpr std::array<int, 3> gateStars = {21, 45, 72};
    // The map's step between two slots, and where its first slot stands.
    static constexpr float kSlot = 180, kFirstX = -280;

    static bool isWon(int level);
    // 0 unless won; then 1 plus the second and third missions finished.
    static int getStarCount(int level);
    static int getTotalStarCount();
    // Stars needed to open the chapter `level` begins, 0 when it begins none.
    static int starsToOpen(int level);
    static bool isAvailable(int level);

    enum class Look { LOCKED, AVAILABLE, COMPLETE };
    // Three stars is complete whatever else holds.
    static Look look(int level);

    // The level the map selects when it opens: the highest playable level with fewer than three
    // stars that is won or follows a won one; level 0 when there is none.
    static int getMaxLevelCanPlay_NotThreeStar();

    // The picture of a level by its opponent's rate: 0 for A, 1 B, 2 C, 3 D, 0 otherwise.
    static int pictureIndex(int level);

    // Where the 40 items and the gates still shut stand on the map, for a total of `stars`.
    struct Layout {
        std::array<float, LevelCount> itemX{};
        std::vector<float> gateX;
        std::vector<int> gateChapter; // 1 to 3: the chapter each gate opens
    };
    static Layout layout(int stars);

    // What the quest view of `level` shows.
    struct Quest {
        std::array<bool, 3> stars{}; // lit: won, second mission, third mission
        bool showWin = false;
        bool showLose = false;
        bool showRightPart = true;
        std::string labelNext = "Next";
    };
    static Quest quest(int level, bool isEndGame, bool isUserWin);

    // Where the quest view's button leads.
    enum class QuestNext { NOTHING, NEXT_LEVEL, MAP, CHOOSE_TEAM };
    static QuestNext questNext(int level, bool isEndGame, bool isUserWin);

    // The team-choice carousel: four cards, `index`[slot] the card standing in slot 0 (front),
    // 1 (left), 2 (back) or 3 (right); `team`[card] the team row it shows.
    struct Carousel {
        std::vector<int> list; // the user's teams of the conference shown
        std::array<int, 4> team{-1, -1, -1, -1};
        std::array<int, 4> index{0, 1, 2, 3};

        void init(std::vector<int> teams);
        void towardRight();
        void towardLeft();
        int cardAt(int slot) const { return index[static_cast<std::size_t>(slot)]; }
        int teamAt(int slot) const { return team[static_cast<std::size_t>(cardAt(slot))]; }
        bool empty() const { return list.empty(); }

    private:
        int positionOf(int row) const;
    };
};

} // namespace fb
