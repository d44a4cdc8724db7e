// Telling the player about an error, and leaving the program.
#pragma once

#include "base/errors.h"
#include "base/text.h"

namespace qel {

class Window;

namespace GUI {

/// Shows the error window and returns when it has been closed. The text also goes to standard error.
void ErrorMessage(TextView message);
/// What takes the error's text in place of the window, in a program with nobody to read it (the
/// fuzz targets, which meet thousands of errors a second); null brings the window back.
using ErrorDisplay = void (*)(TextView message);
void SetErrorDisplay(ErrorDisplay display);
/// The error window while it waits to be closed, else null: a question on top of it puts it aside.
Window* ShownErrorWindow();
/// Reports a malformed line of a data file and returns; the caller decides whether to go on.
void DataErrorMessage(TextView message, TextView fileName, int lineNumber, TextView line, TextView recordName);
/// Shows the message, then ends the program with a failure status.
[[noreturn]] void FatalError(TextView message);

}  // namespace GUI

namespace Qel {
/// Unwinds to main, which closes the windows and the sound in order.
[[noreturn]] void TerminateQel(ExitStatus status = ExitStatus::Success);

/// How the game ends when a rule finds it cannot go on: as the player's quit does, with the exit
/// script. Start-up installs that ending; without one the program simply ends.
using GameEnding = void (*)();
void SetGameEnding(GameEnding ending);
[[noreturn]] void EndGame();
}  // namespace Qel

}  // namespace qel
