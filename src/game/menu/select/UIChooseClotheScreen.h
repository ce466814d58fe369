#pragma once
#include "game/input/ButtonID.h"
#include "game/menu/select/KitFigure.h"
#include "game/utils/Instance.h"

namespace fb {

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
} // namespace engine

class KitStage;
struct MenuScreen;

// The kit selection every mode passes through right before its match: both teams' star players
// stand in their kits on a 3D stage, turning slowly; the user picks one of his own kits and, in
// every mode but level mode, the quarter length; START takes a point of stamina through the
// currency bar and opens the match 1.5 s later. What it chooses goes to the match in
// UIChooseClothe's statics.
class UIChooseClotheScreen : public Instance<UIChooseClotheScreen> {
public:
    static constexpr float kStartDelay = 1.5f;

    void build(const MenuScreen& screen);
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    void handleClick(ButtonID id);
    void handleBack();
    // Opens the match (what START schedules).
    void startGame();
    bool isStartPending() const { return isStartPending_; }

    KitFigure player_User;
    KitFigure player_Com;
    KitStage* stage = nullptr;

    engine::Label* labelClotheName_User = nullptr;
    engine::Label* labelClotheName_Com = nullptr;
    engine::Label* labelName_User = nullptr;
    engine::Label* labelName_Com = nullptr;
    engine::Label* labelLevel_User = nullptr;
    engine::Label* labelLevel_Com = nullptr;
    engine::Label* labelRate_User = nullptr;
    engine::Label* labelRate_Com = nullptr;
    engine::Widget* spriteMinTag = nullptr;
    engine::Label* label4Min = nullptr;
    engine::Label* label8Min = nullptr;
    engine::Widget* ojMiddle = nullptr; // the quarter-length switch; hidden in level mode
    engine::Button* btnNext = nullptr;
    engine::Widget* textureTutorialHand = nullptr;

private:
    void buildSide(engine::Widget& content, bool user);
    void buildMiddle(engine::Widget& content);
    void changeClothe(int step);
    void setQuarter(int seconds);
    void showInfo();
    void pressStart();
    bool isStartPending_ = false;
};

} // namespace fb
