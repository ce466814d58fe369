#include "content/anim/PlayerClipLibrary.h"
#include "content/models/NetSwish.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/ball/Ball.h"
#include "game/camera/CameraController.h"
#include "game/court/Court.h"
#include "game/court/CourtLook.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/input/MyJoystick.h"
#include "game/player/Player.h"
#include "game/referee/Referee.h"
#include "game/scene/MatchSceneBuilder.h"
#include "game/sim/InputBot.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/utils/Global.h"
#include "game/utils/MyScreen.h"
#include "game/view/MatchView.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace fb::test {
namespace {

// What the rules produce: enough to tell two runs apart.
struct Snapshot {
    int userScore = 0, comScore = 0, quarter = 0;
    std::vector<glm::vec3> points; // ball, then each player and his ball bone
};

class MatchViewTest : public ::testing::Test {
protected:
    LogCapture logs;
    MatchScene m;
    MatchView* view = nullptr;

    void SetUp() override {
        if (!LoadData::isLoaded) {
            LoadData::LoadDataInResource();
        }
        saved_ = MyScreen::phoneType;
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        UIChooseTeam::indexInTeamData_User = 7;
        UIChooseTeam::indexInTeamData_Com = 14;
        UIChooseTeam::comLevel = 5;
        UIChooseClothe::indexOfClothe_User = 0;
        UIChooseClothe::indexOfClothe_Com = 1;
        UIChooseClothe::quarter_time = 60;
        GameData::IsFinishTutorial = true;
    }
    void TearDown() override {
        engine::Engine::reset();
        MyScreen::phoneType = saved_;
    }

    void build(bool withView, PhoneType phone = PhoneType::HIGH) {
        MyScreen::phoneType = phone;
        // Everything a match reads or writes outside its scene, as a fresh program has it.
        TutorialController::preTutorialType = TutorialType::NULL_;
        TutorialController::willShowEnd = false;
        CameraController::timeMoveCamera = 0.8f;
        MyJoystick::isDragging = false;
        Court::isUserWin = false;
        GameData::IsFinishTutorial = true;
        GameData::TeamLevel[7] = 5;
        engine::Engine::reset();
        engine::Random::seed(77);
        view = nullptr;
        engine::SceneManager::registerScene(4, "Game", [this, withView](engine::Scene& s) {
            m = MatchSceneBuilder::build(s, true);
            if (withView) {
                view = &MatchView::attach(s, m);
            }
        });
        engine::SceneManager::loadScene(4);
        engine::Engine::tick(0);
        ASSERT_NE(nullptr, m.court);
        engine::SceneManager::active()->createObject("InputBot").addComponent<sim::InputBot>();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::tick(engine::Time::fixedDeltaTime());
        }
    }
    std::vector<Player*> players() const {
        std::vector<Player*> out;
        for (Team* t : {static_cast<Team*>(m.teamUser), static_cast<Team*>(m.teamComputer)}) {
            for (Player* p : t->players()) {
                out.push_back(p);
            }
        }
        return out;
    }
    Snapshot snapshot() const {
        Snapshot s;
        s.userScore = m.teamUser->Score;
        s.comScore = m.teamComputer->Score;
        s.quarter = m.court->quarter_num;
        s.points.push_back(m.ball->getPosition());
        for (Player* p : players()) {
            s.points.push_back(p->getPosition());
            s.points.push_back(p->trans_ball->position());
        }
        return s;
    }

private:
    PhoneType saved_ = PhoneType::MIDDLE;
};

TEST_F(MatchViewTest, MatchWithVisualsPlaysExactlyLikeTheHeadlessOne) {
    constexpr int kSteps = 6000; // two minutes of game time: walk-out, jump ball, possessions
    build(false);
    steps(kSteps);
    const Snapshot headless = snapshot();
    ASSERT_GT(headless.userScore + headless.comScore, 0) << "the run should reach some baskets";

    build(true);
    ASSERT_NE(nullptr, view);
    steps(kSteps);
    const Snapshot drawn = snapshot();
    EXPECT_EQ(headless.userScore, drawn.userScore);
    EXPECT_EQ(headless.comScore, drawn.comScore);
    EXPECT_EQ(headless.quarter, drawn.quarter);
    ASSERT_EQ(headless.points.size(), drawn.points.size());
    for (std::size_t i = 0; i < headless.points.size(); ++i) {
        EXPECT_EQ(headless.points[i], drawn.points[i]) << "point " << i;
    }
}

