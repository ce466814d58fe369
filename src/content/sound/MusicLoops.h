#pragma once
#include "content/sound/Dsp.h"

// The two music tracks, interleaved stereo at dsp::kRate, each a seamless loop.
namespace fb::content::music {

// Upbeat menu music: drums, bass, pad and a lead, 120 BPM, eight bars.
dsp::Buffer menuLoop();
// Calm music behind the match's pause and result screens: keys, soft bass and bells, 84 BPM.
dsp::Buffer calmLoop();

} // namespace fb::content::music
