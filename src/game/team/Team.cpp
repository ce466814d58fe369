/*
 * Holds one team of five: builds its players from a roster row, moves them as a group on court
 * events, and answers which player fits a given role. OnLoadedData has to come first, since it
 * fills the five slots and the AI numbers that the event handlers and pickers read. From then on
 * isControlBall on the players and isOffense on the team are the shared state: the ball events set
 * the flags, and the half-court check and the pickers read them. Slots may be null, so loops over
 * players test each pointer.
 */
#include "game/team/Team.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/audio/AudioController.h"
#include "game/ball/Ball.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/court/MatchHud.h"
#include "game/data/DSS.h"
#include "game/data/LoadData.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Player.h"
#include "game/player/PlayerAIStates.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/Global.h"
#include "game/utils/LogUtils.h"
#include "game/utils/MathHelper.h"
#include "game/utils/MyScreen.h"

namespace fb {

Team::Team() = default;
Team::~Team() = default;

void Team::onDestroy() {
    playerPG = playerSG = playerSF = playerPF = playerC = nullptr;
    ojPlayer1 = ojPlayer2 = ojPlayer3 = ojPlayer4 = ojPlayer5 = ojHair = ojPlayEffect = nullptr;
}

bool Team::isAttackLeft() const {
    return offenseDirection == OffenseDirection::LEFT;
}

glm::vec3 Team::getOffenseBasketGround() const {
    return isAttackLeft() ? Global::posBallIn_Left_Ground : Global::posBallIn_Right_Ground;
}

glm::vec3 Team::getDefenseBasketGround() const {
    return isAttackLeft() ? Global::posBallIn_Right_Ground : Global::posBallIn_Left_Ground;
}

// Keeps each player pointer and its object pointer in step, including when p is null. Index 4 and
// any value outside 0 to 3 land in the last slot.
void Team::setPlayer(int i, Player* p) {
    engine::GameObject* o = p ? &p->gameObject() : nullptr;
    switch (i) {
    case 0:
        playerPG = p;
        ojPlayer1 = o;
        break;
    case 1:
        playerSG = p;
        ojPlayer2 = o;
        break;
    case 2:
        playerSF = p;
        ojPlayer3 = o;
        break;
    case 3:
        playerPF = p;
        ojPlayer4 = o;
        break;
    default:
        playerC = p;
        ojPlayer5 = o;
        break;
    }
}

// ---- Roster -------------------------------------------------------------------------------------

void Team::OnLoadedData(int level) {
    // An invalid row falls back to row 0, so the table lookup below stays in bounds.
    if (indexInTeamData < 0 || indexInTeamData >= LoadData::TeamRows) {
        LogUtils::Error("team row out of range: " + std::to_string(indexInTeamData));
        indexInTeamData = 0;
    }
    data = LoadData::teamDatas[indexInTeamData];
    for (int i = 0; i < PlayerCount; ++i) {
        const int heightClass = std::clamp(data.data_player_height[i], 1, 3);
        Player* p = nullptr;
        // A factory, when set, supplies the player; otherwise a bare child object with a
        // ClipPlayer and a Player is made. The ClipPlayer is added before the Player component.
        if (playerFactory) {
            p = playerFactory(*this, i, heightClass);
        } else {
            auto& o = gameObject().scene().createObject(gameObject().name() + "_Player" + std::to_string(i),
                                                        &gameObject());
            o.addComponent<engine::ClipPlayer>();
            p = &o.addComponent<Player>();
        }
        if (!p) {
            LogUtils::Error("not find player");
            continue;
        }
        p->playerType = static_cast<PlayerType>(i);
        setPlayer(i, p);
    }
    // Runs as a second pass, so the slots are already filled before any player is given its team,
    // match and looks.
    for (int i = 0; i < PlayerCount; ++i) {
        Player* p = getPlayer(i);
        if (!p) {
            continue;
        }
        p->team = this;
        p->teamType = teamType;
        p->setMatch(match_);
        // Height classes 1 to 3 in the data become enum values 0 to 2, which also index the hair
        // offset table below.
        p->heightType = static_cast<HeightType>(std::clamp(data.data_player_height[i], 1, 3) - 1);
        if (p->gameObject().parent() != &gameObject()) {
            p->gameObject().setParent(&gameObject(), false);
        }
        p->setClothe(indexInClothe);
        // Only styles 1 to 6 have hair; any other value leaves the player without. Styles count
        // from 1 but the offsets from 0, so style 6 on height class 2 reads posHairOffest[1][5].
        // ojHair keeps just the last hair made.
        const int k = data.data_player_hair[i];
        if (k > 0 && k <= 6 && hairFactory) {
            if (engine::GameObject* hair = hairFactory(*this, k)) {
                ojHair = hair;
                p->setHair(hair, Global::posHairOffest[static_cast<int>(p->heightType)][k - 1]);
            }
        }
        p->setSkin(data.data_player_skin[i]);
        // The clamp keeps the number a valid index into numberTextureIndex.
        const int n = std::clamp(data.data_player_number[i], 0, LoadData::NumberCount - 1);
        p->setNum(n, LoadData::numberTextureIndex[n]);
    }
    init_AIData(level);
}

// Reads the profile strictly by position: each call of f, b or n takes the next value and advances
// i. The order of the assignments is therefore the table's row order, and moving, adding or
// removing one shifts every value after it. b is true only for exactly 1, and n drops any
// fraction.
void Team::init_AIData(int level) {
    const LoadData::AIProfile& v = LoadData::getAIProfile(data.data_type, level);
    int i = 0;
    auto f = [&]() { return v[i++]; };
    auto b = [&]() { return v[i++] == 1; };
    auto n = [&]() { return static_cast<int>(v[i++]); };
    time_out_three_to_steal = f();
    time_reaction_to_defensepos = f();
    is_to_defensepos_when_para_closer_to_basketry = b();
    is_use_helpdefense = b();
    distance_sqrt_go_help_defense = f();
    // Reads one value and discards it, so the reads that follow stay aligned with their rows.
    f();
    // The table's block-get row is not used.
    percent_block_get = 0;
    is_shoot_at_offense_time_end = b();
    percent_shoot_without_defense = f();
    percent_pass_without_defense = f();
    percent_pass_to_closest = f();
    percent_pass_to_random = f();
    percent_pass_to_most_threaten = f();
    time_think_at_offense = f();
    percent_shoot_on_defense = f();
    percent_pass_on_defense = f();
    percent_crossover_on_defense = f();
    time_crossover = f();
    count_crossover_small = n();
    count_crossover_normal = n();
    count_crossover_big = n();
    percent_shoot_crossover_count_zero = f();
    percent_shootlayup_shoot = f();
    percent_shootlayup_layup = f();
    percent_shootdunk_shoot = f();
    percent_shootdunk_dunk = f();
    percent_shootdunklayup_shoot = f();
    percent_shootdunklayup_layup = f();
    percent_shootdunklayup_dunk = f();
    percent_layupdunk_trigger_shoot = f();
    time_layupdunk_wait_trigger = f();
    percent_shoot_close = f();
    percent_single_crossover = f();
    percent_shoot_under_basketry = f();
    percent_be_blocked_jump = f();
}

// ---- Every fixed step ---------------------------------------------------------------------------

Match& Team::match() const {
    return match_ ? *match_ : Match::none();
}

// Does the half-court check while the court is in play, then keeps the ball holder's effect
// attached. The effect exists only on HIGH phones and for clothes 15 to 17; for others the method
// ends early.
void Team::fixedUpdate(float /*dt*/) {
    if (match().isCourtInPlaying()) {
        checkIsCrossHalfCourt();
    }
    if (MyScreen::phoneType != PhoneType::HIGH || indexInClothe < 15 || indexInClothe > 17) {
        return;
    }
    // Asking first avoids the error that getPlayerGetBallInHand logs when nobody holds the ball.
    Player* holder = isAnyOneGetBallInHand() ? getPlayerGetBallInHand() : nullptr;
    if (!holder) {
        if (ojPlayEffect) {
            ojPlayEffect->setActive(false);
        }
        return;
    }
    if (!ojPlayEffect) {
        // Created once, on first need, and afterwards hidden or moved rather than rebuilt. Clothes
        // 16 gives "Effect/1".
        ojPlayEffect = &gameObject().scene().createObject("Effect/" + std::to_string(indexInClothe - 15));
    }
    engine::GameObject* root = holder->trans_RootBone ? holder->trans_RootBone : &holder->gameObject();
    // Only a change of holder gets here. The effect is detached, posed at the new holder and then
    // attached to his root, so that it follows him without being posed again each step.
    if (ojPlayEffect->parent() != root) {
        ojPlayEffect->setParent(nullptr);
        ojPlayEffect->setPosition(holder->getPosition());
        ojPlayEffect->setEulerAngles(holder->getEulerAngles() - glm::vec3(90, 0, 0));
        ojPlayEffect->setParent(root);
    }
    if (!ojPlayEffect->activeSelf()) {
        ojPlayEffect->setActive(true);
    }
}

// Latches isCrossHalfCourt once the attack has moved into the front half, then calls a backcourt
// foul if it returns. Applies only on offense with a player in control; testing
// IsAnyOneControlBall first keeps getPlayer_ControlBall from logging and falling back to slot 0.
void Team::checkIsCrossHalfCourt() {
    glm::vec3 ball(0);
    if (!match().ballPosition(ball) || !isOffense || !IsAnyOneControlBall()) {
        return;
    }
    Player* controller = getPlayer_ControlBall();
    if (!controller) {
        return;
    }
    const float bz = ball.z;
    const float pz = controller->getPosition().z;
    const bool left = isAttackLeft();
    // A team attacking left has its front half at z above 0. Ball and controller must both be in a
    // half for it to count: with the ball at z 0.5 and the player at -0.2 neither flag is set, so
    // straddling the line neither completes the crossing nor breaks the rule.
    const bool inAttackHalf = left ? (bz > 0 && pz > 0) : (bz < 0 && pz < 0);
    const bool inOwnHalf = left ? (bz < 0 && pz < 0) : (bz > 0 && pz > 0);
    if (!isCrossHalfCourt) {
        // While the ball is being put in from the base line, a position in the front half does not
        // count as a crossing.
        if (inAttackHalf && !match().isCourtInBaseLine()) {
            isCrossHalfCourt = true;
            if (teamType == TeamType::COMPUTER && MathHelper::isInPercent(20)) {
                match().playSound("Sound_defense");
            }
        }
        return;
    }
    if (inOwnHalf) {
        // The message is skipped when the court is already in a foul, so it does not repeat over
        // one already shown.
        if (!match().isCourtInFoul()) {
            match().showEvent(teamType == TeamType::USER, controller->number, "Backcourt Violation");
        }
        match().courtDoFoul(FoulType::BACKCOURT, teamType);
    }
}

// ---- Events -------------------------------------------------------------------------------------

void Team::OnOpening() {
    // Teams line up in the half opposite their attacking direction: one attacking right takes the
    // left table. Each player is placed before turning, as the look target is derived from his own
    // spot with x set to 0.
    const bool right = offenseDirection == OffenseDirection::RIGHT;
    for (int i = 0; i < PlayerCount; ++i) {
        Player* p = getPlayer(i);
        if (!p) {
            continue;
        }
        const glm::vec3 pos = right ? Global::posOpening_Left[i] : Global::posOpening_Right[i];
        p->setPositon(pos);
        p->LookAt(MathHelper::setX(pos, 0));
        p->do_opening();
    }
}

void Team::OnJumpBall() {}
void Team::OnBaseLine(const glm::vec3& /*pos*/) {}
void Team::OnParaBaseLine() {}
void Team::OnShoot(Player* /*player*/) {}
void Team::OnParaShoot() {}
void Team::OnBallIn() {}
void Team::OnParaBallIn() {}
void Team::OnBallOut() {}

void Team::OnGetBall(Player* player) {
    if (!player) {
        LogUtils::Error("not find player");
        return;
    }
    // Exactly one player of this team may carry isControlBall after this. Teammates lose the flag
    // and are sent to find an offense position.
    player->isControlBall = true;
    for (Player* p : players()) {
        if (p && p != player) {
            // One ball: a teammate who took a loose ball a moment earlier no longer has it.
            p->isControlBall = false;
            p->AI->do_offense_findpos();
        }
    }
}

// The other team has the ball, so no flag may stay set here; IsAnyOneControlBall would otherwise
// still answer true.
void Team::OnParaGetBall() {
    for (Player* p : players()) {
        if (p) {
            p->isControlBall = false;
        }
    }
}

void Team::OnFreeThrow() {
    Player* shooter = match().ballShooter();
    const bool right = offenseDirection == OffenseDirection::RIGHT;
    const auto& table = right ? Global::posFreeThrow_Right_Offense : Global::posFreeThrow_Left_Offense;
    const glm::vec3 basket = getOffenseBasketGround();
    // Entry 2 of the table is kept for the shooter, and the others fill 0, 1, 3 and 4 from slot 4
    // downwards. With slot 0 shooting, slots 4, 3, 2, 1 get entries 0, 1, 3, 4 and slot 0 gets 2.
    const int order[4] = {0, 1, 3, 4};
    int next = 0;
    for (int t = PlayerCount - 1; t >= 0; --t) {
        Player* p = getPlayer(t);
        if (!p) {
            continue;
        }
        int entry;
        if (p == shooter) {
            entry = 2;
        } else if (next < 4) {
            entry = order[next++];
        } else {
            // A shooter of the other team: this team has no one on the line.
            entry = 2;
        }
        p->AI->freethrow_pos = table[entry];
        // Entries 0 and 1 face across the lane, towards x 0; the rest face the basket.
        p->AI->freethrow_direction = (entry == 0 || entry == 1) ? MathHelper::setX(table[entry], 0) : basket;
    }
    // Starts the free-throw state only after every present player has his place and direction.
    for (Player* p : players()) {
        if (p) {
            p->AI->do_offense_freethrow();
        }
    }
}

void Team::OnParaFreeThrow() {
    const bool right = offenseDirection == OffenseDirection::RIGHT;
    const auto& table = right ? Global::posFreeThrow_Left_Defense : Global::posFreeThrow_Right_Defense;
    // The free throw is taken at the basket this team defends.
    const glm::vec3 basket = getDefenseBasketGround();
    // The entry advances even past an empty slot, so places stay tied to slots: slot 4 always
    // takes entry 0 and slot 0 entry 4. Entries 0 to 2 face x 0, the others the basket.
    int entry = 0;
    for (int t = PlayerCount - 1; t >= 0; --t, ++entry) {
        Player* p = getPlayer(t);
        if (!p) {
            continue;
        }
        p->AI->freethrow_pos = table[entry];
        p->AI->do_defense_freethrow();
        p->AI->freethrow_direction = entry <= 2 ? MathHelper::setX(table[entry], 0) : basket;
    }
}

// Taking the offense refills the offense clock and starts the routine that calls for the ball;
// losing it stops the routine. The intense-sound flag is cleared in both cases, so it can be
// raised afresh.
void Team::setIsOffense(bool value) {
    isOffense = value;
    if (value) {
        time_offense = static_cast<float>(Global::OffenseTime_Max);
        startRoutine("callBall", callBallRoutine());
    } else {
        stopRoutine("callBall");
    }
    isPlayIntenseSound = false;
}

bool Team::getIsOffense() const {
    return isOffense;
}
void Team::setIsCrossHalfCourt(bool flag) {
    isCrossHalfCourt = flag;
}
bool Team::getIsCrossHalfCourt() const {
    return isCrossHalfCourt;
}

void Team::changeOffenseDirection() {
    offenseDirection =
        offenseDirection == OffenseDirection::LEFT ? OffenseDirection::RIGHT : OffenseDirection::LEFT;
}

void Team::destroy(engine::GameObject* object) {
    if (object) {
        object->scene().destroy(*object);
    }
}

// Every few seconds gives one random player a chance to call for the ball. The loop has no exit of
// its own and runs until setIsOffense(false) stops it by name. The integer range leaves out its
// upper bound, as its use for picking slots requires, so the wait is 5, 6 or 7 seconds.
engine::Routine Team::callBallRoutine() {
    float running = 0;
    int threshold = engine::Random::range(5, 8);
    while (true) {
        co_await engine::NextFrame{};
        running += engine::Time::deltaTime();
        if (running < static_cast<float>(threshold)) {
            continue;
        }
        if (isOffense) {
            Player* p = getPlayer(engine::Random::range(0, PlayerCount));
            // The chosen player must be loose on offense and unguarded, and on a user team not the
            // one the user controls. Even then he calls only 70 times in 100.
            if (p && (teamType == TeamType::COMPUTER || !p->isUserControlPlayer()) &&
                p->AI->isInState(PlayerAIState_Offense_GetLoose::getInstance()) && !p->IsBeingDefense() &&
                MathHelper::isInPercent(70)) {
                p->do_callball();
            }
        }
        // The timer restarts whether or not anyone called, so a failed pick costs a whole new
        // wait.
        running = 0;
        threshold = engine::Random::range(5, 8);
    }
}

// ---- Pickers ------------------------------------------------------------------------------------

Player* Team::getPlayer(int playerType) {
    switch (playerType) {
    case 0:
        return playerPG;
    case 1:
        return playerSG;
    case 2:
        return playerSF;
    case 3:
        return playerPF;
    case 4:
        return playerC;
    default:
        LogUtils::Error("not find player");
        return nullptr;
    }
}

Player* Team::getPlayer(PlayerType playerType) {
    return getPlayer(static_cast<int>(playerType));
}

Player* Team::getPlayer_ControlBall() {
    for (Player* p : players()) {
        if (p && p->isControlBall) {
            return p;
        }
    }
    // With nobody in control this logs and returns slot 0, so a non-null result is no proof of
    // control. Ask IsAnyOneControlBall first where that matters.
    LogUtils::Error("no one");
    return playerPG;
}

bool Team::IsAnyOneControlBall() {
    for (Player* p : players()) {
        if (p && p->isControlBall) {
            return true;
        }
    }
    return false;
}

bool Team::isAnyOneGetBallInHand() {
    for (Player* p : players()) {
        if (p && p->isBallInHand()) {
            return true;
        }
    }
    return false;
}

// Unlike getPlayer_ControlBall, it returns null when nobody matches, and logs it; callers
// expecting that case should ask isAnyOneGetBallInHand first.
Player* Team::getPlayerGetBallInHand() {
    for (Player* p : players()) {
        if (p && p->isBallInHand()) {
            return p;
        }
    }
    LogUtils::Error("not find player");
    return nullptr;
}

Player* Team::getPlayer_AcceptBaseLine() {
    for (Player* p : players()) {
        if (p && p->AI->isInState(PlayerAIState_AcceptBaseLineBall::getInstance())) {
            return p;
        }
    }
    LogUtils::Error("no one AcceptBaseLine");
    return nullptr;
}

Player* Team::getPlayer_Shoot() {
    for (Player* p : players()) {
        if (p && p->isInState(PlayerStateBehavior_Shoot::getInstance())) {
            return p;
        }
    }
    LogUtils::Error("no one");
    return nullptr;
}

// Starts from slot 0 and replaces it only by someone strictly nearer, so a tie goes to the lower
// slot. Null only when all five slots are empty.
Player* Team::getPlayer_ClosestToTarget(const glm::vec3& target) {
    Player* best = playerPG;
    float bestD = best ? MathHelper::getSqrDistance(best->getPosition(), target) : 1e30f;
    for (int i = 1; i < PlayerCount; ++i) {
        Player* p = getPlayer(i);
        if (!p) {
            continue;
        }
        const float d = MathHelper::getSqrDistance(p->getPosition(), target);
        if (!best || d < bestD) {
            best = p;
            bestD = d;
        }
    }
    return best;
}

Player* Team::getPlayer_ClosestTeammate(Player* owner) {
    if (!owner) {
        LogUtils::Error("not find player");
        return playerPG;
    }
    Player* best = nullptr;
    // Distances are squared, so 20000 means about 141 units. With no teammate inside that, slot 0
    // is returned, which may be the owner himself.
    float bestD = 20000;
    for (Player* p : players()) {
        if (!p || p == owner) {
            continue;
        }
        const float d = MathHelper::getSqrDistance(p->getPosition(), owner->getPosition());
        if (d < bestD) {
            best = p;
            bestD = d;
        }
    }
    return best ? best : playerPG;
}

Player* Team::getPlayer_MaxThreaten() {
    Player* best = nullptr;
    float bestT = 0;
    for (Player* p : players()) {
        if (!p) {
            continue;
        }
        const float t = p->getThreaten();
        // The first player found is taken whatever his threat, so a team whose values are all zero
        // or below still yields someone.
        if (!best || t > bestT) {
            best = p;
            bestT = t;
        }
    }
    return best;
}

// The helper is simply whoever stands nearest the basket this team defends.
Player* Team::getPlayer_HelpDefense() {
    return getPlayer_ClosestToTarget(getDefenseBasketGround());
}

Player* Team::randomTeammate(Player* passer) {
    // Draws slots until one holds somebody other than the passer. The limit ends the search when
    // no such teammate exists, and the result is then null.
    for (int guard = 0; guard < 1000; ++guard) {
        Player* p = getPlayer(engine::Random::range(0, PlayerCount));
        if (p && p != passer) {
            return p;
        }
    }
    return nullptr;
}

// Chooses the receiver of a pass. The lay-up tutorial has its own rule; otherwise one random draw
// selects the nearest teammate, a random one or the most threatening open one. The result may be
// null.
Player* Team::getPlayer_CatchPass(Player* passer) {
    if (!passer) {
        LogUtils::Error("not find player");
        return nullptr;
    }
    // In the lay-up lesson the pass goes to the player nearest the basket, unless the user
    // controls his marker, in which case that player's closest teammate gets it. The receiver's
    // marker is then put straight into his defensive position.
    if (match().isTraining() && match().tutorialStep() == TutorialType::Game_LayUp && playerPG) {
        Player* receiver = getPlayer_ClosestToTarget(playerPG->getOffenseBasketPos());
        if (receiver && receiver->paraPlayer && receiver->paraPlayer->isUserControlPlayer()) {
            receiver = getPlayer_ClosestTeammate(receiver);
        }
        if (receiver && receiver->paraPlayer) {
            receiver->paraPlayer->setPositon(
                DSS::GetDefensePos(receiver->getPosition(), receiver->isAttackLeft()));
        }
        return receiver;
    }
    // One draw is compared with both limits, so percent_pass_to_random is cumulative, not a share
    // of its own. With limits 30 and 50, a draw of 20 picks the closest, 45 a random teammate and
    // 80 the most threatening.
    const float r = engine::Random::range(0.0f, 100.0f);
    if (r < percent_pass_to_closest) {
        return getPlayer_ClosestTeammate(passer);
    }
    if (r <= percent_pass_to_random) {
        return randomTeammate(passer);
    }
    // Starting from the passer means a teammate must be more threatening than he is, and
    // unguarded, to be chosen. If none is, the pass goes to a random teammate.
    Player* best = passer;
    for (Player* p : players()) {
        if (!p || p == best) {
            continue;
        }
        if (p->getThreaten() > best->getThreaten() && !p->IsBeingDefense()) {
            best = p;
        }
    }
    if (best == passer) {
        best = randomTeammate(passer);
    }
    // 324 is 18 squared: a choice 20 units away (400) is given up for the closest teammate, while
    // one exactly 18 away stands.
    if (best && MathHelper::getSqrDistance(best->getPosition(), passer->getPosition()) > 324) {
        best = getPlayer_ClosestTeammate(passer);
    }
    return best;
}

// Picks a random offense position that no player of the team has in offense_findpos_index, the
// asking player's current one included, so he is sent somewhere new. With every position held the
// answer is 0.
int Team::getOffensePosAvailableIndex() {
    listAvailableList.clear();
    for (int i = 0; i < static_cast<int>(Global::posOffense_Left.size()); ++i) {
        listAvailableList.push_back(i);
    }
    for (Player* p : players()) {
        if (!p) {
            continue;
        }
        const int held = p->AI->offense_findpos_index;
        std::erase(listAvailableList, held);
    }
    if (listAvailableList.empty()) {
        return 0;
    }
    return listAvailableList[engine::Random::range(0, static_cast<int>(listAvailableList.size()))];
}

// Picks a random spot inside the court for receiving a ball put in from s. The side line is tested
// first, so a corner counts as a side. From (8, 0, 3) x falls between 2 and 5 and z between -1 and
// 7; from z 15 near the middle, z falls between 8 and 11.
glm::vec3 Team::getAccetpBaseLineBallPos(const glm::vec3& s) {
    glm::vec3 r{0};
    if (std::abs(s.x) >= 7.5f) {
        r.x = s.x > 0 ? engine::Random::range(s.x - 6, s.x - 3) : engine::Random::range(s.x + 3, s.x + 6);
        r.z = engine::Random::range(s.z - 4, s.z + 4);
        r.y = s.y;
    } else if (std::abs(s.z) >= 14) {
        r.x = engine::Random::range(s.x - 3, s.x + 3);
        r.z = s.z > 0 ? engine::Random::range(s.z - 7, s.z - 4) : engine::Random::range(s.z + 4, s.z + 7);
        r.y = s.y;
    }
    // A start that is beyond neither limit leaves r at the origin. In every case the spot goes
    // through StandardPlayerPos before it is returned.
    GameHelperCourt::StandardPlayerPos(r);
    return r;
}

} // namespace fb
