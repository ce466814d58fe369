/*
 * Runs the phases of a match as states that act on the Court passed to them and leave their
 * results in its fields. The opening leads to the jump ball, and a foul leads on to free throws or
 * an inbound. The end of a period leads either to another period or to the end of the match. The
 * foul type and fouling team must be set before the foul state is entered, and the inbound team
 * and spot before the inbound state.
 */
#include "game/court/CourtStates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/audio/AudioController.h"
#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/camera/CameraController.h"
#include "game/court/Court.h"
#include "game/court/MatchHud.h"
#include "game/player/Player.h"
#include "game/referee/Referee.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

namespace fb {

namespace {
MatchHud* hud() {
    return MatchHud::current;
}
Ball* ball() {
    return Ball::instance;
}

// Visits the user's team first, then the computer's, skipping missing teams and empty player
// slots.
template <class F> void forEachPlayer(Court& court, F f) {
    for (Team* t : {static_cast<Team*>(court.teamUser), static_cast<Team*>(court.teamComputer)}) {
        if (!t) {
            continue;
        }
        for (Player* p : t->players()) {
            if (p) {
                f(*p);
            }
        }
    }
}

bool ballInShot() {
    return ball() && ball()->isInState(BallState_Shoot::getInstance());
}

// A missing team counts as 0, so with both teams missing the score is a tie.
int score(const Team* t) {
    return t ? t->Score : 0;
}
} // namespace

// ---- Opening ------------------------------------------------------------------------------------

void CourtStateOpening::enter(Court& court) {
    if (CameraController::instance) {
        CameraController::instance->playOpenCourt();
    }
    if (hud()) {
        hud()->show_playing();
    }
    if (Referee::instance) {
        Referee::instance->do_opening();
    }
    if (court.teamUser) {
        court.teamUser->OnOpening();
    }
    if (court.teamComputer) {
        court.teamComputer->OnOpening();
    }
    court.resetQuarterTime();
    // Cleared on entry so that a count left from before cannot end the opening at once.
    court.count_ReadyToJumpBall = 0;
    if (hud()) {
        hud()->setLocks(true, true, true, true);
    }
}

void CourtStateOpening::update(Court& court, float /*dt*/) {
    // The test is for exactly 10, so the count has to pass through that value; a touch skips the
    // wait.
    if (court.count_ReadyToJumpBall == 10 || court.isScreenTouched()) {
        court.changeState(CourtStateJumpBall::getInstance());
    }
}

// ---- Jump ball ----------------------------------------------------------------------------------

void CourtStateJumpBall::enter(Court& court) {
    if (hud()) {
        hud()->show_countdown();
    }
    CameraController* cam = CameraController::instance;
    if (cam) {
        // The reset comes before the camera position is read below, so the centres face where the
        // camera stands after it.
        cam->stopRigAndReset();
        cam->setFieldOfView(static_cast<float>(Global::cameraFieldOfView));
    }
    // The computer logo's red channel alone decides for both logos.
    if (court.textureTeamComLogo.colour.r == 1) {
        court.setAnimation(court.textureTeamUserLogo, 0, true);
        court.setAnimation(court.textureTeamComLogo, 0, false);
    }
    // Height is dropped to 0 to give a point on the floor; without a camera a fixed point stands
    // in.
    const glm::vec3 camFloor = cam ? MathHelper::setY(cam->getCameraPos(), 0) : glm::vec3(-14.5f, 0, 0);
    for (int i = 0; i < Team::PlayerCount; ++i) {
        Player* u = court.teamUser ? court.teamUser->getPlayer(i) : nullptr;
        Player* c = court.teamComputer ? court.teamComputer->getPlayer(i) : nullptr;
        // The slot number doubles as the position: the centre faces the camera, the others the
        // middle of the court.
        const bool centre = i == static_cast<int>(PlayerType::CENTER);
        if (u) {
            u->setPositon(Global::posJumpBall_Left[i]);
            u->LookAt(centre ? camFloor : glm::vec3(0));
        }
        if (c) {
            c->setPositon(Global::posJumpBall_Right[i]);
            c->LookAt(centre ? camFloor : glm::vec3(0));
        }
    }
}

// ---- Playing ------------------------------------------------------------------------------------

void CourtStatePlaying::enter(Court& /*court*/) {
    if (hud()) {
        hud()->show_playing();
    }
}

void CourtStatePlaying::update(Court& court, float dt) {
    // No other state here advances the clocks, so they stand still during fouls, inbounds and free
    // throws.
    court.updateClocks(dt);
}

// ---- Foul ---------------------------------------------------------------------------------------

void CourtStateFoul::enter(Court& court) {
    if (Referee::instance) {
        Referee::instance->do_whistle();
    }
    // Stays null unless a user player has the ball; only then is the computer's team searched. A
    // computer carrier is stopped through its AI instead of directly.
    Player* carrier = nullptr;
    if (court.teamUser) {
        for (Player* p : court.teamUser->players()) {
            if (p && p->isControlBall) {
                carrier = p;
                p->do_idle();
                break;
            }
        }
    }
    if (!carrier && court.teamComputer) {
        for (Player* p : court.teamComputer->players()) {
            if (p && p->isControlBall) {
                p->AI->do_idle();
                break;
            }
        }
    }
    // The team that did not foul gets the ball.
    const TeamType other = court.foulTeamType == TeamType::USER ? TeamType::COMPUTER : TeamType::USER;
    switch (court.foulType) {
    case FoulType::BLOCK:
        if (ball()) {
            ball()->getBallOutHand();
        }
        // foulTeamType stays as it is, because the free throw state reads it to choose the
        // shooting side.
        court.changeState(CourtStateFreeThrow::getInstance());
        return;
    case FoulType::OUTSIDE: {
        if (ball()) {
            ball()->setVelocityZero();
            ball()->do_idle();
        }
        // Team and spot are stored before the change of state, since the inbound state reads both
        // on entry.
        court.teamType_WillOffense = other;
        const glm::vec3 spot = ball() ? ball()->getPosOut() : glm::vec3(0);
        court.posBaseLine_x = spot.x;
        court.posBaseLine_y = spot.y;
        court.posBaseLine_z = spot.z;
        court.changeState(CourtStateBaseLine::getInstance());
        return;
    }
    // Covers BACKCOURT, CHARGING and STEAL: the inbound is from one of two sideline spots drawn at
    // random, not from where the ball was.
    default: {
        if (ball()) {
            ball()->setVelocityZero();
            ball()->do_idle();
        }
        court.teamType_WillOffense = other;
        const glm::vec3 spot = Global::posSideLine[engine::Random::range(0, 2)];
        court.posBaseLine_x = spot.x;
        court.posBaseLine_y = spot.y;
        court.posBaseLine_z = spot.z;
        court.changeState(CourtStateBaseLine::getInstance());
        return;
    }
    }
}

// ---- Inbound ------------------------------------------------------------------------------------

void CourtStateBaseLine::enter(Court& court) {
    Team* will = court.getTeam(court.teamType_WillOffense);
    Team* other = court.getParaTeam(court.teamType_WillOffense);
    // Both teams are needed; with one missing, no offence flag changes.
    if (!will || !other) {
        return;
    }
    // The roles and half-court flags of both teams are settled before either is told to line up.
    will->setIsOffense(true);
    other->setIsOffense(false);
    will->setIsCrossHalfCourt(false);
    other->setIsCrossHalfCourt(false);
    will->OnBaseLine({court.posBaseLine_x, court.posBaseLine_y, court.posBaseLine_z});
    other->OnParaBaseLine();
}

// ---- Free throws --------------------------------------------------------------------------------

void CourtStateFreeThrow::enter(Court& court) {
    // Zeroed before the teams are called, so anything they count while lining up is kept.
    court.count_ReadyToFreeThrow = 0;
    if (court.teamUser && court.teamComputer) {
        // A foul by the computer sends the user's team to the line, and the other way round.
        if (court.foulTeamType == TeamType::COMPUTER) {
            court.teamUser->OnFreeThrow();
            court.teamComputer->OnParaFreeThrow();
        } else {
            court.teamComputer->OnFreeThrow();
            court.teamUser->OnParaFreeThrow();
        }
    }
    if (!Court::isTraining() && hud()) {
        hud()->setLocks(false, true, true, true);
    }
}

void CourtStateFreeThrow::update(Court& court, float /*dt*/) {
    // From a count of 9 on, the locks are set again every frame. In training they are left alone
    // throughout.
    if (court.count_ReadyToFreeThrow < 9 || Court::isTraining() || !hud()) {
        return;
    }
    // The second lock opens when the user's team shoots, the third when it defends.
    if (court.foulTeamType == TeamType::COMPUTER) {
        hud()->setLocks(false, false, true, true);
    } else {
        hud()->setLocks(false, true, false, true);
    }
}

// ---- Quarter end --------------------------------------------------------------------------------

void CourtStateQuarterEnd::enter(Court& court) {
    // quarter_num already names the coming period while this state runs. After the second period
    // before is 2 and quarter_num 3, the one time the teams change ends.
    const int before = court.quarter_num;
    court.quarter_num += 1;
    if (before == 2) {
        if (court.teamUser) {
            court.teamUser->changeOffenseDirection();
        }
        if (court.teamComputer) {
            court.teamComputer->changeOffenseDirection();
        }
    }
    if (court.teamUser) {
        court.teamUser->setIsAllAI(true);
    }
    forEachPlayer(court, [](Player& p) { p.AI->do_quarterend(); });
    // A shot in the air is left to finish; any other ball is stopped.
    if (!ballInShot() && ball()) {
        ball()->setVelocityZero();
        ball()->do_idle();
    }
    if (court.quarter_num > 4 && AudioController::instance) {
        AudioController::instance->play(AudioType::Sound_timeup);
    }
    court.isShowedQuarterEnd = false;
}

void CourtStateQuarterEnd::update(Court& court, float /*dt*/) {
    const bool inShot = ballInShot();
    if (!inShot && ball()) {
        ball()->do_idle();
    }
    const bool tie = score(court.teamUser) == score(court.teamComputer);
    // Waits until the ball is out of a shot and near the floor. After the fourth period
    // quarter_num is 5, so 80-78 ends the match while 80-80 brings up the period screen.
    if (!inShot && ball() && ball()->gameObject().position().y < 0.4f) {
        if (court.quarter_num > 4 && !tie) {
            court.do_over();
            return;
        }
        if (!court.isShowedQuarterEnd) {
            if (hud()) {
                hud()->show_quaterend();
            }
            court.isShowedQuarterEnd = true;
        }
    }
    // The screen must be showing and 1.5 seconds must have passed, so a tap meant for play does
    // not skip it. The period condition is the exact opposite of the one for ending the match.
    if ((court.quarter_num < 5 || tie) && court.isScreenTouched() && hud() &&
        hud()->shownScreen() == MatchHud::Screen::QUARTEREND && court.stateMachine.timeInState > 1.5f) {
        court.startNextPeriod();
        return;
    }
    // Keeps a ball that stays up from holding the match: after 10 seconds it is put at 0.1, under
    // the 0.4 limit tested above, with x and z unchanged.
    if (court.stateMachine.timeInState > 10 && ball() && ball()->gameObject().position().y > 0.4f) {
        const glm::vec3 p = ball()->gameObject().position();
        ball()->gameObject().setPosition({p.x, 0.1f, p.z});
    }
}

void CourtStateQuarterEnd::exit(Court& court) {
    // Leaving with quarter_num at 5 or more adds one, so the first such exit makes OTCount 1.
    if (court.quarter_num > 4) {
        court.OTCount += 1;
    }
    court.resetQuarterTime();
    if (court.teamUser) {
        // Undoes the takeover made on entry; the controlled player is then set idle to drop its
        // end-of-period action.
        court.teamUser->setIsAllAI(false);
        if (court.teamUser->player_control) {
            court.teamUser->player_control->do_idle();
        }
    }
}

// ---- Over ---------------------------------------------------------------------------------------

void CourtStateOver::enter(Court& court) {
    if (court.teamUser) {
        court.teamUser->setIsAllAI(true);
    }
    forEachPlayer(court, [](Player& p) { p.AI->do_quarterend(); });
    if (CameraController::instance) {
        CameraController::instance->playOpenCourtBackwards();
    }
    // The callback holds a reference to the court, which must still exist when the delay runs out.
    court.invoke("showGameOver", 3, [&court] { court.showGameOver(); });
}

} // namespace fb
