#pragma once
#include <string_view>

namespace fb {

// Every music track and sound effect by number; the two music tracks come first.
enum class AudioType : int {
    Music_main = 0,
    Music_ui = 1,
    Sound_audience_man = 2,
    Sound_audience_playing = 3,
    Sound_audience_playing_intense = 4,
    Sound_audience_women = 5,
    Sound_ball_dribble = 6,
    Sound_ballhitbasketry = 7,
    Sound_button = 8,
    Sound_cheer_score = 9,
    Sound_countdown = 10,
    Sound_dunk = 11,
    Sound_getcoin = 12,
    Sound_getgem = 13,
    Sound_layup = 14,
    Sound_lose = 15,
    Sound_net = 16,
    Sound_shoerubground = 17,
    Sound_timeup = 18,
    Sound_win = 19,
    Sound_changeModeOrTeam = 20,
    Sound_dialog = 21,
    Sound_normalcard = 22,
    Sound_specialcard = 23,
    Sound_tag = 24,
    Sound_unlock = 25,
    Sound_levelup = 26,
    Sound_whistle = 27,
    Sound_achievestar = 28,
    Sound_audience_whistle = 29,
    Sound_defense = 30,
    Sound_catch = 31,
    Sound_weak = 32,
    Sound_costcoin = 33,
    Sound_costgem = 34,
    Sound_s_card = 35,
};

constexpr int kAudioTypeCount = 36;

constexpr bool isMusic(int audioType) {
    return audioType == 0 || audioType == 1;
}

// The type's name as written above ("Sound_whistle"); "" outside 0 to 35.
const char* audioTypeName(int audioType);
inline const char* audioTypeName(AudioType type) {
    return audioTypeName(static_cast<int>(type));
}
// The number of a type by its name, or -1 (callers holding a name pass the result to play).
int audioTypeFromName(std::string_view name);

} // namespace fb
