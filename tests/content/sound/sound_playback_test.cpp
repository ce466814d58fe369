#include "content/sound/SoundBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace fb;

namespace {

// A bank clip played by a source on the real mixer, written to a file by SDL's disk driver.
TEST(SoundPlaybackTest, ABankClipPlayedByASourceReachesTheDiskDriverFile) {
    fb::test::TempDir dir;
    const std::string file = dir.file("whistle.raw");
    const char* oldDriver = std::getenv("SDL_AUDIODRIVER");
    const std::string keep = oldDriver ? oldDriver : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1); // the driver writes as fast as it mixes
    const bool opened = engine::AudioDevice::open();

    engine::Engine::reset();
    engine::SceneManager::registerScene(0, "test", nullptr);
    engine::SceneManager::loadScene(0);
    engine::Engine::tick(0);
    auto& src = engine::SceneManager::active()->createObject("whistle").addComponent<engine::AudioSource>(
        content::SoundBank::clip("Sound_whistle"), 1.0f, false);
    src.play();
    const bool started = src.isPlaying();
    // The whistle is over and a good part of a second is in the file behind it.
    const bool written = fb::test::waitUntil([&] {
        std::error_code ec;
        return !src.isPlaying() && std::filesystem::file_size(file, ec) > 44100 * 4 && !ec;
    });
    engine::Engine::reset();
    engine::AudioDevice::close();
    if (oldDriver) {
        setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");

    ASSERT_TRUE(opened);
    EXPECT_TRUE(started);
    EXPECT_TRUE(written);
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* pcm = reinterpret_cast<const std::int16_t*>(bytes.data());
    int loud = 0;
    for (std::size_t i = 0; i < bytes.size() / 2; ++i) {
        loud += std::abs(pcm[i]) > 2000;
    }
    EXPECT_GT(loud, 5000) << bytes.size() << " bytes written";
}

} // namespace
