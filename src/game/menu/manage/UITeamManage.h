#pragma once
#include "game/data/CoachTraining.h"
#include "game/data/ItemUnlocks.h"
#include "game/data/TeamUpgrade.h"
#include "game/input/ButtonID.h"
#include "game/menu/manage/ManageModel.h"
#include "game/utils/Instance.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace fb {

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
class Widget;
} // namespace engine

struct MenuScreen;
class PackageSparkles;
class TutorialHand;
class UICard;
class UIDialog;

enum class TeamManageType { TEAM = 0, COACH = 1, ACTION = 2, CLOTHE = 3, BALL = 4, UPGRADE = 5 };

// The team-management scene's screen: the user's teams as cards, a team's upgrade (with its own
// cards, or other teams' cards by cards making), the coach's training, and the moves, costumes and
// balls to unlock, with a 3D player trying them on.
class UITeamManage : public Instance<UITeamManage> {
public:
    // The tab shown; the scene reopens on it.
    static inline TeamManageType currentType = TeamManageType::TEAM;
    // The team of the upgrade view, so that it reopens on it after a visit to the shop.
    static inline int upgradeTeam = -1;

    static constexpr int kItemSlots = 13;

    void build(const MenuScreen& screen);
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    void handleClick(ButtonID id);
    void handleBack();
    void showTeamManage_Team(bool isRestScroll);
    void showTeamManage_Coach();
    void showItems(TeamManageType type, bool isRestScroll);
    void showUpGrade();
    void showUpgrade_Success();
    void showUnlock(ItemKind kind, int slot);
    void hideUnlock();
    // -1 ignores every button, 0 takes all, a button id only that one.
    void setAcceptID(int id) { acceptID = id; }

    std::vector<UICard*> cards;
    int currentSelectTeamIndex = -1;
    bool isInCombineProgress = false;
    int combineNeedConut = 0;
    int combineSelectCount = 0;
    int acceptID = 0;
    CoachTraining::Abilities temCoachAdd{};
    int ballPreEffect = -1;
    int playerPreEffect = -1;
    int upgradePlayer = 0; // the player whose coach values the upgrade view shows
    std::optional<CardsMaking> making;

    // Widgets.
    std::array<engine::Button*, 5> tabs{};
    std::array<engine::Sprite*, 5> dots{}; // team, (coach: none), action, clothe, ball
    engine::Widget* widgetTeam = nullptr;
    engine::ScrollView* scrollTeam = nullptr;
    std::vector<engine::Label*> groupLabels;
    engine::Sprite* spriteTag = nullptr;
    engine::Button* btnPackages = nullptr;
    engine::Button* btnCombineUpgrade = nullptr;
    engine::Label* labelCombine = nullptr;
    engine::Widget* widgetUpgrade = nullptr;
    UICard* cardUpgrade = nullptr;
    engine::Label* labelType = nullptr;
    engine::Sprite* spriteType = nullptr;
    std::array<engine::Button*, 5> btnPlayers{};
    std::array<engine::Label*, 8> labelAbility{};
    std::array<engine::Label*, 8> labelGain{};
    std::array<engine::Label*, 8> labelCoachValue{};
    engine::Label* labelPosition = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Label* labelNextCost = nullptr;
    engine::Sprite* spriteNextCost = nullptr;
    engine::Widget* widgetSuccess = nullptr;
    UICard* cardUpGrade_Success = nullptr;
    std::array<engine::Label*, 8> labelSuccessValue{};
    std::array<engine::Label*, 8> labelSuccessGain{};
    engine::Sprite* successGlow = nullptr;
    // The success view's sparks: gold for any team, and a second set in the team's colour for a
    // rate-A or rate-S team. None on LOW phones.
    PackageSparkles* successSparkles = nullptr;
    PackageSparkles* successTeamSparkles = nullptr;
    engine::Widget* widgetCoach = nullptr;
    std::array<std::array<engine::Label*, 8>, 5> labelCoach{};
    std::array<std::array<engine::Label*, 8>, 5> labelCoachAdd{};
    std::array<engine::Button*, 10> btnTraining{};
    std::array<engine::Label*, 10> labelCost_Coach{};
    std::array<engine::Sprite*, 10> spriteCost_Coach{};
    engine::Widget* widgetItems = nullptr;
    engine::ScrollView* scrollItems = nullptr;
    std::array<engine::Widget*, kItemSlots> itemSlots{};
    std::array<engine::Button*, kItemSlots> itemPictures{};
    std::array<engine::Sprite*, kItemSlots> itemArt{};
    std::array<engine::Label*, kItemSlots> itemCaptions{};
    std::array<engine::Button*, kItemSlots> itemButtons{};
    std::array<engine::Label*, kItemSlots> itemButtonCaptions{};
    std::array<engine::Sprite*, kItemSlots> itemCostIcons{};
    std::array<engine::Sprite*, kItemSlots> itemLocks{};
    engine::Sprite* spriteEquipedTag = nullptr;
    engine::Widget* widgetUnlock = nullptr;
    engine::Sprite* unlockPicture = nullptr;
    engine::Label* unlockCaption = nullptr;
    PackageSparkles* unlockSparkles = nullptr;
    UIDialog* dialog = nullptr;
    TutorialHand* hand = nullptr;
    engine::Button* backButton = nullptr;
    ManageModel model;

    // The names of the eight abilities, as the views label them.
    static constexpr std::array<const char*, 8> kAbilityNames = {"2 PT",    "3 PT",  "PASS",  "SPEED",
                                                                 "REBOUND", "STEAL", "BLOCK", "PHYSICAL"};

private:
    void buildTabs(engine::Widget& content);
    void buildTeamList(engine::Widget& content);
    void buildUpgrade(engine::Widget& content);
    void buildSuccess(engine::Widget& root);
    void buildCoach(engine::Widget& content);
    void buildItems(engine::Widget& content);
    void buildUnlock(engine::Widget& root);
    void selectTab(TeamManageType type);
    void hideViews();
    void layoutCards();
    void onCardTap(UICard& card);
    void focusCard(UICard& card);
    void refreshCards();
    void refreshUpgradeAbilities();
    void selectUpgradePlayer(int p);
    void upgrade();
    void askCardsMaking();
    void startCombine();
    void finishCombine();
    void afterUpgrade(const TeamUpgrade::Result& r);
    void refreshCoach();
    void train(int button);
    // The tutorial's word on the coach, then the hand on the first training.
    void explainCoach();
    void refreshItems();
    void tryItem(int slot);
    void buyItem(int slot);
    void toShop(CoinType currency);
    void toPackages();
    void firstVisit(bool& flag, const char* title, const char* text, glm::vec2 handAt);
    bool accepts(ButtonID id) const;
    void tutorialEnterKey();
    void pointHandOn(const engine::Widget& button);
    ItemKind itemKind() const;
    void showModelForItems();
    void refreshDots();
    PackageSparkles* addSparkles(engine::Widget& parent, glm::vec4 tint, glm::vec2 at, glm::vec2 area);
    void clearSparkles(PackageSparkles*& sparkles);

    // Timed steps of the two ticking animations: the coach's "+n" running into the row, and the
    // success view's gains running into the values.
    int trainingPlayer_ = -1;
    float trainingClock_ = 0;
    float successClock_ = -1;
    std::array<int, 8> successValues_{};
    std::array<int, 8> successGains_{};
    std::array<int, 8> shownCoach_{};
    int unlockKind_ = -1;
};

} // namespace fb
