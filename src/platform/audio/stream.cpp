// The streaming player reads its file as it plays, so a long tune costs little memory and starts at once.
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "platform/audio.h"
#include "platform/audio/mixer.h"

namespace qel::Audio::Stream {
namespace {

Mix_Music* music = nullptr;
// Without a device the player keeps its state, so that the game sees music playing.
bool isOpenSilently = false;
PlayerState silentState = PlayerState::Stopped;
int volume = 100;

bool IsLoaded() { return music != nullptr || isOpenSilently; }

}  // namespace

bool Open(TextView path) {
    Close();
    const std::string host = Mixer::PlayableHostPath(path);
    if (host.empty()) return false;
    if (!OpenDevice()) {
        isOpenSilently = true;
        return true;
    }
    music = Mix_LoadMUS(host.c_str());
    return music != nullptr;
}

void Play() {
    if (!IsLoaded()) return;
    if (music == nullptr) {
        silentState = PlayerState::Playing;
        return;
    }
    Mix_VolumeMusic(volume * MIX_MAX_VOLUME / 100);
    Mix_PlayMusic(music, 0);
}

void Stop() {
    silentState = PlayerState::Stopped;
    if (music != nullptr) Mix_HaltMusic();
}

void Close() {
    Stop();
    if (music != nullptr) Mix_FreeMusic(music);
    music = nullptr;
    isOpenSilently = false;
}

void Restart() {
    if (music == nullptr) {
        if (isOpenSilently) silentState = PlayerState::Playing;
        return;
    }
    if (Mix_PausedMusic() != 0) Mix_ResumeMusic();
}

PlayerState State() {
    if (music == nullptr) return isOpenSilently ? silentState : PlayerState::Stopped;
    if (Mix_PlayingMusic() == 0) return PlayerState::Stopped;
    return Mix_PausedMusic() != 0 ? PlayerState::Paused : PlayerState::Playing;
}

void SetVolume(int percent) {
    volume = std::clamp(percent, 0, 100);
    if (IsDeviceOpen()) Mix_VolumeMusic(volume * MIX_MAX_VOLUME / 100);
}

}  // namespace qel::Audio::Stream
