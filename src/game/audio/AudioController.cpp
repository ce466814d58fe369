/*
 * Creates one audio source per sound type, then plays, stops and restarts those sources by type
 * number. awake has to run first: until it fills the source fields, source returns null and play
 * does nothing. A looping source enters one of two lists when it is played, and the on, off, pause
 * and resume methods work through those lists alone. The player's switches live in GameData; play
 * and resume read them, while the turnOn and turnOff methods neither read nor change them, so
 * whoever flips a switch must also call the matching method.
 */
#include "game/audio/AudioController.h"

#include "content/sound/SoundBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/data/GameData.h"
#include "game/utils/MyScreen.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace fb {
namespace {

using Field = engine::AudioSource* AudioController::*;

// The source fields in AudioType order.
constexpr Field kFields[kAudioTypeCount] = {
    &AudioController::music_main,
    &AudioController::music_ui,
    &AudioController::sound_audience_man,
    &AudioController::sound_audience_playing,
    &AudioController::sound_audience_playing_intense,
    &AudioController::sound_audience_women,
    &AudioController::sound_ball_dribble,
    &AudioController::sound_ballhitbasketry,
    &AudioController::sound_button,
    &AudioController::sound_cheer_score,
    &AudioController::sound_countdown,
    &AudioController::sound_dunk,
    &AudioController::sound_getcoin,
    &AudioController::sound_getgem,
    &AudioController::sound_layup,
    &AudioController::sound_lose,
    &AudioController::sound_net,
    &AudioController::sound_shoerubground,
    &AudioController::sound_timeup,
    &AudioController::sound_win,
    &AudioController::sound_changeModeOrTeam,
    &AudioController::sound_dialog,
    &AudioController::sound_normalcard,
    &AudioController::sound_specialcard,
    &AudioController::sound_tag,
    &AudioController::sound_unlock,
    &AudioController::sound_levelup,
    &AudioController::sound_whistle,
    &AudioController::sound_achievestar,
    &AudioController::sound_audience_whistle,
    &AudioController::sound_defense,
    &AudioController::sound_catch,
    &AudioController::sound_weak,
    &AudioController::sound_costcoin,
    &AudioController::sound_costgem,
    &AudioController::sound_s_card,
};

// Music a little under the effects; the crowd bed under everything it accompanies.
float volumeOf(int type) {
    switch (static_cast<AudioType>(type)) {
    case AudioType::Music_main:
    case AudioType::Music_ui:
        return 0.8f;
    case AudioType::Sound_audience_playing:
        return 0.7f;
    case AudioType::Sound_audience_playing_intense:
    case AudioType::Sound_audience_whistle:
        return 0.85f;
    // A type without its own case plays at full volume, so a new type needs a line here only if it
    // should be quieter.
    default:
        return 1.0f;
    }
}

// Lowers only the first letter, which turns a type name into its field's name:
// "Sound_changeModeOrTeam" becomes "sound_changeModeOrTeam", inner capitals kept.
std::string fieldName(const char* typeName) {
    std::string s = typeName;
    if (!s.empty()) {
        // std::tolower is undefined for negative values, and a plain char may be signed, hence the
        // cast to unsigned char first.
        s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    }
    return s;
}

} // namespace

void AudioController::awake() {
    Instance<AudioController>::awake();
    content::SoundBank::provide();
    for (int type = 0; type < kAudioTypeCount; ++type) {
        const char* name = audioTypeName(type);
        engine::GameObject& holder = scene().createObject(fieldName(name), &gameObject());
        // The clip is attached at the first play: the bank is made once per run (ideally all at
        // start-up), and a scene only pays for the sounds it uses.
        this->*kFields[type] = &holder.addComponent<engine::AudioSource>(
            nullptr, volumeOf(type), content::SoundBank::loops(name),
            isMusic(type) ? engine::AudioBus::Music : engine::AudioBus::Effects);
    }
}

