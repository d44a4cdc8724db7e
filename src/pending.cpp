// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include "commands/services.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "stage/stage_flow.h"

#include "support/error_report.h"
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

// No error window yet: the message goes to standard error, which the window also writes.
void GUI::ErrorMessage(TextView message) {
    std::fputs(ToUtf8(message).c_str(), stderr);
    std::fputc('\n', stderr);
}
void Qel::TerminateQel(ExitStatus status) { throw ProgramExit{status}; }
void GUI::FatalError(TextView message) {
    ErrorMessage(message);
    Qel::TerminateQel(ExitStatus::Failure);
}

// The money stays within its bounds; the stage flow owns it.
void Qel::IncrMoney(std::int64_t amount) {
    const std::int64_t money = static_cast<std::int64_t>(Money) + amount;
    Money = static_cast<int>(std::clamp<std::int64_t>(money, 0, kMaxMoney));
}

// The real clock until the platform's own arrives.
Millis Now() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// The phase cycle comes with the units that take part in it.
void Qel::StartTurn(TextView) {}

// No rosters and no main window yet: nothing to purge or lay out.
void Commands::PurgeRosters() {}
void Commands::LayOutMainWindow() {}

}  // namespace qel
