// Finding the partner lines of block commands. Each search walks the line table counting nesting,
// exactly as written; its answer is remembered for the line until the table changes, so that a
// loop pays for the walk once and not at every pass.
#pragma once

#include "script/cmd_data.h"

namespace qel::Blocks {

/// What a search found: the line, or 0 when it reached the end of the table.
using Line = int;

/// From an If … Then or ElseIf line: the next Else, ElseIf or EndIf of the same block.
Line NextBranch(int line);
/// From an Else or ElseIf line: the EndIf that closes the block.
Line EndOfIf(int line);
/// From a Do line: its Loop.
Line LoopOf(int line);
/// From a Loop line: its Do.
Line DoOf(int line);
/// From a For or ForEach line: its Next.
Line NextOf(int line);
/// From a Next line: its For or ForEach.
Line ForOf(int line);
/// From a Break or Skip line: the Loop or Next of the innermost loop around it.
Line EndOfLoop(int line);
/// From a Switch or Case line: the next Case, Case Else or EndSw of the same Switch.
Line NextCase(int line);
/// From a Case or Case Else line: the EndSw of its Switch.
Line EndOfSwitch(int line);

/// The command of a line, parsing it first when needed.
CmdId CommandAt(int line);
/// True for an If line that opens a block (its form word is "then").
bool OpensIfBlock(int line);

}  // namespace qel::Blocks
