// The line table: every loaded script line, the engine's libraries first (the system part), then
// the scenario's event file and what it includes. A line's number is its identity everywhere.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/text.h"
#include "script/cmd_data.h"

namespace qel::Event {

/// The full path of every file loaded, in load order; [0] is unused.
inline std::vector<Text> EventFileNames{Text{}};
/// Files added by Require since the last load, as Require received them; [0] is unused.
inline std::vector<Text> RequiredEventFileNames{Text{}};
/// The last line of the system part and the number of its files.
inline int SysEventDataSize = 0;
inline int SysEventFileNum = 0;
inline bool IsScenarioLibraryChecked = false;
/// The line being read while loading, the line being run afterwards.
inline int CurrentLineNum = 0;

namespace detail {
/// The last line's number, kept by the table as it grows and shrinks.
inline int LastLineNumber = 0;
}  // namespace detail
/// The number of lines; lines are 1 to LastLine().
inline int LastLine() { return detail::LastLineNumber; }
/// Empty beyond the table.
TextView LineText(int line);
/// Replaces a line's text; the line is parsed again when next read.
void SetLineText(int line, Text text);
/// The index of the line's file in EventFileNames, and its number within that file.
int SourceFile(int line);
int SourceLine(int line);
namespace detail {
/// Never shrinks: a command keeps its address for the whole run. [0] is unused.
inline std::vector<std::unique_ptr<CmdData>> Commands;
CmdData& GrowCommands(int line);
}  // namespace detail

/// The command of a line of the table. Commands keep their address for the whole run.
inline CmdData& EventCmd(int line) {
    if (line >= 1 && static_cast<std::size_t>(line) < detail::Commands.size()) {
        return *detail::Commands[static_cast<std::size_t>(line)];
    }
    return detail::GrowCommands(line);
}

/// Changes whenever lines are added, removed or replaced, so that what was found by scanning the
/// table (block partners, labels) is known to be stale.
inline std::uint64_t LineTableVersion() { return detail::TableVersion; }

/// Start-up: builds the system part from the engine's libraries.
void InitEventData();
/// Builds the table for an event file. `mode` is empty for a new scenario, else "リストア",
/// "クイックロード", "リスタート" or "システム".
void LoadEventData(TextView fileName, TextView mode = {});
/// Appends a file and what it includes; with `afterLine` above 0 the lines follow that line.
/// An empty path does nothing.
void LoadEventFile(TextView path, int afterLine = 0);
/// Appends an empty line numbered one after the line before it, as every load ends.
void AppendSentinelLine();
/// Joins continued lines, registers labels and prepares commands for the lines after `lastLine`,
/// parsing them now when `parseNow`, else when first run. Used after lines were added at run time.
void PrepareAddedLines(int lastLine, bool parseNow);
/// Drops the scenario part at the end of a stage.
void ClearEventData();

/// The whole text that DisplayEventErrorMessage shows.
Text FormatEventErrorMessage(int line, TextView message);
/// Shows a script error against a line, with its file, number and neighbours, and returns when
/// the player has closed the window.
void DisplayEventErrorMessage(int line, TextView message);

}  // namespace qel::Event
