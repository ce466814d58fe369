#pragma once
#include <glm/glm.hpp>

#include <array>
#include <string>

namespace fb {

namespace engine {
class Button;
class Label;
class Sprite;
class TextureWidget;
class Widget;
} // namespace engine

class Court;
class MyJoystick;
class UIGame;

// The playing screen of the match HUD: the scoreboard copied from the court's labels, the shoot,
// pass and pause buttons, the edge arrow, the countdown picture, the event banners and the
// tutorial's hand and caption.
class UIGamePlaying {
public:
    void build(engine::Widget& parent, UIGame& game, MyJoystick* stick);
    bool isBuilt() const { return root != nullptr; }

    // As the screen comes up: banners gone, both teams' names and logos in them.
    void onShow(const Court* court);
    // Every frame: the court's labels, the action icons and how locked controls look.
    void sync(const Court& court);

    // Banner of side 0 (user, left) or 1 (computer, right) sliding in; and back out.
    void showBanner(int side, const Court* court, int num, const std::string& text);
    void slideBannerOut(int side);
    void hideBanners();

    void showCountdownPicture(const std::string& sprite);
    void hideCountdown();

    void placeHand(glm::vec2 pos, bool movePosition);
    // The hand pointing down onto one of the action buttons, clear of the caption under it.
    void pointHandAt(const engine::Widget& button);
    void hideHand();
    void showTutorialLabel(const std::string& text);
    void hideTutorialLabel();

    engine::Widget* root = nullptr; // widgetPlaying
    engine::Button* btnShoot = nullptr;
    engine::Button* btnPass = nullptr;
    engine::Button* btnPause = nullptr;
    engine::TextureWidget* spriteArrow = nullptr;
    engine::Sprite* spriteCountDown = nullptr;
    engine::Label* labelTutorial = nullptr;
    engine::Widget* spriteTutorialBg = nullptr;
    engine::TextureWidget* spriteTutorialHand = nullptr;

    // The court's own labels, drawn.
    struct CourtLabels {
        engine::Label* userName = nullptr;
        engine::Label* comName = nullptr;
        engine::Label* userScore = nullptr;
        engine::Label* comScore = nullptr;
        engine::Label* quarterTime = nullptr;
        engine::Label* quarterNum = nullptr;
        engine::Label* offenseTime = nullptr;
        engine::Widget* offenseBadge = nullptr;
        engine::Label* shootPercent = nullptr;
        engine::TextureWidget* userLogo = nullptr;
        engine::TextureWidget* comLogo = nullptr;
    } hud;

    // Event banners: 0 the user's (left), 1 the computer's (right).
    struct Banner {
        engine::Widget* root = nullptr;
        engine::Widget* group = nullptr; // slides in and out
        engine::TextureWidget* logo = nullptr;
        engine::Label* teamName = nullptr;
        engine::Label* num = nullptr;
        engine::Label* text = nullptr;
    };
    std::array<Banner, 2> banners{};

    static constexpr float kBannerY = 90;

private:
    void buildScoreboard(engine::Widget& play);
    void buildBanners(engine::Widget& play);
    void setBannerLogo(int side);
    UIGame* game_ = nullptr;
};

} // namespace fb
