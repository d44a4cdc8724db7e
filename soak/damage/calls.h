// Script lines that call a command or a built-in function with wrong arguments: too few, too many,
// of the wrong kind, huge, negative, empty, or naming units and pilots that do not exist.
#pragma once

#include <vector>

#include "base/text.h"
#include "mutation.h"

namespace qel::soak {

/// The keywords of every command and the names of every built-in, as the interpreter's tables
/// hold them. The tables must be filled first.
std::vector<Text> CommandNames();
std::vector<Text> BuiltinNames();

/// The lines for round `index`: the command of that number (counting round the table) with wrong
/// arguments, then the built-in of that number. Every so often, lines that try to write outside
/// the scenario folder.
Text WrongCallLines(int index, Series& series, std::vector<std::string>& log);

/// What a file that escaped the scenario folder would have in its name.
inline constexpr const char* kEscapeMark = "zzescape";

}  // namespace qel::soak
