/*
 * Checks the table of game sounds and music as a whole: length, level, channel count, loop seams,
 * and that synthesis is repeatable. Two helpers measure a clip's peak and average level from its
 * 16-bit samples. The later tests compare clips made by background workers, clips asked for
 * directly and fresh renders, by pointer where the same object must come back and by samples where
 * an equal one will do.
 */
#include "content/sound/SoundBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using fb::content::SoundBank;
using fb::engine::AudioClip;

namespace {

// Peak relative to full scale: 32767 gives 0 dB and 16384 about -6 dB. A silent or empty clip
// returns -200, since the logarithm of zero is minus infinity. Widening to int first lets -32768
// become 32768.
float peakDb(const AudioClip& c) {
    int p = 0;
    for (std::int16_t s : c.samples()) {
        p = std::max(p, std::abs(static_cast<int>(s)));
    }
    return p == 0 ? -200.0f : 20.0f * std::log10(static_cast<float>(p) / 32767.0f);
}

// Averages the squares over the samples of both channels together, scaled so that full level is 1.
// Dividing by at least 1 makes an empty clip give 0 instead of NaN.
float rms(const AudioClip& c) {
    double sum = 0;
    for (std::int16_t s : c.samples()) {
        sum += static_cast<double>(s) * s;
    }
    return static_cast<float>(std::sqrt(sum / std::max<std::size_t>(1, c.samples().size())) / 32767.0);
}

TEST(SoundBankTest, EveryClipHasASaneLengthAndLevel) {
    // The exact count is pinned, so adding or removing a clip means changing this number too.
    ASSERT_EQ(SoundBank::entries().size(), 36u);
    for (const SoundBank::Info& info : SoundBank::entries()) {
        SCOPED_TRACE(info.name);
        auto clip = SoundBank::clip(info.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), info.name);
        EXPECT_EQ(clip->channels(), info.music ? 2 : 1);
        const float len = clip->lengthSeconds();
        if (info.music) {
            EXPECT_GE(len, 8.0f);
            EXPECT_LE(len, 16.5f);
        } else {
            EXPECT_GE(len, 0.05f);
            EXPECT_LE(len, 6.5f);
        }
        const float p = peakDb(*clip);
        EXPECT_GE(p, -20.0f) << "too quiet";
        EXPECT_LE(p, -0.5f) << "too close to clipping";
        EXPECT_GT(rms(*clip), 0.002f) << "nearly silent";
    }
}

// The seam of a loop should be no bigger a step than the clip's ordinary sample-to-sample motion.
TEST(SoundBankTest, LoopingClipsWrapWithoutAClick) {
    int loops = 0;
    for (const SoundBank::Info& info : SoundBank::entries()) {
        if (!info.loop) {
            continue;
        }
        ++loops;
        SCOPED_TRACE(info.name);
        auto clip = SoundBank::clip(info.name);
        const auto& s = clip->samples();
        const int ch = clip->channels();
        const std::size_t n = clip->frames();
        // Samples are interleaved, so frame i of channel c sits at i * ch + c. Each channel is
        // judged against its own motion.
        for (int c = 0; c < ch; ++c) {
            double meanStep = 0;
            for (std::size_t i = 1; i < n; ++i) {
                meanStep += std::abs(s[i * ch + c] - s[(i - 1) * ch + c]);
            }
            meanStep /= static_cast<double>(n - 1);
            const int seam = std::abs(s[c] - s[(n - 1) * ch + c]);
            // The constant keeps very quiet clips from failing on rounding: a mean step of 2
            // levels allows a seam of 39, not 6.
            EXPECT_LE(seam, 3.0 * meanStep + 33.0) << "channel " << c;
        }
    }
    // Keeps the test from passing with hardly a loop checked.
    EXPECT_GE(loops, 3);
    for (const char* name : {"Music_main", "Music_ui", "Sound_audience_playing"}) {
        EXPECT_TRUE(SoundBank::loops(name)) << name;
    }
}

