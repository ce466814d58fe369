#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/court/Court.h"
#include "game/data/GameData.h"
#include "game/player/Player.h"
#include "game/player/PlayerAIStates.h"
#include "game/player/StandInMatch.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/utils/MyScreen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace fb::test {

// Two real teams of players on an empty court (no court controller, no ball unless a test adds
// one); the players' view of the match comes from the stand-in. The computer team attacks the
// basket at z = +12.325, the user team the one at z = -12.325.
class AIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::SceneManager::registerScene(4, "match", nullptr);
        engine::SceneManager::loadScene(4);
        // Needed before active() is asked for the scene, and of zero length so that no game time
        // has passed when a test begins.
        engine::Engine::tick(0);
        scene = engine::SceneManager::active();
        engine::Random::seed(99);
        savedTutorial = GameData::IsFinishTutorial;
        GameData::IsFinishTutorial = true;
        // Not saved or put back; it is the same value RulesFixture leaves behind.
        MyScreen::phoneType = PhoneType::MIDDLE;
        com = &scene->createObject("TeamComputer").addComponent<TeamComputer>();
        user = &scene->createObject("TeamUser").addComponent<TeamUser>();
        com->teamType = TeamType::COMPUTER;
        user->teamType = TeamType::USER;
        com->offenseDirection = OffenseDirection::LEFT;
        user->offenseDirection = OffenseDirection::RIGHT;
        com->setMatch(&standIn);
        user->setMatch(&standIn);
        standIn = {};
        standIn.userTeam = user;
        standIn.comTeam = com;
        standIn.abilityUser = {50, 50, 50, 6, 50, 50, 50, 6};
        // Equal abilities on both sides, so a difference between the teams comes from what a test
        // sets and not from here.
        standIn.abilityCom = standIn.abilityUser;
        standIn.userAttacksLeft = false;
        for (int i = 0; i < 5; ++i) {
            // The line runs x = -4, -2, 0, 2, 4. Each team waits behind the basket it defends, 40
            // m from the other, so players a test doesn't place are far from the play.
            c[i] = &addPlayer(1, i, {2.0f * i - 4, 0, -20});
            u[i] = &addPlayer(0, i, {2.0f * i - 4, 0, 20});
        }
        for (int i = 0; i < 5; ++i) {
            // The pairing must go both ways, since a defender looks up his man and an attacker his
            // defender through the same field.
            c[i]->paraPlayer = u[i];
            u[i]->paraPlayer = c[i];
        }
    }
    void TearDown() override {
        GameData::IsFinishTutorial = savedTutorial;
        engine::Engine::reset();
    }

    Player& addPlayer(int side, int type, const glm::vec3& pos) {
        engine::GameObject& o = scene->createObject((side ? "com" : "user") + std::to_string(type));
        auto& clips = o.addComponent<engine::ClipPlayer>();
        for (const char* name : clipNames) {
            clips.addClip(name, 1.0f, false);
        }
        Player& p = o.addComponent<Player>();
        p.setMatch(&standIn);
        // The casts are required: pointers to two different derived classes have no common type
        // for the conditional operator.
        Team* t = side ? static_cast<Team*>(com) : static_cast<Team*>(user);
        p.team = t;
        p.teamType = static_cast<TeamType>(side);
        p.playerType = static_cast<PlayerType>(type);
        p.heightType = HeightType::NORMAL;
        p.setPositon(pos);
        Player** slot[5] = {&t->playerPG, &t->playerSG, &t->playerSF, &t->playerPF, &t->playerC};
        *slot[type] = &p;
        (side ? standIn.com : standIn.user)[type] = &p;
        return p;
    }

    // Keeps a player out of everyone's way.
    static void park(Player& p, float x) { p.setPositon({x, 0, 0}); }

    static inline const std::vector<const char*> clipNames = {"idle",
                                                              "run",
                                                              "walk",
                                                              "defense",
                                                              "defense2",
                                                              "dribble_run",
                                                              "dribble_stay",
                                                              "dribble_stay2",
                                                              "dribble_stay3",
                                                              "dribble_stay_back",
                                                              "dribble_stay_crossleg",
                                                              "dribble_run_turnaround",
                                                              "dribble_run_back_crossover",
                                                              "dribble_run_crossleg",
                                                              "dribble_run_crossleg2",
                                                              "dribble_run_back",
                                                              "callball",
                                                              "idle_freethrow",
                                                              "idle_hand",
                                                              "baseline",
                                                              "pass",
                                                              "pass2",
                                                              "catchball",
                                                              "catchball2",
                                                              "steal_fail",
                                                              "steal_success",
                                                              "reboundnew",
                                                              "reboundnew2",
                                                              "shoot_early",
                                                              "shoot_normal",
                                                              "shoot_late",
                                                              "shoot_close",
                                                              "shoot_layup",
                                                              "shoot_dunk",
                                                              "tumble",
                                                              "jump",
                                                              "jumpball2"};

    engine::Scene* scene = nullptr;
    // Both teams and all ten players keep its address, so it has to outlive them; TearDown resets
    // the engine while this member still exists.
    StandInMatch standIn;
    TeamComputer* com = nullptr;
    TeamUser* user = nullptr;
    // Indexed by position like the line-ups: c[i] and u[i] are each other's match-up.
    std::array<Player*, 5> c{}, u{};
    bool savedTutorial = false;
};

} // namespace fb::test
