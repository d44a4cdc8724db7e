// Wave music and wave effects: whole files decoded into memory, each on a channel of its own.
#include <SDL_mixer.h>

#include <string>

#include "platform/audio.h"
#include "platform/audio/mixer.h"

namespace qel::Audio {
namespace {

// One decoded wave on one channel. Without a device it only remembers that it plays.
class WaveChannel {
public:
    explicit WaveChannel(int channel) : channel_(channel) {}

    bool Open(TextView path) {
        // The old wave goes first, so a path that cannot be played leaves the channel empty rather
        // than with the last sound.
        Close();
        const std::string host = Mixer::PlayableHostPath(path);
        if (host.empty()) return false;
        if (!OpenDevice()) {
            isOpenSilently_ = true;
            return true;
        }
        chunk_ = Mix_LoadWAV(host.c_str());
        return chunk_ != nullptr;
    }

    void Play() {
        if (chunk_ != nullptr) {
            Mix_PlayChannel(channel_, chunk_, 0);
        } else {
            // Only a wave opened without a device seems to play; after a failed Open this stays
            // false.
            isPlayingSilently_ = isOpenSilently_;
        }
    }

    void Stop() {
        isPlayingSilently_ = false;
        if (chunk_ != nullptr) Mix_HaltChannel(channel_);
    }

    void Close() {
        // Stop has to run while chunk_ is still set, since it halts the channel only then, and the
        // samples may be freed only once the mixer has left them.
        Stop();
        if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
        isOpenSilently_ = false;
    }

    bool IsPlaying() const {
        // A silent wave has no end of its own: it plays until Stop or Close.
        if (chunk_ == nullptr) return isPlayingSilently_;
        // The channel must be busy with this very chunk, not merely busy.
        return Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == chunk_;
    }

private:
    int channel_;
    Mix_Chunk* chunk_ = nullptr;
    bool isOpenSilently_ = false;
    bool isPlayingSilently_ = false;
};

WaveChannel& MusicChannel() {
    static WaveChannel channel{Mixer::kWaveMusicChannel};
    return channel;
}

WaveChannel& EffectChannel() {
    static WaveChannel channel{Mixer::kEffectChannel};
    return channel;
}

}  // namespace

namespace WaveMusic {
bool Open(TextView path) { return MusicChannel().Open(path); }
void Play() { MusicChannel().Play(); }
void Replay() {
    MusicChannel().Stop();
    MusicChannel().Play();
}
// Keeps the decoded wave, so that Play or Replay can start it again from memory.
void Stop() { MusicChannel().Stop(); }
void Close() { MusicChannel().Close(); }
bool IsPlaying() { return MusicChannel().IsPlaying(); }
}  // namespace WaveMusic

namespace Effect {
bool Play(TextView path) {
    if (!EffectChannel().Open(path)) return false;
    EffectChannel().Play();
    return true;
}
// Frees the wave as well, as each effect is opened anew from its path.
void Stop() { EffectChannel().Close(); }
bool IsPlaying() { return EffectChannel().IsPlaying(); }
}  // namespace Effect

}  // namespace qel::Audio
