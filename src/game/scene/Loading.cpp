/*
 * Runs the pause between two scenes. On start it picks a tip and notes the time; update then holds
 * until the host's splash is gone and a short real-time wait has passed, and starts loadRoutine
 * once. That routine asks the scene manager for SceneController::nextLevel, so the target has to
 * be set before this scene opens. While the load runs, update widens the line from the manager's
 * progress. The tip index lives in GameData, so successive visits walk through the list.
 */
#include "game/scene/Loading.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/host/Platform.h"
#include "game/scene/SceneController.h"

#include <algorithm>

namespace fb {

// The list must hold exactly kTipCount entries: an extra string fails to compile, while a missing
// one leaves a null pointer at the end that start would hand to setText. Change the constant
// together with the list.
const std::array<const char*, Loading::kTipCount> Loading::str_tips = {
    "Compared to other players, taller ones are with pretty good defensive ability.",
    "Compared to other players, shorter ones are very good at three-point shot and steal.",
    "Compared to other players, SF(small forward) and PF(power forward) are masters of layups.",
    "Each team has a leader who is more skilled at scoring.",
    "Slide up-down-up or down-up-down to quickly break the guards.",
    "Tap DEFENSE when come close to offensive players to give block shot.",
    "Tap STEAL when come close to offensive players to snatch the ball.",
    "Turnover appears more often when throwing a baseball pass.",
    "Flexibly switch defenders to help take control.",
    "Press and hold SHOOT at the right moment to make jump shot.",
    "Tap SHOOT when moving in the free throw lane to make layups.",
    "Tap SHOOT when moving in the low post to make dunks.",
    "The more three-point shots you make, the more bonuses you will get when the match is over.",
    "The more block shots you make, the more bonuses you will get when the match is over.",
    "The more dunks you make, the more bonuses you will get when the match is over.",
    "Two teams will change ends when the first-half is finished.",
    "In Quick Game, you can choose any team you own to participate in the game.",
    "Reach the required ranking level when one league match is finished to unlock the latter ones.",
    "Some league matches will charge a fee,but will give big bonuses.",
    "The more difficult the match, the bigger the bonuses.",
    "In World Series, on behalf of your country, you will play against 7 other powerful countries.",
    "You can view the detailed information of the team you own in My Teams.",
    "Offense-type team with very strong offensive power, is good for making fast break to win.",
    "Control-type team with very strong defensive power, is good for making counter attack to win.",
    "Ability points of players in Balance-type team are higher than players in the other two team types.",
    "Upgrade your team to strengthen it!",
    "There are 32 teams that can be trained. Among them, 2 mysterious teams are waiting for you to unlock.",
    "Coach can add extra ability points to each player.",
    "Upgrading coach costs much, but it is worth it.",
    "Reach the required level to unlock more moves.",
    "You can use coins to buy new moves in the shop.",
    "Reach the required level to unlock more costumes.",
    "You can use coins or gems to buy special costumes in the shop.",
    "Reach the required level to unlock more balls.",
    "You can use coins or gems to buy special balls in the shop.",
    "Each team can be upgraded up to level 10.",
    "You can buy team card pack in Packages to get more cards.",
    "When team cards meet the requirements, you can upgrade team to higher level.",
    "Higher level team has more basic abilities.",
    "Normal Package can get random team cards of rate A to D.",
    "Advance Package can get random team cards of all rates, including two mysterious team cards of rate S.",
    "Meet requirements to get achievement rewards.",
    "You can buy cards, coins, gems and stamina bottles in the shop.",
    "Cards sold in the shop will refresh every day. Don't miss them!",
    "Stamina bottles can give you unlimited stamina.",
    "No matter win or lose, you will get rewards!",
    "You can set time duration before the match starts.",
    "Each game costs 1 stamina.",
    "Rate level represents the overall rating of the team. Team of higher rate grows faster.",
    "No matter which team you like, you can train it into a very strong one to the end.",
    "More logged in days every month, more abundant rewards you will get.",
};

void Loading::onEnable() {
    timeStart = engine::Time::realtimeSinceStartup();
}

void Loading::start() {
    // What the scene just left no longer holds stays unloaded.
    engine::Resources::unloadUnused();
    loaded = false;
    timeStart = engine::Time::realtimeSinceStartup();
    if (spriteLine) {
        spriteLine->size = {0, kLineHeight};
    }
    // A damaged save could hold any number: the tip index wraps into the list either way.
    int index = GameData::indexOfLoadingTips;
    // Valid indexes run from 0 to 50; a stored 51 or -3 falls back to the first tip.
    if (index < 0 || index >= kTipCount) {
        index = 0;
    }
    tipShown_ = index;
    if (textTips) {
        textTips->setText(str_tips[static_cast<std::size_t>(index)]);
    }
    // Stores the tip for the next visit: 7 becomes 8, and 50 becomes 0 because 51 is past the end.
    // It advances even without a label, and nothing here writes it to the save.
    GameData::indexOfLoadingTips = index + 1 >= kTipCount ? 0 : index + 1;
}

void Loading::update(float) {
    // The host's own start-up splash is still up: nothing starts underneath it.
    if (Platform::internalGetTimeLeft() > 0 && !Platform::isFeatureViewShowed) {
        return;
    }
    // Repeated on each frame past the splash, so a scale changed by the scene just left is back to
    // normal before the load is requested.
    engine::Time::setTimeScale(1);
    // The wait uses real time, so the time scale has no effect on it. It counts from scene entry,
    // not from the end of the splash: after a 2-second splash the load starts on the first update
    // let through. Setting loaded first keeps later frames from starting a second routine; it
    // means requested, not finished.
    if (!loaded && engine::Time::realtimeSinceStartup() - timeStart >= 0.1) {
        loaded = true;
        startRoutine("load", loadRoutine());
    }
    // Progress 0.5 gives 400 units, and anything above 0.9 snaps to the full 800. Until the load
    // begins the line keeps the zero width set in start.
    if (spriteLine && loaded && engine::SceneManager::isLoading()) {
        const float progress = engine::SceneManager::progress();
        spriteLine->size = {progress > 0.9f ? kLineWidth : kLineWidth * progress, kLineHeight};
    }
}

// Lets the current frame finish before requesting the load, and reads nextLevel only then. The
// host's cover is hidden once the load has been requested, not when it is done.
engine::Routine Loading::loadRoutine() {
    co_await engine::EndOfFrame{};
    engine::SceneManager::loadSceneAsync(SceneController::nextLevel);
    if (!Platform::isFeatureViewShowed) {
        Platform::hideFakeLoading();
    }
}

} // namespace fb
