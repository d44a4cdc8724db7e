// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "commands/services.h"
#include "platform/files.h"
#include "support/folders.h"

namespace qel {

// Data folders: the folder search is simple enough to stand here until the loaders arrive.
Text Qel::SearchDataFolder(TextView name) {
    for (const Text& root : SearchRoots()) {
        const Text folder = Concat(root, u"Data\\", name, u"\\");
        if (IsFolder(folder)) return folder;
    }
    return {};
}
void Qel::IncludeData(TextView) {}
void Qel::ReloadScenarioData() {}

// No rosters and no main window yet: nothing to purge or lay out.
void Commands::PurgeRosters() {}
void Commands::LayOutMainWindow() {}

}  // namespace qel

#include "stage/start_scenario.h"

namespace qel {
// The phase cycle comes with the units that take part in it.
void Qel::StartTurn(TextView) {}
}  // namespace qel
