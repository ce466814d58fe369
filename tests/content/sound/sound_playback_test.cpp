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
    const bool opened = engine::AudioDevice::open();

    engine::Engine::reset();
    engine::SceneManager::registerScene(0, "test", nullptr);
    engine::SceneManager::loadScene(0);
    engine::Engine::tick(0);
    auto& src = engine::SceneManager::active()->createObject("whistle").addComponent<engine::AudioSource>(
        content::SoundBank::clip("Sound_whistle"), 1.0f, false);
    src.play();
    const bool started = src.isPlaying();
    SDL_Delay(400);
    engine::Engine::reset();
    engine::AudioDevice::close();
    if (oldDriver) {
        setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    unsetenv("SDL_DISKAUDIOFILE");

    ASSERT_TRUE(opened);
    EXPECT_TRUE(started);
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
