// What scripts do with the intermission: lay out the status screens, add entries of their own to
// the menu, and run the menu's screens themselves.
#include "commands/conventions.h"
#include "commands/registry.h"
#include "intermission/intermission.h"
#include "intermission/menu.h"
#include "intermission/status_lists.h"
#include "player/commands.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/variables.h"
#include "shell/list_box.h"
#include "support/game_state.h"
#include "units/selection.h"

namespace qel::Commands {
namespace {

// Both layouts read their key without asking whether the line has one: a line without it is
// malformed, not one of a wrong count.
void RequireKey(CmdData& line) {
    if (line.ArgNum() < 2) throw ScriptError{u"イベントデータが不正です"};
}

int ExecMakeUnitList(CmdData& line) {
    RequireKey(line);
    Event::MakeUnitList(line.GetArgAsString(2));
    return NextLine(line);
}

int ExecMakePilotList(CmdData& line) {
    RequireKey(line);
    Event::MakePilotList(line.GetArgAsString(2));
    return NextLine(line);
}

int ExecIntermissionCommand(CmdData& line) {
    if (line.ArgNum() != 3) ThrowArgumentCount(CmdId::IntermissionCommand);
    const Text name = Concat(u"IntermissionCommand(", line.GetArgAsString(2), u")");
    if (line.GetArg(3) == u"削除") {
        Expression::UndefineVariable(name);
        return NextLine(line);
    }
    if (!Expression::IsGlobalVariableDefined(name)) Expression::DefineGlobalVariable(name);
    Expression::SetVariableAsString(name, line.GetArgAsString(3));
    return NextLine(line);
}

/// A screen of the menu run from a script, in the taller list. Not as the menu leaves it: the list
/// is put away afterwards, since the script goes on with the map, where a list left on top would
/// answer nothing.
template <class Screen>
void RunScreen(Screen screen) {
    GUI::EnlargeListBoxHeight();
    screen();
    GUI::ReduceListBoxHeight();
    GUI::HideListBox();
}

int ExecCallInterMissionCommand(CmdData& line) {
    if (line.ArgNum() != 2) throw ScriptError{u"CallInterMissionCommandコマンドの引数の数が違います"};
    const Text entry = line.GetArgAsString(2);
    if (entry == u"データセーブ") {
        InterMission::SaveDataCommand();
    } else if (entry == u"機体改造" || entry == u"ユニットの強化") {
        RunScreen(InterMission::RankUpCommand);
    } else if (entry == u"乗り換え") {
        RunScreen(InterMission::ExchangeUnitCommand);
    } else if (entry == u"アイテム交換") {
        RunScreen([] { InterMission::ExchangeItemCommand(); });
    } else if (entry == u"換装") {
        // The player's command changes the selected unit; with none there is nothing to change.
        if (SelectedUnit != nullptr) RunScreen(ExchangeFormCommand);
    } else if (entry == u"パイロットステータス" || entry == u"ユニットステータス") {
        InterMission::StartStatusScreen(entry == u"パイロットステータス" ? InterMission::kPilotStatusScript
                                                                         : InterMission::kUnitStatusScript);
        return 0;
    }
    return NextLine(line);
}

/// The unit's items, all its slots or those of one part; no unit opens the list of units.
int ExecExchangeItem(CmdData& line) {
    Unit* unit = nullptr;
    Text part;
    switch (line.ArgNum()) {
        case 1: unit = Event::SelectedUnitForEvent; break;
        case 2: unit = line.GetArgAsUnit(2); break;
        case 3:
            unit = line.GetArgAsUnit(2);
            part = line.GetArgAsString(3);
            break;
        default: throw ScriptError{u"ExchangeItemコマンドの引数の数が違います"};
    }
    InterMission::ExchangeItemCommand(unit, part);
    // Not as the menu leaves it: the list of units stays up for the intermission menu that reuses
    // it, but a script goes on with the map, where a list left on top would answer nothing.
    if (unit == nullptr) GUI::HideListBox();
    return NextLine(line);
}

constexpr Command kIntermissionCommands[] = {
    {CmdId::ExchangeItem, ExecExchangeItem},
    {CmdId::MakeUnitList, ExecMakeUnitList},
    {CmdId::MakePilotList, ExecMakePilotList},
    {CmdId::IntermissionCommand, ExecIntermissionCommand},
    {CmdId::CallIntermissionCommand, ExecCallInterMissionCommand},
};

}  // namespace

void RegisterIntermissionCommands() { RegisterCommands(kIntermissionCommands); }

}  // namespace qel::Commands
