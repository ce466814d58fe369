/*
 * Produces no sound but keeps two records: a map of the voices running now and a growing list of
 * start and stop events. start() adds to both, and stop() moves a voice from the map into a stop
 * event. The counting methods read the event list, so clearEvents() resets their totals while
 * running voices stay.
 */
#include "engine/audio/RecordingBackend.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace fb::engine {

AudioBackend::Voice RecordingBackend::start(const AudioClip& clip, float volume, bool loop, AudioBus bus) {
    Voice v = next_++;
    playing_[v] = Running{clip.name(), loop, volume, bus};
    events_.push_back(Event{Kind::Start, clip.name(), loop, volume, bus, v});
    return v;
}

void RecordingBackend::stop(Voice voice) {
    auto it = playing_.find(voice);
    // Unknown or already ended voices leave no event, so a repeated stop counts once.
    if (it == playing_.end()) {
        return;
    }
    events_.push_back(
        Event{Kind::Stop, it->second.clip, it->second.loop, it->second.volume, it->second.bus, voice});
    playing_.erase(it);
}

void RecordingBackend::setVolume(Voice voice, float volume) {
    if (auto it = playing_.find(voice); it != playing_.end()) {
        // Makes no event of its own; the new volume shows up in the later stop event.
        it->second.volume = volume;
    }
}

void RecordingBackend::stopAll() {
    while (!playing_.empty()) {
        // Each stop() erases its entry, which ends the loop, and logs an event, lowest voice
        // first.
        stop(playing_.begin()->first);
    }
}

int RecordingBackend::starts(const std::string& clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) {
        return e.kind == Kind::Start && e.clip == clip;
    }));
}

int RecordingBackend::stops(const std::string& clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) {
        return e.kind == Kind::Stop && e.clip == clip;
    }));
}

bool RecordingBackend::isPlaying(const std::string& clip) const {
    return std::any_of(playing_.begin(), playing_.end(),
                       [&](const auto& kv) { return kv.second.clip == clip; });
}

// Ends them without a stop event, so stops() counts only voices that were stopped explicitly.
void RecordingBackend::finishOneShots() {
    std::erase_if(playing_, [](const auto& kv) { return !kv.second.loop; });
}

} // namespace fb::engine
