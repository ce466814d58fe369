/*
 * Checks the audio device from opening it to the samples it puts out. SDL picks its driver from
 * environment variables, so each test sets them before it calls open. One test expects a silent
 * backend; the others use SDL's disk driver, which writes the mix to a file instead of a sound
 * card. The open device is state shared by the whole process, so the fixture closes it after each
 * test.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerBackend.h"
#include "engine/core/MathConstants.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace fb::engine;

namespace {

// Makes a mono sine at half of full scale, so its 16-bit peak is near 16383. The length is cut to
// whole samples: 0.05 s at 22050 Hz gives 1102.
std::shared_ptr<AudioClip> tone(const std::string& name, float seconds, float freq) {
    std::vector<float> s(static_cast<std::size_t>(22050 * seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = 0.5f * std::sin(fb::engine::kTwoPi * freq * static_cast<float>(i) / 22050.0f);
    }
    return AudioClip::fromFloats(name, 22050, 1, s);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied into a string, since the pointer from getenv may no longer hold
        // once setenv changes the variable.
        if (const char* old = std::getenv(name)) {
            old_ = old;
            had_ = true;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            // A variable that was not set before is removed again, not left as an empty string;
            // had_ tells the two cases apart.
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object. The tests pass string
    // literals.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

class AudioDeviceTest : public ::testing::Test {
protected:
    void TearDown() override { AudioDevice::close(); }
};

struct SilentCase {
    const char* label;
    const char* driver;
    bool mute;
};

TEST_F(AudioDeviceTest, RunsSilentWithOneWarningWhenNoSoundCanBeMade) {
    const SilentCase cases[] = {
        {"muted", "dummy", true},
        {"dummy driver", "dummy", false},
        {"no such driver", "no-such-driver", false},
    };
    for (const SilentCase& c : cases) {
        SCOPED_TRACE(c.label);
        ScopedEnv env("SDL_AUDIODRIVER", c.driver);
        // A new capture for each case, so the counts below belong to this open alone.
        fb::test::LogCapture log;
        EXPECT_FALSE(AudioDevice::open(c.mute));
        EXPECT_FALSE(AudioDevice::audible());
        EXPECT_EQ(log.countAt(LogLevel::Warning), 1);
        EXPECT_EQ(log.countAt(LogLevel::Error), 0);
        // Playing through the silent stand-in is harmless.
        auto clip = tone("t", 0.05f, 440);
        AudioBackend::Voice v = AudioDevice::backend().start(*clip, 1.0f, true, AudioBus::Effects);
        EXPECT_TRUE(AudioDevice::backend().isPlaying(v));
        AudioDevice::backend().stop(v);
        // Closed inside the loop so that the next case opens the device afresh under its own
        // driver.
        AudioDevice::close();
    }
}

// Reads back what the disk driver wrote: the device format is signed 16-bit.
std::vector<std::int16_t> readPcm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Halving rounds down, so an odd last byte is dropped: 5 bytes give 2 samples. A file that
    // cannot be read gives an empty vector.
    std::vector<std::int16_t> pcm(bytes.size() / 2);
    std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
    return pcm;
}

TEST_F(AudioDeviceTest, ClipPlayedThroughTheDiskDriverReachesTheFile) {
    fb::test::TempDir dir;
    const std::string file = dir.file("out.raw");
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv out("SDL_DISKAUDIOFILE", file);
    ScopedEnv fast("SDL_DISKAUDIODELAY", "0"); // the driver writes as fast as it mixes
    ASSERT_TRUE(AudioDevice::open()) << "the disk driver should open like a sound card";
    auto clip = tone("beep", 0.2f, 660);
    AudioBackend::Voice v = AudioDevice::backend().start(*clip, 1.0f, false, AudioBus::Effects);
    ASSERT_NE(v, 0u);
    // The tone is over and a good part of a second is in the file behind it.
    EXPECT_TRUE(fb::test::waitUntil([&] {
        std::error_code ec;
        // 44100 * 4 bytes is one second of 16-bit stereo. On failure file_size returns the largest
        // possible value, which would pass the comparison, so the error code has to be tested
        // after it.
        return !AudioDevice::backend().isPlaying(v) && std::filesystem::file_size(file, ec) > 44100 * 4 &&
               !ec;
    }));
    // Closed before the file is read, so that the device is no longer writing to it.
    AudioDevice::close();

    std::vector<std::int16_t> pcm = readPcm(file);
    ASSERT_FALSE(pcm.empty());
    // The tone covers 0.2 * 44100 * 2 = 17640 samples; the threshold of 1000 leaves out silence
    // and the short stretches near each zero crossing.
    int loud = 0;
    int peak = 0;
    for (std::int16_t s : pcm) {
        loud += std::abs(s) > 1000;
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // 0.2 s of a half-scale tone on two channels at 44.1 kHz is well over 10000 loud samples.
    EXPECT_GT(loud, 10000);
    EXPECT_GT(peak, 12000);
    // A half-scale tone must stay clear of the top; reaching 32767 would mean it was amplified
    // into clipping.
    EXPECT_LT(peak, 32767);
}

TEST_F(AudioDeviceTest, AFloodOfEffectsNeverCutsMusicOrALoopingBed) {
    fb::test::TempDir dir;
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv out("SDL_DISKAUDIOFILE", dir.file("out.raw"));
    ScopedEnv delay("SDL_DISKAUDIODELAY", "0");
    ASSERT_TRUE(AudioDevice::open());
    AudioBackend& b = AudioDevice::backend();
    auto music = tone("music", 0.5f, 220);
    auto bed = tone("bed", 0.5f, 110);
    auto tap = tone("tap", 0.5f, 880);
    // Music and bed start first, which makes them the oldest voices: choosing a victim by age
    // alone would cut them before any tap.
    AudioBackend::Voice m = b.start(*music, 0.5f, true, AudioBus::Music);
    AudioBackend::Voice crowd = b.start(*bed, 0.5f, true, AudioBus::Effects);
    std::vector<AudioBackend::Voice> taps;
    // Twice as many taps as channels, so later ones can start only by taking over a channel in
    // use.
    for (int i = 0; i < 2 * MixerBackend::kChannels; ++i) {
        taps.push_back(b.start(*tap, 0.1f, false, AudioBus::Effects));
    }
    EXPECT_TRUE(b.isPlaying(m));
    EXPECT_TRUE(b.isPlaying(crowd));
    EXPECT_TRUE(b.isPlaying(taps.back()));
    EXPECT_FALSE(b.isPlaying(taps.front())); // the oldest one-shot gave way
    b.stop(crowd);
    EXPECT_FALSE(b.isPlaying(crowd));
    EXPECT_TRUE(b.isPlaying(m));
}

} // namespace
