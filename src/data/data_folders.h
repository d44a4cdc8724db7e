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

/// Loads the definition files of a data folder, found with SearchDataFolder.
void IncludeData(TextView folder);
/// Loads again the scenario's own definition files that exist, so that they win over those of
/// data folders included since.
void ReloadScenarioData();

/// Loads the data files of the named folder, found as SearchDataFolder finds it. A folder that no
/// root holds ends the program.
void IncludeNamedData(TextView name);
/// Loads the data files of the scenario's own Data folder, after every named one, and notes that
/// they are loaded.
void LoadScenarioData();

/// Makes the script's loads include the data folders that their "@" lines name, without the map
/// and the loading window that the stage adds (Qel::LoadDataAndMapOnScriptLoads).
void IncludeDataFoldersOnScriptLoads();

}  // namespace qel::Qel
