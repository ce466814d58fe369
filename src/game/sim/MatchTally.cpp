/*
 * Turns two things observed after each fixed step, a change of ball state and a change of score,
 * into box-score counts. Both are found by comparing with the previous step's values, so step has
 * to run on every step or a short shot state or a second basket could be lost. Attempts are
 * counted as the ball enters its shoot state, makes when a team's score moves. Side 0 is the
 * user's team and side 1 the computer's.
 */
#include "game/sim/MatchTally.h"

#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/court/Court.h"
#include "game/sim/BoxScore.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/utils/GameHelperCourt.h"

namespace fb::sim {

std::optional<std::string> MatchTally::step(MatchResult& r) {
    Court* court = Court::instance;
    Ball* ball = Ball::instance;
    if (!court || !court->teamUser || !court->teamComputer) {
        return std::nullopt;
    }
    if (ball) {
        const State<Ball>* now = ball->stateMachine.getCurrentState();
        // The shoot state can last many steps; counting only on entry gives one attempt per shot.
        if (now != lastBallState_ && now == BallState_Shoot::getInstance()) {
            countShot(*ball, r);
        }
        lastBallState_ = now;
        if (r.tipWinner < 0 && ball->isJumpBalled) {
            r.tipWinner = court->isUserGetJumpBall ? 0 : 1;
        }
    }
    std::optional<std::string> wrong;
    const int scores[2] = {court->teamUser->Score, court->teamComputer->Score};
    for (int side = 0; side < 2; ++side) {
        // The -1 start value marks a score not yet seen, so the first step only records a
        // baseline.
        if (lastScore_[side] >= 0 && scores[side] != lastScore_[side]) {
            if (auto w = countBasket(side, scores[side] - lastScore_[side], r)) {
                wrong = w;
            }
        }
        lastScore_[side] = scores[side];
    }
    return wrong;
}

void MatchTally::countShot(const Ball& ball, MatchResult& r) {
    const int side = ball.isUserShoot ? 0 : 1;
    if (ball.isFreeThrow) {
        ++r.freeThrowAttempts[side];
        return;
    }
    if (GameHelperCourt::IsInThreePointArea(ball.getPosShoot(), ball.isShootLeft)) {
        ++r.threeAttempts[side];
    }
    if (ball.isLayUp) {
        ++r.layupAttempts[side];
    }
}

// The ball's shot record at the moment the score moves says what the basket was worth.
std::optional<std::string> MatchTally::countBasket(int side, int delta, MatchResult& r) {
    const Ball* b = Ball::instance;
    int expected = 2;
    // Free throws are tested first, so the shooting spot cannot turn one into a three.
    if (b && b->isFreeThrow) {
        expected = 1;
        ++r.madeFreeThrows[side];
    } else if (b && GameHelperCourt::IsInThreePointArea(b->getPosShoot(), b->isShootLeft)) {
        expected = 3;
        ++r.madeThrees[side];
    } else {
        ++r.madeTwos[side];
    }
    if (b && !b->isFreeThrow && b->isLayUp) {
        ++r.madeLayups[side];
    }
    // A basket from inside the arc that adds 3 is reported as moved by 3, worth 2.
    if (delta != expected) {
        return "score moved by " + std::to_string(delta) + " for a basket worth " + std::to_string(expected);
    }
    return std::nullopt;
}

} // namespace fb::sim
