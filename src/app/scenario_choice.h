// Which event file or save the player starts with.
#pragma once

#include <optional>

#include "base/text.h"

namespace qel::Qel {

/// The event or save file that the command line names, as an engine path; empty when it names none
/// and the dialog must choose.
Text FileFromCommandLine(TextView commandLine);

/// The filter that the start-up dialog opens with in this folder: 3 (saves) where saves lie, 2 (event
/// files) in a test folder, else 0.
int StartupDialogFilter(TextView folder);

/// The folder of the chosen file with its closing backslash; `appPath` for a bare name.
Text FolderOfChosenFile(TextView path, TextView appPath);

/// The folder of the last file chosen, with its closing backslash; empty when it is not set or no longer
/// exists.
std::optional<Text> LastScenarioFolder();

/// An intermission save starts with a number (after the version number of newer saves); suspend data
/// with a text.
enum class SaveKind { Intermission, Suspended };
SaveKind KindOfSave(TextView path);

}  // namespace qel::Qel
