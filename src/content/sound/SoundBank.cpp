#include "content/sound/SoundBank.h"

#include "content/sound/Dsp.h"
#include "content/sound/MusicLoops.h"
#include "content/sound/SoundEffects.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace fb::content {
namespace {

using Maker = dsp::Buffer (*)();

struct Recipe {
    SoundBank::Info info;
    Maker make;
};

// Levels: music and effects peak near -3 dBFS; the crowd murmur sits well under the effects,
// and reactions of the crowd a little under the game's own sounds.
const std::vector<Recipe>& recipes() {
    using namespace effects;
    // Never destroyed: a worker may still be reading it while the program exits.
    static const auto& r = *new std::vector<Recipe>{
        {{"Music_main", true, true, -4.0f}, music::menuLoop},
        {{"Music_ui", true, true, -5.0f}, music::calmLoop},
        {{"Sound_audience_man", false, false, -6.0f}, crowdMen},
        {{"Sound_audience_playing", true, false, -14.0f}, crowdBed},
        {{"Sound_audience_playing_intense", false, false, -8.0f}, crowdIntense},
        {{"Sound_audience_women", false, false, -6.0f}, crowdWomen},
        {{"Sound_ball_dribble", false, false, -3.0f}, ballDribble},
        {{"Sound_ballhitbasketry", false, false, -3.0f}, rimHit},
        {{"Sound_button", false, false, -6.0f}, buttonTap},
        {{"Sound_cheer_score", false, false, -4.0f}, cheerScore},
        {{"Sound_countdown", false, false, -4.0f}, countdownBeep},
        {{"Sound_dunk", false, false, -2.0f}, dunk},
        {{"Sound_getcoin", false, false, -5.0f}, coinChime},
        {{"Sound_getgem", false, false, -5.0f}, gemChime},
        {{"Sound_layup", false, false, -5.0f}, shotRelease},
        {{"Sound_lose", false, false, -3.0f}, loseSting},
        {{"Sound_net", false, false, -4.0f}, netSwish},
        {{"Sound_shoerubground", false, false, -7.0f}, shoeSqueak},
        {{"Sound_timeup", false, false, -3.0f}, timeUpBuzzer},
        {{"Sound_win", false, false, -3.0f}, winSting},
        {{"Sound_changeModeOrTeam", false, false, -7.0f}, changeSlide},
        {{"Sound_dialog", false, false, -6.0f}, dialogPop},
        {{"Sound_normalcard", false, false, -5.0f}, normalCard},
        {{"Sound_specialcard", false, false, -4.0f}, specialCard},
        {{"Sound_tag", false, false, -7.0f}, tabTap},
        {{"Sound_unlock", false, false, -4.0f}, unlock},
        {{"Sound_levelup", false, false, -4.0f}, levelUp},
        {{"Sound_whistle", false, false, -3.0f}, refereeWhistle},
        {{"Sound_achievestar", false, false, -5.0f}, achieveStar},
        {{"Sound_audience_whistle", false, false, -7.0f}, crowdWhistle},
        {{"Sound_defense", false, false, -6.0f}, defenseChant},
        {{"Sound_catch", false, false, -4.0f}, catchBall},
        {{"Sound_weak", false, false, -6.0f}, crowdWeak},
        {{"Sound_costcoin", false, false, -5.0f}, costCoin},
        {{"Sound_costgem", false, false, -5.0f}, costGem},
        {{"Sound_s_card", false, false, -3.0f}, sCard},
    };
    return r;
}

const Recipe* recipe(std::string_view name) {
    for (const Recipe& r : recipes()) {
        if (name == r.info.name) {
            return &r;
        }
    }
    return nullptr;
}

// One slot per recipe: the first caller makes the clip (a worker of the warm-up, or whoever asks
// first), anyone else asking meanwhile waits for that one.
struct Slot {
    std::mutex making;
    std::shared_ptr<engine::AudioClip> clip;
};
Slot& slotOf(const Recipe& r) {
    static auto* slots = new std::vector<Slot>(recipes().size());
    return (*slots)[static_cast<std::size_t>(&r - recipes().data())];
}

// One warm-up's workers: each takes the next recipe not yet taken, in the bank's order. A run is
// shared by its workers, so one left running at exit still has it whatever starts after.
struct WarmUpRun {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable done;
    int running = 0;
};
struct WarmUp {
    std::vector<std::thread> workers;
    std::shared_ptr<WarmUpRun> run;
};
WarmUp& warmUpState() {
    static auto* w = new WarmUp();
    return *w;
}

} // namespace

