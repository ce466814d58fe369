/*
 * Creates the actors of a match and wires them together through plain pointers. The order matters:
 * the physics world comes first because the ball and the players' capsules are added to it, and
 * the court precedes the teams because both are given its liveMatch. Players are not made here;
 * each team gets a factory that builds one on request. The court receives both teams at the end,
 * and the caller gets pointers to the main components.
 */
#include "game/scene/MatchSceneBuilder.h"

#include "content/anim/CameraClipLibrary.h"
#include "content/anim/HumanSkeleton.h"
#include "content/anim/PlayerClipLibrary.h"
#include "content/anim/RefereeClipLibrary.h"
#include "content/arena/ArenaGeometry.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiLayer.h"
#include "game/ball/Ball.h"
#include "game/camera/CameraController.h"
#include "game/court/Court.h"
#include "game/input/DesktopKeys.h"
#include "game/input/MyJoystick.h"
#include "game/player/Player.h"
#include "game/referee/Referee.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/UIGame.h"
#include "game/utils/Global.h"

namespace fb {

MatchScene MatchSceneBuilder::build(engine::Scene& scene, bool withPhysics, bool withHud) {
    MatchScene m;
    // When physics is off, m.physics stays null, and the ball and player steps below test for that
    // before adding bodies.
    if (withPhysics) {
        m.physics = &scene.createObject("Physics").addComponent<engine::PhysicsWorld>();
        content::buildArenaColliders(content::arenaGeometry(), *m.physics);
    }

    // The HUD with its touch controls: screens, shoot, pass and pause buttons, the joystick and
    // the desktop keys.
    auto& uiObject = scene.createObject("UIGame");
    m.ui = &uiObject.addComponent<UIGame>();
    auto& hudLayer = uiObject.addComponent<engine::UiLayer>();
    auto& stick = uiObject.addComponent<MyJoystick>();
    uiObject.addComponent<DesktopKeys>();
    // Only the widgets are skipped without a HUD: UIGame, the layer, the joystick and the keys
    // exist either way, so m.ui can be used in both cases.
    if (withHud) {
        m.ui->build(hudLayer.widget(), &stick);
    }

    // The rig carries the clips and the controller, while the camera is its child with its own
    // local offset and tilt. Moving the rig therefore carries the camera along without losing that
    // framing.
    auto& rig = scene.createObject("CameraRig");
    auto& rigClips = rig.addComponent<engine::ClipPlayer>();
    rigClips.addClips(content::cameraClipLibrary());
    auto& camObject = scene.createObject("Main Camera", &rig);
    auto& cam = camObject.addComponent<engine::Camera>();
    cam.fieldOfView = static_cast<float>(Global::cameraFieldOfView);
    camObject.setLocalPosition(Global::cameraPos_Left);
    camObject.setLocalEulerAngles({20, 90, 0});
    m.camera = &rig.addComponent<CameraController>();

    auto& courtObject = scene.createObject("Court");
    courtObject.addComponent<TutorialController>();
    m.court = &courtObject.addComponent<Court>();
    m.court->tutorial = courtObject.getComponent<TutorialController>();

    auto& ballObject = scene.createObject("Ball", &courtObject);
    ballObject.setPosition({0, 0.12f, 0});
    m.ball = &ballObject.addComponent<Ball>();
    m.ball->courtObject = &courtObject;
    if (m.physics) {
        m.ball->body = &m.physics->addBall(ballObject);
    }

    auto& refObject = scene.createObject("Referee");
    auto& refClips = refObject.addComponent<engine::ClipPlayer>();
    refClips.setSkeleton(&content::humanSkeleton());
    refClips.addClips(content::refereeClipLibrary());
    // The referee's clips advance in fixed steps, as the players' do below; the camera rig keeps
    // its player's default mode.
    refClips.setUpdateMode(engine::ClipPlayer::UpdateMode::FixedStep);
    auto& hand = scene.createObject("hand_R", &refObject);
    hand.setLocalPosition({0.3f, 1.2f, 0.3f});
    m.referee = &refObject.addComponent<Referee>();
    m.referee->trans_ball = &hand;

    // Generic over the team type, so the user's and the computer's team get the same set-up. Both
    // are pointed at the one liveMatch in the court, which therefore has to outlive their use of
    // it.
    auto makeTeam = [&](auto& team, TeamType type, OffenseDirection dir) {
        team.teamType = type;
        team.offenseDirection = dir;
        team.setMatch(&m.court->liveMatch);
        // The factory is stored in the team and runs after build has returned, so it captures a
        // copy of this pointer rather than a reference to the local m.
        engine::PhysicsWorld* physics = m.physics;
        // Creates the player as a child of the team's object, in the team's scene; index 2 under
        // TeamUser is named TeamUser_Player2. The height class is ignored here. The capsule is
        // added only with physics, and the Player component goes on after the clips and capsule
        // are in place.
        team.playerFactory = [physics](Team& t, int index, int /*heightClass*/) {
            auto& o = t.gameObject().scene().createObject(
                t.gameObject().name() + "_Player" + std::to_string(index), &t.gameObject());
            auto& clips = o.addComponent<engine::ClipPlayer>();
            clips.setSkeleton(&content::humanSkeleton());
            clips.addClips(content::playerClipLibrary());
            clips.setUpdateMode(engine::ClipPlayer::UpdateMode::FixedStep);
            if (physics) {
                physics->addPlayerCapsule(o);
            }
            return &o.addComponent<Player>();
        };
    };
    auto& userObject = scene.createObject("TeamUser");
    m.teamUser = &userObject.addComponent<TeamUser>();
    makeTeam(*m.teamUser, TeamType::USER, OffenseDirection::RIGHT);
    // The floor rings belong to the user's team alone and are matched to its fields by name. The
    // last branch takes any name but the first two, so a fourth ring would need a branch of its
    // own.
    for (const char* ring : {"CursorControl", "CursorPass", "CursorStar"}) {
        auto& o = scene.createObject(ring, &userObject);
        o.setEulerAngles({270, 0, 0}); // lying on the floor, as the rules turn it on offence
        if (std::string(ring) == "CursorControl") {
            m.teamUser->transCursor_Control = &o;
        } else if (std::string(ring) == "CursorPass") {
            m.teamUser->transCursor_Pass = &o;
        } else {
            m.teamUser->transCursor_Star = &o;
        }
    }
    auto& comObject = scene.createObject("TeamComputer");
    m.teamComputer = &comObject.addComponent<TeamComputer>();
    makeTeam(*m.teamComputer, TeamType::COMPUTER, OffenseDirection::LEFT);

    // Handed over last, when both teams already have their type, direction, match and player
    // factory, all of which must be set before the court has players created.
    m.court->teamUser = m.teamUser;
    m.court->teamComputer = m.teamComputer;
    return m;
}

} // namespace fb
