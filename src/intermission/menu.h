// The parts of the intermission menu that scripts may also call.
#pragma once

#include "base/text.h"

namespace qel::InterMission {

inline constexpr TextView kUnitStatusScript = u"Lib\\ユニットステータス表示.eve";
inline constexpr TextView kPilotStatusScript = u"Lib\\パイロットステータス表示.eve";

/// Asks where to save, warns about a folder other than the scenario's, and writes an
/// intermission save.
void SaveDataCommand();
/// The save dialog of an intermission save, proposing that file name, with the list window kept
/// out of its way; a file outside the scenario folder only when the player agrees. Empty when the
/// player called it off.
Text ChooseSaveFile(TextView proposed);
/// Leaves the menu for a status screen: the script of that relative name, looked for under the
/// scenario and the extra data folders first, then beside the program.
void StartStatusScreen(TextView script);
/// Where the status screen's script is taken from.
Text StatusScriptPath(TextView script);

}  // namespace qel::InterMission
