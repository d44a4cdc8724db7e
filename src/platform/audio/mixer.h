// What the players share inside the platform: the device and the checks made before a file is opened.
#pragma once

#include <cstdint>
#include <string>

#include "base/text.h"

namespace qel::Audio::Mixer {

/// The host path of a file small enough to play; empty when it is missing or too large.
std::string PlayableHostPath(TextView path);

/// Called on the mixing thread for every block: adds its own samples to interleaved 16-bit stereo.
using Renderer = void (*)(std::int16_t* stereo, int frames);
/// The synthesizer's samples are added after every other player's.
void SetRenderer(Renderer renderer);

inline constexpr int kSampleRate = 44100;
/// The channel of wave music; effects have the next one.
inline constexpr int kWaveMusicChannel = 0;
inline constexpr int kEffectChannel = 1;

}  // namespace qel::Audio::Mixer
