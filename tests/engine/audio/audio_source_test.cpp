/*
 * Checks how an audio source turns play, stop, disabling and destruction into calls on the audio
 * backend. The fixture loads an empty scene and installs a backend that records starts and stops,
 * so the tests look at events by clip name and no sound is needed. The clip's own conversion to
 * 16-bit samples and to a WAV image is tested at the end without engine or device.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/MathConstants.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fb::engine;

namespace {

std::shared_ptr<AudioClip> tone(const std::string& name, float seconds = 0.1f) {
    std::vector<float> s(static_cast<std::size_t>(22050 * seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = 0.5f * std::sin(fb::engine::kTwoPi * 440.0f * static_cast<float>(i) / 22050.0f);
    }
    return AudioClip::fromFloats(name, 22050, 1, s);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        SceneManager::registerScene(0, "test", nullptr);
        SceneManager::loadScene(0);
        // The load takes effect in a tick, so the active scene is fetched only after it; a tick of
        // 0 adds no time.
        Engine::tick(0);
        scene = SceneManager::active();
        auto backend = std::make_unique<RecordingBackend>();
        // The device takes ownership of the backend and rec only observes it. Once the device is
        // closed, rec must not be used.
        rec = backend.get();
        AudioDevice::useBackend(std::move(backend));
    }
    void TearDown() override {
        // The engine goes first, so that anything it stops while resetting still finds the
        // recording backend in place.
        Engine::reset();
        AudioDevice::close();
    }
    // Object and clip share one name, which is how a test finds this source's events in the
    // recorder.
    AudioSource& source(const std::string& name, bool loop) {
        GameObject& o = scene->createObject(name);
        return o.addComponent<AudioSource>(tone(name), 0.7f, loop);
    }
    Scene* scene = nullptr;
    RecordingBackend* rec = nullptr;
};

TEST_F(AudioSourceTest, PlayStartsTheClipWithItsVolumeAndLoopFlag) {
    AudioSource& s = source("bed", true);
    s.play();
    ASSERT_EQ(rec->events().size(), 1u);
    const auto& e = rec->events()[0];
    EXPECT_EQ(e.kind, RecordingBackend::Kind::Start);
    EXPECT_EQ(e.clip, "bed");
    EXPECT_TRUE(e.loop);
    EXPECT_FLOAT_EQ(e.volume, 0.7f);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(rec->stops("bed"), 1);
}

TEST_F(AudioSourceTest, RunningLoopIsNotRestartedButOneShotIs) {
    AudioSource& bed = source("bed", true);
    AudioSource& tap = source("tap", false);
    bed.play();
    bed.play();
    tap.play();
    tap.play();
    EXPECT_EQ(rec->starts("bed"), 1);
    EXPECT_EQ(rec->stops("bed"), 0);
    EXPECT_EQ(rec->starts("tap"), 2);
    // Playing a one-shot again stops its earlier voice first, so two starts come with one stop.
    // The loop above keeps its single voice.
    EXPECT_EQ(rec->stops("tap"), 1);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheObjectStopsTheSound) {
    AudioSource& a = source("a", true);
    AudioSource& b = source("b", true);
    a.play();
    b.play();
    a.gameObject().setActive(false);
    EXPECT_FALSE(rec->isPlaying("a"));
    a.play(); // an inactive source stays quiet
    EXPECT_FALSE(rec->isPlaying("a"));
    scene->destroy(b.gameObject());
    // Destruction is carried out by the next tick, whereas setActive(false) above silences the
    // source at once.
    Engine::tick(0);
    EXPECT_FALSE(rec->isPlaying("b"));
    EXPECT_EQ(rec->playingCount(), 0);
}

TEST_F(AudioSourceTest, VoicesOfAReplacedBackendAreForgotten) {
    AudioSource& a = source("a", true);
    a.play();
    // This discards the recording backend, and with it the voice the source was holding; rec is
    // not touched from here on.
    AudioDevice::close();
    EXPECT_FALSE(a.isPlaying());
    a.play();
    EXPECT_TRUE(a.isPlaying()); // silent loops still count as running
}

TEST(AudioClipTest, FloatsAreClampedAndTheWavImageDescribesThePcm) {
    // Six values on two channels make three frames. Out-of-range values clamp to plus or minus
    // 32767, and NaN becomes 0.
    auto clip = AudioClip::fromFloats("c", 22050, 2, {0.0f, 2.0f, -2.0f, 0.5f, NAN, 0.0f});
    ASSERT_EQ(clip->frames(), 3u);
    EXPECT_EQ(clip->samples()[1], 32767);
    EXPECT_EQ(clip->samples()[2], -32767);
    EXPECT_EQ(clip->samples()[4], 0);
    std::vector<std::uint8_t> wav = clip->toWav();
    // A 44-byte header, then 6 samples of 2 bytes each.
    ASSERT_EQ(wav.size(), 44u + 12u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(wav[22], 2); // channels
    // WAV numbers are stored low byte first: 22050 is 0x5622, so byte 24 holds 0x22 and byte 25
    // holds 0x56.
    EXPECT_EQ(wav[24] | (wav[25] << 8), 22050 & 0xffff);
    EXPECT_EQ(wav[40] | (wav[41] << 8), 12); // data bytes
}

} // namespace
