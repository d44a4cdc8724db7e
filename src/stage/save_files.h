// The two save files: the intermission save between stages and suspend data in the middle of one
// (also quick saves and restart data). DumpData, LoadData and RestoreData are declared in
// stage_flow.h.
#pragma once

#include "base/text.h"

namespace qel::Qel {

inline constexpr TextView kQuickSaveFile = u"_クイックセーブ.qel";
inline constexpr TextView kRestartFile = u"_リスタート.qel";
inline constexpr TextView kSaveErrorMessage = u"セーブ中にエラーが発生しました";
inline constexpr TextView kLoadErrorMessage = u"ロード中にエラーが発生しました";

/// Writes an intermission save. The file is replaced only once it is complete: on failure the
/// error is shown, the old file stays as it was, and false is answered.
bool SaveData(TextView path);
/// Reads suspend data into the game (the records, then their links, then what follows from the
/// links) without showing the map or resuming play. A damaged file is reported and ends the program.
void ReadSuspendData(TextView path, bool isQuickLoad);
/// Writes suspend data the same way (DumpData without the answer); on success it becomes the last
/// save, and the restart or quick-save flag is set by its name.
bool TryDumpData(TextView path);
/// What suspend data of this moment holds, as written to the file.
Text SuspendDataText();

/// The music line of suspend data for the file playing: the part after "\midi\", else after the
/// first backslash, else the name itself.
Text SavedMusicName(TextView bgmFileName);

/// The scenario line of suspend data: relative to the scenario folder when the event file lies in
/// it, else the whole path, so that it is found again.
Text SavedScenarioName(TextView scenarioFileName, TextView scenarioPath);
/// The event file that the scenario line names.
Text ResolveSavedScenario(TextView savedName, TextView scenarioPath);

}  // namespace qel::Qel
