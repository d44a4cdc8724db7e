// Where the data folders are, and which file of a folder fills which definition list.
#pragma once

#include "base/text.h"
#include "support/folders.h"

namespace qel::Qel {

/// The loading window's bar. The shell installs one while the window is open.
class LoadingProgress {
public:
    virtual ~LoadingProgress() = default;
    virtual void Advance() = 0;
};
/// Null when nothing shows the progress.
void SetLoadingProgress(LoadingProgress* progress);

// SearchDataFolder, IncludeData and ReloadScenarioData are declared with the folders.

/// Loads the data files of the named folder, found as SearchDataFolder finds it. A folder that no
/// root holds ends the program.
void IncludeNamedData(TextView name);
/// Loads the data files of the scenario's own Data folder, after every named one, and notes that
/// they are loaded.
void LoadScenarioData();

}  // namespace qel::Qel
