/*
 * Pairs the field names used in code with clip names in two forms: compile-time constants for
 * direct use, and a table that a loop can walk. The table takes its clip strings from the
 * constants, so editing a constant's value updates both, while a new or renamed field must be
 * entered in both places by hand. The strings are literals that last as long as the program, so
 * nobody frees them. Several clips are named by two fields, so a clip name alone does not identify
 * a field.
 */
#pragma once

#include <array>

namespace fb {

// The name of every clip played on players, the referee and the match camera. Field names and
// clip names are fixed: other code and the clip library depend on them. Header only, with no
// game dependencies, so the clip library's tests can check it.
struct AnimationName {
    // Camera fields keep their prefix in the clip name, while player and referee fields drop
    // theirs: camera_dunk names "camera_dunk", but player_shoot_dunk names "shoot_dunk".
    static constexpr const char* camera_dunk = "camera_dunk";
    static constexpr const char* camera_opencourt = "camera_opencourt";
    // These are character pointers, so == between two of them compares addresses, not text.
    // Compare through std::string or std::string_view instead. Passing one to a const std::string&
    // parameter, as in BaseObject::playAnimation, builds a temporary string for the call.
    static constexpr const char* player_dribble_stay = "dribble_stay";
    // Numbered variants start at 2; the first has no digit. Code that builds names by appending a
    // number must treat the first variant as a special case.
    static constexpr const char* player_dribble_stay2 = "dribble_stay2";
    static constexpr const char* player_dribble_stay3 = "dribble_stay3";
    static constexpr const char* player_dribble_stay_back = "dribble_stay_back";
    static constexpr const char* player_dribble_stay_crossleg = "dribble_stay_crossleg";
    static constexpr const char* player_dribble_run = "dribble_run";
    static constexpr const char* player_dribble_run_crossleg = "dribble_run_crossleg";
    static constexpr const char* player_dribble_run_crossleg2 = "dribble_run_crossleg2";
    static constexpr const char* player_dribble_run_back = "dribble_run_back";
    static constexpr const char* player_dribble_run_turnaround = "dribble_run_turnaround";
    static constexpr const char* player_dribble_charging = "dribble_charging";
    static constexpr const char* player_dribble_charging_back = "dribble_charging_back";
    static constexpr const char* player_shoot_dunk = "shoot_dunk";
    static constexpr const char* player_shoot_dunk_close_twohand = "shoot_dunk_close_twohand";
    static constexpr const char* player_shoot_dunk_close_onehand = "shoot_dunk_close_onehand";
    static constexpr const char* player_shoot_dunk_crossleg = "shoot_dunk_crossleg";
    static constexpr const char* player_shoot_dunk_turnaround = "shoot_dunk_turnaround";
    static constexpr const char* player_shoot_dunk_back = "shoot_dunk_back";
    static constexpr const char* player_shoot_dunk_crossleg2 = "shoot_dunk_crossleg2";
    static constexpr const char* player_shoot_dunk_far_onehand = "shoot_dunk_far_onehand";
    static constexpr const char* player_shoot_layup = "shoot_layup";
    static constexpr const char* player_shoot_layup_back = "shoot_layup_back";
    static constexpr const char* player_shoot_layup_eurostep = "shoot_layup_eurostep";
    static constexpr const char* player_shoot_layup_turnaround = "shoot_layup_turnaround";
    static constexpr const char* player_shoot_layup_throw = "shoot_layup_throw";
    static constexpr const char* player_shoot_early = "shoot_early";
    static constexpr const char* player_shoot_normal = "shoot_normal";
    static constexpr const char* player_shoot_late = "shoot_late";
    static constexpr const char* player_shoot_close = "shoot_close";
    // Shares its clip name with referee_run. Searching the table from the front for "run" finds
    // this field first, because the player entries come before the referee ones.
    static constexpr const char* player_run = "run";
    static constexpr const char* player_run_fast = "run_fast";
    static constexpr const char* player_run_opening = "run_opening";
    static constexpr const char* player_idle = "idle";
    static constexpr const char* player_idle_hand = "idle_hand";
    static constexpr const char* player_idle_freethrow = "idle_freethrow";
    static constexpr const char* player_steal_fail = "steal_fail";
    static constexpr const char* player_steal_success = "steal_success";
    static constexpr const char* player_steal_grab = "steal_grab";
    static constexpr const char* player_pass = "pass";
    static constexpr const char* player_pass2 = "pass2";
    static constexpr const char* player_catchball = "catchball";
    static constexpr const char* player_catchball2 = "catchball2";
    static constexpr const char* player_block_success = "block_success";
    static constexpr const char* player_block_fail = "block_fail";
    static constexpr const char* player_block_get = "block_get";
    static constexpr const char* player_defense = "defense";
    static constexpr const char* player_defense2 = "defense2";
    // The clip has an underscore that the field lacks, here and in the next field. Stripping
    // "player_" would give "defenseback", not "defense_back", so clip names can't be derived from
    // field names.
    static constexpr const char* player_defenseback = "defense_back";
    static constexpr const char* player_defensehandup = "defense_handup";
    // The clip name leaves out both "grab" and the underscore, here and in the numbered variant.
    static constexpr const char* player_grabrebound_new = "reboundnew";
    static constexpr const char* player_grabrebound_new2 = "reboundnew2";
    static constexpr const char* player_baseline = "baseline";
    // The clip is plain "tumble", with no trace of "steal"; only the charging field below keeps
    // its suffix.
    static constexpr const char* player_tumble_steal = "tumble";
    static constexpr const char* player_tumble_charging = "tumble_charging";
    // The digit does not mark a second player variant: plain "jumpball" is the clip of
    // referee_jumpball, so dropping the 2 would make both fields name the same clip.
    static constexpr const char* player_jumpball = "jumpball2";
    static constexpr const char* player_callball = "callball";
    static constexpr const char* player_walk = "walk";
    static constexpr const char* player_dribble_run_back_crossover = "dribble_run_back_crossover";
    static constexpr const char* referee_jumpball = "jumpball";
    // "run", "pass" and "idle" each appear under a player field too, so the 65 fields name 62
    // different clips. A uniqueness check must therefore use the field names. The constants are
    // separate, so changing one here leaves its player counterpart as it was.
    static constexpr const char* referee_run = "run";
    static constexpr const char* referee_whistle = "whistle";
    static constexpr const char* referee_pass = "pass";
    static constexpr const char* referee_idle = "idle";