TEST_F(MatchViewTest, BodiesDrawThePlayersOwnPoseWhereHeStandsFeetOnTheFloor) {
    build(true);
    // The drawn bones are the rules' pose, cross-fades included: watch until several bodies have
    // been caught mid-fade, and compare every body at every step.
    const auto& names = content::playerClipLibrary().names();
    int fadesSeen = 0;
    for (int step = 0; step < 400; ++step) {
        steps(1);
        for (const MatchView::Body& b : view->bodies()) {
            const engine::ClipPlayer& rules = *b.player->myAnimation;
            ASSERT_EQ(&rules, b.model.body->clipPlayer()) << b.player->gameObject().name();
            const auto& pose = rules.boneModelMatrices();
            ASSERT_EQ(pose.size(), b.model.bones.size());
            for (std::size_t i = 0; i < pose.size(); ++i) {
                ASSERT_EQ(glm::vec3(pose[i][3]), b.model.bones[i]->localPosition())
                    << b.player->gameObject().name() << " bone " << i << " at step " << step;
            }
            // Mid-fade: a clip fading in still shares the pose with what was shown before it.
            for (const std::string& n : names) {
                fadesSeen += rules.isPlaying(n) && rules.weight(n) > 0.05f && rules.weight(n) < 0.95f;
            }
        }
    }
    EXPECT_GT(fadesSeen, 5) << "the run should cross-fade some clips";
    ASSERT_NE(nullptr, view->refereeBody.body);
    EXPECT_EQ(m.referee->myAnimation, view->refereeBody.body->clipPlayer());
    ASSERT_EQ(10u, view->bodies().size());
    for (const MatchView::Body& b : view->bodies()) {
        Player& p = *b.player;
        SCOPED_TRACE(p.gameObject().name());
        // Nothing evaluates clips a second time for the drawing.
        EXPECT_FALSE(b.model.clips->enabled());
        EXPECT_FALSE(b.model.clips->hasClip(names.front()));
        const glm::vec3 feet = b.model.model->position();
        EXPECT_NEAR(p.getPosition().x, feet.x, 1e-4f);
        EXPECT_NEAR(p.getPosition().z, feet.z, 1e-4f);
        EXPECT_NEAR(0.0f, feet.y, 1e-4f) << "neither sunk into the floor nor floating";
        // The body faces where the player faces (mirroring flips only the side axis).
        const glm::vec3 bodyForward = glm::normalize(glm::vec3(b.model.model->worldMatrix()[2]));
        const glm::vec3 forward = glm::normalize(glm::vec3(p.gameObject().worldMatrix()[2]));
        EXPECT_GT(glm::dot(bodyForward, forward), 0.999f);
    }
    // A held ball is drawn in the drawn hand of its holder; a free one where the ball is.
    bool held = false;
    for (const MatchView::Body& b : view->bodies()) {
        if (m.ball->gameObject().parent() == b.player->trans_ball) {
            held = true;
            EXPECT_LT(
                glm::distance(view->ball.object->position(), b.model.bone(Player::boneBall)->position()),
                1e-4f);
        }
    }
    if (!held && m.ball->gameObject().parent() != m.referee->trans_ball) {
        EXPECT_LT(glm::distance(view->ball.object->position(), m.ball->getPosition()), 1e-4f);
    }
}

