// The files that scripts open by number. Output goes through the platform's buffered files;
// input is read whole when it is opened and then taken field by field or line by line.
#pragma once

#include <memory>

#include "base/text.h"

namespace qel::OpenFiles {

enum class Mode { Output, Append, Input };

/// The smallest number that no open file holds, from 1.
int FreeNumber();
/// FileError when the file cannot be opened or, for input, read.
void Open(int number, TextView path, Mode mode);
/// A number that is not open is no error. A file written anew takes its place only when closed.
void Close(int number);
/// Closes every file, so that all that was written is in place; shut-down calls it however the
/// program ends, and it is also registered to run at exit.
void CloseAll();

// FileError when the number is not open in the right mode, or when input has run out.
void Write(int number, TextView text);
/// The next field: up to a comma or a line end, without the quotes of a quoted field.
Text ReadField(int number);
/// The next whole line, without its line end.
Text ReadLine(int number);
/// True at the end of an input file. FileError when the number is not open.
bool AtEnd(int number);

}  // namespace qel::OpenFiles
