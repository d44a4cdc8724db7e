// The player's preferences from Qel.ini. A copy in the scenario folder overrides the program's key by key.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace qel {

inline namespace GeneralLib {
Text ReadIni(TextView section, TextView key);
/// A read-only installation is no error: the value is simply not kept.
void WriteIni(TextView section, TextView key, TextView value);
}  // namespace GeneralLib

// On/Off keys of the section Option.
bool IsSettingOn(TextView key);
void WriteSwitch(TextView key, bool on);

namespace GUI {
inline constexpr int kManualMessageWait = 10'000'000;
/// Milliseconds. 0 skips waits and animations.
inline int MessageWait = 700;
}  // namespace GUI

namespace Sound {
inline int MP3Volume = 50;
}

namespace Qel {

inline bool SpecialPowerAnimation = false;
inline bool BattleAnimation = false;
inline bool ExtendedAnimation = true;
inline bool WeaponAnimation = true;
inline bool MoveAnimation = true;
inline bool ShowSquareLine = false;
inline bool KeepEnemyBGM = false;
/// The check mark of the map command 自動反撃モード.
inline bool AutoDefense = false;
inline bool AutoMoveCursor = true;
inline Text MidiReset;
inline int ImageBufferNum = 64;
inline std::int64_t MaxImageBufferSize = 8 << 20;
inline bool KeepStretchedImage = false;
inline bool UseTransparentBlt = true;

/// Writes the template beside the program; a failure is ignored. `startDirectMusic` starts the
/// MIDI synthesizer and tells whether it works, for the default of UseDirectMusic (On when null).
void CreateIniFile(bool (*startDirectMusic)() = nullptr);

// Each reads one group of keys at start-up and writes back the defaults of those that are missing.
/// The MP3 keys, the MIDI port and the music of each situation.
void ReadSoundSettings();
/// UseDirectMusic: On starts the synthesizer, Off sends MIDI elsewhere, and any other value starts
/// it and writes back whether that worked. True when MIDI goes through the synthesizer.
bool ReadUseDirectMusic(bool (*startDirectMusic)());
void ReadExtDataPaths();
/// Animations, message speed and the other preferences of play.
void ReadPlaySettings();
/// The picture cache. `isStretchingSlow` is asked only when KeepStretchedImage has no value yet.
void ReadPictureSettings(bool (*isStretchingSlow)());

}  // namespace Qel
}  // namespace qel