    // One table row. When adding a field, raise the array size along with the rows: too many rows
    // for the size fails to compile, but a size larger than the row count compiles and leaves null
    // pointers in the last entries, which a loop over the table would then read.
    struct Entry {
        // Typed by hand as text, so the compiler does not check that it matches the constant
        // beside it.
        const char* field;
        const char* clip;
    };
    // Every field in table order, with the clip it names.
    static constexpr std::array<Entry, 65> all{{
        {"camera_dunk", camera_dunk},
        {"camera_opencourt", camera_opencourt},
        {"player_dribble_stay", player_dribble_stay},
        {"player_dribble_stay2", player_dribble_stay2},
        {"player_dribble_stay3", player_dribble_stay3},
        {"player_dribble_stay_back", player_dribble_stay_back},
        {"player_dribble_stay_crossleg", player_dribble_stay_crossleg},
        {"player_dribble_run", player_dribble_run},
        {"player_dribble_run_crossleg", player_dribble_run_crossleg},
        {"player_dribble_run_crossleg2", player_dribble_run_crossleg2},
        {"player_dribble_run_back", player_dribble_run_back},
        {"player_dribble_run_turnaround", player_dribble_run_turnaround},
        {"player_dribble_charging", player_dribble_charging},
        {"player_dribble_charging_back", player_dribble_charging_back},
        {"player_shoot_dunk", player_shoot_dunk},
        {"player_shoot_dunk_close_twohand", player_shoot_dunk_close_twohand},
        {"player_shoot_dunk_close_onehand", player_shoot_dunk_close_onehand},
        {"player_shoot_dunk_crossleg", player_shoot_dunk_crossleg},
        {"player_shoot_dunk_turnaround", player_shoot_dunk_turnaround},
        {"player_shoot_dunk_back", player_shoot_dunk_back},
        {"player_shoot_dunk_crossleg2", player_shoot_dunk_crossleg2},
        {"player_shoot_dunk_far_onehand", player_shoot_dunk_far_onehand},
        {"player_shoot_layup", player_shoot_layup},
        {"player_shoot_layup_back", player_shoot_layup_back},
        {"player_shoot_layup_eurostep", player_shoot_layup_eurostep},
        {"player_shoot_layup_turnaround", player_shoot_layup_turnaround},
        {"player_shoot_layup_throw", player_shoot_layup_throw},
        {"player_shoot_early", player_shoot_early},
        {"player_shoot_normal", player_shoot_normal},
        {"player_shoot_late", player_shoot_late},
        {"player_shoot_close", player_shoot_close},
        {"player_run", player_run},
        {"player_run_fast", player_run_fast},
        {"player_run_opening", player_run_opening},
        {"player_idle", player_idle},
        {"player_idle_hand", player_idle_hand},
        {"player_idle_freethrow", player_idle_freethrow},
        {"player_steal_fail", player_steal_fail},
        {"player_steal_success", player_steal_success},
        {"player_steal_grab", player_steal_grab},
        {"player_pass", player_pass},
        {"player_pass2", player_pass2},
        {"player_catchball", player_catchball},
        {"player_catchball2", player_catchball2},
        {"player_block_success", player_block_success},
        {"player_block_fail", player_block_fail},
        {"player_block_get", player_block_get},
        {"player_defense", player_defense},
        {"player_defense2", player_defense2},
        {"player_defenseback", player_defenseback},
        {"player_defensehandup", player_defensehandup},
        {"player_grabrebound_new", player_grabrebound_new},
        {"player_grabrebound_new2", player_grabrebound_new2},
        {"player_baseline", player_baseline},
        {"player_tumble_steal", player_tumble_steal},
        {"player_tumble_charging", player_tumble_charging},
        {"player_jumpball", player_jumpball},
        {"player_callball", player_callball},
        {"player_walk", player_walk},
        {"player_dribble_run_back_crossover", player_dribble_run_back_crossover},
        {"referee_jumpball", referee_jumpball},
        {"referee_run", referee_run},
        {"referee_whistle", referee_whistle},
        {"referee_pass", referee_pass},
        {"referee_idle", referee_idle},
    }};
};

} // namespace fb
