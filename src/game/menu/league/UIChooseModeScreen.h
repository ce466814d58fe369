#pragma once
#include "game/data/GameMode.h"
#include "game/data/LevelMode.h"
#include "game/input/ButtonID.h"
#include "game/menu/common/TeamCardRing.h"
#include "game/utils/Instance.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

namespace fb {

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
class TextureWidget;
class Widget;
} // namespace engine

class UICard;
class UIDialog;
struct MenuScreen;

// The view the league screen opens on; every view sets it as it opens, so a league match comes
// back to its bracket.
enum class WidgetType_Mode {
    MODE = 0,
    SHORTSEASON = 1,
    LONGSEASON = 2,
    EASTCUP = 3,
    WESTCUP = 4,
    FINAL = 5,
    WORLD = 6,
    CHOOSETEAM = 7
};

// The league screen: the strip of the six leagues, the carousel of the user's own teams that
// starts a run, the eight-slot bracket of the knock-outs and coast cups, the world cup's bracket
// and the finals series; one dialog for the first visit, a run's result, resets and buying a
// closed league. The rules of a run are GameHelper's; this screen says when they run.
class UIChooseModeScreen : public Instance<UIChooseModeScreen> {
public:
    static inline WidgetType_Mode willShowWidgetType = WidgetType_Mode::MODE;

    // The carousel's places: 0 front, 1 left, 2 back, 3 right.
    static inline const auto& pos_texture = TeamCardRing::pos_texture;
    static inline const auto& scale_texture = TeamCardRing::scale_texture;
    static inline const auto& color_texture = TeamCardRing::color_texture;
    static inline float changeLogoSpeed = 0.4f;

    // What a bracket shows for user slot u, results r and w wins a series.
    struct Entry {
        bool shown = false;
        int slot = -1; // whose team and logo
        int score = 0;
        bool gold = false;
    };
    struct Board {
        std::array<Entry, 8> left;
        std::array<Entry, 4> middle;
        std::array<Entry, 2> right;
        int successLines = 0; // 0, 1 (into the pair column) or 2 (on into the half column)
    };
    static Board board(int u, const std::array<int, 8>& r, int w);

    void build(const MenuScreen& screen);
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    void show_choosemode();
    void show_chooseteam();
    void show_season(bool isJ);
    void show_playoffs(bool isEast);
    void show_Finals();
    void show_WorldCup();
    void show_dialog(const std::string& title, const std::string& content, bool isForReset, bool isForUnlock,
                     bool isForWin);
    void OnClickCost();
    void OnClickDialogYes(bool isReset, bool isUnlockMode, bool isWin);
    void init_choosemode();
    void init_Gray();
    void initCards();
    void changeSelectedMode();
    void changeLocation();
    void toCenter(int mode);
    void ToLeft();
    void ToRight();
    void handleClick(ButtonID id);
    void handleBackEvent();

    bool isFinishSeason(bool isJ) const;
    bool isWinSeason(bool isJ) const;
    bool isFinishPlayoffs(bool isEast) const;
    bool isWinPlayoffs(bool isEast) const;
    bool isFinishFinals() const;
    bool isWinFinals() const;
    bool isFinishWorldCup() const;
    bool isWinWorldCup() const;
    void reset_season(bool isJ);
    void reset_playoffs(bool isEast);
    void reset_finals();
    void reset_worldcup();

    // Views.
    engine::Widget* widgetChooseMode = nullptr;
    engine::Widget* widgetChooseTeam = nullptr;
    engine::Widget* widgetSeason = nullptr; // stays hidden: the knock-outs are drawn in widgetPlayOffs
    engine::Widget* widgetPlayOffs = nullptr;
    engine::Widget* widgetFinals = nullptr;
    engine::Widget* widgetWorldCup = nullptr;
    engine::Widget* currentWidget = nullptr;

    // League strip, by GameMode.
    engine::ScrollView* scrollview_mode = nullptr;
    engine::Widget* panel_mode = nullptr;
    std::array<engine::Widget*, 6> tiles{};
    std::array<engine::Sprite*, 6> textureModes{};
    std::array<engine::Sprite*, 6> textureCup{};
    std::array<engine::Sprite*, 6> spriteLock{};
    std::array<engine::Sprite*, 6> spriteInfoBg{};
    std::array<engine::Button*, 6> btnInfo{};
    std::array<engine::Sprite*, 6> spriteCupCount{};
    std::array<engine::Label*, 6> labelCupCount{};
    std::array<engine::Button*, 6> btnModeCost{};
    std::array<engine::Label*, 6> labelModeInfo{};
    engine::Label* LabelWinLeagueReward = nullptr;
    engine::Sprite* textureHand = nullptr;

    // Team choice.
    std::array<UICard*, 4> cards_ChooseTeam{};
    LevelMode::Carousel carousel;
    engine::Label* labelLocation = nullptr;
    engine::Label* labelEmptyHint = nullptr;
    std::array<engine::Button*, 2> btnLocation{};

    // One drawn bracket (the eight-slot view and the world cup's).
    struct BracketWidgets {
        std::array<engine::Widget*, 8> left{};
        std::array<engine::Label*, 8> labelLeft{}, labelLeftScore{};
        std::array<engine::TextureWidget*, 8> textureLogosLeft{};
        std::array<engine::Widget*, 4> middle{};
        std::array<engine::Label*, 4> labelMiddle{}, labelMiddleScore{};
        std::array<engine::TextureWidget*, 4> textureLogosMiddle{};
        std::array<engine::Widget*, 2> right{};
        std::array<engine::Label*, 2> labelRight{}, labelRightScore{};
        std::array<engine::TextureWidget*, 2> textureLogosRight{};
        std::array<engine::Widget*, 2> spriteSuccessLine{};
        engine::Sprite* texturePlayoffsCup = nullptr;
    };
    BracketWidgets playoffs;
    BracketWidgets world;

    // Finals, 0 the user and 1 the opponent.
    std::array<engine::TextureWidget*, 2> texture_Finals{};
    std::array<engine::Label*, 2> labelSocre_Finals{}, labelRate_Finals{}, labelName_Finals{},
        labelLevel_Finals{};
    engine::Label* labelDot_Finals = nullptr;

    // Dialog.
    UIDialog* dialog = nullptr;
    engine::Widget* costGroup = nullptr;
    engine::Label* labelUnlockCost = nullptr;
    engine::Label* labelYes = nullptr;
    bool isDialogForReset = false;
    bool isDialogForUnlock = false;
    bool isDialogForWin = false;

private:
    void buildModes(engine::Widget& root, engine::Widget& content);
    void buildTeam(engine::Widget& content);
    BracketWidgets buildBracket(engine::Widget& view, bool lines);
    void buildFinals(engine::Widget& content);
    void buildDialog();
    void showOnly(engine::Widget* view, const std::string& title);
    void init_playoffs(BracketWidgets& b, int u, const std::array<int, 8>& result,
                       const std::array<int, 8>& team, int w);
    void init_finals();
    void setMatchSelection(GameMode mode);
    void showResultIfFinished();
    void fitStrip();

    engine::Label* title_ = nullptr;
    engine::Widget* root_ = nullptr;
    std::array<engine::Sprite*, 6> textureBands_{}; // each tile's league colour behind its cup
    std::array<engine::Button*, 2> btnTurn_{};
    engine::Button* btnNextTeam_ = nullptr;
    float viewWidth_ = 0;
};

} // namespace fb
