#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/data/GameData.h"
#include "game/player/Player.h"
#include "game/player/StandInMatch.h"
#include "game/utils/MyScreen.h"

#include <gtest/gtest.h>

namespace fb::test {

// Players on an empty court, with the court's answers supplied by the stand-in.
class RulesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::SceneManager::registerScene(4, "match", nullptr);
        engine::SceneManager::loadScene(4);
        // A tick of zero length lets the engine take up the load without game time passing; the
        // active scene is fetched only afterwards.
        engine::Engine::tick(0);
        scene = engine::SceneManager::active();
        // A fixed seed makes random draws the same on every run.
        engine::Random::seed(1234);
        savedTutorial = GameData::IsFinishTutorial;
        GameData::IsFinishTutorial = true;
        // Copied by value, so a test may overwrite the coach bonuses freely and TearDown still has
        // the old ones.
        savedCoach = GameData::CoachAdd;
        MyScreen::phoneType = PhoneType::HIGH;
        // Must come before the team pointers are set, because it clears every field.
        standIn = {};
        // The addresses of two bytes serve as team identities. They differ from each other and
        // from null, which is enough for comparisons, but nothing may be read through them; rules
        // that look inside a team need AIFixture.
        standIn.userTeam = reinterpret_cast<Team*>(&tokens[0]);
        standIn.comTeam = reinterpret_cast<Team*>(&tokens[1]);
    }
    void TearDown() override {
        GameData::IsFinishTutorial = savedTutorial;
        GameData::CoachAdd = savedCoach;
        MyScreen::phoneType = PhoneType::MIDDLE;
        // Runs while standIn is still alive, as players hold a pointer to it.
        engine::Engine::reset();
    }

    // A player of the user (type 0) or computer (type 1) team, at `pos`.
    Player& addPlayer(int teamType, PlayerType type, HeightType height, const glm::vec3& pos,
                      bool withClips = false) {
        // The counter keeps object names unique (player0, player1 and so on) even when two players
        // share a team and a type. The line-up has one place per type, though, so the later of the
        // two replaces the earlier there while both stay in the scene.
        engine::GameObject& o = scene->createObject("player" + std::to_string(count++));
        if (withClips) {
            auto& clips = o.addComponent<engine::ClipPlayer>();
            for (const char* name : clipNames) {
                clips.addClip(name, 1.0f, false);
            }
        }
        Player& p = o.addComponent<Player>();
        // Comes before the position is set, so the player already has a match to ask.
        p.setMatch(&standIn);
        p.teamType = static_cast<TeamType>(teamType);
        p.team = teamType == 0 ? standIn.userTeam : standIn.comTeam;
        p.playerType = type;
        p.heightType = height;
        p.setPositon(pos);
        (teamType == 0 ? standIn.user : standIn.com)[static_cast<int>(type)] = &p;
        return p;
    }

    // Clips are registered by name alone. A test whose player enters a state playing another clip
    // needs that name added here.
    static inline const std::vector<const char*> clipNames = {"idle",
                                                              "shoot_early",
                                                              "shoot_normal",
                                                              "shoot_late",
                                                              "shoot_close",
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
                                                              "defense",
                                                              "defense2",
                                                              "defense_back",
                                                              "defense_handup",
                                                              "shoot_layup",
                                                              "shoot_dunk"};

    engine::Scene* scene = nullptr;
    StandInMatch standIn;
    // Never read or written as text; only the two addresses matter.
    char tokens[2] = {};
    int count = 0;
    bool savedTutorial = false;
    std::array<GameData::Ints<8>, 5> savedCoach{};
};

} // namespace fb::test
