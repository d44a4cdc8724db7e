// The map commands that end the player's phase, and those that save and restore the whole game.
#pragma once

#include "base/text.h"

namespace qel::Commands {

/// Ends the allied phase (asking first while units can still act) and runs the other sides'.
void EndTurnCommand();
/// Writes suspend data where the player chooses and ends the program; a failed write goes on playing.
void SuspendCommand();
/// Writes the quick save of the scenario folder, without a question.
void QuickSaveCommand();
/// Brings back the quick save, after asking.
void QuickLoadCommand();
/// Brings back the stage as it began, after asking.
void RestartCommand();

/// The name that suspending proposes: the event file's name, its extension replaced by "を中断.qel".
Text DefaultSuspendFileName(TextView scenarioFileName);
/// The folder of a chosen file, up to its last backslash; empty when it has none.
Text ChosenFolder(TextView path);

}  // namespace qel::Commands
