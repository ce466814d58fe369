#!/usr/bin/env bash
# Redraws the pictures under docs/ from a built tree (FB_BUILD_DIR, default build/): the demo
# arena and the UI sample screen, then frames of a watched match as the window draws them.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${FB_BUILD_DIR:-build}"
first_start=$(cat tools/first-start.script)
out="${1:-docs}"
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy
"$build/tools/docs_screenshots" "$out"
shot() { # FILE SIZE: the seeded watched match 26 s in, HUD included
    "$build/fastbreak" --watch --seed 7 --at 26 --size "$2" --screenshot "$out/$1" --data-dir "$data" --mute
}
shot match-watch-800x480.png 800x480
shot hud.png 1280x720
# The menus on a fresh data folder at both window sizes, the calendar set: the loading scene with
# its line part way, the tutorial's WELCOME dialog that greets a first run, the daily bonus that
# opens by itself once the tutorial is skipped, the main menu, a package opened part way
# (coins from the test store first), the achievements after twenty packages with one to claim, the
# settings, and the exit dialog.
menus() { # SIZE
    local dir script buys opens
    dir=$(mktemp -d)
    script="$dir/menus.script"
    buys=$(for _ in $(seq 19); do echo "click BTN_UIMAINMENU_PACKAGE_BUY_NORMAL"; done)
    opens=$(for _ in $(seq 19); do printf '%s\n' "click BTN_UIMAINMENU_PACKAGE_OPEN_NORMAL" \
        "click BTN_UIMAINMENU_PACKAGE_OPEN_SKIP" "click BTN_UIMAINMENU_PACKAGE_OPEN_NEXT"; done)
    cat >"$script" <<SCRIPT
wait_until scene 0 10
wait_until wider spriteLine 300 5
screenshot $out/menu-loading-$1.png
wait_until scene 1 10
# A first run is the tutorial; its welcome dialog offers to skip it (1000 coins).
wait_until widget BTN_TUTORIAL_SKIP 5
wait 1
screenshot $out/tutorial-welcome-$1.png
click BTN_TUTORIAL_SKIP
wait_until widget BTN_UIMAIN_DAILYBONUS_CLAIM 5
wait 1
screenshot $out/menu-calendar-$1.png
click BTN_UIMAIN_DAILYBONUS_CLAIM
click BTN_UIMAIN_DAILYBONUS_BACK
wait 1
screenshot $out/menu-main-$1.png
click BTN_UIMAINMENU_PACKAGE
click BTN_UIMAINMENU_PACKAGE_BUY_NORMAL
click BTN_UIMAINMENU_PACKAGE_BUY_NORMAL
wait_until scene 7 10
click BTN_UISHOP_BUY3
wait_until widget TEST_STORE_BUY 5
click TEST_STORE_BUY
wait_until text labelCoinCount 30200 10
click BTN_UISHOP_BACK
wait_until scene 1 10
wait_until widget BTN_UIMAINMENU_PACKAGE_BUY_NORMAL 5
click BTN_UIMAINMENU_PACKAGE_BUY_NORMAL
$buys
click BTN_UIMAINMENU_PACKAGE_OPEN_NORMAL
wait 0.5
click BTN_UIMAINMENU_PACKAGE_OPEN_NEXT
wait 0.5
click BTN_UIMAINMENU_PACKAGE_OPEN_NEXT
wait 0.5
click BTN_UIMAINMENU_PACKAGE_OPEN_NEXT
wait 1
screenshot $out/menu-package-open-$1.png
click BTN_UIMAINMENU_PACKAGE_OPEN_SKIP
wait 0.5
click BTN_UIMAINMENU_PACKAGE_OPEN_NEXT
$opens
click BTN_UIMAINMENU_PACKAGEBACK
click BTN_UIMAINMENU_ARCHIEVEMENT
wait 1.5
screenshot $out/menu-achievements-$1.png
click BTN_UIMAINMENU_ARCHIEVEMENT_BACK
click BTN_UIMAINMENU_SETTING
wait 0.8
screenshot $out/menu-settings-$1.png
click BTN_UIMAINMENU_SETTING_BACK
wait 0.5
click BTN_UIMAINMENU_QUIT
wait 0.6
screenshot $out/menu-dialog-$1.png
quit
SCRIPT
    "$build/fastbreak" --size "$1" --frame-time 0.0166667 --clock 2025-03-14T10:00:00 --data-dir "$dir" \
        --mute --script "$script"
    rm -rf "$dir"
}
menus 800x480
menus 1280x720
# The shop and team management on a fresh data folder, a Tuesday set: the shop's first visit, the
# packs bought through the test store, today's cards and their dialog, the stamina bottles; then a
# second day's cards, a team upgraded twice (the level-up view, the upgrade view with its player),
# the team list, a training, and the moves, costumes and balls with the player trying them on; on a
# high phone, so the level-up and the unlock sparkle and the fire ball burns.
shop_and_teams() { # SIZE
    local dir script
    dir=$(mktemp -d)
    script="$dir/manage.script"
    cat >"$script" <<SCRIPT
wait_until scene 1 15
# A first run is the tutorial; its welcome dialog offers to skip it (1000 coins).
wait_until widget BTN_TUTORIAL_SKIP 5
click BTN_TUTORIAL_SKIP
wait_until widget BTN_UIMAIN_DAILYBONUS_CLAIM 5
click BTN_UIMAIN_DAILYBONUS_CLAIM
click BTN_UIMAIN_DAILYBONUS_BACK
click BTN_UIMAINMENU_SHOP
wait_until scene 7 10
wait 0.8
screenshot $out/shop-first-$1.png
click BTN_DIALOG_CLOSE
click BTN_UISHOP_COINS
click BTN_UISHOP_BUY6
click TEST_STORE_BUY
wait 0.5
click BTN_UISHOP_BUY6
click TEST_STORE_BUY
wait 0.5
click BTN_UISHOP_GEMS
click BTN_UISHOP_BUY6
click TEST_STORE_BUY
wait 1.5
screenshot $out/shop-gems-$1.png
click BTN_UISHOP_TEAM
click BTN_UISHOP_BUYCARD1
click btnBuyAll
click BTN_DIALOG_CLOSE
wait 0.5
click BTN_UISHOP_BUYCARD3
click btnBuyAll
click BTN_DIALOG_CLOSE
wait 0.5
click BTN_UISHOP_BUYCARD5
click btnBuyOne
click btnBuyOne
click btnBuyOne
wait 0.3
screenshot $out/shop-card-dialog-$1.png
click BTN_DIALOG_CLOSE
wait 0.5
click BTN_UISHOP_BUYCARD7
click btnBuyAll
click BTN_DIALOG_CLOSE
wait 0.8
screenshot $out/shop-cards-$1.png
click BTN_UISHOP_PHYSICAL
wait 0.5
screenshot $out/shop-stamina-$1.png
click BTN_UISHOP_COINS
wait 0.5
screenshot $out/shop-coins-$1.png
clock_advance 86400
click BTN_UISHOP_TEAM
click BTN_UISHOP_BUYCARD1
click btnBuyAll
click BTN_DIALOG_CLOSE
wait 0.5
click BTN_UISHOP_BUYCARD3
click btnBuyAll
click BTN_DIALOG_CLOSE
wait 0.5
click BTN_UISHOP_BACK
wait_until scene 1 10
wait_until widget BTN_UIMAIN_DAILYBONUS_CLAIM 5
click BTN_UIMAIN_DAILYBONUS_CLAIM
click BTN_UIMAIN_DAILYBONUS_BACK
click BTN_UIMAINMENU_TEAMMANAGE
wait_until scene 6 10
click BTN_DIALOG_CLOSE
wait 0.5
click card_0
click btnUpgrate
wait 0.5
click btnUpgradeNext
wait 0.4
click BTN_UITEAMMANAGE_UPGRADE_SUCCESS_BG
click card_0
click btnUpgrate
wait 0.5
click btnUpgradeNext
wait 1.6
screenshot $out/manage-levelup-$1.png
click BTN_UITEAMMANAGE_UPGRADE_SUCCESS_BG
wait 0.3
click card_0
click btnUpgrate
wait 1
screenshot $out/manage-upgrade-$1.png
click BTN_UITEAMMANAGE_BACK
wait 0.3
click card_0
wait 0.5
screenshot $out/manage-teams-$1.png
click BTN_UITEAMMANAGE_COACH
click BTN_UITEAMMANAGE_TRAINING2
wait 0.6
screenshot $out/manage-coach-$1.png
wait 2
click BTN_UITEAMMANAGE_MOVE
click BTN_DIALOG_CLOSE
wait 0.4
click BTN_UISHOP_BUY6
wait 0.9
screenshot $out/manage-moves-$1.png
click BTN_UITEAMMANAGE_CLOTHE
click BTN_DIALOG_CLOSE
wait 0.4
click BTN_UITEAMMANAGE_BUY_BALL6
wait 0.4
click BTN_UIMAINMENU_PACKAGE_OPEN_NEXT
wait 0.6
screenshot $out/manage-costumes-$1.png
click BTN_UITEAMMANAGE_BALL
click BTN_DIALOG_CLOSE
wait 0.4
click BTN_UITEAMMANAGE_BUY_BALL4
wait 0.5
screenshot $out/manage-unlock-$1.png
click BTN_UIMAINMENU_PACKAGE_OPEN_NEXT
click BTN_UITEAMMANAGE_BUY_BALL4
click BTN_UISHOP_BUYCARD2
wait 0.8
screenshot $out/manage-balls-$1.png
quit
SCRIPT
    "$build/fastbreak" --size "$1" --seed 7 --frame-time 0.05 --clock 2026-03-10T10:00:00 --data-dir "$dir" \
        --quality high --mute --script "$script"
    rm -rf "$dir"
}
shop_and_teams 800x480
shop_and_teams 1280x720
# Level mode on a fresh data folder at both window sizes: a few packages opened for teams to
# choose from, level 1 won by the input bot at the keys, then its quest with the result, the map
# with level 1 cleared and the first chapter gate, and the carousel of the user's teams.
levels() { # SIZE
    local dir script
    dir=$(mktemp -d)
    script="$dir/levels.script"
    cat >"$script" <<SCRIPT
$first_start
click BTN_UIMAINMENU_PACKAGE
click BTN_UIMAINMENU_PACKAGE_BUY_NORMAL
click BTN_UIMAINMENU_PACKAGE_BUY_NORMAL
wait_until scene 7 10
click BTN_UISHOP_BUY3
wait_until widget TEST_STORE_BUY 5
click TEST_STORE_BUY
wait_until text labelCoinCount 30200 10
click BTN_UISHOP_BACK
wait_until scene 1 10
wait_until widget BTN_UIMAINMENU_PACKAGE_BUY_NORMAL 5
$(for _ in 1 2 3; do printf '%s\n' "click BTN_UIMAINMENU_PACKAGE_BUY_NORMAL" "click BTN_UIMAINMENU_PACKAGE_OPEN_NORMAL" \
        "click BTN_UIMAINMENU_PACKAGE_OPEN_SKIP" "click BTN_UIMAINMENU_PACKAGE_OPEN_NEXT"; done)
click BTN_UIMAINMENU_PACKAGEBACK
click BTN_UIMAINMENU_LEVEL
wait_until scene 8 20
click BTN_UICHOOSELEVEL_NEXT
click BTN_UICHOOSELEVEL_NEXT
wait_until widget labelLocation 2
click BTN_UICHOOSELEVEL_NEXT
wait_until scene 3 20
click BTN_UICHOOSECLOTHE_NEXT
wait_until court_state Playing 40
wait_until hud_screen gameover 600
wait 1
click BTN_UIGAME_RESUME
wait_until hud_screen reward 5
click BTN_UIGAME_RESUME
wait_until scene 8 20
wait_until widget textureWin 2
wait 1
screenshot $out/level-won-$1.png
click BTN_UICHOOSELEVEL_BACK
wait 1
screenshot $out/level-map-$1.png
drag scrollLevels -900 0 0.8
wait 2
screenshot $out/level-gate-$1.png
click BTN_UICHOOSELEVEL_NEXT
wait 0.8
screenshot $out/level-quest-$1.png
click BTN_UICHOOSELEVEL_NEXT
wait 0.2
key_down d
key_up d
wait 1
screenshot $out/level-teams-$1.png
quit
SCRIPT
    "$build/fastbreak" --size "$1" --seed 3 --frame-time 0.05 --clock 2025-03-14T10:00:00 --autoplay \
        --skill 90 --data-dir "$dir" --mute --script "$script"
    rm -rf "$dir"
}
levels 800x480
levels 1280x720
# A match played through the window's events at every window shape the HUD must fit: the HUD in
# play and the quarter-end card.
played() { # SIZE
    local dir script
    dir=$(mktemp -d)
    script="$dir/played.script"
    cat >"$script" <<SCRIPT
$first_start
click BTN_UIMAINMENU_QUICKPLAY
wait_until scene 2 20
click BTN_UICHOOSETEAM_NEXT
wait_until scene 3 20
click BTN_UICHOOSECLOTHE_NEXT
wait_until court_state Opening 20
tap 0 0
wait_until court_state Playing 20
drag joystick 60 20 1.2
click BTN_UIGAME_PASS
wait 3
screenshot $out/play-$1.png
wait_until hud_screen quarterend 200
wait 2.5
screenshot $out/quarter-end-$1.png
quit
SCRIPT
    "$build/fastbreak" --size "$1" --seed 3 --frame-time 0.05 --data-dir "$dir" --mute --script "$script"
    rm -rf "$dir"
}
for size in 800x480 1280x720 1600x600 1000x1000; do
    played "$size"
