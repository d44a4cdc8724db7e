// Select and SelectTarget: the units that later lines of the label act on.
#include "commands/conventions.h"
#include "commands/registry.h"
#include "script/events.h"

namespace qel::Commands {
namespace {

int ExecSelect(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::Select);
    Event::SelectedUnitForEvent = line.GetArgAsUnit(2);
    return NextLine(line);
}

int ExecSelectTarget(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::SelectTarget);
    Event::SelectedTargetForEvent = line.GetArgAsUnit(2);
    return NextLine(line);
}

constexpr Command kSelectionCommands[] = {
    {CmdId::Select, ExecSelect},
    {CmdId::SelectTarget, ExecSelectTarget},
};

}  // namespace

void RegisterSelectionCommands() { RegisterCommands(kSelectionCommands); }

}  // namespace qel::Commands
