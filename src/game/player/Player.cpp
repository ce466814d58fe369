/*
 * Runs one basketball player: his bones and shadow, his action states, his ability numbers and the
 * questions asked about his place on court. A fixed step places the bone objects, then runs the
 * action machine, then the AI if it is in charge. The do_ commands set isControlBall and ask for
 * an action state; clip events from the animation come back through onClipEvent to release the
 * ball or raise jumpShootLevel. Facts about teams, ball and court are asked of match(). awake must
 * come before hair, ball or shadow work, since it fills the bone pointers.
 */
#include "game/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/data/DSS.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Match.h"
#include "game/player/PlayerAIStates.h"
#include "game/utils/AnimationName.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"
#include "game/utils/MyScreen.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace fb {

namespace {

constexpr int kAbilityPoint2 = 0;
constexpr int kAbilityPoint3 = 1;
constexpr int kAbilityPass = 2;
constexpr int kAbilitySpeed = 3;
constexpr int kAbilityRebound = 4;
constexpr int kAbilitySteal = 5;
constexpr int kAbilityBlock = 6;
constexpr int kAbilityPhysical = 7;

// Move index of each shot kind in the saved unlock list; -1 needs no unlock.
constexpr std::array<int, 8> kDunkUnlock{-1, 5, 1, 8, 7, 3, 10, 2};
// Both tables are indexed by the enum value, so a new DunkType or LayupType needs its entry at the
// same position. The 0 for THROW is a real move index, which is why the lookups test for a
// negative value.
constexpr std::array<int, 5> kLayupUnlock{-1, 4, 6, 9, 0};

int abilityAt(const Player& p, int index) {
    const std::array<int, 8>* a = p.match().teamAbility(p);
    return a ? (*a)[index] : 0;
}

int coachAdd(const Player& p, int index) {
    if (!p.isUser()) {
        return 0;
    }
    const int row = static_cast<int>(p.playerType);
    if (row < 0 || row >= static_cast<int>(GameData::CoachAdd.size())) {
        return 0;
    }
    return GameData::CoachAdd[row][index];
}

void setScaleOf(engine::GameObject* o, const glm::vec3& s) {
    if (o) {
        o->setLocalScale(s);
    }
}

} // namespace

Player::Player() : stateMachine(this), AI(std::make_unique<PlayerAI>(this)) {}

Player::~Player() = default;

// Does not return null: a model without the named bone gets an empty child object of that name
// instead.
engine::GameObject* Player::findOrMakeBone(const std::string& name) {
    if (engine::GameObject* o = gameObject().findDeep(name)) {
        return o;
    }
    return &gameObject().scene().createObject(name, &gameObject());
}

void Player::awake() {
    BaseObject::awake();
    trans_LeftHand = findOrMakeBone(boneLeftHand);
    trans_RightHand = findOrMakeBone(boneRightHand);
    trans_Head = findOrMakeBone(boneHead);
    trans_RootBone = findOrMakeBone(boneRoot);
    trans_ball = findOrMakeBone(boneBall);
    if (!ojShadow) {
        ojShadow = gameObject().findDeep("shadow");
    }
    if (myAnimation) {
        myAnimation->setEventHandler([this](const std::string& e) { onClipEvent(e); });
    }
    pos_pre = getPosition();
    timeGoRight = engine::Random::range(1.0f, 5.0f);
    applyDeviceTrims();
}

void Player::start() {
    applyDeviceTrims();
}

// Only HIGH devices keep the shadow. A shadow assigned between awake and start is caught by the
// second call, and the cleared pointer makes repeated calls harmless.
void Player::applyDeviceTrims() {
    if (MyScreen::phoneType != PhoneType::HIGH && ojShadow) {
        gameObject().scene().destroy(*ojShadow);
        ojShadow = nullptr;
    }
}

void Player::onDestroy() {
    ojEffect = ojEffect_Fire = ojEffect_Light = ojEffect_Ice = nullptr;
}

