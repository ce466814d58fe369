#pragma once
#include "game/court/Court.h"
#include "game/player/Match.h"
#include "game/player/Player.h"
#include "game/utils/MathHelper.h"

#include <array>
#include <string>
#include <vector>

namespace fb::test {

// Stands in for the match in rule tests, answering what the court, the two teams and the HUD
// would: each test sets the fields it needs and reads what the rules told the court and the HUD.
// Team pointers are only compared (they are real teams in the two-team fixture); the ball is a
// real one when a test adds it.
struct StandInMatch : Match {
    Team* userTeam = nullptr;
    Team* comTeam = nullptr;
    std::array<int, 8> abilityUser{};
    std::array<int, 8> abilityCom{};
    int rowUser = -1;
    int rowCom = -1;
    int level = 1;
    bool userAttacksLeft = false; // the computer attacks the other basket
    std::array<Player*, 5> user{};
    std::array<Player*, 5> com{};
    Player* userControl = nullptr;
    ShotProfile profileUser;
    ShotProfile profileCom;
    bool joystickDragging = false;
    bool pressingShoot = false;
    bool courtInFreeThrow = false;
    bool courtInBaseLine = false;
    bool courtInPlaying = false;
    bool courtInFoul = false;
    TutorialType step = TutorialType::Game_RealGame;
    Ball* theBall = nullptr;
    // What the rules told the court and the HUD, in order.
    struct Foul {
        FoulType type;
        TeamType byTeam;
    };
    std::vector<Foul> fouls;
    struct Event {
        bool isUsers;
        int number;
        std::string text;
    };
    std::vector<Event> events;

    TutorialType tutorialStep() const override { return step; }
    const std::array<int, 8>* teamAbility(const Player& p) const override {
        return p.isUser() ? &abilityUser : &abilityCom;
    }
    int teamRow(const Player& p) const override { return p.isUser() ? rowUser : rowCom; }
    int comLevel() const override { return level; }
    bool attacksLeft(const Player& p) const override { return p.isUser() == userAttacksLeft; }
    bool isUserControlPlayer(const Player& p) const override { return userControl == &p; }
    Player* userControlPlayer() const override { return userControl; }
    Player* teamPlayer(const Team* team, int index) const override {
        if (!team || index < 0 || index >= 5) {
            return nullptr;
        }
        return team == userTeam ? user[index] : team == comTeam ? com[index] : nullptr;
    }
    Player* closestOpponent(const Player& p) const override {
        Player* best = nullptr;
        float bestD = 0;
        for (Player* o : p.isUser() ? com : user) {
            if (!o) {
                continue;
            }
            const float d = MathHelper::getSqrDistance(o->getPosition(), p.getPosition());
            if (!best || d < bestD) {
                best = o;
                bestD = d;
            }
        }
        return best;
    }
    ShotProfile teamShotProfile(const Player& p) const override {
        return p.isUser() ? profileUser : profileCom;
    }
    Team* team(TeamType type) const override { return type == TeamType::USER ? userTeam : comTeam; }
    Ball* ball() const override { return theBall; }
    bool isCourtInPlaying() const override { return courtInPlaying; }
    bool isCourtInFoul() const override { return courtInFoul; }
    bool isCourtInFreeThrow() const override { return courtInFreeThrow; }
    void courtDoFoul(FoulType type, TeamType byTeam) override { fouls.push_back({type, byTeam}); }
    TeamType courtFoulTeamType() const override {
        return fouls.empty() ? TeamType::USER : fouls.back().byTeam;
    }
    void showEvent(bool isUsers, int number, const char* text) override {
        events.push_back({isUsers, number, text});
    }
    bool isCourtInBaseLine() const override { return courtInBaseLine; }
    bool isJoystickDragging() const override { return joystickDragging; }
    bool isPressingShoot() const override { return pressingShoot; }
};

} // namespace fb::test
