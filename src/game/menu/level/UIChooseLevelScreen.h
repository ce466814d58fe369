#pragma once
#include "game/data/LevelMode.h"
#include "game/input/ButtonID.h"
#include "game/menu/common/TeamCardRing.h"
#include "game/utils/Instance.h"

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace fb {

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
class TextureWidget;
class Widget;
} // namespace engine

class LevelItem;
class UICard;
struct MenuScreen;

// The level ladder's screen, in three views: the map of the 40 levels in four chapters behind
// their star gates, scrolled sideways; one level's quest (the opponent's card, the three
// missions and their stars, the last result, "Retry" or "Next"); and the carousel of the user's
// own teams of one conference, turned by swipes, the arrows or the keys, whose front team plays
// the level through kit selection. The view and level chosen live in UIChooseLevel's statics.
class UIChooseLevelScreen : public Instance<UIChooseLevelScreen> {
public:
    // The carousel's slots: 0 front, 1 left, 2 back, 3 right.
    static inline const auto& pos_texture = TeamCardRing::pos_texture;
    static inline const auto& scale_texture = TeamCardRing::scale_texture;
    static inline const auto& color_texture = TeamCardRing::color_texture;
    static inline float changeLogoSpeed = 0.4f;

    void build(const MenuScreen& screen);
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    void show_chooseLevel();
    void show_levelQuese();
    void show_chooseTeam();
    void onClickItem(int index);
    int getTotalStarCount() const { return LevelMode::getTotalStarCount(); }
    int getMaxLevelCanPlay_NotThreeStar() const { return LevelMode::getMaxLevelCanPlay_NotThreeStar(); }
    void initCards();
    void ToLeft();
    void ToRight();
    void handleClick(ButtonID id);
    void handleBack();

    engine::Widget* widgetChooseLevel = nullptr;
    engine::Widget* widgetQuest = nullptr;
    engine::Widget* widgetChooseTeam = nullptr;
    engine::Widget* currentWidget = nullptr;

    // Map.
    std::vector<LevelItem*> levelItems;
    engine::ScrollView* scrollView = nullptr;
    engine::TextureWidget* textureClickBg = nullptr;
    engine::Label* labelStarCount = nullptr;
    std::array<engine::Widget*, 3> textureMiddleLines{};
    engine::Widget* textureUpLine = nullptr;
    engine::Widget* textureTrack = nullptr;

    // Quest.
    engine::Label* labelLevel = nullptr;
    std::array<engine::Label*, 3> labelQusets{};
    std::array<engine::Sprite*, 3> spriteStars{};
    UICard* cardOpponent = nullptr;
    engine::Widget* textureWin = nullptr;
    engine::Widget* textureLose = nullptr;
    engine::Widget* ojRightPart = nullptr;
    engine::Label* labelNext = nullptr;

    // Team choice.
    std::array<UICard*, 4> cards_ChooseTeam{};
    LevelMode::Carousel carousel;
    engine::Label* labelLocation = nullptr;
    engine::Label* labelEmptyHint = nullptr;
    engine::Button* btnStart = nullptr;

private:
    void buildMap(engine::Widget& root, engine::Widget& content);
    void buildQuest(engine::Widget& content);
    void buildTeam(engine::Widget& content);
    void showOnly(engine::Widget* view, bool topLine);
    void layoutMap();
    void fitScrollWidth();
    void scrollTo(int level);
    void switchConference();
    void startLevel();

    engine::Label* title_ = nullptr;
    std::array<engine::Button*, 2> btnTurn_{};
    float viewWidth_ = 0;
};

} // namespace fb
