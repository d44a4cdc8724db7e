// Sound output. One device mixes four players: the stream player (MP3 music and MP3 effects, one
// file at a time), wave music, the MIDI synthesizer and wave effects. Without a device every player
// still accepts a file that it could play and keeps its state, so the game goes on in silence.
// A file that is missing, damaged or too large to hold is refused by the player that is asked to
// open it, and nothing else changes.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace qel::Audio {

/// Larger files are refused: a sound of this size would not fit beside a running stage.
inline constexpr std::int64_t kMaxSoundBytes = std::int64_t{64} << 20;

/// Opens the device when it is not open; false when there is none.
bool OpenDevice();
/// Stops every player and closes the device; the next sound opens it again.
void CloseDevice();
bool IsDeviceOpen();

enum class PlayerState { Stopped, Playing, Paused };

/// The streaming player.
namespace Stream {
/// Closes what was open first. False when the file cannot be played.
bool Open(TextView path);
void Play();
void Stop();
void Close();
/// Continues after a pause.
void Restart();
PlayerState State();
/// 0 to 100.
void SetVolume(int percent);
}  // namespace Stream

/// Wave music.
namespace WaveMusic {
bool Open(TextView path);
void Play();
/// Back to the start and playing.
void Replay();
void Stop();
void Close();
bool IsPlaying();
}  // namespace WaveMusic

/// The General MIDI software synthesizer. Its sound font is loaded when the first tune needs it.
namespace Midi {
/// True when a General MIDI sound font is installed; loads nothing.
bool IsAvailable();
/// The name shown in the list of outputs.
Text OutputName();
/// `repeat` plays the tune for ever; otherwise once.
bool Play(TextView path, bool repeat);
/// Back to the start and playing.
void Replay();
void Stop();
bool IsPlaying();
enum class ResetKind { GM, GS, XG };
/// Sends the reset message of that kind; before the first tune it waits for the synthesizer to start.
void Reset(ResetKind kind);
/// True once the sound font has been loaded.
bool IsSoundFontLoaded();
}  // namespace Midi

/// Wave effects: a new one replaces the one playing.
namespace Effect {
bool Play(TextView path);
void Stop();
bool IsPlaying();
}  // namespace Effect

}  // namespace qel::Audio
