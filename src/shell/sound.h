// Background music and sound effects: which file plays, how it repeats, and which route plays it.
#pragma once

#include "base/text.h"

namespace qel::Sound {

// The music state; saves keep the first four.
/// The full path of the music playing; empty when none.
inline Text BGMFileName;
/// The music starts again when it ends.
inline bool RepeatMode = false;
/// A script holds the current music: automatic changes and a stop without force leave it alone.
inline bool KeepBGM = false;
/// A unit's own battle music is playing.
inline bool BossBGM = false;

/// True when MIDI tunes repeat by themselves in the synthesizer.
inline bool UseDirectMusic = false;
/// True when MIDI goes the other way, repeated by the timer like the other music.
inline bool MidiByMCI = false;
inline bool IsVBMP3Ready = false;
/// A sound effect has been played.
inline bool IsWavePlayed = false;

/// Starts the MIDI synthesizer; false when it cannot play. Writes the list of MIDI outputs.
bool InitDirectMusic();
void WriteMidiPortList();
/// Sends the reset that the MidiReset setting names.
void ResetMidi();
/// Readies the MP3 player with the volume setting.
void InitVBMP3();

/// The file name of the music for a situation such as "Opening".
Text BGMName(TextView key);
/// Finds the music file of a name in the Midi folders; empty when there is none.
Text SearchMidiFile(TextView names);
/// Looks for the Midi and Sound folders again on the next sound.
void ResetMidiFolderCache();

/// Plays music by name, one of its numbered variants at random.
void StartBGM(TextView name, bool repeat = true);
/// Changes to that music in repeat mode, unless it is held or the same tune plays already.
void ChangeBGM(TextView name);
/// Without `force` nothing stops while a script keeps the music.
void StopBGM(bool force = false);
/// Plays one file by its extension; the music state changes only when it starts.
void PlayBGM(TextView path);
/// Starts the music again when it has stopped.
void RepeatBGM();
/// "playing" or "stopped"; empty without music.
Text BGMStatus();

/// Plays a sound effect from the Sound folders; "-.wav" plays nothing. 1 when a wave started.
int PlayWave(TextView name);
void StopWave();

/// Stops and releases all sound.
void FinalizeSound();

}  // namespace qel::Sound
