/*
 * Plays clips on the sound card by tying the voice numbers held by callers to mixer channels.
 * start() takes a decoded chunk from a cache keyed by clip id, picks a channel and records the
 * voice, loop flag and start order there. Later calls search those records for the voice, and
 * since voice numbers count upward, a voice whose channel was taken over is simply not found.
 * Objects come only from open(), which has the device running first; the destructor shuts it down.
 */
#include "engine/audio/MixerBackend.h"

#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fb::engine {
namespace {
// The sound libraries below SDL print their own complaints about a missing card straight to
// standard error; the device's one line about running silent says it instead.
class QuietStderr {
public:
    QuietStderr() {
#if defined(__unix__)
        // Text already buffered has to reach the real standard error before the descriptor is
        // swapped.
        std::fflush(stderr);
        saved_ = dup(2);
        const int null = ::open("/dev/null", O_WRONLY);
        // Without a saved copy there would be no way back, so the output is then left alone.
        if (saved_ >= 0 && null >= 0) {
            dup2(null, 2);
        }
        // After dup2, descriptor 2 keeps the null device open by itself.
        if (null >= 0) {
            close(null);
        }
#endif
    }
    ~QuietStderr() {
#if defined(__unix__)
        // Whatever was buffered while quiet is flushed into the null device before the real one
        // returns.
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
        }
#endif
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// Maps 0 to 1 onto the mixer's 0 to 128, clamping first: 0.5 gives 64 and 1.7 gives 128.
int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<MixerBackend> MixerBackend::open(std::string& error) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // Balances the successful init above, so a failed open leaves no audio subsystem running.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannels);
    return std::unique_ptr<MixerBackend>(new MixerBackend());
}

MixerBackend::~MixerBackend() {
    // Channels stop first, then chunks are freed while the mixer is still open, and the device
    // closes last.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks_) {
        Mix_FreeChunk(chunk);
    }
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A chunk that fails to load is not cached, so the next start tries it again.
Mix_Chunk* MixerBackend::chunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.id()); it != chunks_.end()) {
        return it->second;
    }
    // Going through a WAV image lets the mixer convert rate and channels to the device's own.
    std::vector<std::uint8_t> wav = clip.toWav();
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes the loader close rw, and the chunk has its own samples, so wav may go at return.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk) {
        chunks_[clip.id()] = chunk;
    }
    return chunk;
}

// Music uses channels 0 and 1, effects 2 to 31. Returns -1 when every effects channel is busy with
// a loop.
int MixerBackend::pickChannel(AudioBus bus) const {
    const int first = bus == AudioBus::Music ? 0 : kMusicChannels;
    const int last = bus == AudioBus::Music ? kMusicChannels : kChannels;
    for (int c = first; c < last; ++c) {
        if (!Mix_Playing(c)) {
            return c;
        }
    }
    // All busy: the oldest one-shot gives way; music may replace the older music.
    int best = -1;
    for (int c = first; c < last; ++c) {
        const Channel& ch = channels_[c];
        // Testing best < 0 first avoids indexing with -1. For effects with a loop of order 5 and
        // one-shots of 7 and 9, the one of order 7 goes.
        if ((bus == AudioBus::Music || !ch.loop) && (best < 0 || ch.order < channels_[best].order)) {
            best = c;
        }
    }
    return best;
}

int MixerBackend::channelOf(Voice voice) const {
    // Cleared records hold voice 0, so without this check 0 would match an idle channel.
    if (voice == 0) {
        return -1;
    }
    for (int c = 0; c < kChannels; ++c) {
        if (channels_[c].voice == voice) {
            return c;
        }
    }
    return -1;
}

AudioBackend::Voice MixerBackend::start(const AudioClip& clip, float volume, bool loop, AudioBus bus) {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) {
        return 0;
    }
    const int c = pickChannel(bus);
    if (c < 0) {
        return 0;
    }
    Mix_HaltChannel(c);
    // A channel keeps its volume between sounds, so it is set before the new one begins.
    Mix_Volume(c, mixVolume(volume));
    if (Mix_PlayChannel(c, chunk, loop ? -1 : 0) < 0) {
        // The former sound is already halted, so its record must go too.
        channels_[c] = Channel{};
        return 0;
    }
    channels_[c] = Channel{nextVoice_++, loop, nextOrder_++};
    return channels_[c].voice;
}

void MixerBackend::stop(Voice voice) {
    if (int c = channelOf(voice); c >= 0) {
        Mix_HaltChannel(c);
        channels_[c] = Channel{};
    }
}

bool MixerBackend::isPlaying(Voice voice) const {
    int c = channelOf(voice);
    // A one-shot that ran out keeps its record until the channel is reused, so the mixer is asked
    // as well.
    return c >= 0 && Mix_Playing(c);
}

void MixerBackend::setVolume(Voice voice, float volume) {
    if (int c = channelOf(voice); c >= 0) {
        Mix_Volume(c, mixVolume(volume));
    }
}

void MixerBackend::stopAll() {
    Mix_HaltChannel(-1);
    channels_.fill(Channel{});
}

void MixerBackend::forget(std::uint64_t clipId) {
    if (auto it = chunks_.find(clipId); it != chunks_.end()) {
        // Halts any channel still playing it before the memory goes.
        Mix_FreeChunk(it->second);
        // The entry must go with the memory, or chunkFor() would hand out a freed chunk.
        chunks_.erase(it);
    }
}

} // namespace fb::engine