TEST_F(MatchViewTest, KitNumberAndSkinReachTheBodyMaterials) {
    build(true, PhoneType::HIGH);
    steps(1);
    Player& p = *m.teamUser->playerPG;
    const MatchView::Body* body = nullptr;
    for (const MatchView::Body& b : view->bodies()) {
        body = b.player == &p ? &b : body;
    }
    ASSERT_NE(nullptr, body);
    const auto& mats = body->model.body->materials;
    ASSERT_EQ(2u, mats.size());
    EXPECT_EQ(0u, mats[0]->name().rfind("fu", 0));
    EXPECT_EQ("haoma", mats[1]->name());
    EXPECT_EQ(engine::Resources::load<engine::Texture>("Clothe/clothe0"), mats[0]->mainTexture);
    EXPECT_NE(nullptr, mats[1]->mainTexture) << "the number sheet";

    // The rules say which kit and skin; the view puts them on before the next frame is drawn.
    p.setClothe(5);
    p.setSkin(3);
    engine::Engine::tick(0.02f);
    EXPECT_EQ(engine::Resources::load<engine::Texture>("Clothe/clothe5"), mats[0]->mainTexture);
    EXPECT_NEAR(23 / 255.0f, mats[0]->colour.r, 1e-4f);
    EXPECT_NE(nullptr, p.ojShadow);
}

// The rules lay a ring down by turning it (270, facing, 0); whichever way its player faces, it lies
// flat. The white star ring on the white letters of the centre logo is seen by its dark band,
// which must draw over the logo and under the ring.
TEST_F(MatchViewTest, RingsLieFlatAndTheStarRingStaysSeenOnTheCentreLogo) {
    build(true, PhoneType::HIGH);
    steps(1);
    engine::GameObject* star = m.teamUser->transCursor_Star;
    ASSERT_NE(nullptr, star);
    star->setActive(true);
    star->setPosition({0.5f, 0.04f, 1.2f}); // on the logo, beyond its centre from the camera
    auto& eye = engine::SceneManager::active()->createObject("eye");
    eye.setPosition({0, 8, -10});
    eye.setEulerAngles({38.66f, 0, 0});
    engine::Camera& camera = eye.addComponent<engine::Camera>();
    for (float facing : {0.0f, 90.0f, 200.0f, -45.0f}) {
        SCOPED_TRACE(facing);
        star->setEulerAngles({270, facing, 0});
        engine::NullRenderer renderer;
        const std::vector<engine::DrawItem> items =
            renderer.collect(*engine::SceneManager::active(), camera, engine::Viewport{});
        auto at = [&](const std::string& material) {
            auto it = std::find_if(items.begin(), items.end(),
                                   [&](const engine::DrawItem& d) { return d.material->name() == material; });
            return it == items.end() ? -1 : static_cast<int>(it - items.begin());
        };
        const int logo = at("logo"), band = at("cursor_ring_edge"), ring = at("cursor_ring");
        ASSERT_GE(logo, 0);
        ASSERT_GE(band, 0);
        ASSERT_GE(ring, 0);
        EXPECT_LT(logo, band);
        EXPECT_LT(band, ring);
        const glm::vec3 up = glm::normalize(glm::vec3(items[ring].model * glm::vec4(0, 0, 1, 0)));
        EXPECT_NEAR(1, up.y, 1e-4) << "the ring's face points up";
    }
}

TEST_F(MatchViewTest, LowDevicesBuildNoNumbersAndNoShadows) {
    build(true, PhoneType::LOW);
    steps(5);
    EXPECT_EQ(engine::render::Quality::Low, MatchView::quality(MyScreen::phoneType));
    for (const MatchView::Body& b : view->bodies()) {
        EXPECT_EQ(1u, b.model.body->materials.size());
        EXPECT_EQ(nullptr, b.player->ojShadow);
        EXPECT_EQ(nullptr, b.player->gameObject().findDeep("shadow"));
    }
}

TEST_F(MatchViewTest, MiddleDevicesKeepNumbersButNoPlayerShadows) {
    build(true, PhoneType::MIDDLE);
    steps(5);
    EXPECT_EQ(engine::render::Quality::Middle, MatchView::quality(MyScreen::phoneType));
    for (const MatchView::Body& b : view->bodies()) {
        EXPECT_EQ(2u, b.model.body->materials.size());
        EXPECT_EQ(nullptr, b.player->gameObject().findDeep("shadow"));
    }
}