void Player::syncBones() {
    if (!myAnimation || !myAnimation->skeleton()) {
        return;
    }
    // Followers are registered once, on the first call that finds a skeleton; until then the
    // return above leaves the flag unset for another try.
    if (!bonesFollow_) {
        bonesFollow_ = true;
        const std::pair<engine::GameObject*, const std::string*> bones[] = {
            {trans_LeftHand, &boneLeftHand}, {trans_RightHand, &boneRightHand}, {trans_Head, &boneHead},
            {trans_RootBone, &boneRoot},     {trans_ball, &boneBall},
        };
        for (const auto& [o, name] : bones) {
            if (const int i = myAnimation->boneIndex(*name); o && i >= 0) {
                myAnimation->addFollower(*o, i);
            }
        }
    }
    myAnimation->placeFollowers();
}

void Player::fixedUpdate(float /*dt*/) {
    syncBones();
    stateMachine.fixedUpdate();
    if (!isUser() || !isUserControlPlayer() || match().isUserTeamAllAI()) {
        AI->fixedUpdate();
    }
    if (MyScreen::phoneType == PhoneType::HIGH && ojShadow) {
        ojShadow->lookAt(MathHelper::setX(ojShadow->position(), -10));
    }
}

// ---- Positioning -------------------------------------------------------------------------------

void Player::setPositon(const glm::vec3& pos) {
    // SMALL and BIG players get a fixed y and lose the one passed in; only a NORMAL player is put
    // at the caller's height.
    glm::vec3 p = pos;
    if (heightType == HeightType::SMALL) {
        p.y = -Global::HeightOffest_Small;
    } else if (heightType == HeightType::BIG) {
        p.y = Global::HeightOffest_Big;
    }
    myTransform->setPosition(p);
}

// The target is brought to the player's own height, so he turns without tilting towards a ball in
// the air.
void Player::LookAt(const glm::vec3& pos) {
    BaseObject::LookAt(MathHelper::setY(pos, getPosition().y));
}

void Player::LookAtSmooth(const glm::vec3& pos) {
    BaseObject::LookAtSmooth(MathHelper::setY(pos, getPosition().y));
}

// ---- Mirroring ---------------------------------------------------------------------------------

void Player::setNumberMirrored(bool mirrored) {
    look.numberMirrored = mirrored;
    ++look.changes;
}

// LOW devices return before the base call, so nothing is mirrored there. Elsewhere the base call
// must come first, because the test on the local scale below reads its result.
void Player::setMirrorAnimation() {
    if (MyScreen::phoneType == PhoneType::LOW) {
        return;
    }
    BaseObject::setMirrorAnimation();
    const bool mirrored = std::fabs(myTransform->localScale().x + 1) < 1e-4f;
    if (trans_hair && mirrored) {
        trans_hair->setLocalScale({-1, 1, 1});
    }
    setScaleOf(match().ballObject(), {-1, 1, 1});
    startRoutine("setMirror", mirrorRoutine());
    setNumberMirrored(true);
}

// Loops until setNormalAnimation stops it by name. The wait inside the loop hands each frame back
// to the engine. Ball and effect are looked up again on each pass, so one that was swapped
// meanwhile is flipped too.
engine::Routine Player::mirrorRoutine() {
    co_await engine::NextFrame{};
    while (true) {
        setScaleOf(trans_hair, {-1, 1, 1});
        setScaleOf(match().ballObject(), {-1, 1, 1});
        if (engine::GameObject* fx = match().teamPlayEffect(*this); fx && fx->parent() == trans_RootBone) {
            fx->setLocalScale({-1, 1, 1});
        }
        co_await engine::NextFrame{};
    }
}

void Player::setNormalAnimation() {
    BaseObject::setNormalAnimation();
    // Must stop before the scales are reset, or its next pass would turn them back to -1.
    stopRoutine("setMirror");
    if (trans_hair && std::fabs(myTransform->localScale().x - 1) < 1e-4f) {
        trans_hair->setLocalScale({1, 1, 1});
    }
    setScaleOf(match().ballObject(), {1, 1, 1});
    if (engine::GameObject* fx = match().teamPlayEffect(*this); fx && fx->parent() == trans_RootBone) {
        fx->setLocalScale({1, 1, 1});
    }
    if (MyScreen::phoneType != PhoneType::LOW) {
        setNumberMirrored(false);
    }
}

void Player::startRootMotionCom() {
    startRoutine("rootMotionCom", rootMotionRoutine());
}