const std::vector<SoundBank::Info>& SoundBank::entries() {
    static const std::vector<Info> infos = [] {
        std::vector<Info> v;
        for (const Recipe& r : recipes()) {
            v.push_back(r.info);
        }
        return v;
    }();
    return infos;
}

const SoundBank::Info* SoundBank::find(std::string_view name) {
    const Recipe* r = recipe(name);
    return r ? &r->info : nullptr;
}

bool SoundBank::loops(std::string_view name) {
    const Info* i = find(name);
    return i && i->loop;
}

std::shared_ptr<engine::AudioClip> SoundBank::synthesise(std::string_view name) {
    const Recipe* r = recipe(name);
    if (!r) {
        return nullptr;
    }
    dsp::Buffer samples = r->make();
    dsp::normalise(samples, r->info.peakDb);
    return engine::AudioClip::fromFloats(r->info.name, dsp::kRate, r->info.music ? 2 : 1, samples);
}

std::shared_ptr<engine::AudioClip> SoundBank::clip(std::string_view name) {
    const Recipe* r = recipe(name);
    if (!r) {
        return nullptr;
    }
    Slot& slot = slotOf(*r);
    // Held while the clip is made; a render abandoned on the way leaves the slot empty.
    std::lock_guard<std::mutex> lock(slot.making);
    if (!slot.clip) {
        slot.clip = synthesise(name);
    }
    return slot.clip;
}

void SoundBank::warmUp() {
    for (const Info& i : entries()) {
        clip(i.name);
    }
}

void SoundBank::startWarmUp(int threads) {
    WarmUp& w = warmUpState();
    if (!w.workers.empty()) {
        return;
    }
    auto run = std::make_shared<WarmUpRun>();
    run->running = std::max(1, threads);
    w.run = run;
    for (int t = 0; t < run->running; ++t) {
        w.workers.emplace_back([run] {
#ifdef __linux__
            // Behind the thread that draws: on a busy machine the screens come first.
            setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
            // Told to stop, a render in progress is dropped at its next checkpoint, unfinished
            // and unkept: whoever asks for that clip later makes it whole.
            dsp::watchStopFlag(&run->stop);
            for (std::size_t i; !run->stop && (i = run->next++) < recipes().size();) {
                try {
                    clip(recipes()[i].info.name);
                } catch (const dsp::Abandoned&) {
                    break;
                }
            }
            dsp::watchStopFlag(nullptr);
            std::lock_guard<std::mutex> lock(run->mutex);
            --run->running;
            run->done.notify_all();
        });
    }
}

void SoundBank::finishWarmUp(bool stopEarly) {
    WarmUp& w = warmUpState();
    if (w.workers.empty()) {
        return;
    }
    WarmUpRun& run = *w.run;
    run.stop = stopEarly;
    bool finished = true;
    if (stopEarly) {
        // Renders stop at their next checkpoint, a few milliseconds apart. A busy machine may
        // give the workers (niced) no time for that: one still running after a moment is left
        // to stop by itself or end with the process; it only touches its run and what is never
        // destroyed.
        std::unique_lock<std::mutex> lock(run.mutex);
        finished = run.done.wait_for(lock, std::chrono::milliseconds(3), [&] { return run.running == 0; });
    }
    for (std::thread& t : w.workers) {
        if (finished) {
            t.join();
        } else {
            t.detach();
        }
    }
    w.workers.clear();
    w.run.reset();
}

int SoundBank::warmUpThreads() {
    // Leave a core to the loop that draws the first screens.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 4);
}

void SoundBank::provide() {
    engine::Resources::provide<engine::AudioClip>(kPrefix, [](const std::string& path) {
        return clip(std::string_view(path).substr(std::string_view(kPrefix).size()));
    });
}

} // namespace fb::content
