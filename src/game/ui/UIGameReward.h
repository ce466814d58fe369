#pragma once
#include <array>
#include <string>

namespace fb {

namespace engine {
class Label;
class Widget;
} // namespace engine

class Court;
class UIGame;

// The reward screen of the match HUD: a table of seven rows (name, status, coins), the gems of
// the result beside the first, filled row by row by the HUD's reward routine. A watched match
// only shows its score.
class UIGameReward {
public:
    static constexpr int kRows = 7;

    void build(engine::Widget& parent, UIGame& game);
    bool isBuilt() const { return root != nullptr; }
    // Every row hidden, the gems too; the table shown, or only the score of a watched match.
    void clear(const Court* court, bool isWatched);
    // Row `index` shows its three texts.
    void showRow(int index, const std::string& name, const std::string& status, const std::string& count);
    void showGems(int gems);
    // Rows shown now.
    int shownRows() const;
    // The panel's height for that many rows.
    void fitPanel(int rowCount);

    engine::Widget* root = nullptr; // widgetReward
    engine::Widget* panel = nullptr;
    engine::Widget* ojTable = nullptr;
    engine::Label* labelRewardTitle = nullptr;
    std::array<engine::Widget*, kRows> rows{};
    std::array<engine::Label*, kRows> labelAchievement{};
    std::array<engine::Label*, kRows> labelStatus{};
    std::array<engine::Label*, kRows> labelCount{};
    engine::Widget* ojRewardGem = nullptr;
    engine::Label* labelRewardGem = nullptr;
    engine::Label* labelRewardScore = nullptr;
};

} // namespace fb
