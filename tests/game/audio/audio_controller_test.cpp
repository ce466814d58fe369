/*
 * Checks which sounds start and stop as scenes change, switches flip and the game pauses. A
 * recording backend stands in for real output, so a test asks it what started, what stopped and
 * what is still playing. A test enters a scene, takes the controller found there, sets the global
 * music and sound switches, then calls play, stop, pause or one of the turn-on methods. The
 * controller's two loop lists tie these calls together: a loop played while its switch is off is
 * remembered there and starts when the switch comes back on.
 */
#include "content/sound/SoundBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/audio/AudioController.h"
#include "game/data/GameData.h"
#include "game/utils/MyScreen.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace fb;
using engine::AudioSource;
using engine::RecordingBackend;

namespace {

// Swaps in the recorder and saves three global switches, which outlive a test and would carry
// their values into the next one. AudioDevice takes ownership of the backend; rec is a plain
// pointer for looking at it and must not be deleted here.
class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedMusic = GameData::isMusicOn;
        savedSound = GameData::isSoundOn;
        savedSuperLow = MyScreen::isSuperLowPhone;
        GameData::isMusicOn = true;
        GameData::isSoundOn = true;
        MyScreen::isSuperLowPhone = false;
        auto backend = std::make_unique<RecordingBackend>();
        // Taken before the move, which leaves the unique_ptr empty.
        rec = backend.get();
        engine::AudioDevice::useBackend(std::move(backend));
        engine::Engine::reset();
    }
    void TearDown() override {
        // Reverse order of set-up: the engine is reset while the backend is still in place, and
        // the device is closed after it.
        engine::Engine::reset();
        engine::AudioDevice::close();
        GameData::isMusicOn = savedMusic;
        GameData::isSoundOn = savedSound;
        MyScreen::isSuperLowPhone = savedSuperLow;
    }
    // Loads scene `index` holding one controller, the way every scene builder makes one.
    AudioController& enterScene(int index) {
        engine::SceneManager::registerScene(index, "scene" + std::to_string(index), [](engine::Scene& s) {
            s.createObject("AudioController").addComponent<AudioController>();
        });
        engine::SceneManager::loadScene(index);
        // A frame of zero length lets the new scene start its objects before instance is read,
        // without advancing time.
        engine::Engine::tick(0);
        EXPECT_TRUE(AudioController::instance);
        return *AudioController::instance;
    }
    // Asks for exactly one entry, so a missing source and one added twice both fail.
    static bool listed(const std::vector<AudioSource*>& list, AudioSource* s) {
        return std::count(list.begin(), list.end(), s) == 1;
    }

    RecordingBackend* rec = nullptr;
    bool savedMusic = true, savedSound = true, savedSuperLow = false;
};

TEST_F(AudioControllerTest, EveryTypeHasItsOwnNamedSourceAndPlaysItsOwnClip) {
    AudioController& ac = enterScene(1);
    for (int type = 0; type < kAudioTypeCount; ++type) {
        SCOPED_TRACE(audioTypeName(type));
        AudioSource* s = ac.source(type);
        ASSERT_TRUE(s);
        // Drops the events of the previous type, so the size check below proves that this play
        // caused one event and no more.
        rec->clearEvents();
        ac.play(type);
        ASSERT_EQ(rec->events().size(), 1u);
        EXPECT_EQ(rec->events()[0].clip, audioTypeName(type));
        ASSERT_TRUE(s->clip());
        EXPECT_GT(s->clip()->lengthSeconds(), 0.05f);
        // The source's object carries the type name with a small first letter: Music_main is
        // played by an object called music_main.
        std::string field = audioTypeName(type);
        field[0] = static_cast<char>(std::tolower(field[0]));
        EXPECT_EQ(s->gameObject().name(), field);
        EXPECT_EQ(s->bus() == engine::AudioBus::Music, isMusic(type));
        EXPECT_EQ(audioTypeFromName(audioTypeName(type)), type);
    }
    EXPECT_EQ(ac.source(0), ac.music_main);
    EXPECT_EQ(audioTypeFromName("Sound_s_card"), 35);
    EXPECT_EQ(audioTypeFromName("Sound_nothing"), -1);
    EXPECT_EQ(ac.source(35), ac.sound_s_card);
    // -1 and 36 lie just outside the valid numbers, 35 being Sound_s_card; both must give null
    // rather than read past the sources.
    EXPECT_EQ(ac.source(-1), nullptr);
    EXPECT_EQ(ac.source(36), nullptr);
    for (AudioSource* s : {ac.music_main, ac.music_ui, ac.sound_audience_playing}) {
        EXPECT_TRUE(s->loop()) << s->gameObject().name();
    }
}