TEST(SoundBankTest, TheCrowdBedSitsUnderTheGameSounds) {
    const float bed = peakDb(*SoundBank::clip("Sound_audience_playing"));
    for (const char* name : {"Sound_whistle", "Sound_ball_dribble", "Sound_net", "Sound_ballhitbasketry",
                             "Sound_dunk", "Sound_catch", "Sound_countdown", "Sound_timeup"}) {
        // 6 dB is about a factor of two in peak: a bed peaking at -20 dB needs each of these above
        // -14 dB.
        EXPECT_LT(bed + 6.0f, peakDb(*SoundBank::clip(name))) << name;
    }
}

TEST(SoundBankTest, SynthesisGivesTheSameSamplesEveryTime) {
    for (const char* name : {"Music_main", "Sound_audience_playing", "Sound_net"}) {
        auto a = SoundBank::synthesise(name);
        auto b = SoundBank::synthesise(name);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->samples(), b->samples()) << name;
        EXPECT_EQ(a->samples(), SoundBank::clip(name)->samples()) << name;
    }
}

TEST(SoundBankTest, ClipsAreServedAsResourcesAndUnknownNamesGiveNothing) {
    SoundBank::provide();
    auto viaResources = fb::engine::Resources::load<AudioClip>("Sound/Sound_whistle");
    // Compares pointers: the resource path must hand out the bank's own clip, not an equal copy.
    EXPECT_EQ(viaResources, SoundBank::clip("Sound_whistle"));
    EXPECT_EQ(SoundBank::clip("Sound_nothing"), nullptr);
    EXPECT_FALSE(SoundBank::loops("Sound_nothing"));
}

// The warm-up makes the bank on worker threads while the caller asks for clips itself: every
// clip is made once, whoever made it, and sounds as a fresh render does.
TEST(SoundBankTest, WarmUpOnWorkersMakesEachClipOnceWhileOthersAsk) {
    SoundBank::startWarmUp(3);
    std::vector<std::shared_ptr<AudioClip>> asked;
    const auto& all = SoundBank::entries();
    // Asks from the last entry to the first, so asked[0] belongs to entry 35 of 36; the index
    // below undoes that.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        asked.push_back(SoundBank::clip(it->name));
    }
    SoundBank::finishWarmUp();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const char* name = all[all.size() - 1 - i].name;
        ASSERT_TRUE(asked[i]) << name;
        // The same pointer after the warm-up shows that no worker replaced a clip already handed
        // out.
        EXPECT_EQ(asked[i], SoundBank::clip(name)) << name;
    }
    EXPECT_EQ(SoundBank::synthesise("Music_ui")->samples(), SoundBank::clip("Music_ui")->samples());
    EXPECT_EQ(SoundBank::synthesise("Sound_whistle")->samples(), SoundBank::clip("Sound_whistle")->samples());
}

} // namespace

// Leaving while the workers are still making the first clips: they drop those unfinished, and
// nothing half made is kept: each clip asked for afterwards is whole, as a fresh render.
TEST(SoundBankTest, WarmUpStoppedEarlyKeepsNoHalfMadeClip) {
    SoundBank::startWarmUp(3);
    SoundBank::finishWarmUp(true);
    for (const char* name : {"Music_main", "Music_ui", "Sound_audience_man", "Sound_audience_playing"}) {
        const auto kept = SoundBank::clip(name);
        ASSERT_TRUE(kept) << name;
        EXPECT_EQ(SoundBank::synthesise(name)->samples(), kept->samples()) << name;
    }
    // A later warm-up picks up where that one stopped.
    SoundBank::startWarmUp(2);
    SoundBank::finishWarmUp();
    for (const auto& info : SoundBank::entries()) {
        EXPECT_TRUE(SoundBank::clip(info.name)) << info.name;
    }
}
