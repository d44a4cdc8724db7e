/*
 * Opens the audio device that the players share, closes it again and adds a renderer's samples to
 * its output. OpenDevice may be called before each sound, since it returns at once when the device
 * is open or has failed; CloseDevice clears the failure, so that the next call tries again. The
 * renderer is held in an atomic, because the mixing thread loads it while another thread may store
 * it.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/audio.h"
#include "platform/audio/mixer.h"
#include "platform/files.h"

namespace qel::Audio {
namespace {

bool isOpen = false;
// Tried once: a machine without sound stays silent without asking again for every tune.
bool hasFailed = false;
std::atomic<Mixer::Renderer> renderer{nullptr};

std::int16_t Saturated(int sample) { return static_cast<std::int16_t>(std::clamp(sample, -32768, 32767)); }

void MixRenderer(void*, Uint8* stream, int bytes) {
    const Mixer::Renderer render = renderer.load();
    if (render == nullptr) return;
    const int frames = bytes / static_cast<int>(2 * sizeof(std::int16_t));
    thread_local std::vector<std::int16_t> block;
    // Zeroed for each block, because a renderer adds to what it finds there.
    block.assign(static_cast<std::size_t>(frames) * 2, 0);
    render(block.data(), frames);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    // The sum is made as an int and then limited: 30000 + 10000 gives 32767 rather than wrapping
    // to a negative sample.
    for (std::size_t i = 0; i < block.size(); ++i) out[i] = Saturated(out[i] + block[i]);
}

}  // namespace

bool OpenDevice() {
    if (isOpen) return true;
    if (hasFailed) return false;
    // Set ahead of the attempts, so that both early returns leave it set; only success clears it.
    hasFailed = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3);
    // Asking for an exact format lets the mixer convert for the device, so that the synthesizer's
    // samples can be added as they are.
    if (Mix_OpenAudioDevice(Mixer::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(2);
    Mix_ReserveChannels(2);
    Mix_SetPostMix(&MixRenderer, nullptr);
    isOpen = true;
    hasFailed = false;
    return true;
}

void CloseDevice() {
    // The players are closed even without a device, since they also keep silent playing states.
    Stream::Close();
    WaveMusic::Close();
    Effect::Stop();
    Midi::Stop();
    hasFailed = false;
    if (!isOpen) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    isOpen = false;
}

bool IsDeviceOpen() { return isOpen; }

namespace Mixer {

std::string PlayableHostPath(TextView path) {
    if (path.empty() || !IsFile(path)) return {};
    std::string host = ToHostPath(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(host, error);
    if (error || size == 0 || size > static_cast<std::uintmax_t>(kMaxSoundBytes)) return {};
    return host;
}

void SetRenderer(Renderer render) { renderer.store(render); }

}  // namespace Mixer
}  // namespace qel::Audio
