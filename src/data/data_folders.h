// Where the data folders are, and which file of a folder fills which definition list.
#pragma once

#include "base/text.h"

namespace qel::Qel {

/// The loading window's bar. The shell installs one while the window is open.
class LoadingProgress {
public:
    virtual ~LoadingProgress() = default;
    virtual void Advance() = 0;
};
/// Null when nothing shows the progress.
void SetLoadingProgress(LoadingProgress* progress);

/// Data\<name> under the first of the scenario folder, the two extra data folders and the program
/// folder that holds it, without a closing backslash; empty when none does. Which roots have a Data
/// folder is decided on the first call and kept for the rest of the run.
Text SearchDataFolder(TextView name);
/// Loads the data files of a named folder into their lists. A folder that no root holds ends the program.
void IncludeData(TextView name);
/// Loads the data files of the scenario's own Data folder, after every named one, and notes that
/// they are loaded.
void LoadScenarioData();

}  // namespace qel::Qel