TEST_F(AudioControllerTest, MusicOffKeepsMenuMusicSilentAndTurningItOnStartsIt) {
    AudioController& ac = enterScene(1);
    GameData::isMusicOn = false;
    // Playing with music off still lists the source. That entry is what turnOnMusic works from;
    // without it the menu would stay silent after the switch.
    ac.play(AudioType::Music_main);
    EXPECT_EQ(rec->starts("Music_main"), 0);
    EXPECT_TRUE(listed(ac.loopList_Music, ac.music_main));
    GameData::isMusicOn = true;
    ac.turnOnMusic();
    EXPECT_TRUE(rec->isPlaying("Music_main"));
    ac.turnOffMusic();
    EXPECT_FALSE(rec->isPlaying("Music_main"));
    EXPECT_TRUE(listed(ac.loopList_Music, ac.music_main)); // kept for the next turn on
}

TEST_F(AudioControllerTest, LoopingCrowdStartedWithSoundOffRestartsWhenSoundComesOn) {
    AudioController& ac = enterScene(AudioController::kMatchScene);
    GameData::isSoundOn = false;
    ac.play(AudioType::Sound_audience_playing);
    ac.play(AudioType::Sound_whistle); // a one-shot is never remembered
    EXPECT_EQ(rec->playingCount(), 0);
    GameData::isSoundOn = true;
    ac.turnOnSound();
    EXPECT_TRUE(rec->isPlaying("Sound_audience_playing"));
    EXPECT_FALSE(rec->isPlaying("Sound_whistle"));
    // The list holds the crowd alone, which is why the whistle stays silent after turnOnSound: a
    // late whistle would belong to nothing on the court.
    EXPECT_EQ(ac.loopList_Sound, std::vector<AudioSource*>{ac.sound_audience_playing});
}

TEST_F(AudioControllerTest, SameLoopingMusicPlayedTwiceIsListedOnceAndKeepsRunning) {
    AudioController& ac = enterScene(1);
    ac.play(AudioType::Music_main);
    ac.play(AudioType::Music_main);
    EXPECT_EQ(ac.loopList_Music.size(), 1u);
    // One start and no stop together show that the second play left the running loop alone; a
    // restart would be heard as a jump back to the beginning.
    EXPECT_EQ(rec->starts("Music_main"), 1);
    EXPECT_EQ(rec->stops("Music_main"), 0);
    const auto& start = rec->events().front();
    EXPECT_TRUE(start.loop);
    EXPECT_EQ(start.bus, engine::AudioBus::Music);
}

TEST_F(AudioControllerTest, SuperLowPhonesPlayNoEffectsInTheMatchButStillPlayMusic) {
    struct Case {
        int scene;
        bool superLow;
        bool effectsHeard;
    };
    // Effects are silent just where both conditions meet. The other two rows change one condition
    // each, so a rule that looked at the scene alone or the phone alone would fail.
    const Case cases[] = {
        {AudioController::kMatchScene, true, false},
        {AudioController::kMatchScene, false, true},
        {1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + (c.superLow ? " super-low" : ""));
        MyScreen::isSuperLowPhone = c.superLow;
        AudioController& ac = enterScene(c.scene);
        // The recorder serves all three cases, so earlier events must go before Music_ui can be
        // expected to start exactly once.
        rec->clearEvents();
        ac.play(AudioType::Music_ui);
        ac.play(AudioType::Sound_whistle);
        ac.play(AudioType::Sound_audience_playing);
        // turnOnSound and resume are further ways to start the crowd loop, so the ban has to hold
        // there as well as in play.
        ac.turnOnSound();
        ac.resume();
        EXPECT_EQ(rec->starts("Music_ui"), 1);
        EXPECT_EQ(rec->starts("Sound_whistle") > 0, c.effectsHeard);
        EXPECT_EQ(rec->isPlaying("Sound_audience_playing"), c.effectsHeard);
    }
}

