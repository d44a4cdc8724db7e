// Require, Load, Forget, ClearEvent, RestoreEvent, Option, RenameTerm, FreeMemory and Debug.
#include <algorithm>

#include "commands/conventions.h"
#include "commands/registry.h"
#include "commands/services.h"
#include "data/data_folders.h"
#include "platform/files.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/labels.h"
#include "script/line_table.h"
#include "script/variables.h"
#include "shell/busy_pointer.h"
#include "shell/main_window.h"
#include "support/folders.h"
#include "support/game_state.h"

namespace qel::Commands {
namespace {

bool IsListed(const std::vector<Text>& list, TextView name) { return std::ranges::find(list, name) != list.end(); }
// The file lists of the line table leave their slot 0 unused.
bool IsListedFromOne(const std::vector<Text>& list, TextView name) {
    return list.size() > 1 && std::find(list.begin() + 1, list.end(), name) != list.end();
}

// The name is recorded before its file is looked for, so that a later Require of the same name does
// nothing even when the file was missing, and once more when the file has loaded.
int ExecRequire(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::Require);
    const Text name = line.GetArgAsString(2);
    std::vector<Text>& required = Event::RequiredEventFileNames;
    if (IsListedFromOne(required, name)) return NextLine(line);
    required.push_back(name);
    const Text path = Concat(Qel::ScenarioPath, name);
    if (IsListedFromOne(Event::EventFileNames, path)) return NextLine(line);
    if (!IsFile(path)) throw ScriptError{Concat(u"指定されたファイル「", path, u"」が見つかりません。")};
    const int lastLine = Event::LastLine();
    Event::LoadEventFile(path, lastLine);
    Event::AppendSentinelLine();
    Event::PrepareAddedLines(lastLine, false);
    required.push_back(name);
    return NextLine(line);
}

int ExecLoad(CmdData& line) {
    std::vector<Text> added;
    for (int n = 2; n <= line.ArgNum(); ++n) {
        Text title = line.GetArgAsString(n);
        if (IsListed(Qel::LoadedDataNames, title) || IsListed(added, title)) continue;
        Qel::LoadedDataNames.push_back(title);
        added.push_back(std::move(title));
    }
    if (added.empty()) return NextLine(line);
    const GUI::BusyPointer busy;
    const int lastLine = Event::LastLine();
    for (const Text& title : added) {
        // A folder that no root holds ends the program: its title, recorded already, would go into
        // every later save, which could then never be loaded.
        Qel::IncludeNamedData(title);
        const Text script = Concat(Qel::SearchDataFolder(title), u"include.eve");
        if (IsFile(script)) Event::LoadEventFile(script, Event::LastLine());
    }
    // The scenario's own definitions win over those of the folders just included.
    Qel::ReloadScenarioData();
    if (Event::LastLine() > lastLine) Event::PrepareAddedLines(lastLine, true);
    return NextLine(line);
}

int ExecForget(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::Forget);
    const Text title = line.GetArgAsString(2);
    const auto found = std::ranges::find(Qel::LoadedDataNames, title);
    if (found != Qel::LoadedDataNames.end()) Qel::LoadedDataNames.erase(found);
    return NextLine(line);
}

int ExecClearEvent(CmdData& line) {
    switch (line.ArgNum()) {
        case 1:
            if (Event::CurrentLabel > 0) Event::ClearEventLabelAt(Event::CurrentLabel);
            break;
        case 2:
            if (const int found = Event::FindLabel(line.GetArgAsString(2)); found > 0) Event::ClearEventLabelAt(found);
            break;
        default: ThrowArgumentCount(CmdId::ClearEvent);
    }
    return NextLine(line);
}

int ExecRestoreEvent(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::RestoreEvent);
    Event::RestoreEventLabel(line.GetArgAsString(2));
    return NextLine(line);
}

int ExecOption(CmdData& line) {
    if (line.ArgNum() != 2 && line.ArgNum() != 3) ThrowArgumentCount(CmdId::Option);
    const Text option = line.GetArgAsString(2);
    const Text name = Concat(u"Option(", option, u")");
    if (line.ArgNum() == 3) {
        Event::GlobalVariableList.Remove(name);
        return NextLine(line);
    }
    SetGlobal(name, Value::Number(1));
    if (option == u"新ＧＵＩ") GUI::SetupMainForm();
    return NextLine(line);
}

int ExecRenameTerm(CmdData& line) {
    if (line.ArgNum() != 3) throw ScriptError{u"RenameTermの引数の数が違います"};
    const Text term = line.GetArgAsString(2);
    const bool isShort = IsOneOf(term, {u"HP", u"EN", u"SP", u"CT"});
    SetGlobal(Concat(isShort ? u"ShortTerm(" : u"Term(", term, u")"), Value::String(line.GetArgAsString(3)));
    return NextLine(line);
}

int ExecFreeMemory(CmdData& line) {
    PurgeRosters();
    return NextLine(line);
}

int ExecDebug(CmdData& line) {
    for (int n = 2; n <= line.ArgNum(); ++n) line.GetArgAsString(n);
    return NextLine(line);
}

constexpr Command kScriptManagementCommands[] = {
    {CmdId::Require, ExecRequire},
    {CmdId::Load, ExecLoad},
    {CmdId::Forget, ExecForget},
    {CmdId::ClearEvent, ExecClearEvent},
    {CmdId::RestoreEvent, ExecRestoreEvent},
    {CmdId::Option, ExecOption},
    {CmdId::RenameTerm, ExecRenameTerm},
    {CmdId::FreeMemory, ExecFreeMemory},
    {CmdId::Debug, ExecDebug},
};

}  // namespace

void RegisterScriptManagementCommands() { RegisterCommands(kScriptManagementCommands); }

}  // namespace qel::Commands