done

# Quick play from the menu to the rewards as a new player goes: the team and kit selections, a
# whole match played with the joystick, SHOOT and PASS, the game-over card and the reward screen
# with its rows coming up.
quickplay() { # SIZE
    local dir script quarter
    dir=$(mktemp -d)
    script="$dir/quickplay.script"
    quarter='wait_until court_state Playing 60
drag joystick 60 20 1.2
click BTN_UIGAME_PASS
wait 1
press BTN_UIGAME_SHOOT 0.45
wait 1.5
drag joystick 40 -50 1.2
click BTN_UIGAME_PASS
wait 1
press BTN_UIGAME_SHOOT 0.45
wait 1.5
drag joystick -30 60 1.2
click BTN_UIGAME_PASS
wait 1
press BTN_UIGAME_SHOOT 0.45
wait 1.5'
    cat >"$script" <<SCRIPT
$first_start
click BTN_UIMAINMENU_QUICKPLAY
wait_until scene 2 20
wait 1.2
screenshot $out/team-selection-$1.png
click BTN_UICHOOSETEAM_NEXT
wait_until scene 3 20
wait 1.5
screenshot $out/kit-selection-$1.png
click BTN_UICHOOSECLOTHE_NEXT
wait_until court_state Opening 20
tap 0 0
$quarter
wait_until hud_screen quarterend 200
wait 2
tap 0 0
$quarter
wait_until hud_screen quarterend 200
wait 2
tap 0 0
$quarter
wait_until hud_screen quarterend 200
wait 2
tap 0 0
$quarter
wait_until hud_screen gameover 400
wait 1.5
screenshot $out/game-over-$1.png
click BTN_UIGAME_RESUME
wait_until hud_screen reward 5
wait 1.2
screenshot $out/rewards-$1.png
quit
SCRIPT
    "$build/fastbreak" --size "$1" --seed "${QUICKPLAY_SEED:-3}" --frame-time 0.05 \
        --clock 2025-03-14T10:00:00 --data-dir "$dir" --mute --script "$script"
    rm -rf "$dir"
}
quickplay 800x480
quickplay 1280x720
# The training match at three of its steps, played as tests/app/tutorial_training.script plays
# it on a first run: the jump ball and the pass, each waiting for its button, and the steal step's
# floor ring.
training() { # SIZE
    local dir script
    dir=$(mktemp -d)
    script="$dir/training.script"
    awk -v out="$out" -v size="$1" '
        { print }
        /^wait_until text_spaced labelTutorial Tap_offence_button_to_get_the_ball/ {
            print "wait 0.6"; print "screenshot " out "/training-jumpball-" size ".png" }
        /^wait_until text_spaced labelTutorial Tap_control_button_to_pass_the_ball/ {
            print "wait 0.6"; print "screenshot " out "/training-pass-" size ".png" }
        /^wait_until text_spaced labelTutorial Move_your_player_in_front_of_that_guy/ {
            print "wait 0.6"; print "screenshot " out "/training-steal-" size ".png"; print "quit"; exit }
    ' tests/app/tutorial_training.script >"$script"
    "$build/fastbreak" --size "$1" --seed 3 --frame-time 0.05 --data-dir "$dir" --mute --script "$script"
    rm -rf "$dir"
}
training 800x480
training 1280x720

