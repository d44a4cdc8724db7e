// The executors of the branches and loops, which flow.cpp registers with the other flow commands.
#pragma once

#include "script/cmd_data.h"

namespace qel::Commands {

int ExecIf(CmdData& line);
int ExecElse(CmdData& line);
int ExecSwitch(CmdData& line);
int ExecCase(CmdData& line);

int ExecDo(CmdData& line);
int ExecLoop(CmdData& line);
int ExecFor(CmdData& line);
int ExecForEach(CmdData& line);
int ExecNext(CmdData& line);
int ExecBreak(CmdData& line);
int ExecSkip(CmdData& line);

}  // namespace qel::Commands
