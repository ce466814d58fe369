/*
 * Supplies the shared half of the match interface: ball questions and orders, team table lookups
 * and statistics, built on virtual hooks such as ball(), teamRow() and countTeamStat() that a
 * running match overrides. The ball methods ask ball() afresh on every call and keep no pointer.
 * Without a ball, questions answer false, null or a zero vector and orders do nothing, so callers
 * need no null check first.
 */
#include "game/player/Match.h"

#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/court/Court.h"
#include "game/data/LoadData.h"
#include "game/player/Player.h"
#include "game/tutorial/TutorialController.h"

namespace fb {

// One instance, built on the first call, serves every caller. Sharing it is harmless because Match
// has no data members and its default setters do nothing.
Match& Match::none() {
    static Match neutral;
    return neutral;
}

bool Match::isTraining() const {
    return TutorialController::isTrainingAt(tutorialStep());
}

// The range check guards the table index: the default row of -1 and a row equal to TeamRows both
// answer 0, the unknown type.
int Match::teamDataType(const Player& player) const {
    const int row = teamRow(player);
    return row >= 0 && row < LoadData::TeamRows ? LoadData::teamDatas[row].data_type : 0;
}

int Match::teamDataStar(const Player& player) const {
    const int row = teamRow(player);
    return row >= 0 && row < LoadData::TeamRows ? LoadData::teamDatas[row].data_star : 0;
}

// Defined here because the header only forward-declares TeamType, so its enumerators can't be
// named there.
TeamType Match::courtFoulTeamType() const {
    return TeamType::USER;
}

void Match::courtDoFoulBlock(const Player& blocker) {
    courtDoFoul(FoulType::BLOCK, blocker.teamType);
}

Team* Match::opponents(const Player& player) const {
    return player.getParaTeam();
}

// Writes out only when it returns true; on false the caller's vector keeps its old value.
bool Match::ballPosition(glm::vec3& out) const {
    if (Ball* b = ball()) {
        out = b->getPosition();
        return true;
    }
    return false;
}
engine::GameObject* Match::ballObject() const {
    Ball* b = ball();
    return b ? &b->gameObject() : nullptr;
}
bool Match::isBallIn(const State<Ball>* state) const {
    Ball* b = ball();
    return b && b->isInState(state);
}
bool Match::isBallInShot() const {
    return isBallIn(BallState_Shoot::getInstance());
}
bool Match::isBallInRebound() const {
    return isBallIn(BallState_Rebound::getInstance());
}
bool Match::isBallWithinReach(const glm::vec3& position) const {
    Ball* b = ball();
    return b && b->isGetBall(position);
}
Player* Match::ballShooter() const {
    Ball* b = ball();
    return b ? b->shoot_player : nullptr;
}
bool Match::ballIsShooting() const {
    Ball* b = ball();
    return b && b->isShooting;
}
bool Match::ballIsHeld() const {
    Ball* b = ball();
    return b && b->isInSomeOneHand;
}
bool Match::ballIsDunk() const {
    Ball* b = ball();
    return b && b->isDunk;
}
bool Match::ballIsLayUp() const {
    Ball* b = ball();
    return b && b->isLayUp;
}
bool Match::ballIsRebounded() const {
    Ball* b = ball();
    return b && b->isRebounded;
}
bool Match::ballIsJumpBalled() const {
    Ball* b = ball();
    return b && b->isJumpBalled;
}
// The zero vector can also be a real position, so check ball() where the difference matters.
glm::vec3 Match::ballShootPos() const {
    Ball* b = ball();
    return b ? b->getPosShoot() : glm::vec3(0);
}
void Match::ballSetRebounded(bool value) {
    if (Ball* b = ball()) {
        b->isRebounded = value;
    }
}
void Match::ballSetJumpBalled(bool value) {
    if (Ball* b = ball()) {
        b->isJumpBalled = value;
    }
}
void Match::setBallShootPercent(int percent) {
    if (Ball* b = ball()) {
        b->shootPercent = percent;
    }
}
// A null holder is ignored and does not release the ball; ballOutHand does that.
void Match::ballInHand(engine::GameObject* holder) {
    if (Ball* b = ball(); b && holder) {
        b->getBallInHand(holder);
    }
}
void Match::ballOutHand() {
    if (Ball* b = ball()) {
        b->getBallOutHand();
    }
}
void Match::ballSetPassReceiver(Player* receiver) {
    if (Ball* b = ball()) {
        b->pass_player_catch_ball = receiver;
    }
}
// Only records the blocker and the two points; ballDoBlock starts the block.
void Match::ballSetBlock(Player* blocker, const glm::vec3& blockPoint, const glm::vec3& blockedBack) {
    if (Ball* b = ball()) {
        b->player_make_ball_outside = blocker;
        b->block_block_point_x = blockPoint.x;
        b->block_block_point_y = blockPoint.y;
        b->block_block_point_z = blockPoint.z;
        b->block_blocked_back_x = blockedBack.x;
        b->block_blocked_back_y = blockedBack.y;
        b->block_blocked_back_z = blockedBack.z;
    }
}
void Match::ballOnShoot(Player* shooter, bool isDunk, bool isLayUp, bool isFreeThrow) {
    if (Ball* b = ball()) {
        b->OnShoot(shooter, isDunk, isLayUp, isFreeThrow);
    }
}
void Match::ballDoRebound() {
    if (Ball* b = ball()) {
        b->do_rebound();
    }
}
void Match::ballDoReboundInHand() {
    if (Ball* b = ball()) {
        b->do_rebound_inhand();
    }
}
void Match::ballDoDribbleStay() {
    if (Ball* b = ball()) {
        b->do_dribble_stay();
    }
}
void Match::ballDoDribbleRun() {
    if (Ball* b = ball()) {
        b->do_dribble_run();
    }
}
void Match::ballDoPass() {
    if (Ball* b = ball()) {
        b->do_pass(false);
    }
}
void Match::ballDoBaseline() {
    if (Ball* b = ball()) {
        b->do_baseline();
    }
}
void Match::ballDoSteal() {
    if (Ball* b = ball()) {
        b->do_steal();
    }
}
void Match::ballDoBlock(int leftFrame) {
    if (Ball* b = ball()) {
        // Stored before do_block() so the step count is already in place when the block starts.
        b->block_leftframe = leftFrame;
        b->do_block();
    }
}
void Match::ballTip(const glm::vec3& impulse) {
    if (Ball* b = ball()) {
        // Clearing first lets the impulse alone decide the ball's motion; in the reverse order the
        // impulse itself would be wiped out.
        b->setVelocityZero();
        b->addImpulse(impulse);
    }
}
void Match::ballCancelRestart() {
    // The flag is cleared only together with a pending restart. The timer is looked up by name, so
    // this string must match the one it was scheduled under.
    if (Ball* b = ball(); b && b->isInvoking("reStartGame")) {
        b->cancelInvoke("reStartGame");
        b->isInvokeingRestartGame = false;
    }
}

// Not virtual, so an override of countTeamStat can't skip the ball's bookkeeping. Only a rebound
// ends the loose-ball state, which keeps the possession that follows from counting it again; the
// statistic is passed on even without a ball.
void Match::countStat(const Player& player, Stat stat) {
    if (Ball* b = ball(); b && stat == Stat::REBOUNDS) {
        b->isMissedShotLoose = false;
    }
    countTeamStat(player, stat);
}

} // namespace fb
