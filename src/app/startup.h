// The program from launch to the end of play.
#pragma once

#include "base/errors.h"
#include "base/text.h"

namespace qel::Qel {

/// Runs one installation in `appPath` (with its closing backslash) on the file that the command line
/// names, until the game ends. Answers the exit status.
ExitStatus RunProgram(TextView appPath, TextView commandLine);

/// The interpreter's tables and the ports between the layers, as start-up registers them first: the
/// language, the commands, the screen and the world, and the units' answers to the script.
void RegisterEngine();

/// Start-up, up to the moment the player takes over. Ends by throwing ProgramExit.
void Main(TextView commandLine);

/// Closes the windows and the sound and releases the game, in order. Safe to call at any point of
/// start-up.
void ShutDown();

/// True when stretched copies are much slower than plain ones on this machine.
bool StretchBltIsSlow();

}  // namespace qel::Qel
