// The built-in functions of the script language that need nothing beyond it: texts, lists,
// patterns, numbers, dates, variables and script files. Start-up registers them.
#pragma once

namespace qel::Script {

void RegisterStringFunctions();
void RegisterPatternFunctions();
void RegisterNumberFunctions();
void RegisterTimeFunctions();
void RegisterVariableAndFileFunctions();
void RegisterDisplayFunctions();

/// All of the above.
void RegisterLibraryFunctions();

}  // namespace qel::Script