TEST_F(MatchViewTest, LiveFrameShowsTheCourtThroughTheMatchCamera) {
    build(true, PhoneType::HIGH);
    // FB_MATCH_LIVE_STEPS picks another moment to look at.
    const char* at = std::getenv("FB_MATCH_LIVE_STEPS");
    steps(at ? std::max(1, std::atoi(at)) : 250);
    engine::Camera* cam = view->camera();
    ASSERT_NE(nullptr, cam);
    EXPECT_FLOAT_EQ(1.6666666f, cam->aspect);
    const glm::vec3 centre = cam->worldToFrame({0, 0, m.ball->getPosition().z});
    EXPECT_GT(centre.z, 0) << "the court is in front of the camera";
    EXPECT_GT(centre.x, 0);
    EXPECT_LT(centre.x, 800);
    EXPECT_GT(centre.y, 0);
    EXPECT_LT(centre.y, 480);

    const engine::Image img = engine::renderFrame(*engine::SceneManager::active(), *cam, 800, 480,
                                                  MatchView::quality(MyScreen::phoneType));
    if (img.empty()) {
        GTEST_SKIP() << "no GL context";
    }
    // Something is drawn: the middle of the frame is not the clear colour.
    const std::size_t mid = (240 * 800 + 400) * 4;
    const bool cleared =
        img.pixels()[mid] == 13 && img.pixels()[mid + 1] == 15 && img.pixels()[mid + 2] == 23;
    EXPECT_FALSE(cleared);
}

// The ball only says a basket went through a net; the view swishes that net, once.
TEST_F(MatchViewTest, ABasketSwishesTheNetItWentThrough) {
    build(true);
    ASSERT_NE(nullptr, view);
    auto* left = view->arena.netLeft->getComponent<content::NetSwish>();
    auto* right = view->arena.netRight->getComponent<content::NetSwish>();
    ASSERT_TRUE(left && right);
    engine::Engine::tick(0.02f);
    EXPECT_FALSE(left->playing() || right->playing());
    m.ball->lastSwishRight = true;
    ++m.ball->netSwishes;
    engine::Engine::tick(0.02f);
    EXPECT_TRUE(right->playing());
    EXPECT_FALSE(left->playing());
}

// The court says how the arena is dressed; the view paints it before the first frame: the home
// team's floor colours, its scheme, the home badge at centre court, the crowd in the teams' kits.
TEST_F(MatchViewTest, TheArenaWearsTheCourtsLook) {
    build(true, PhoneType::HIGH);
    steps(1);
    const CourtLook& look = m.court->look;
    ASSERT_TRUE(look.ground.has_value());
    EXPECT_EQ(*look.ground, view->arena.ground->getColor("_MainColor"));
    EXPECT_EQ(*look.line, view->arena.line->getColor("_MainColor"));
    ASSERT_GE(look.billboard, 0);
    EXPECT_EQ(engine::Resources::load<engine::Texture>("Scene/billboard" + std::to_string(look.billboard)),
              view->arena.billboard->mainTexture);
    const int home = LoadData::teamDatas[static_cast<std::size_t>(m.court->homeCourtIndex)].data_number;
    EXPECT_EQ(home, look.centreLogo);
    EXPECT_EQ(engine::Resources::load<engine::Texture>("Logo/" + std::to_string(home)),
              view->arena.logo->mainTexture);
    EXPECT_EQ(engine::Resources::load<engine::Texture>("Clothe/clothe0"),
              view->arena.userTeamPeople->mainTexture);
    EXPECT_EQ(engine::Resources::load<engine::Texture>("Clothe/clothe1"),
              view->arena.comTeamPeople->mainTexture);
    m.court->look.adOffset = 0.35f; // the board turns by the court's count
    steps(1);
    EXPECT_NEAR(0.35f, view->arena.adChangeUv->getTextureOffset("_MainTex").y, 0.0015f);
}

TEST_F(MatchViewTest, LowDevicesShowNoCentreLogoAndNoCrowd) {
    build(true, PhoneType::LOW);
    steps(1);
    EXPECT_EQ(nullptr, view->arena.centreLogo);
    EXPECT_EQ(nullptr, view->arena.people);
    EXPECT_EQ(-1, m.court->look.centreLogo);
}

} // namespace
} // namespace fb::test
