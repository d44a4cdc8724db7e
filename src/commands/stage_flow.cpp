// Quit, and the start of a stage as far as a prologue needs it.
#include "commands/conventions.h"
#include "commands/registry.h"
#include "script/open_files.h"
#include "support/error_report.h"

namespace qel::Commands {
namespace {

int ExecQuit(CmdData&) {
    OpenFiles::CloseAll();
    Qel::TerminateQel();
}

constexpr Command kStageFlowCommands[] = {
    {CmdId::Quit, ExecQuit},
};

}  // namespace

void RegisterStageFlowCommands() { RegisterCommands(kStageFlowCommands); }

}  // namespace qel::Commands
