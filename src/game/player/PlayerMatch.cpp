/*
 * Answers the player code's questions about the match around him and passes his commands on to the
 * court, ball, teams, HUD, camera and sound. A question usually goes to the live singletons, or to
 * standIn when one is set, and otherwise gets a fixed neutral answer. A command whose target does
 * not exist is dropped silently, so the player states need no checks of their own. Nothing is
 * owned here: returned pointers belong to the match objects behind them.
 */
#include "game/player/PlayerMatch.h"

#include "game/audio/AudioController.h"
#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/camera/CameraController.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/court/MatchHud.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/input/MyJoystick.h"
#include "game/player/Player.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/utils/MathHelper.h"

// The match side (court, ball, teams, tutorial, HUD, sound) is wired in here as it lands; until
// then every answer is the neutral one of a player with no match around him.

namespace fb::match {

namespace {
// A live match: a court and no stand-in (the stand-in's team pointers are only tokens).
Court* live() {
    return standIn ? nullptr : Court::instance;
}
// The ball and the court are looked up separately, so code that needs both must test both. While
// standIn is set there is no live ball, even if a Ball instance exists.
Ball* liveBall() {
    return standIn ? nullptr : Ball::instance;
}
// States are singletons, so asking which state the ball is in needs only the instance pointer.
bool ballIn(const State<Ball>* s) {
    return liveBall() && liveBall()->isInState(s);
}
} // namespace

// On false, out is left untouched, so callers must either set it beforehand or check the result.
bool ballPosition(glm::vec3& out) {
    if (Ball* b = liveBall()) {
        out = b->getPosition();
        return true;
    }
    return false;
}
// Goes through tutorialStep, so a step set on standIn counts here as well.
bool isTutorialRunning() {
    return TutorialController::isTrainingAt(tutorialStep());
}
// With no match at all the step is that of a real game, so lesson branches in the states stay off.
TutorialType tutorialStep() {
    if (standIn) {
        return standIn->step;
    }
    if (live()) {
        return TutorialController::preTutorialType;
    }
    return TutorialType::Game_RealGame;
}
// Asking changes the answer: each call adds one, giving 0, 1, 2 in turn. Call it once per steal
// attempt and keep the result.
int countTutorialSteal() {
    // The count before this attempt: the third attempt is the one that succeeds.
    Court* c = live();
    return c && c->tutorial ? c->tutorial->stealCount++ : 0;
}
// The pointer leads into data held by standIn or the court, so it must not outlive them. Null
// means there is no match to take abilities from.
const std::array<int, 8>* teamAbility(const Player& player) {
    if (standIn) {
        return player.isUser() ? &standIn->abilityUser : &standIn->abilityCom;
    }
    if (Court* c = live()) {
        return player.isUser() ? &c->teamUserData : &c->teamComData;
    }
    return nullptr;
}
// Yields -1 when no row is known, which the two lookups below catch with their range check.
int teamRow(const Player& player) {
    if (standIn) {
        return player.isUser() ? standIn->rowUser : standIn->rowCom;
    }
    if (live() && player.team) {
        return player.team->indexInTeamData;
    }
    return -1;
}

// A row outside 0 to TeamRows - 1 gives 0 instead of reading past the table.
int teamDataType(const Player& player) {
    const int row = teamRow(player);
    return row >= 0 && row < LoadData::TeamRows ? LoadData::teamDatas[row].data_type : 0;
}

int teamDataStar(const Player& player) {
    const int row = teamRow(player);
    return row >= 0 && row < LoadData::TeamRows ? LoadData::teamDatas[row].data_star : 0;
}

int comLevel() {
    return standIn ? standIn->comLevel : (live() ? UIChooseTeam::comLevel : 1);
}
bool isUserTeam(const Player& player) {
    return player.isUser();
}
bool attacksLeft(const Player& player) {
    if (standIn) {
        // Comparing the two flags gives the sides opposite answers. With userAttacksLeft false, a
        // user's player gets false, and a computer player gets false == false, which is true.
        return player.isUser() == standIn->userAttacksLeft;
    }
    if (live() && player.team) {
        return player.team->isAttackLeft();
    }
    return false;
}
bool isUserControlPlayer(const Player& player) {
    if (Court* c = live()) {
        return c->teamUser && c->teamUser->player_control == &player;
    }
    return standIn && standIn->userControl == &player;
}
bool isUserTeamAllAI() {
    return live() && live()->teamUser && live()->teamUser->isAllAI;
}
// Needs no court: unless standIn is set, the joystick's static flag is read directly.
bool isJoystickDragging() {
    return standIn ? standIn->joystickDragging : MyJoystick::isDragging;
}
bool isPressingShoot() {
    if (live()) {
        // A live match can run without a HUD, and then the shoot button counts as not held.
        return MatchHud::current && MatchHud::current->shootHeld();
    }
    return standIn && standIn->pressingShoot;
}
bool isCourtInFreeThrow() {
    if (Court* c = live()) {
        return c->isInState(CourtStateFreeThrow::getInstance());
    }
    return standIn && standIn->courtInFreeThrow;
}
void setBallShootPercent(int percent) {
    if (Ball* b = liveBall()) {
        b->shootPercent = percent;
    }
}

bool hasHair(const Player& player) {
    return player.trans_hair != nullptr;
}
engine::GameObject* teamPlayEffect(const Player& /*player*/) {
    return nullptr;
}
bool isTeamOffense(const Team* team) {
    return live() && team && team->getIsOffense();
}
bool isTeamCrossHalfCourt(const Team* team) {
    return live() && team && team->getIsCrossHalfCourt();
}
// The counters belong to the team and are split by height class, so two teammates of the same
// class read the same number.
int teamCrossoverCount(const Player& player) {
    const Team* t = player.team;
    if (!live() || !t) {
        return 0;
    }
    switch (player.heightType) {
    case HeightType::SMALL:
        return t->count_crossover_small;
    case HeightType::BIG:
        return t->count_crossover_big;
    default:
        return t->count_crossover_normal;
    }
}
int teamOffensePosAvailableIndex(const Player& player) {
    return live() && player.team ? player.team->getOffensePosAvailableIndex() : 0;
}
// In a live match the slot is read from the team itself. With standIn, the team pointer is only
// compared and never followed, because it need not point to a real team. A slot outside 0 to 4
// gives null on both paths.
Player* teamPlayer(const Team* team, int index) {
    if (live() && team && index >= 0 && index < 5) {
        return team->players()[index];
    }
    if (!standIn || !team || index < 0 || index >= 5) {
        return nullptr;
    }
    if (team == standIn->userTeam) {
        return standIn->user[index];
    }
    return team == standIn->comTeam ? standIn->com[index] : nullptr;
}
// Squared distances are enough for picking the nearest. On a tie the lower slot stays, as only a
// strictly smaller distance replaces it, and null comes back when the other side has no players.
Player* closestOpponent(const Player& player) {
    Court* c = live();
    if (!standIn && !c) {
        return nullptr;
    }
    std::array<Player*, 5> others{};
    if (c) {
        if (const Team* t = c->getParaTeam(player.teamType)) {
            others = t->players();
        }
    } else {
        others = player.isUser() ? standIn->com : standIn->user;
    }
    Player* best = nullptr;
    float bestD = 0;
    for (Player* p : others) {
        if (!p) {
            continue;
        }
        const float d = MathHelper::getSqrDistance(p->getPosition(), player.getPosition());
        if (!best || d < bestD) {
            best = p;
            bestD = d;
        }
    }
    return best;
}

engine::GameObject* ballObject() {
    return liveBall() ? &liveBall()->gameObject() : nullptr;
}
// Asks for the same ball state as isBallInShotState. ballIsShooting is a different question: it
// reads a flag on the ball, not its state.
bool isBallInShot() {
    return ballIn(BallState_Shoot::getInstance());
}
Player* ballShooter() {
    return liveBall() ? liveBall()->shoot_player : nullptr;
}
void ballInHand(engine::GameObject* holder) {
    if (Ball* b = liveBall(); b && holder) {
        b->getBallInHand(holder);
    }
}
void ballOutHand() {
    if (Ball* b = liveBall()) {
        b->getBallOutHand();
    }
}

bool isBallInRebound() {
    return ballIn(BallState_Rebound::getInstance());
}
bool isBallInShotState() {
    return ballIn(BallState_Shoot::getInstance());
}
bool ballIsShooting() {
    return liveBall() && liveBall()->isShooting;
}
bool ballIsHeld() {
    return liveBall() && liveBall()->isInSomeOneHand;
}
bool ballIsDunk() {
    return liveBall() && liveBall()->isDunk;
}
bool ballIsLayUp() {
    return liveBall() && liveBall()->isLayUp;
}
bool ballIsRebounded() {
    return liveBall() && liveBall()->isRebounded;
}
void ballSetRebounded(bool value) {
    if (Ball* b = liveBall()) {
        b->isRebounded = value;
    }
}
bool ballIsJumpBalled() {
    return liveBall() && liveBall()->isJumpBalled;
}
void ballSetJumpBalled(bool value) {
    if (Ball* b = liveBall()) {
        b->isJumpBalled = value;
    }
}
// The origin is also the answer when there is no ball, so this value alone cannot show that a shot
// was taken.
glm::vec3 ballShootPos() {
    return liveBall() ? liveBall()->getPosShoot() : glm::vec3(0);
}
// Null is stored like any other receiver and so wipes the one from an earlier pass.
void ballSetPassReceiver(Player* receiver) {
    if (Ball* b = liveBall()) {
        b->pass_player_catch_ball = receiver;
    }
}
// Only notes down who blocked, where, and in which direction the ball goes back. The ball's state
// does not change here; ballDoBlock does that, so this has to be called first.
void ballSetBlock(Player* blocker, const glm::vec3& blockPoint, const glm::vec3& blockedBack) {
    if (Ball* b = liveBall()) {
        b->player_make_ball_outside = blocker;
        b->block_block_point_x = blockPoint.x;
        b->block_block_point_y = blockPoint.y;
        b->block_block_point_z = blockPoint.z;
        b->block_blocked_back_x = blockedBack.x;
        b->block_blocked_back_y = blockedBack.y;
        b->block_blocked_back_z = blockedBack.z;
    }
}
void ballOnShoot(Player* shooter, bool isDunk, bool isLayUp, bool isFreeThrow) {
    if (Ball* b = liveBall()) {
        b->OnShoot(shooter, isDunk, isLayUp, isFreeThrow);
    }
}
// Builds one function without parameters for each plain ball command, each doing nothing when
// there is no live ball. The macro is removed again right after its last use.
#define FB_BALL_DO(fn, call)                                                                                 \
    void fn() {                                                                                              \
        if (Ball* b = liveBall()) {                                                                          \
            b->call;                                                                                         \
        }                                                                                                    \
    }
FB_BALL_DO(ballDoRebound, do_rebound())
FB_BALL_DO(ballDoReboundInHand, do_rebound_inhand())
FB_BALL_DO(ballDoDribbleStay, do_dribble_stay())
FB_BALL_DO(ballDoDribbleRun, do_dribble_run())
FB_BALL_DO(ballDoPass, do_pass(false))
FB_BALL_DO(ballDoBaseline, do_baseline())
FB_BALL_DO(ballDoSteal, do_steal())
#undef FB_BALL_DO
void ballDoBlock(int leftFrame) {
    if (Ball* b = liveBall()) {
        // Written before do_block, so the frames left are already up to date when the block
        // starts.
        b->block_leftframe = leftFrame;
        b->do_block();
    }
}
void ballTip(const glm::vec3& impulse) {
    if (Ball* b = liveBall()) {
        // The old speed is wiped first; otherwise the fall or rise of the ball would be added to
        // the impulse and bend the tip away from its target.
        b->setVelocityZero();
        b->addImpulse(impulse);
    }
}

// The live values are filled in by position, so their order here must match the order of the
// fields in ShotProfile. Changing one without the other would swap the chances without any error.
ShotProfile teamShotProfile(const Player& player) {
    if (standIn) {
        return player.isUser() ? standIn->profileUser : standIn->profileCom;
    }
    if (live() && player.team) {
        const Team& t = *player.team;
        return {t.percent_shootlayup_shoot, t.percent_shootdunk_shoot, t.percent_shootdunklayup_shoot,
                t.percent_shootdunklayup_layup, t.percent_shoot_close};
    }
    return {};
}
Player* teamCatchPassPlayer(const Player& passer) {
    // The team's lookup takes a non-const Player, hence the cast; the same goes for the teammate
    // lookup below.
    return live() && passer.team ? passer.team->getPlayer_CatchPass(const_cast<Player*>(&passer)) : nullptr;
}
Player* teamClosestTeammate(const Player& player) {
    return live() && player.team ? player.team->getPlayer_ClosestTeammate(const_cast<Player*>(&player))
                                 : nullptr;
}
// The cast is on the team this time, since its lookup is not const. Null means that nobody on that
// team holds the ball or that no match is live.
Player* teamControlBallPlayer(const Team* team) {
    return live() && team ? const_cast<Team*>(team)->getPlayer_ControlBall() : nullptr;
}
bool teamIsAnyOneControlBall(const Team* team) {
    return live() && team && const_cast<Team*>(team)->IsAnyOneControlBall();
}
Player* teamHelpDefender(const Team* team) {
    return live() && team ? const_cast<Team*>(team)->getPlayer_HelpDefense() : nullptr;
}
bool teamIsUseHelpDefense(const Team* team) {
    return live() && team && team->is_use_helpdefense;
}
float teamDistanceGoHelpDefense(const Team* team) {
    return live() && team ? team->distance_sqrt_go_help_defense : 0;
}
bool teamIsPlayIntenseSound(const Team* team) {
    // Unlike the other team questions, this one answers true when there is no match, as if the
    // sound had already been started.
    return live() && team ? team->isPlayIntenseSound : true;
}
void teamSetPlayIntenseSound(Team* team) {
    if (live() && team) {
        team->isPlayIntenseSound = true;
    }
}
void teamSetIsOffense(Team* team, bool isOffense) {
    if (live() && team) {
        team->setIsOffense(isOffense);
    }
}
Player* userControlPlayer() {
    if (Court* c = live()) {
        return c->teamUser ? c->teamUser->player_control : nullptr;
    }
    return standIn ? standIn->userControl : nullptr;
}
// Acts on a live match only; the userControl of a standIn stays as it was set.
void setUserControlPlayer(Player* player) {
    if (Court* c = live(); c && c->teamUser) {
        c->teamUser->setPlayer_ControlBall(player);
    }
}
bool isHomeCourt(const Player& /*player*/) {
    return false;
}

void countStat(const Player& player, Stat stat) {
    // A rebound caught in the air is counted once, not again when possession follows.
    if (Ball* b = liveBall(); b && stat == Stat::REBOUNDS) {
        b->isMissedShotLoose = false;
    }
    // The value of the Stat is used directly as the index into the pause data, so the order of
    // that enum has to match the order of the columns.
    if (Court* c = live()) {
        (player.isUser() ? c->count_PauseData_User : c->count_PauseData_Com)[static_cast<int>(stat)] += 1;
    }
}
void countShootAttempt(const Player& player) {
    countStat(player, Stat::SHOOTATTEMPTS);
}
void courtOnShoot(Player* player) {
    if (Court* c = live()) {
        c->OnShoot(player);
    }
}
void courtOnGrabedRebound(Player* player) {
    if (Court* c = live()) {
        c->OnGrabedRebound(player);
    }
}
void courtOnFreeThrowEnd() {
    if (Court* c = live()) {
        c->OnFreeThrowEnd();
    }
}
void courtDoPlaying() {
    if (Court* c = live()) {
        c->do_playing();
    }
}
// The blocker's own team is passed, so the foul is charged to his side.
void courtDoFoulBlock(const Player& blocker) {
    if (Court* c = live()) {
        c->do_foul(FoulType::BLOCK, blocker.teamType);
    }
}
// Adds one per call without knowing who called, so a player must report only once for each jump
// ball.
void courtReadyToJumpBall() {
    if (Court* c = live()) {
        ++c->count_ReadyToJumpBall;
    }
}
void courtSetUserGetJumpBall(bool value) {
    if (Court* c = live()) {
        c->isUserGetJumpBall = value;
    }
}
bool isCourtInFoul() {
    return live() && live()->isInState(CourtStateFoul::getInstance());
}
// Has a standIn answer too, unlike isCourtInFoul, which is false without a live court.
bool isCourtInBaseLine() {
    if (Court* c = live()) {
        return c->isInState(CourtStateBaseLine::getInstance());
    }
    return standIn && standIn->courtInBaseLine;
}
// With no live court there are no free throws left, so a computer player who catches the ball goes
// on to dribble.
int countFreeThrow() {
    return live() ? live()->count_FreeThrow : 0;
}
void setCountFreeThrow(int count) {
    if (Court* c = live()) {
        c->count_FreeThrow = count;
    }
}
// True holds a control and false frees it. All four are set together, so a caller must state the
// ones it does not want to change as well.
void setLocks(bool pause, bool shoot, bool pass, bool joystick) {
    if (live() && MatchHud::current) {
        MatchHud::current->setLocks(pause, shoot, pass, joystick);
    }
}
void showEvent(bool isUsers, int number, const char* text) {
    if (live() && MatchHud::current) {
        MatchHud::current->show_event(isUsers, number, text);
    }
}
// Without a tutorial on the court nothing happens, which lets the catch state announce its step in
// ordinary matches too.
void doTutorial(TutorialType step) {
    if (Court* c = live(); c && c->tutorial) {
        c->tutorial->do_tutorial(step);
    }
}
void tutorialStealEnded(bool success) {
    if (live() && MatchHud::current) {
        MatchHud::current->tutorialStealEnded(success);
    }
}
// Returns false and leaves out alone when no camera exists, so the caller can skip turning towards
// it.
bool cameraPos(glm::vec3& out) {
    if (live() && CameraController::instance) {
        out = CameraController::instance->getCameraPos();
        return true;
    }
    return false;
}
// Depends only on the sound player and not on a live match, so sounds are played with a standIn as
// well if there is one. A null name is ignored.
void playSound(const char* audioType) {
    // Headless matches have no sound player; the drawn match has one per scene.
    if (AudioController::instance && audioType) {
        AudioController::instance->play(audioTypeFromName(audioType));
    }
}

} // namespace fb::match
