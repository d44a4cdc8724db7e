// Where the game stands: the stage, the phase, the turn and the money.
#pragma once

#include <cstdint>
#include <vector>

#include "base/text.h"

namespace qel::Qel {

inline constexpr int kMajorVersion = 2;
inline constexpr int kMinorVersion = 4;
inline constexpr int kRevision = 0;
/// As written at the head of a save.
inline constexpr int kVersionNumber = kMajorVersion * 10000 + kMinorVersion * 100 + kRevision;
/// As written at the head of a save: one revision above the program's own, to tell its saves
/// from those of version 2.4.0, whose texts do not mark their quotes and line breaks.
inline constexpr int kSaveFormatVersion = kVersionNumber + 1;
/// The version of the save that is being read.
inline int SaveDataVersion = kVersionNumber;
/// Whether the texts of a save of that version double their quotes and mark their line breaks.
constexpr bool EscapesTexts(int version) { return version >= kSaveFormatVersion; }

inline Text ScenarioFileName;
/// The word of a side, or that of a part outside the phase cycle such as プロローグ. Scripts read it.
inline Text Phase;
inline int Turn = 0;
inline int TotalTurn = 0;

inline constexpr int kMaxMoney = 999'999'999;
inline int Money = 0;
void IncrMoney(std::int64_t amount);

/// An event has ended the stage: whatever raised it must stop at once.
inline bool IsScenarioFinished = false;
/// An event has cancelled the action in progress.
inline bool IsCanceled = false;
inline bool IsSubStage = false;

inline Text LastSaveDataFileName;
inline bool IsRestartSaved = false;
inline bool IsQuickSaved = false;

/// The named data folders included so far, in order.
inline std::vector<Text> LoadedDataNames;
inline bool IsScenarioDataLoaded = false;

/// Very old saves wrote a unit's serial number directly after its name; this puts the colon between.
Text ConvertUnitID(TextView id);

}  // namespace qel::Qel

namespace qel::InterMission {
/// True while no map is loaded and the unit or pilot status screen, or a sub-stage, runs; some
/// necessary-skill terms then hold whatever the crew.
bool InStatusCommand();
}  // namespace qel::InterMission
