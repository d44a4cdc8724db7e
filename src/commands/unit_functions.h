// The built-in functions that ask about units, pilots and items: hp(…), pilot(…), x(…) and the
// rest. They read the world and change nothing.
#pragma once

namespace qel::Commands {

/// Fills the script's function table with them. Called from start-up.
void RegisterUnitFunctions();

}  // namespace qel::Commands
