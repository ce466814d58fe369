/*
 * Runs the side the user plays: button and joystick input goes straight to player_control, while
 * court events give his teammates AI orders. player_control is the shared centre of it all:
 * setPlayer_ControlBall changes it when the ball is gained, at the jump ball or on a switch, and
 * the event handlers mostly steer round it so that the AI does not fight the user's input. Each
 * fixedUpdate then redraws the state for the user from isOffense and that player: button sprites,
 * floor cursors and the arrow for a player outside the frame.
 */
#include "game/team/TeamUser.h"

#include "game/team/TeamComputer.h"
#include "game/tutorial/TutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/camera/CameraController.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/court/MatchHud.h"
#include "game/data/DSS.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Player.h"
#include "game/player/PlayerAIStates.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/LogUtils.h"
#include "game/utils/MathHelper.h"
#include "game/utils/MyScreen.h"

#include <glm/gtx/vector_angle.hpp>

namespace fb {

namespace {
// Reads the player's own state rather than his AI's, because it is applied to the controlled
// player, whom the user drives directly.
bool isTumbling(const Player* p) {
    return p && p->isInState(PlayerStateBehavior_Tumble::getInstance());
}
} // namespace

void TeamUser::start() {
    setIcons(false);
    for (engine::GameObject* o : {transCursor_Control, transCursor_Pass, transCursor_Star}) {
        if (o) {
            o->setActive(false);
        }
    }
    // A cursor must be current from the start, since changeCursor copies the old one's position to
    // the new one. It stays hidden until fixedUpdate has a controlled player.
    transCursor = transCursor_Pass;
    colorCursorNow = color_cursor_pass;
}

// Sets the pair at the moment of an event; while there is a controlled player, fixedUpdate chooses
// both names again on each step.
void TeamUser::setIcons(bool attack) {
    spriteShoot = attack ? "sprite_game_shoot" : "sprite_game_block";
    spritePass = attack ? "sprite_game_pass" : "sprite_game_switch";
}

// ---- Buttons ------------------------------------------------------------------------------------

void TeamUser::onClickShoot() {
    Player* pc = player_control;
    if (!pc) {
        return;
    }
    if (isOffense) {
        // On offence the button does nothing unless the controlled player himself holds the ball.
        if (pc->isControlBall) {
            pc->do_shoot();
        }
        return;
    }
    if (match().isCourtInFreeThrow()) {
        // In a free throw the press counts only while throws remain and the ball is in
        // Dribble_Stay. Otherwise it is swallowed, so no block or jump can start from it.
        if (match().countFreeThrow() > 0 && match().isBallIn(BallState_Dribble_Stay::getInstance())) {
            pc->do_freethrow();
        }
        return;
    }
    // The order of this chain sets the priority when several actions are possible: jump ball,
    // block, rebound, steal, and a plain jump when nothing else fits.
    if (match().ball() && !match().ballIsJumpBalled()) {
        pc->do_jumpball();
    } else if (pc->IsCanBlock()) {
        pc->do_block();
    } else if (match().isBallInRebound() || match().isBallIn(BallState_ReboundInHand::getInstance())) {
        pc->do_rebound();
    } else if (Team* com = match().team(TeamType::COMPUTER);
               match().isBallIn(BallState_Dribble_Stay::getInstance()) && com && com->IsAnyOneControlBall() &&
               MathHelper::getSqrDistance(com->getPlayer_ControlBall()->getPosition(), pc->getPosition()) <
                   2 &&
               match().isCourtInPlaying()) {
        // The steal needs the holder within a squared distance of 2, about 1.41 units.
        // IsAnyOneControlBall is tested before getPlayer_ControlBall because that result is used
        // without a null check.
        pc->do_steal();
    } else {
        pc->do_jump();
    }
}

void TeamUser::onClickPass() {
    Player* pc = player_control;
    if (!pc) {
        return;
    }
    if (isOffense) {
        if (pc->isControlBall) {
            pc->do_pass();
        }
        return;
    }
    Player* next = getPlayer_Switch();
    if (!next || next == pc) {
        return;
    }
    // pc still points to the former player after this call, so he can be handed to the AI below.
    // Without that order he would be left with neither user input nor a new AI task.
    setPlayer_ControlBall(next);
    next->do_idle();
    if (match().isCourtInFreeThrow()) {
        pc->AI->do_defense_freethrow();
    } else {
        pc->AI->time_Stop = 0;
        pc->AI->do_defense_defense();
    }
}

Player* TeamUser::getPlayer_Switch() {
    Player* pc = player_control;
    if (match().isCourtInFreeThrow() && pc) {
        // Free throws step through the player types in a ring: type 2 gives 3, and type 4 gives (4
        // + 1) % 5 = 0.
        return getPlayer((static_cast<int>(pc->playerType) + 1) % PlayerCount);
    }
    glm::vec3 b(0);
    match().ballPosition(b);
    Player* best = nullptr;
    float bestD = 1e30f;
    const bool right = offenseDirection == OffenseDirection::RIGHT;
    for (Player* p : players()) {
        if (!p) {
            continue;
        }
        const float z = p->getPosition().z;
        // Only players on one side of the ball along z are candidates at first. Attacking RIGHT
        // with the ball at z = 3, a player at z = 5 counts and one at z = 1 does not, however
        // close he is.
        const bool between = right ? z > b.z : z < b.z;
        if (!between) {
            continue;
        }
        const float d = MathHelper::getSqrDistance(p->getPosition(), b);
        if (d < bestD) {
            best = p;
            bestD = d;
        }
    }
    // With no candidate, or only the current player as the best one, the side test is dropped and
    // the nearest player to the ball is taken. If that is again the current player, his closest
    // teammate is used, so the button still switches.
    if (!best || best == pc) {
        best = getPlayer_ClosestToTarget(b);
        if (best == pc) {
            best = getPlayer_ClosestTeammate(pc);
        }
    }
    return best;
}

// ---- Joystick -----------------------------------------------------------------------------------

void TeamUser::onDragStart() {}

void TeamUser::onDragging(float /*speed*/, const glm::vec3& direction) {
    Player* pc = player_control;
    if (!pc || (MatchHud::current && MatchHud::current->joystickLocked())) {
        return;
    }
    if (!isOffense || !pc->isControlBall) {
        pc->do_run();
    } else if (!isUpDownUping) {
        pc->do_dribble_run();
    }
    const glm::vec3 p0 = pc->getPosition();
    // While the up-down-up move is under way, dragging neither starts a dribble run nor shifts the
    // player.
    if (!isUpDownUping) {
        GameHelperCourt::MoveTo(pc, p0 + direction, pc->getMoveSpeed(), true);
    }
    if (pc->paraPlayer) {
        Team* para = match().team(TeamType::COMPUTER);
        Player* closest = para ? para->getPlayer_ClosestToTarget(pc->getPosition()) : nullptr;
        // The opponent test comes after the move, so it sees the new position. If the closest
        // opponent is in front, the player is put back at p0, which stops him from running through
        // the defender, and is marked as charging.
        if (closest && DSS::IsSomeOneFront(&pc->gameObject(), closest->getPosition())) {
            if (isOffense && pc->paraPlayer->isInState(PlayerStateBehavior_Defense::getInstance())) {
                pc->paraPlayer->do_defense_back();
            }
            pc->dribblerun_is_charging = true;
            pc->setPositon(p0);
            match().doTutorial(TutorialType::Game_Pass);
            return;
        }
        pc->dribblerun_is_charging = false;
    }
    match().doTutorial(TutorialType::Game_Pass);
}

// The flag isUpDownUping is cleared on each path out of here, even with the joystick locked; a
// flag left set would block the next drag and the next up-down-up.
void TeamUser::onDragEnd() {
    Player* pc = player_control;
    if (!pc || (MatchHud::current && MatchHud::current->joystickLocked())) {
        isUpDownUping = false;
        return;
    }
    if (isOffense && pc->isControlBall) {
        // The end of the drag must not replace a running up-down-up move with a standing dribble.
        if (!isUpDownUping) {
            pc->do_dribble_stay();
        }
    } else if (!pc->isInState(PlayerStateBehavior_Shoot::getInstance())) {
        // A player in the Shoot state is skipped above, since going idle would break off his shot.
        pc->do_idle();
    }
    isUpDownUping = false;
}

void TeamUser::onUpDownUp() {
    Player* pc = player_control;
    if (!pc || isUpDownUping || !isOffense) {
        return;
    }
    if (pc->isControlBall) {
        // The flag holds until onDragEnd, so one drag can start the move only once.
        isUpDownUping = true;
        pc->do_updownup();
    }
}

Player* TeamUser::getPlayer_ArrowTarget() {
    Player* pc = player_control;
    if (!pc) {
        return nullptr;
    }
    const glm::vec3 facing = pc->gameObject().forward();
    // The first match in players() order wins, not the nearest or best aligned. If playerPG has
    // playerSG at 45 degrees and playerSF at 10, playerSG is returned.
    for (Player* p : players()) {
        if (!p || p == pc) {
            continue;
        }
        const glm::vec3 d = p->getPosition() - pc->getPosition();
        float angle = 0;
        // Vectors too short to normalize are skipped and leave the angle at 0, so a teammate
        // standing on the same spot counts as a target.
        if (glm::length(d) > 1e-6f && glm::length(facing) > 1e-6f) {
            angle = glm::degrees(glm::angle(glm::normalize(d), glm::normalize(facing)));
        }
        if (angle < 50) {
            return p;
        }
    }
    return nullptr;
}

// ---- Controlled player and rings ----------------------------------------------------------------

void TeamUser::setPlayer_ControlBall(Player* player) {
    // The old shadow is shown before the new one is hidden; when both are the same player, his
    // shadow therefore ends up hidden, as it should for the controlled one. Null is accepted and
    // leaves nobody controlled.
    if (player_control && player_control->ojShadow) {
        player_control->ojShadow->setActive(true);
    }
    player_control = player;
    if (player && player->ojShadow) {
        player->ojShadow->setActive(false);
    }
}

void TeamUser::setTransCursor_Control() {
    changeCursor(transCursor_Control, color_cursor_control);
}

void TeamUser::changeCursor(engine::GameObject* cursor, const glm::vec4& colour) {
    // Nothing changes for the cursor already in use, not even its active flag, which is why
    // fixedUpdate activates transCursor itself.
    if (cursor == transCursor && cursor) {
        return;
    }
    if (transCursor) {
        transCursor->setActive(false);
    }
    // The new cursor takes over the old one's place, so it does not appear for a moment at a stale
    // position.
    if (cursor && transCursor) {
        cursor->setPosition(transCursor->position());
    }
    transCursor = cursor;
    if (cursor) {
        cursor->setActive(true);
    }
    colorCursorNow = colour;
}

void TeamUser::fixedUpdate(float dt) {
    Team::fixedUpdate(dt);
    Player* pc = player_control;
    if (!pc) {
        spriteArrowActive = false;
        if (transCursor) {
            transCursor->setActive(false);
        }
        return;
    }
    const bool playing = MatchHud::current && MatchHud::current->shownScreen() == MatchHud::Screen::PLAYING;
    spriteArrowActive = false;
    if (CameraController::instance && CameraController::instance->cameraMain) {
        const glm::vec3 s = CameraController::instance->cameraMain->worldToFrame(pc->getPosition());
        const float h = engine::Camera::kFrameHeight;
        // The height is measured from the middle of the frame and kept between -20 and h / 2 - 20.
        // If h were 720, s.y = 700 would give 340, and s.y = 100 would give -260, raised to -20.
        const float y = glm::clamp(s.y - h / 2, -20.0f, h / 2 - 20);
        if (s.x < 0 && playing) {
            spriteArrowActive = true;
            arrowFlipped = false;
            arrowPosition = {-370 * MyScreen::factor, y, 0};
        } else if (s.x > engine::Camera::kFrameWidth && playing) {
            spriteArrowActive = true;
            arrowFlipped = true;
            arrowPosition = {370 * MyScreen::factor, y, 0};
        }
    }
    // During root motion the bone, if there is one, gives the cursor its place instead of the
    // player's position. The fixed y then keeps the cursor near the floor whatever height the
    // source had.
    glm::vec3 under =
        pc->isRootMotion && pc->trans_RootBone ? pc->trans_RootBone->position() : pc->getPosition();
    under.y = 0.04f;
    // data_star counts from 1 and playerType from 0, so data_star = 3 matches type 2. From team
    // index 30 up, whichever player is controlled gets the star cursor.
    const bool star = static_cast<int>(pc->playerType) == data.data_star - 1 || indexInTeamData >= 30;
    // The two buttons always show one side's pair: what each does now. Off the ball after a shot
    // or in a scramble the team is not on offence, and the pass button switches.
    spritePass = isOffense ? "sprite_game_pass" : "sprite_game_switch";
    if (isOffense) {
        spriteShoot = "sprite_game_shoot";
        if (star) {
            changeCursor(transCursor_Star, color_cursor_star);
        } else {
            changeCursor(transCursor_Control, color_cursor_control);
        }
        if (transCursor) {
            transCursor->setPosition(under);
            transCursor->setEulerAngles(pc->getEulerAngles() + glm::vec3(270, 0, 0));
            transCursor->setActive(true);
        }
        Player* target = getPlayer_ArrowTarget();
        // transCursor_Pass has two uses: here it marks the teammate a pass would go to, and on
        // defence it marks the controlled player. The comparison keeps this block from moving or
        // hiding it while it is the current cursor.
        if (transCursor_Pass && transCursor_Pass != transCursor) {
            if (target && pc->isControlBall) {
                transCursor_Pass->setActive(true);
                transCursor_Pass->setPosition(MathHelper::setY(target->getPosition(), 0.1f));
            } else {
                transCursor_Pass->setActive(false);
            }
        }
        return;
    }
    if (star) {
        changeCursor(transCursor_Star, color_cursor_star);
        if (transCursor_Pass && transCursor_Pass != transCursor) {
            // The star cursor is current here, so changeCursor does not touch a pass cursor left
            // showing from offence; it has to be hidden separately.
            transCursor_Pass->setActive(false);
        }
    } else {
        changeCursor(transCursor_Pass, color_cursor_pass);
    }
    if (transCursor) {
        transCursor->setPosition(under);
        transCursor->setActive(true);
    }
    Team* com = match().team(TeamType::COMPUTER);
    Player* holder = com && com->IsAnyOneControlBall() ? com->getPlayer_ControlBall() : nullptr;
    // Uses the same distance limit as the steal in onClickShoot, so the sprite tells the user when
    // he is close enough.
    if (holder && match().isBallIn(BallState_Dribble_Stay::getInstance()) &&
        MathHelper::getSqrDistance(holder->getPosition(), pc->getPosition()) < 2) {
        spriteShoot = "sprite_game_steal";
        if (match().isTraining() && match().tutorialStep() == TutorialType::Game_Steal &&
            pc->isInState(PlayerStateBehavior_Run::getInstance())) {
            // In the tutorial's steal step a running player is halted as soon as he is in range,
            // and the match is told that the steal can be tried.
            pc->do_idle();
            match().tutorialStealReady();
        }
    } else if (match().isCourtInFreeThrow() && match().courtFoulTeamType() == TeamType::COMPUTER) {
        // The team is not on offence here, yet onClickShoot takes the free throw in this phase, so
        // the button shows the shoot sprite.
        spriteShoot = "sprite_game_shoot";
    } else {
        spriteShoot = "sprite_game_block";
    }
}

// ---- Court events -------------------------------------------------------------------------------

void TeamUser::OnJumpBall() {
    // Control moves to playerC first, so that the loop below leaves him out. His jump is not
    // scheduled here; it comes from onClickShoot.
    setPlayer_ControlBall(playerC);
    setIcons(false);
    for (Player* p : players()) {
        if (p && p != player_control) {
            p->OnJumpBall();
        }
    }
    if (playerC) {
        playerC->do_idle();
        if (glm::vec3 camera; match().cameraPos(camera)) {
            playerC->LookAt(MathHelper::setY(camera, 0));
        }
    }
}

void TeamUser::OnBaseLine(const glm::vec3& pos) {
    // The controlled player is given neither job: playerPF replaces a controlled playerC, and
    // playerSG a controlled playerPG.
    Player* inbounder = player_control == playerC ? playerPF : playerC;
    Player* receiver = player_control == playerPG ? playerSG : playerPG;
    if (inbounder) {
        inbounder->AI->do_baseline(pos);
    }
    if (receiver) {
        receiver->acceptbasslineball_targetPos = getAccetpBaseLineBallPos(pos);
        receiver->AI->do_acceptbaselineball();
    }
    for (Player* p : players()) {
        if (!p || p == inbounder || p == receiver) {
            continue;
        }
        if (p == player_control) {
            // The controlled player stops and waits for input, unless he is tumbling, in which
            // case the fall runs on.
            if (!isTumbling(p)) {
                p->do_idle();
            }
        } else {
            p->AI->do_offense_findpos();
        }
    }
    setIcons(true);
}

void TeamUser::OnParaBaseLine() {
    setIcons(false);
    for (Player* p : players()) {
        if (p && p != player_control) {
            p->AI->time_Stop = 0;
            p->AI->do_defense_defense();
        }
    }
}

void TeamUser::OnGetBall(Player* player) {
    Team::OnGetBall(player);
    setIcons(true);
    if (player) {
        // Control follows the ball: whoever gains it becomes the user's player before the standing
        // dribble starts.
        setPlayer_ControlBall(player);
        player->do_dribble_stay();
    }
}

void TeamUser::OnParaGetBall() {
    Team::OnParaGetBall();
    setIcons(false);
    if (player_control) {
        // The controlled player gets his defence order directly, while his teammates get theirs
        // through the AI.
        player_control->do_defense();
    }
    for (Player* p : players()) {
        if (p && p != player_control) {
            p->AI->time_Stop = 0;
            p->AI->do_defense_defense();
        }
    }
}

void TeamUser::OnShoot(Player* player) {
    Player* reb = getPlayer_ClosestToTarget(getOffenseBasketGround());
    // The user's own player is not sent to the rebound by the AI; the teammate closest to the
    // shooter is asked instead.
    if (reb == player_control && player) {
        reb = getPlayer_ClosestTeammate(player);
    }
    if (reb) {
        reb->AI->do_offense_grabrebound();
    }
    Player* back = getPlayer_ClosestToTarget(getDefenseBasketGround());
    if (back && back != player_control) {
        back->AI->time_Stop = 0;
        back->AI->do_defense_defense();
    }
}

void TeamUser::OnParaShoot() {
    Player* pc = player_control;
    Player* blocker = nullptr;
    // The first AI teammate able to block takes the job. The controlled player is passed over,
    // since his block is the user's decision.
    for (Player* p : players()) {
        if (p && p != pc && p->IsCanBlock()) {
            blocker = p;
            p->AI->do_defense_block();
            break;
        }
    }
    Player* owner = getPlayer_ClosestToTarget(getDefenseBasketGround());
    if (!owner) {
        return;
    }
    if (blocker) {
        if (owner != blocker && owner != pc) {
            owner->AI->do_defense_grabrebound();
        }
        Player* mate = getPlayer_ClosestTeammate(owner);
        if (mate && mate != pc) {
            mate->AI->do_defense_grabrebound();
        }
        return;
    }
    // With no blocker, the player nearest the defended basket and a teammate go for the rebound.
    // If the controlled player is one of the two, only AI players are ordered and he stays with
    // the user.
    if (owner != pc) {
        owner->AI->do_defense_grabrebound();
        Player* mate = getPlayer_ClosestTeammate(owner);
        if (mate == pc) {
            mate = getPlayer_ClosestTeammate(pc);
        }
        if (mate) {
            mate->AI->do_defense_grabrebound();
        }
    } else if (Player* mate = getPlayer_ClosestTeammate(pc)) {
        mate->AI->do_defense_grabrebound();
    }
}

void TeamUser::OnBallIn() {
    for (Player* p : players()) {
        if (p && p != player_control) {
            p->AI->do_defense_defense();
        }
    }
}

void TeamUser::OnParaBallIn() {
    for (Player* p : players()) {
        if (p && p != player_control) {
            p->AI->do_idle();
        }
    }
}

void TeamUser::OnFreeThrow() {
    Team::OnFreeThrow();
    // Set after the base handler, so it holds whatever that one does with the flag.
    isAllAI = true;
}

void TeamUser::OnParaFreeThrow() {
    Team::OnParaFreeThrow();
    isAllAI = true;
}

void TeamUser::setIsOffense(bool value) {
    Team::setIsOffense(value);
    // Only gaining the offence changes the sprites here; on losing it, the event handlers and
    // fixedUpdate do so.
    if (value) {
        setIcons(true);
    }
}

Player* TeamUser::getPlayer_ControlBall() {
    // This is the user's player whether or not he holds the ball, and it can be null; code that
    // needs the holder must also test isControlBall.
    return player_control;
}

Player* TeamUser::getPlayer_CatchPass(Player* passer) {
    // The teammate marked by the pass cursor comes from the same function, so the pass goes where
    // the cursor points. The base choice is used only when nobody is within the angle.
    if (Player* t = getPlayer_ArrowTarget()) {
        return t;
    }
    return Team::getPlayer_CatchPass(passer);
}

Player* TeamUser::getPlayer_HelpDefense() {
    Player* p = Team::getPlayer_HelpDefense();
    // Help defence is an AI task, so the controlled player is swapped for his closest teammate.
    if (p && p == player_control) {
        return getPlayer_ClosestTeammate(player_control);
    }
    return p;
}

} // namespace fb
