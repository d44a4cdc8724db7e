// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include <algorithm>
#include "commands/services.h"
#include "platform/files.h"

#include "support/folders.h"
#include "support/game_state.h"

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

// The money stays within its bounds; the stage flow owns it.
void Qel::IncrMoney(std::int64_t amount) {
    const std::int64_t money = static_cast<std::int64_t>(Money) + amount;
    Money = static_cast<int>(std::clamp<std::int64_t>(money, 0, kMaxMoney));
}

// No rosters and no main window yet: nothing to purge or lay out.
void Commands::PurgeRosters() {}
void Commands::LayOutMainWindow() {}

}  // namespace qel