// The lists hold plain pointers to sources that belong to the holder objects, so they are emptied
// here and nothing is deleted.
void AudioController::onDestroy() {
    loopList_Sound.clear();
    loopList_Music.clear();
    Instance<AudioController>::onDestroy();
}

// Looks the field up through the member pointer table, so 8 gives sound_button. The table, the
// enum and the name list must stay in the same order.
engine::AudioSource* AudioController::source(int audioType) const {
    if (audioType < 0 || audioType >= kAudioTypeCount) {
        return nullptr;
    }
    return this->*kFields[audioType];
}

// Both conditions are needed: the same phone still plays effects in the other scenes.
bool AudioController::effectsMuted() const {
    return MyScreen::isSuperLowPhone && gameObject().scene().index() == kMatchScene;
}

std::vector<engine::AudioSource*>& AudioController::listOf(AudioController& c, bool isMusic) {
    return isMusic ? c.loopList_Music : c.loopList_Sound;
}

// The order matters: the clip is loaded if missing, a looping source is listed, and only then do
// the switches decide whether anything is heard. One-shot sounds are never listed here, so
// switching sound back on does not replay them.
void AudioController::play(int audioType) {
    engine::AudioSource* s = source(audioType);
    if (!s) {
        return;
    }
    if (!s->clip()) {
        s->setClip(engine::Resources::load<engine::AudioClip>(std::string(content::SoundBank::kPrefix) +
                                                              audioTypeName(audioType)));
    }
    const bool music = isMusic(audioType);
    if (s->loop()) {
        // Listed even when silent now, so the switch coming on starts it.
        addToLooplist(s, music);
    }
    // Music leaves before the effectsMuted test, so it still plays in the match on the weakest
    // phones.
    if (music) {
        if (GameData::isMusicOn) {
            s->play();
        }
        return;
    }
    if (effectsMuted()) {
        return;
    }
    if (GameData::isSoundOn) {
        s->play();
    }
}

void AudioController::stop(int soundType) {
    if (soundType != static_cast<int>(AudioType::Music_ui) &&
        soundType != static_cast<int>(AudioType::Sound_audience_playing)) {
        return;
    }
    engine::AudioSource* s = source(soundType);
    if (!s) {
        return;
    }
    s->stop();
    // Taking the source off the list keeps a later resume or turnOn call from starting it again.
    removeFromLoopList(s, isMusic(soundType));
}

// Leaves the list as it is, because turnOnMusic needs it to know what to restart.
void AudioController::turnOffMusic() {
    for (engine::AudioSource* s : loopList_Music) {
        s->stop();
    }
}

void AudioController::turnOnMusic() {
    for (engine::AudioSource* s : loopList_Music) {
        s->play();
    }
}

void AudioController::turnOffSound() {
    for (engine::AudioSource* s : loopList_Sound) {
        s->stop();
    }
}

void AudioController::turnOnSound() {
    // play lists looping effects even while they are muted, so the test is repeated here to keep
    // them silent.
    if (effectsMuted()) {
        return;
    }
    for (engine::AudioSource* s : loopList_Sound) {
        s->play();
    }
}

void AudioController::pause() {
    turnOffMusic();
    turnOffSound();
}

void AudioController::resume() {
    // Coming back must not bring back what the player switched off.
    if (GameData::isSoundOn) {
        turnOnSound();
    }
    if (GameData::isMusicOn) {
        turnOnMusic();
    }
}

// A source is listed once however often it is played, so one turnOn call starts it once.
void AudioController::addToLooplist(engine::AudioSource* audio, bool isMusic) {
    if (!audio) {
        return;
    }
    auto& list = listOf(*this, isMusic);
    if (std::find(list.begin(), list.end(), audio) == list.end()) {
        list.push_back(audio);
    }
}

// Pass the same isMusic value the source was added with, or the wrong list is searched. A source
// that is not listed changes nothing.
void AudioController::removeFromLoopList(engine::AudioSource* audio, bool isMusic) {
    auto& list = listOf(*this, isMusic);
    list.erase(std::remove(list.begin(), list.end(), audio), list.end());
}

} // namespace fb
