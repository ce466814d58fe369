#pragma once
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioType.h"
#include "game/utils/Instance.h"

#include <vector>

namespace fb {

// The scene's sound player: one source per AudioType, the music and sound switches read at every
// play, and the looping sources remembered so that switching music or sound off and on again
// stops and restarts exactly those. One per scene, gone with it.
class AudioController : public Instance<AudioController> {
public:
    void awake() override;
    void onDestroy() override;

    void play(int audioType);
    void play(AudioType type) { play(static_cast<int>(type)); }
    // Only Music_ui and Sound_audience_playing can be stopped; any other type does nothing.
    void stop(int soundType);
    void stop(AudioType type) { stop(static_cast<int>(type)); }

    void turnOffMusic();
    void turnOnMusic();
    void turnOffSound();
    void turnOnSound();
    void pause();
    void resume();

    void addToLooplist(engine::AudioSource* audio, bool isMusic);
    void removeFromLoopList(engine::AudioSource* audio, bool isMusic);

    // The source of a type, or null outside 0 to 35.
    engine::AudioSource* source(int audioType) const;

    std::vector<engine::AudioSource*> loopList_Sound;
    std::vector<engine::AudioSource*> loopList_Music;

    engine::AudioSource* music_main = nullptr;
    engine::AudioSource* music_ui = nullptr;
    engine::AudioSource* sound_audience_man = nullptr;
    engine::AudioSource* sound_audience_playing = nullptr;
    engine::AudioSource* sound_audience_playing_intense = nullptr;
    engine::AudioSource* sound_audience_women = nullptr;
    engine::AudioSource* sound_ball_dribble = nullptr;
    engine::AudioSource* sound_ballhitbasketry = nullptr;
    engine::AudioSource* sound_button = nullptr;
    engine::AudioSource* sound_cheer_score = nullptr;
    engine::AudioSource* sound_countdown = nullptr;
    engine::AudioSource* sound_dunk = nullptr;
    engine::AudioSource* sound_getcoin = nullptr;
    engine::AudioSource* sound_getgem = nullptr;
    engine::AudioSource* sound_layup = nullptr;
    engine::AudioSource* sound_lose = nullptr;
    engine::AudioSource* sound_net = nullptr;
    engine::AudioSource* sound_shoerubground = nullptr;
    engine::AudioSource* sound_timeup = nullptr;
    engine::AudioSource* sound_win = nullptr;
    engine::AudioSource* sound_changeModeOrTeam = nullptr;
    engine::AudioSource* sound_dialog = nullptr;
    engine::AudioSource* sound_normalcard = nullptr;
    engine::AudioSource* sound_specialcard = nullptr;
    engine::AudioSource* sound_tag = nullptr;
    engine::AudioSource* sound_unlock = nullptr;
    engine::AudioSource* sound_levelup = nullptr;
    engine::AudioSource* sound_whistle = nullptr;
    engine::AudioSource* sound_achievestar = nullptr;
    engine::AudioSource* sound_audience_whistle = nullptr;
    engine::AudioSource* sound_defense = nullptr;
    engine::AudioSource* sound_catch = nullptr;
    engine::AudioSource* sound_weak = nullptr;
    engine::AudioSource* sound_costcoin = nullptr;
    engine::AudioSource* sound_costgem = nullptr;
    engine::AudioSource* sound_s_card = nullptr;

    static constexpr int kMatchScene = 4;

private:
    // Effects are left out in the match on the weakest phones.
    bool effectsMuted() const;
    static std::vector<engine::AudioSource*>& listOf(AudioController& c, bool isMusic);
};

} // namespace fb
