#pragma once
#include "game/input/ButtonID.h"
#include "game/utils/Instance.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

namespace fb {

namespace engine {
class Button;
class Label;
class TextureWidget;
class Widget;
} // namespace engine

enum class TeamType : int;
struct MenuScreen;

// The team selection of quick play: two rings of five logos, the user's own teams on the left
// and the computer's on the right, each of one coast, turned by swipes, the arrows beside them
// and the keys; the team in front of each ring is named with its level and rate. The computer's
// level is drawn here. What it chooses goes to the match in UIChooseTeam's statics.
class UIChooseTeamScreen : public Instance<UIChooseTeamScreen> {
public:
    // Seconds of one ring rotation.
    static inline float changeLogoSpeed = 0.5f;
    // Where the logo at each ring offset stands: offset 0 is the current one, in front; the entry
    // after it waits at offset 1, the one before it at offset 4.
    static inline const std::array<glm::vec2, 5> pos_texture = {
        glm::vec2{-20, 3}, glm::vec2{-100, 33}, glm::vec2{-50, 33}, glm::vec2{10, 33}, glm::vec2{60, 33}};
    static inline const std::array<glm::vec2, 5> scale_texture = {
        glm::vec2{1, 1}, glm::vec2{0.6f, 0.6f}, glm::vec2{0.2f, 0.2f}, glm::vec2{0.2f, 0.2f},
        glm::vec2{0.6f, 0.6f}};
    static inline const std::array<glm::vec4, 5> color_texture = {
        glm::vec4{1, 1, 1, 1}, glm::vec4{0.5f, 0.5f, 0.5f, 0.5f}, glm::vec4{0.25f, 0.25f, 0.25f, 0.25f},
        glm::vec4{0.25f, 0.25f, 0.25f, 0.25f}, glm::vec4{0.5f, 0.5f, 0.5f, 0.5f}};

    void build(const MenuScreen& screen);
    void start() override;
    void fixedUpdate(float dt) override;
    void update(float dt) override;
    void onDestroy() override;

    void handleClick(ButtonID id);
    void handleBack();
    void changeLogoTowardLeft(TeamType teamType);
    void changeLogoTowardRight(TeamType teamType);
    void ui_init();
    // Tweens the five widgets of a ring to the offsets counted from widget `index`.
    void changingTexture(std::array<engine::TextureWidget*, 5>& texture, int index, float speed);

    // The user's list of the coast shown (empty when he owns no team there).
    const std::vector<int>& userList() const;
    // The row each logo widget shows, -1 for none.
    std::array<int, 5> rowOfLogo_User{};
    std::array<int, 5> rowOfLogo_Com{};
    // The user ring has no team to show (no team of that coast yet): NEXT waits.
    bool isUserListEmpty() const { return userList().empty(); }

    std::array<engine::TextureWidget*, 5> textureTeamLogo_User{};
    std::array<engine::TextureWidget*, 5> textureTeamLogo_Com{};
    engine::Label* labelUserLocation = nullptr;
    engine::Label* labelComLocation = nullptr;
    engine::Label* labelTeamName_User = nullptr;
    engine::Label* labelTeamName_Com = nullptr;
    engine::Label* labelTeamLevel_User = nullptr;
    engine::Label* labelTeamLevel_Com = nullptr;
    engine::Label* labelTeamRate_User = nullptr;
    engine::Label* labelTeamRate_Com = nullptr;
    engine::Widget* ojInfo_User = nullptr; // level and rate
    engine::Widget* ojInfo_Com = nullptr;
    engine::Label* labelEmptyHint = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Widget* textureTutorialHand = nullptr;
    int indexOfLocation_User = 0;
    int indexOfLocation_Com = 1;
    int indexOfCurrentFiveTexture_User = 0;
    int indexOfCurrentFiveTexture_Com = 0;
    // Position of the computer's current team in its ring order: 0 to 14 the coast's rows, 15
    // row 30, -1 row 31.
    int indexOfCurrentLocation_Com = 0;

private:
    void buildSide(engine::Widget& content, bool user);
    void setUserLogo();
    void setComLogo();
    void setTeamInfo(bool user);
    void showLogo(bool user, int widget, int row, bool fromBack);
    void turnUser(bool toRight);
    void turnCom(bool toRight);
    void keepFrontOnTop(bool user);
    void changeLocation(bool user, int step);
    void showEmptyHint();
};

} // namespace fb
