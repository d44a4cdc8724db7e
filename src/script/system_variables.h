// The table of system variables: names whose value is read from the state of the game when no
// stored variable has them, and the few whose assignment changes that state.
#pragma once

#include "base/text.h"
#include "script/value.h"

namespace qel::Script {

/// Answers the present value; an empty Value means "no value" (the name then reads as unknown).
using SystemVariableReader = Value (*)(ValueType wanted);
using SystemVariableWriter = void (*)(const Value& value);

enum class NameMatch { Exact, IgnoringCase };

/// Called from start-up. A writer makes the name assignable when no stored variable has it.
void RegisterSystemVariable(TextView name, NameMatch match, SystemVariableReader reader,
                            SystemVariableWriter writer = nullptr);
SystemVariableReader FindSystemVariableReader(TextView name);
SystemVariableWriter FindSystemVariableWriter(TextView name);

/// The system variables that need nothing beyond the script language and the game state:
/// ターン数, 総ターン数, フェイズ, 資金, 選択, apppath, appversion, argnum, basex, basey,
/// extdatapath, extdatapath2, scenariopath, now.
void RegisterCoreSystemVariables();

}  // namespace qel::Script
