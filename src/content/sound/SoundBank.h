#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fb::engine {
class AudioClip;
}

namespace fb::content {

// Every music track and sound effect of the game, synthesised by our own code the first time it
// is asked for and kept from then on (safe from any thread). Clips are named like the sound types
// ("Music_main", "Sound_whistle") and are also served as resources under "Sound/" ("Sound/Music_main").
class SoundBank {
public:
    struct Info {
        const char* name;
        bool loop;    // made to repeat without a seam
        bool music;   // a music track (stereo) rather than an effect (mono)
        float peakDb; // loudest sample, dBFS: music and effects on top, the crowd bed under them
    };

    // Every clip the bank makes, music first.
    static const std::vector<Info>& entries();
    static const Info* find(std::string_view name);
    static bool loops(std::string_view name);

    // The clip by name (made once, then shared), or null for an unknown name.
    static std::shared_ptr<engine::AudioClip> clip(std::string_view name);
    // A fresh render, not cached (tests compare two renders).
    static std::shared_ptr<engine::AudioClip> synthesise(std::string_view name);
    // Makes every clip now, so nothing is synthesised in the middle of play.
    static void warmUp();
    // The same on worker threads, music first, while the caller goes on: a clip asked for
    // meanwhile is made at once by whoever gets to it first (a caller waits only for that one).
    static void startWarmUp(int threads = warmUpThreads());
    // Waits for the workers; stopEarly (the program is leaving) has them drop the clips they are
    // making, unkept, and waits for that only briefly.
    static void finishWarmUp(bool stopEarly = false);
    static int warmUpThreads();
    // Registers the "Sound/" resource prefix; safe to call again.
    static void provide();

    static constexpr const char* kPrefix = "Sound/";
};

} // namespace fb::content