TEST_F(AudioControllerTest, StopActsOnlyOnTheMatchMusicAndTheCrowd) {
    AudioController& ac = enterScene(AudioController::kMatchScene);
    ac.play(AudioType::Music_main);
    ac.play(AudioType::Music_ui);
    ac.play(AudioType::Sound_audience_playing);
    // Runs one past both ends of the types. Leaving out 1 and 3, the two types stopped further
    // down, nothing here may silence any of the three sounds or shorten a list; even stopping
    // Music_main has no effect.
    for (int type = -1; type <= kAudioTypeCount; ++type) {
        if (type != 1 && type != 3) {
            ac.stop(type);
        }
    }
    EXPECT_EQ(rec->playingCount(), 3);
    EXPECT_EQ(ac.loopList_Music.size(), 2u);
    EXPECT_EQ(ac.loopList_Sound.size(), 1u);

    ac.stop(AudioType::Music_ui);
    ac.stop(AudioType::Sound_audience_playing);
    EXPECT_FALSE(rec->isPlaying("Music_ui"));
    EXPECT_FALSE(rec->isPlaying("Sound_audience_playing"));
    // Stopped for good: switching back on does not bring them back.
    ac.turnOffMusic();
    // Turning music on restarts what is still listed, so Music_ui staying silent shows that stop
    // also removed it from the list, while Music_main comes back.
    ac.turnOnMusic();
    ac.turnOnSound();
    EXPECT_FALSE(rec->isPlaying("Music_ui"));
    EXPECT_FALSE(rec->isPlaying("Sound_audience_playing"));
    EXPECT_TRUE(rec->isPlaying("Music_main"));
}

TEST_F(AudioControllerTest, ValuesOutsideTheTypesDoNothing) {
    AudioController& ac = enterScene(1);
    for (int type : {-1, 36, 1000}) {
        ac.play(type);
    }
    EXPECT_TRUE(rec->events().empty());
    // A null source must be dropped on entry, because later passes over the list would follow the
    // pointer.
    ac.addToLooplist(nullptr, true);
    EXPECT_TRUE(ac.loopList_Music.empty());
}

TEST_F(AudioControllerTest, PauseStopsTheLoopsAndResumeBringsBackOnlyWhatIsSwitchedOn) {
    AudioController& ac = enterScene(AudioController::kMatchScene);
    ac.play(AudioType::Music_ui);
    ac.play(AudioType::Sound_audience_playing);
    ac.pause();
    EXPECT_EQ(rec->playingCount(), 0);
    ac.resume();
    EXPECT_TRUE(rec->isPlaying("Music_ui"));
    EXPECT_TRUE(rec->isPlaying("Sound_audience_playing"));

    // The second round flips the music switch during the pause, so resume has to read the switches
    // as they are now and not as they were when the pause began.
    ac.pause();
    GameData::isMusicOn = false;
    ac.resume();
    EXPECT_FALSE(rec->isPlaying("Music_ui"));
    EXPECT_TRUE(rec->isPlaying("Sound_audience_playing"));
}

TEST_F(AudioControllerTest, EachSceneHasItsOwnControllerAndLeavingStopsItsSounds) {
    AudioController& menu = enterScene(1);
    menu.play(AudioType::Music_main);
    fb::test::LogCapture log;
    // A second controller in the same scene must log the complaint and leave instance pointing at
    // the first one.
    menu.gameObject().scene().createObject("Second").addComponent<AudioController>();
    EXPECT_EQ(AudioController::instance, &menu);
    EXPECT_TRUE(log.contains("instance should be singleton!"));

    AudioController& match = enterScene(AudioController::kMatchScene);
    EXPECT_NE(&match, &menu);
    // Loading the match scene has to silence the menu loop by itself, since no stop is called. The
    // new controller begins with empty lists, so switching music on there cannot revive menu
    // music.
    EXPECT_FALSE(rec->isPlaying("Music_main"));
    EXPECT_TRUE(match.loopList_Music.empty());
    EXPECT_TRUE(match.loopList_Sound.empty());
}

} // namespace