# The first-run tutorial on a fresh data folder: the training match and the way into the real
# match (at 800x480, where the training script is made), then a restart at SIZE, which resumes at
# the card dialog: the package, the coach's training and the closing dialog with its 1000 coins.
tutorial() { # SIZE
    local dir tour=tests/app/tutorial_tour.script
    dir=$(mktemp -d)
    { cat tests/app/tutorial_training.script; sed -n '1,/^click BTN_UICHOOSECLOTHE_NEXT/p' "$tour"
        printf 'wait_until scene 4 20\nquit\n'; } >"$dir/first.script"
    "$build/fastbreak" --size 800x480 --seed 3 --frame-time 0.05 --data-dir "$dir" --mute --script "$dir/first.script"
    { echo "wait_until scene 1 20"; sed -n '/^# The card dialog/,$p' "$tour" |
        sed -e "s|CARD_DIALOG|$out/tutorial-cards-$1.png|" -e "s|BEFORE_OK|$out/tutorial-end-$1.png|" \
            -e "/wait_until file STORE_READ/d"; } \
        >"$dir/second.script"
    "$build/fastbreak" --size "$1" --seed 3 --frame-time 0.05 --data-dir "$dir" --mute --script "$dir/second.script"
    rm -rf "$dir"
}
tutorial 800x480
tutorial 1280x720
