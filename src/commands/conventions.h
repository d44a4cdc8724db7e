// What every executor does alike: the wording of the common errors and the table rows by which
// executors are registered.
#pragma once

#include "base/errors.h"
#include "base/text.h"
#include "script/cmd_data.h"
#include "script/value.h"

namespace qel::Commands {

/// One row of an executor table.
struct Command {
    CmdId id;
    Executor executor;
};

template <std::size_t N>
void RegisterCommands(const Command (&table)[N]) {
    for (const Command& row : table) Script::RegisterExecutor(row.id, row.executor);
}

/// "Gotoコマンドの引数の数が違います", with the keyword as the command table spells it.
[[noreturn]] void ThrowArgumentCount(CmdId id);
/// "ラベル「…」がみつかりません".
[[noreturn]] void ThrowLabelNotFound(TextView label);
/// "変数名「…」が不正です".
[[noreturn]] void ThrowBadVariableName(TextView name);

/// The next line: what most executors answer.
inline int NextLine(const CmdData& line) { return line.LineNum() + 1; }

/// Settings (options, terms, music names) live in global variables even where a local one bears
/// the same name: defines the global when missing and sets it.
void SetGlobal(TextView name, Value value);

/// A variable name as the array commands take it: one leading "$" dropped, and eval(…) replaced by
/// the value of what it holds.
Text ArrayName(TextView raw);

}  // namespace qel::Commands
