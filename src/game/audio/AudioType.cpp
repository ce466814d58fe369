/*
 * Translates between sound type numbers and their names, in both directions, through one table
 * indexed by number.
 */
#include "game/audio/AudioType.h"

namespace fb {

const char* audioTypeName(int audioType) {
    // Row order is the numbering: row 27 must be "Sound_whistle" because the enum gives it 27. The
    // table is static, so returned pointers stay valid for the whole run.
    static const char* const names[kAudioTypeCount] = {
        "Music_main",
        "Music_ui",
        "Sound_audience_man",
        "Sound_audience_playing",
        "Sound_audience_playing_intense",
        "Sound_audience_women",
        "Sound_ball_dribble",
        "Sound_ballhitbasketry",
        "Sound_button",
        "Sound_cheer_score",
        "Sound_countdown",
        "Sound_dunk",
        "Sound_getcoin",
        "Sound_getgem",
        "Sound_layup",
        "Sound_lose",
        "Sound_net",
        "Sound_shoerubground",
        "Sound_timeup",
        "Sound_win",
        "Sound_changeModeOrTeam",
        "Sound_dialog",
        "Sound_normalcard",
        "Sound_specialcard",
        "Sound_tag",
        "Sound_unlock",
        "Sound_levelup",
        "Sound_whistle",
        "Sound_achievestar",
        "Sound_audience_whistle",
        "Sound_defense",
        "Sound_catch",
        "Sound_weak",
        "Sound_costcoin",
        "Sound_costgem",
        "Sound_s_card",
    };
    return audioType >= 0 && audioType < kAudioTypeCount ? names[audioType] : "";
}

// Searches the table in order and compares whole names, capitals included: "Sound_dunk" gives 11,
// while "sound_dunk" gives -1.
int audioTypeFromName(std::string_view name) {
    for (int type = 0; type < kAudioTypeCount; ++type) {
        if (name == audioTypeName(type)) {
            return type;
        }
    }
    return -1;
}

} // namespace fb
