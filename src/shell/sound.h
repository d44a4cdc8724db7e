// Background music and sound effects.
#pragma once

#include "base/text.h"

namespace qel::Sound {

/// True when MIDI plays through the synthesizer.
inline bool UseDirectMusic = false;
/// Starts the MIDI synthesizer; false when it cannot play.
bool InitDirectMusic();

/// The file name of the music for a situation such as "Opening".
Text BGMName(TextView key);
void StartBGM(TextView name, bool repeat = true);
/// Without `force` nothing stops while a script keeps the music.
void StopBGM(bool force = false);
/// Looks for the Midi folders again on the next tune.
void ResetMidiFolderCache();
/// Plays a sound effect from the Sound folders; "-.wav" plays nothing.
void PlayWave(TextView name);
/// Finds the music file of a name in the Midi folders; empty when there is none.
Text SearchMidiFile(TextView name);
/// Stops and releases all sound.
void FinalizeSound();

}  // namespace qel::Sound
