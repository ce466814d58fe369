/*
 * Exercises players of both sides: first the numbers, placement and looks that getters and setters
 * give, then the states that commands lead to. A test typically fills the shared inputs (the
 * standIn tables, GameData, the match-up in paraPlayer), issues a do_ command or calls a state's
 * helper, and reads back clip, flags and state. Inputs must be in place before the command that
 * depends on them. Where time matters, the test advances it by hand with stateMachine.fixedUpdate,
 * and stopAnimation plays the part of a clip reaching its end.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/data/DSS.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/PlayerAIStates.h"
#include "game/player/RulesFixture.h"
#include "game/utils/Global.h"
#include "support/TestSupport.h"

namespace fb {
namespace {

using PlayerTest = test::RulesFixture;
// Team 0 attacks the right basket at negative z and team 1 the left one at positive z, which is
// why positions below change sign with the team.
constexpr int kUser = 0;
constexpr int kCom = 1;

struct AbilityCase {
    int team;
    HeightType height;
    int pass, steal, rebound, block;
};

TEST_F(PlayerTest, AbilityGettersAddCoachToUserAndHeightBonuses) {
    // Both teams get the same row, so a difference between the expected values can only come from
    // the coach or the height. The entries used are pass 30 at index 2, speed 7 at 3, rebound 20
    // at 4, steal 25 at 5, block 35 at 6 and physical 6 at 7.
    standIn.abilityUser = {50, 40, 30, 7, 20, 25, 35, 6};
    standIn.abilityCom = standIn.abilityUser;
    GameData::CoachAdd[2] = {1, 2, 3, 4, 5, 6, 7, 8};
    // A small user player steals 25 + 6 from the coach + 10 for his height = 41; the computer's
    // gets 25 + 10 = 35. The ten goes to steal for small players, to pass for normal ones, and to
    // both rebound and block for big ones.
    const AbilityCase cases[] = {
        {kUser, HeightType::SMALL, 33, 41, 25, 42}, {kUser, HeightType::NORMAL, 43, 31, 25, 42},
        {kUser, HeightType::BIG, 33, 31, 35, 52},   {kCom, HeightType::SMALL, 30, 35, 20, 35},
        {kCom, HeightType::NORMAL, 40, 25, 20, 35}, {kCom, HeightType::BIG, 30, 25, 30, 45},
    };
    for (const AbilityCase& c : cases) {
        Player& p = addPlayer(c.team, PlayerType::SMALLFORWARD, c.height, {0, 0, 0});
        EXPECT_EQ(c.pass, p.getData_Pass());
        EXPECT_EQ(c.steal, p.getData_Steal());
        EXPECT_EQ(c.rebound, p.getData_Rebound());
        EXPECT_EQ(c.block, p.getData_Block());
        EXPECT_EQ(6, p.getData_Physical()); // never a coach bonus
        EXPECT_EQ(7, p.getData_Speed());
    }
}

TEST_F(PlayerTest, ShotValueTakesCoachOnlyWithTheHeightBonus) {
    standIn.abilityUser = {50, 40, 0, 6, 0, 0, 0, 0};
    GameData::CoachAdd[0] = {3, 4, 0, 0, 0, 0, 0, 0};
    Player& small = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::SMALL, {0, 0, 0});
    // Argument 3 favours the small player: base 40, coach 4 and height 10 make 54, while argument
    // 2 gives him the bare 50. At normal height, 3 drops to 40 and 1 rises to 63.
    EXPECT_EQ(40 + 4 + 10, small.getData_Shoot(3));
    EXPECT_EQ(50, small.getData_Shoot(2));
    small.heightType = HeightType::NORMAL;
    EXPECT_EQ(40, small.getData_Shoot(3));
    EXPECT_EQ(50 + 3 + 10, small.getData_Shoot(1));
    EXPECT_EQ(0, small.getData_Shoot(4));
    // Rows 30 and 31 count everyone as a star.
    standIn.rowUser = 30;
    EXPECT_EQ(55, small.getData_Shoot(3));
}

TEST_F(PlayerTest, MoveSpeedByHeight) {
    standIn.abilityCom[3] = 8;
    Player& p = addPlayer(kCom, PlayerType::CENTER, HeightType::BIG, {0, 0, 0});
    EXPECT_FLOAT_EQ(0.8f + 4.3f, p.getMoveSpeed());
    p.heightType = HeightType::SMALL;
    EXPECT_FLOAT_EQ(0.8f + 4.7f, p.getMoveSpeed());
}

TEST_F(PlayerTest, HeightOffsetsOnPlacement) {
    Player& p = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::SMALL, {1, 0, 2});
    EXPECT_FLOAT_EQ(-Global::HeightOffest_Small, p.getPosition().y);
    p.heightType = HeightType::BIG;
    // The 5 passed as y is discarded, because the height offset replaces it. A position is set
    // after each change of heightType so that the new offset is applied.
    p.setPositon({1, 5, 2});
    EXPECT_FLOAT_EQ(Global::HeightOffest_Big, p.getPosition().y);
    p.heightType = HeightType::NORMAL;
    p.setPositon({1, 0, 2});
    EXPECT_FLOAT_EQ(0, p.getPosition().y);
}

TEST_F(PlayerTest, LookAtTurnsOnlyAboutTheVerticalAxis) {
    Player& p = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 0});
    p.LookAt({0, 10, 5});
    EXPECT_NEAR(0, p.myTransform->forward().y, 1e-5f);
    EXPECT_NEAR(1, p.myTransform->forward().z, 1e-5f);
}

TEST_F(PlayerTest, FastBreakWhenNobodyIsNearerTheBasket) {
    // The user attacks the right basket (-z).
    Player& runner = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, -6});
    Player& mate = addPlayer(kUser, PlayerType::CENTER, HeightType::NORMAL, {0, 0, -2});
    Player& other = addPlayer(kCom, PlayerType::CENTER, HeightType::NORMAL, {0, 0, 3});
    runner.paraPlayer = &other; // the opposing team is found through the match-up
    EXPECT_TRUE(runner.IsFastBreak());
    // At z -7 the opponent is nearer the basket than the runner at -6, which ends the fast break;
    // further down, a team-mate ahead of him ends it just the same.
    other.setPositon({0, 0, -7});
    EXPECT_FALSE(runner.IsFastBreak());
    other.setPositon({0, 0, 3});
    mate.setPositon({2, 0, -6.5f});
    EXPECT_FALSE(runner.IsFastBreak());
    // On or behind the basket's line it is a fast break whatever the others do.
    runner.setPositon({3, 0, Global::posBallIn_Right_Ground.z});
    mate.setPositon({0, 0, -13});
    EXPECT_TRUE(runner.IsFastBreak());
}

TEST_F(PlayerTest, MirroringTwiceStaysMirroredOnce) {
    Player& p = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 0});
    // The x scale has to be set to -1 rather than multiplied by it, since a second flip would
    // bring back 1.
    p.setMirrorAnimation();
    p.setMirrorAnimation();
    EXPECT_FLOAT_EQ(-1, p.myTransform->localScale().x);
    EXPECT_TRUE(p.isMirror);
    p.setNormalAnimation();
    EXPECT_FLOAT_EQ(1, p.myTransform->localScale().x);
    MyScreen::phoneType = PhoneType::LOW;
    p.setMirrorAnimation();
    EXPECT_FLOAT_EQ(1, p.myTransform->localScale().x);
}

TEST_F(PlayerTest, EffectShowsOnlyTheFirstRequested) {
    engine::SceneManager::registerScene(6, "manage", nullptr);
    engine::SceneManager::loadScene(6);
    engine::Engine::tick(0);
    scene = engine::SceneManager::active();
    Player& p = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 0});
    // All three are asked for, but only the ice object is created and fire stays null. The later
    // call hides ice without destroying it.
    p.getEffect(true, true, true);
    ASSERT_NE(nullptr, p.ojEffect_Ice);
    EXPECT_TRUE(p.ojEffect_Ice->activeSelf());
    EXPECT_EQ(nullptr, p.ojEffect_Fire);
    p.getEffect(false, false, true);
    EXPECT_FALSE(p.ojEffect_Ice->activeSelf());
    EXPECT_TRUE(p.ojEffect_Light->activeSelf());
}

TEST_F(PlayerTest, WrongSkinIsLoggedAndIgnored) {
    Player& p = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 0});
    test::LogCapture log;
    p.setSkin(2);
    EXPECT_TRUE(log.lines().empty());
    p.setSkin(4); // a wrong value: the log line, and the skin he had stays
    EXPECT_EQ(log.countAt(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("skin wrong"));
    EXPECT_EQ(2, p.look.skin);
}

TEST(BlockLeftFrame, FromTheBlockClipTime) {
    // The cases fit (0.5 - t) * 60 rounded up between 0.25 and 0.5: at 0.42 that is 4.8, given as
    // 5, and at 0.26 it is 14.4, given as 15. Outside that span the full 15 comes back.
    const std::pair<float, int> cases[] = {{0, 15},     {0.6f, 15},  {0.42f, 5},
                                           {0.25f, 15}, {0.26f, 15}, {0.5f, 0}};
    for (auto [t, frames] : cases) {
        EXPECT_EQ(frames, PlayerStateBehavior_Block::blockLeftFrame(t)) << t;
    }
}

TEST_F(PlayerTest, ShotKindWithBothPossibleSplitsThirtySeventy) {
    // The two percentages are running bounds, not shares: below 30 is a jump shot, from 30 up to
    // 70 a lay-up and from 70 a dunk, so lay-ups get 40 parts in a hundred and dunks 30.
    standIn.profileCom.percent_shootdunklayup_shoot = 30;
    standIn.profileCom.percent_shootdunklayup_layup = 70;
    Player& p = addPlayer(kCom, PlayerType::CENTER, HeightType::NORMAL, {0, 0, 0});
    using K = PlayerStateBehavior_Shoot::Kind;
    const std::pair<float, K> cases[] = {{0, K::JumpShot},  {29.9f, K::JumpShot}, {30, K::LayUp},
                                         {69.9f, K::LayUp}, {70, K::Dunk},        {100, K::Dunk}};
    for (auto [r, kind] : cases) {
        EXPECT_EQ(kind, PlayerStateBehavior_Shoot::chooseKind(p, true, true, r)) << r;
    }
    EXPECT_EQ(K::JumpShot, PlayerStateBehavior_Shoot::chooseKind(p, false, false, 99));
}

TEST_F(PlayerTest, UserFastBreakAlwaysLaysUpOrDunks) {
    // A jump-shot bound of 100 would turn a draw of 50 into a jump shot, so the lay-up and dunk
    // below show the user's fast break overriding the table. The computer's player, in the
    // mirrored spot, still follows it.
    standIn.profileUser.percent_shootlayup_shoot = 100;
    standIn.profileUser.percent_shootdunklayup_shoot = 100;
    Player& p = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, -8});
    using K = PlayerStateBehavior_Shoot::Kind;
    EXPECT_EQ(K::LayUp, PlayerStateBehavior_Shoot::chooseKind(p, false, true, 50));
    EXPECT_EQ(K::Dunk, PlayerStateBehavior_Shoot::chooseKind(p, true, true, 50));
    Player& c = addPlayer(kCom, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 8});
    standIn.profileCom.percent_shootlayup_shoot = 100;
    EXPECT_EQ(K::JumpShot, PlayerStateBehavior_Shoot::chooseKind(c, false, true, 50));
}

TEST_F(PlayerTest, CloseShotAtExactlyOnePointTwoOneNotBeyond) {
    standIn.profileCom.percent_shoot_close = 100;
    standIn.profileUser.percent_shoot_close = 100;
    const float z = Global::posBallIn_Left_Ground.z;
    for (int team : {kCom, kUser}) {
        // The computer attacks the left basket, the user the right one.
        const float bz = team == kCom ? z : -z;
        // The squared floor distance is 1.1 * 1.1 = 1.21, the limit itself, which still counts as
        // close.
        Player& p = addPlayer(team, PlayerType::CENTER, HeightType::NORMAL, {1.1f, 0, bz}, true);
        PlayerStateBehavior_Shoot::getInstance()->playAnimation_Shoot(p);
        EXPECT_TRUE(p.IsPlayingAnimation("shoot_close")) << team;
        p.stopAnimation();
        p.setPositon({1.1045f, 0, bz}); // d2 = 1.22
        PlayerStateBehavior_Shoot::getInstance()->playAnimation_Shoot(p);
        EXPECT_TRUE(p.IsPlayingAnimation("shoot_early")) << team;
    }
}

TEST_F(PlayerTest, StraightDribbleUsesTheLeftHand) {
    Player& p = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {2, 0, 0}, true);
    p.do_dribble_run();
    for (int i = 0; i < 5; ++i) {
        p.setPositon({2, 0, -0.1f * i});
        p.stateMachine.fixedUpdate();
        EXPECT_FALSE(p.isUserRightHand);
        EXPECT_FALSE(p.isMirror);
    }
    // Attacking the right basket, moving to smaller x is the right hand.
    p.setPositon({1.5f, 0, -1});
    p.stateMachine.fixedUpdate();
    EXPECT_TRUE(p.isUserRightHand);
    EXPECT_TRUE(p.isMirror);
}

TEST_F(PlayerTest, StandingDribbleVariesOnlyAfterTwoSeconds) {
    Player& p = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 0}, true);
    int variations = 0, trials = 0;
    for (int trial = 0; trial < 200; ++trial) {
        // Going through idle makes each trial enter the standing dribble anew, with its wait at
        // the start.
        p.do_idle();
        p.do_dribble_stay();
        for (int i = 0; i < 100; ++i) { // 2 s exactly: nothing yet
            p.stateMachine.fixedUpdate();
        }
        ASSERT_FALSE(p.IsPlayingAnimation("dribble_stay_back") ||
                     p.IsPlayingAnimation("dribble_stay_crossleg"));
        // Step 101 passes 2 s and the draw is made: either a variation plays or stateTime goes
        // back to 0.
        p.stateMachine.fixedUpdate();
        ++trials;
        if (p.IsPlayingAnimation("dribble_stay_back") || p.IsPlayingAnimation("dribble_stay_crossleg")) {
            ++variations;
        } else {
            EXPECT_FLOAT_EQ(0, p.stateTime); // the wait starts over
        }
    }
    // About 140 of the 200 trials should vary. 120 to 160 are accepted, roughly three standard
    // deviations either way, so a failure by mere chance is rare.
    EXPECT_NEAR(0.7, variations / double(trials), 0.1);
}

TEST_F(PlayerTest, TurnaroundCrossoverMirrorsBySide) {
    // The rows at z 11.5 and -11.5 leave the match-up at the origin, where the product is 0; that
    // both results occur among them shows the player's own x and z deciding there. For {-1, 5}
    // against {-2, 6} the product is 5 * -2 - (-1 * 6) = -4, so he is mirrored.
    struct Case {
        float x, z;
        bool mirrored;
        float paraX = 0, paraZ = 0;
    } cases[] = {
        {2, -11.5f, true},
        {-2, -11.5f, false},
        {2, 11.5f, false},
        {-2, 11.5f, true},
        {0, -11.5f, false},
        {0, 11.5f, true},
        // Away from the end lines the side follows the match-up: z * px - x * pz above 0 is unmirrored.
        {2, 0, false, 0, -3},
        {2, 0, true, 0, 3},
        {-1, 5, true, -2, 6},
    };
    for (const Case& c : cases) {
        Player& p = addPlayer(kCom, PlayerType::POINTGUARD, HeightType::NORMAL, {c.x, 0, c.z}, true);
        Player& d = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {c.paraX, 0, c.paraZ}, true);
        p.paraPlayer = &d;
        p.isSingleCrossOver = true;
        p.do_updownup();
        EXPECT_TRUE(p.updownup_is_turnaround);
        EXPECT_EQ(c.mirrored, p.isMirror) << c.x << ", " << c.z;
    }
}

TEST_F(PlayerTest, CrossoverNeverFellsAnUndefendingMatchUp) {
    Player& p = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 0}, true);
    Player& d = addPlayer(kCom, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, -3}, true);
    p.paraPlayer = &d;
    // The opponent was never told to defend. A hundred tries are made because a fall that depends
    // on chance could be missed in a single one.
    for (int i = 0; i < 100; ++i) {
        p.do_idle();
        p.do_updownup();
        EXPECT_FALSE(d.AI->isInState(PlayerAIState_Tumble::getInstance()));
    }
}

TEST_F(PlayerTest, DefenseBackWithEqualPhysicalKeepsTheClipAndReturnsWhenItEnds) {
    standIn.abilityUser[7] = 5;
    standIn.abilityCom[7] = 5;
    Player& d = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 0}, true);
    Player& o = addPlayer(kCom, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, -1}, true);
    d.paraPlayer = &o;
    // Gives him a clip to keep: with 5 against 5 the command starts none of its own, and he stays
    // in the state for as long as this one plays.
    d.playAnimation("idle", 1, -1);
    d.do_defense_back();
    EXPECT_TRUE(d.IsPlayingAnimation("idle"));
    EXPECT_FALSE(d.IsPlayingAnimation("defense_back"));
    d.stateMachine.fixedUpdate();
    EXPECT_TRUE(d.isInState(PlayerStateBehavior_Defense_Back::getInstance()));
    // Plays the part of the clip running out; the next fixed step notices and returns him to plain
    // defending.
    d.stopAnimation();
    d.stateMachine.fixedUpdate();
    EXPECT_TRUE(d.isInState(PlayerStateBehavior_Defense::getInstance()));
}

TEST_F(PlayerTest, DefenseBackClipByPhysicalComparison) {
    struct Case {
        int mine, theirs;
        const char* clip;
        bool handUpPending;
    } cases[] = {{4, 6, "defense_back", false}, {8, 6, "defense_handup", true}};
    for (const Case& c : cases) {
        standIn.abilityUser[7] = c.mine;
        standIn.abilityCom[7] = c.theirs;
        Player& d = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 0}, true);
        Player& o = addPlayer(kCom, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, -1}, true);
        d.paraPlayer = &o;
        d.do_defense_back();
        EXPECT_TRUE(d.IsPlayingAnimation(c.clip)) << c.mine;
        EXPECT_EQ(c.handUpPending, d.defense_is__will_handup) << c.mine;
    }
}

TEST_F(PlayerTest, HandsUpFreezesForEightTenthsThenFinishesTheClip) {
    standIn.abilityUser[7] = 8;
    standIn.abilityCom[7] = 6;
    Player& d = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 0}, true);
    Player& o = addPlayer(kCom, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, -1}, true);
    d.paraPlayer = &o;
    d.do_defense_back();
    // 0.5 lies before the hands-up pose at 0.6 of the clip and 0.65 lies past it, so only the
    // second lets the next step freeze him.
    d.myAnimation->setNormalizedTime("defense_handup", 0.5f);
    d.stateMachine.fixedUpdate();
    EXPECT_TRUE(d.IsPlayingAnimation("defense_handup")) << "not yet at the pose";
    d.myAnimation->setNormalizedTime("defense_handup", 0.65f);
    int frozenSteps = 0;
    // A frozen clip reports as not playing. The second condition carries the loop into the freeze
    // while the clip still plays, and the loop ends once it plays again.
    while (!d.IsPlayingAnimation() || frozenSteps == 0) {
        d.stateMachine.fixedUpdate();
        if (!d.IsPlayingAnimation()) {
            ++frozenSteps;
        }
        ASSERT_LT(frozenSteps, 100);
    }
    // 0.8 s of fixed steps of 0.02 s, give or take one for rounding.
    EXPECT_NEAR(40, frozenSteps, 1);
    EXPECT_TRUE(d.defense_is_handuped);
    // The clip had been put at 0.65, so reading 0.6 shows that it was set back to the pose.
    EXPECT_NEAR(0.6f, d.myAnimation->normalizedTime("defense_handup"), 0.01f);
    EXPECT_TRUE(d.isInState(PlayerStateBehavior_Defense_Back::getInstance()));
    d.stopAnimation();
    d.stateMachine.fixedUpdate();
    EXPECT_TRUE(d.isInState(PlayerStateBehavior_Defense::getInstance()));
}

TEST_F(PlayerTest, JumpShotTimingLevelByWhoShootsAndTheButton) {
    struct Case {
        int team;
        bool pressing, freeThrow;
        int afterEarly, afterNormal;
    } cases[] = {
        {kCom, false, false, 2, 2}, // the computer always reaches the normal window, never the late one
        {kUser, true, false, 2, 3}, {kUser, false, false, 1, 1},
        {kCom, false, true, 1, 1},  {kUser, true, true, 1, 1},
    };
    for (const Case& c : cases) {
        standIn.pressingShoot = c.pressing;
        standIn.courtInFreeThrow = c.freeThrow;
        Player& p = addPlayer(c.team, PlayerType::SHOOTINGGUARD, HeightType::NORMAL, {0, 0, 0}, true);
        // Level 1 goes with the early clip, 2 with the normal and 3 with the late one; a callback
        // moves him up one level or leaves him. A user holding the button goes 1, 2, 3, one who
        // let go stays at 1, and so do both free-throw rows.
        p.jumpShootLevel = 1;
        p.playAnimation("shoot_early", 1, -1);
        p.OnEarlyShootEnd();
        EXPECT_EQ(c.afterEarly, p.jumpShootLevel) << c.team << c.pressing << c.freeThrow;
        EXPECT_EQ(c.afterEarly == 2, p.IsPlayingAnimation("shoot_normal"));
        p.OnNormalShootEnd();
        EXPECT_EQ(c.afterNormal, p.jumpShootLevel) << c.team << c.pressing << c.freeThrow;
        EXPECT_EQ(c.afterNormal == 3, p.IsPlayingAnimation("shoot_late"));
    }
}

TEST_F(PlayerTest, EachUnlockedMoveOpensExactlyItsOwnShot) {
    const auto saved = GameData::IsUnlockAction;
    // Move index of each dunk and lay-up kind in the unlock list; -1 needs none.
    const int dunkMove[] = {-1, 5, 1, 8, 7, 3, 10, 2};
    const int layupMove[] = {-1, 4, 6, 9, 0};
    Player& user = addPlayer(kUser, PlayerType::SMALLFORWARD, HeightType::NORMAL, {0, 0, 0});
    Player& com = addPlayer(kCom, PlayerType::SMALLFORWARD, HeightType::NORMAL, {0, 0, 0});
    // Round -1 unlocks nothing, so only the kinds that need no move may be open to the user; the
    // computer's player has them all in every round.
    for (int move = -1; move < 11; ++move) {
        GameData::IsUnlockAction = {};
        if (move >= 0) {
            GameData::IsUnlockAction[move] = true;
        }
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(dunkMove[k] < 0 || dunkMove[k] == move, user.isHaveDunkType(static_cast<DunkType>(k)))
                << "dunk " << k << " move " << move;
            EXPECT_TRUE(com.isHaveDunkType(static_cast<DunkType>(k)));
        }
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(layupMove[k] < 0 || layupMove[k] == move,
                      user.isHaveLayupType(static_cast<LayupType>(k)))
                << "lay-up " << k << " move " << move;
            EXPECT_TRUE(com.isHaveLayupType(static_cast<LayupType>(k)));
        }
    }
    // While the tutorial runs every dunk is open and no lay-up.
    GameData::IsFinishTutorial = false;
    standIn.step = TutorialType::Game_Shoot;
    GameData::IsUnlockAction = {};
    EXPECT_TRUE(user.isHaveDunkType(DunkType::CROSSLEG2));
    EXPECT_FALSE(user.isHaveLayupType(LayupType::NORMAL));
    EXPECT_FALSE(com.isHaveLayupType(LayupType::NORMAL));
    GameData::IsUnlockAction = saved;
}

TEST_F(PlayerTest, CommandsSetBallControl) {
    Player& p = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 0}, true);
    p.do_dribble_stay();
    EXPECT_TRUE(p.isControlBall);
    p.do_defense();
    EXPECT_FALSE(p.isControlBall);
    p.do_shoot();
    EXPECT_EQ(1, p.jumpShootLevel);
    EXPECT_TRUE(p.isInState(PlayerStateBehavior_Shoot::getInstance()));
}

} // namespace
} // namespace fb