void Player::stopRootMotionCom() {
    stopRoutine("rootMotionCom");
    if (ojShadow) {
        ojShadow->setLocalPosition({0, 0, 0});
    }
}

engine::Routine Player::rootMotionRoutine() {
    co_await engine::NextFrame{};
    while (true) {
        if (ojShadow && trans_RootBone) {
            // Following x and z but fixing y at 0 keeps the shadow on the floor while the clip
            // lifts the body.
            ojShadow->setPosition(MathHelper::setY(trans_RootBone->position(), 0));
        }
        co_await engine::NextFrame{};
    }
}

// ---- Commands ----------------------------------------------------------------------------------

void Player::changeState(State<Player>* state) {
    // Asking for the current state again changes nothing, so a command can be repeated every step
    // without restarting the action or its stateTime.
    if (stateMachine.isInState(state)) {
        return;
    }
    stateTime = 0;
    stateMachine.changeState(state);
}

bool Player::isInState(const State<Player>* state) const {
    return stateMachine.isInState(state);
}

// The flag is written before the state is asked for, so it changes even if the player is already
// in that state. FB_DO(do_pass, PassBall, false) defines do_pass, which clears isControlBall and
// switches to PlayerStateBehavior_PassBall.
#define FB_DO(cmd, State, control)                                                                           \
    void Player::cmd() {                                                                                     \
        isControlBall = control;                                                                             \
        changeState(PlayerStateBehavior_##State::getInstance());                                             \
    }
// Only the two dribbles, do_updownup and do_catch set the flag. Pass, free throw and baseline
// throw clear it when the action is ordered, not when the ball leaves the hand.
FB_DO(do_idle, Idle, false)
FB_DO(do_run, Run, false)
FB_DO(do_walk, Walk, false)
FB_DO(do_opening, Opening, false)
FB_DO(do_dribble_stay, Dribble_Stay, true)
FB_DO(do_dribble_run, Dribble_Run, true)
FB_DO(do_updownup, UpDownUp, true)
FB_DO(do_defense, Defense, false)
FB_DO(do_defense_back, Defense_Back, false)
FB_DO(do_tumble, Tumble, false)
FB_DO(do_jump, Jump, false)
FB_DO(do_callball, CallBall, false)
FB_DO(do_freethrow, FreeThrow, false)
FB_DO(do_pass, PassBall, false)
FB_DO(do_catch, CatchBall, true)
FB_DO(do_steal, Steal, false)
FB_DO(do_block, Block, false)
FB_DO(do_rebound, Rebound, false)
FB_DO(do_baseline, BaseLineThrow, false)
FB_DO(do_jumpball, JumpBall, false)
#undef FB_DO

void Player::do_shoot() {
    isControlBall = false;
    // Each shot starts at level 1; without this, the 2 or 3 of the last shot would carry over.
    jumpShootLevel = 1;
    changeState(PlayerStateBehavior_Shoot::getInstance());
    match().courtOnShoot(this);
}

void Player::OnJumpBall() {
    AI->OnJumpBall();
    AI->changeState(PlayerAIState_Idle::getInstance());
}

void Player::OnCatchBall() {
    do_catch();
}

// ---- Abilities ---------------------------------------------------------------------------------

int Player::getData_Pass() const {
    // Ability 60 with 5 coach points gives a NORMAL player of the human's team 75; a computer
    // player gets 70, as coachAdd is 0 for him. In the same way steal favours SMALL, and rebound
    // and block favour BIG.
    return abilityAt(*this, kAbilityPass) + coachAdd(*this, kAbilityPass) +
           (heightType == HeightType::NORMAL ? 10 : 0);
}
int Player::getData_Steal() const {
    return abilityAt(*this, kAbilitySteal) + coachAdd(*this, kAbilitySteal) +
           (heightType == HeightType::SMALL ? 10 : 0);
}
int Player::getData_Rebound() const {
    return abilityAt(*this, kAbilityRebound) + coachAdd(*this, kAbilityRebound) +
           (heightType == HeightType::BIG ? 10 : 0);
}
int Player::getData_Block() const {
    return abilityAt(*this, kAbilityBlock) + coachAdd(*this, kAbilityBlock) +
           (heightType == HeightType::BIG ? 10 : 0);
}
int Player::getData_Physical() const {
    return abilityAt(*this, kAbilityPhysical);
}
int Player::getData_Speed() const {
    return abilityAt(*this, kAbilitySpeed);
}

int Player::getData_Level() const {
    if (!isUser()) {
        return match().comLevel();
    }
    const int row = match().teamRow(*this);
    if (row < 0 || row >= static_cast<int>(GameData::TeamLevel.size())) {
        return 1;
    }
    return GameData::TeamLevel[row];
}

int Player::getData_Shoot(int i) const {
    if (i != 1 && i != 2 && i != 3) {
        engine::Log::error("shoot data not find");
        return 0;
    }
    const int row = match().teamRow(*this);
    // The star is the team row's 1-based star position.
    const int star = match().teamDataStar(*this);
    // In rows 30 and 31 each player gets the 15, elsewhere only the star. Star 3 means
    // SMALLFORWARD, whose playerType is 2.
    const int b = (row == 30 || row == 31 || (star > 0 && static_cast<int>(playerType) == star - 1)) ? 15 : 0;
    const int index = i == 3 ? kAbilityPoint3 : kAbilityPoint2;
    // Height helps SMALL players with threes and NORMAL ones with twos. A SMALL star of the
    // human's team with three-point ability 70 and 5 coach points gets 15 + 70 + 5 + 10 = 100; a
    // BIG one gets 85.
    const bool heightBonus = i == 3 ? heightType == HeightType::SMALL : heightType == HeightType::NORMAL;
    const int base = abilityAt(*this, index);
    if (!heightBonus) {
        return b + base;
    }
    return b + base + coachAdd(*this, index) + 10;
}

float Player::getMoveSpeed() const {
    // Speed 6 is neutral and each point is worth 0.4: speed 9 adds 1.2, so a NORMAL player moves
    // at 5.7 and a BIG one at 5.5.
    const float base = (static_cast<float>(getData_Speed()) - 6) * 0.4f;
    switch (heightType) {
    case HeightType::BIG:
        return base + 4.3f;
    case HeightType::SMALL:
        return base + 4.7f;
    default:
        return base + 4.5f;
    }
}

// ---- Queries -----------------------------------------------------------------------------------

bool Player::isUser() const {
    return static_cast<int>(teamType) == 0;
}

bool Player::isUserControlPlayer() const {
    return isUser() && match().isUserControlPlayer(*this);
}

bool Player::IsOffense() const {
    return match().isTeamOffense(team);
}

bool Player::IsBeingDefense() const {
    const Player* opponent = match().closestOpponent(*this);
    return opponent && DSS::IsBeingDefense(this, opponent->getPosition());
}

Team* Player::getParaTeam() const {
    return paraPlayer ? paraPlayer->team : nullptr;
}

// With no opponent linked it logs an error and returns the player's own position, so a distance
// measured to it is 0.
glm::vec3 Player::getParaPlayerPositon() const {
    if (!paraPlayer) {
        engine::Log::error("not find player");
        return getPosition();
    }
    return paraPlayer->getPosition();
}

bool Player::IsTeamCrossHalfCourt() const {
    return match().isTeamCrossHalfCourt(team);
}

bool Player::isAttackLeft() const {
    return match().attacksLeft(*this);
}

OffenseDirection Player::getOffenseDirection() const {
    return static_cast<OffenseDirection>(isAttackLeft() ? 0 : 1);
}

// Attacking left means moving towards positive z, with halfway at 0. Standing exactly on 0 counts
// as not crossed in either direction.
bool Player::IsCrossHalfCourt() const {
    const float z = getPosition().z;
    return isAttackLeft() ? z > 0 : z < 0;
}

glm::vec3 Player::getOffenseBasketPos() const {
    return isAttackLeft() ? Global::posBallIn_Left_Ground : Global::posBallIn_Right_Ground;
}

glm::vec3 Player::getDefenseBasketPos() const {
    return isAttackLeft() ? Global::posBallIn_Right_Ground : Global::posBallIn_Left_Ground;
}

float Player::getThreaten() const {
    return DSS::GetThreaten(getPosition(), isAttackLeft());
}

// True when no player of either team is nearer the attacked end. Attacking left from z 8, anyone
// at 9 ends the break, while one at 8 does not, because the comparison is strict.
bool Player::IsFastBreak() const {
    const float z = getPosition().z;
    const bool left = isAttackLeft();
    const float basketZ = getOffenseBasketPos().z;
    // ahead(a, b): a is nearer the attacked end than b.
    const auto ahead = [left](float a, float b) { return left ? a > b : a < b; };
    // Level with the basket or past it, the answer is true whatever the others do.
    if (!ahead(basketZ, z)) {
        return true;
    }
    Team* para = getParaTeam();
    for (int i = 0; i < 5; ++i) {
        if (i != static_cast<int>(playerType)) {
            if (const Player* mate = match().teamPlayer(team, i); mate && ahead(mate->getPosition().z, z)) {
                return false;
            }
        }
        if (const Player* other = match().teamPlayer(para, i); other && ahead(other->getPosition().z, z)) {
            return false;
        }
    }
    return true;
}

bool Player::IsCanBlock() const {
    if (!match().isBallInShot()) {
        return false;
    }
    const Player* shooter = match().ballShooter();
    glm::vec3 ball;
    if (!shooter || !match().ballPosition(ball)) {
        return false;
    }
    const glm::vec3 pos = getPosition();
    // The distance is squared, so the constant has to be squared too: a reach of 2 would be stored
    // as 4.
    if (MathHelper::getSqrDistance(pos, shooter->getPosition()) >= DSS::NPC_BlockSqrtDistance) {
        return false;
    }
    const glm::vec3 b = shooter->getOffenseBasketPos();
    const float mine = MathHelper::getSqrDistance(pos, b);
    // The blocker must be nearer the basket than both shooter and ball. The ball is lowered to y 0
    // so that its flight height does not lengthen its distance to the ground point.
    return mine < MathHelper::getSqrDistance(shooter->getPosition(), b) &&
           mine < MathHelper::getSqrDistance(MathHelper::setY(ball, 0), b);
}

// Training and computer players have every dunk. For the human's team, BACK is 5 and
// kDunkUnlock[5] is 3, so IsUnlockAction[3] decides; NORMAL needs nothing.
bool Player::isHaveDunkType(DunkType dunkType) const {
    if (match().isTraining() || !isUser()) {
        return true;
    }
    const int i = static_cast<int>(dunkType);
    if (i < 0 || i >= static_cast<int>(kDunkUnlock.size())) {
        return false;
    }
    return kDunkUnlock[i] < 0 || GameData::IsUnlockAction[kDunkUnlock[i]];
}

// Unlike dunks, lay-ups are refused in training, for both teams, since that test comes first.
// EUROSTEP is 2 and asks IsUnlockAction[6].
bool Player::isHaveLayupType(LayupType layupType) const {
    if (match().isTraining()) {
        return false;
    }
    if (!isUser()) {
        return true;
    }
    const int i = static_cast<int>(layupType);
    if (i < 0 || i >= static_cast<int>(kLayupUnlock.size())) {
        return false;
    }
    return kLayupUnlock[i] < 0 || GameData::IsUnlockAction[kLayupUnlock[i]];
}

// ---- Ball --------------------------------------------------------------------------------------

void Player::getBallInHand() {
    match().ballInHand(trans_ball);
}

void Player::getBallOutHand() {
    // A player outside the active scene does not release the ball, except while the active scene
    // has index 4.
    if (engine::SceneManager::activeIndex() != 4 && &gameObject().scene() != engine::SceneManager::active()) {
        return;
    }
    match().ballOutHand();
}

// Goes by the ball's parent and not by isControlBall, which the commands set before the action
// runs.
bool Player::isBallInHand() const {
    engine::GameObject* ball = match().ballObject();
    return ball && trans_ball && ball->parent() == trans_ball;
}

// ---- Appearance --------------------------------------------------------------------------------

void Player::setClothe(int clotheIndex) {
    look.clothe = clotheIndex;
    ++look.changes;
}

// A value outside 1 to 3 keeps the former skin and leaves the change counter alone.
void Player::setSkin(int skin) {
    if (skin < 1 || skin > 3) {
        engine::Log::error("skin wrong");
        return;
    }
    look.skin = skin;
    ++look.changes;
}

void Player::setNum(int newNumber, int indexInNumber) {
    number = newNumber;
    // LOW devices draw no number.
    look.numberShown = MyScreen::phoneType != PhoneType::LOW;
    // Only the drawn number is clamped: with a NumberCount of 50, 73 is drawn as 49 while number
    // stays 73. NumberCount must be at least 1.
    look.number = std::clamp(newNumber, 0, LoadData::NumberCount - 1);
    look.numberSheet = indexInNumber;
    ++look.changes;
}

void Player::setHair(engine::GameObject* hair, const glm::vec3& offset) {
    if (!hair) {
        return;
    }
    hair->setPosition(getPosition() + offset);
    hair->setParent(trans_Head, true);
    trans_hair = hair;
}

// Shows at most one aura, ice before fire before light. All are hidden first, so three false flags
// switch the aura off.
void Player::getEffect(bool isIce, bool IsFire, bool isLight) {
    if (MyScreen::phoneType != PhoneType::HIGH) {
        return;
    }
    if (engine::SceneManager::activeIndex() == 4 && &gameObject().scene() == engine::SceneManager::active()) {
        return;
    }
    for (engine::GameObject* fx : {ojEffect_Ice, ojEffect_Fire, ojEffect_Light}) {
        if (fx) {
            fx->setActive(false);
        }
    }
    // slot refers to the member itself, so the object is built once, on first use, and only shown
    // again later.
    const auto make = [this](engine::GameObject*& slot, const std::string& path) {
        if (!slot) {
            slot = &gameObject().scene().createObject(path, &gameObject());
            if (effectFactory) {
                effectFactory(*slot, path);
            }
        }
        slot->setParent(&gameObject(), false);
        slot->setLocalPosition({0, 0, 0});
        slot->setActive(true);
        ojEffect = slot;
    };
    if (isIce) {
        make(ojEffect_Ice, "Effect/2");
    } else if (IsFire) {
        make(ojEffect_Fire, "Effect/1");
    } else if (isLight) {
        make(ojEffect_Light, "Effect/0");
    }
}

// ---- Clip events -------------------------------------------------------------------------------

void Player::onClipEvent(const std::string& event) {
    if (event == "OnEarlyShootEnd") {
        OnEarlyShootEnd();
    } else if (event == "OnNormalShootEnd") {
        OnNormalShootEnd();
    } else if (event == "getBallOutHand") {
        getBallOutHand();
    } else if (event == "playDribbleSound") {
        playDribbleSound();
    }
}

// Outside free throws a computer player always moves on to level 2; one of the human's team does
// so only while shoot is pressed.
void Player::OnEarlyShootEnd() {
    if (match().isCourtInFreeThrow()) {
        return;
    }
    if (isUser() && !match().isPressingShoot()) {
        return;
    }
    if (myAnimation) {
        // Time and speed carry over, so the next clip continues the motion from the same point.
        const float t = myAnimation->time(AnimationName::player_shoot_early);
        myAnimation->setSpeed(AnimationName::player_shoot_normal,
                              myAnimation->speed(AnimationName::player_shoot_early));
        myAnimation->setTime(AnimationName::player_shoot_normal, t);
        myAnimation->play(AnimationName::player_shoot_normal);
    }
    jumpShootLevel = 2;
}

// Only the human's team can reach level 3. Holding through both events gives 1, 2, 3; letting go
// between them leaves 2.
void Player::OnNormalShootEnd() {
    if (!isUser() || match().isCourtInFreeThrow() || !match().isPressingShoot()) {
        return;
    }
    if (myAnimation) {
        const float t = myAnimation->time(AnimationName::player_shoot_normal);
        myAnimation->setSpeed(AnimationName::player_shoot_late,
                              myAnimation->speed(AnimationName::player_shoot_normal));
        myAnimation->setTime(AnimationName::player_shoot_late, t);
        myAnimation->play(AnimationName::player_shoot_late);
    }
    jumpShootLevel = 3;
}

void Player::playDribbleSound() {
    match().playSound("Sound_ball_dribble");
}

} // namespace fb
