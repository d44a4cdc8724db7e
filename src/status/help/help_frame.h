// What every help text shares. Each kind of help has an operation that composes its explanation as
// a string (empty when there is none; scripts read the same string through Info) and one that
// shows it under a bold title through ShowHelp.
#pragma once

#include "base/text.h"

namespace qel::Help {

/// Shows the explanation as a message of the system, its title in bold on the first line, and
/// returns when the player has read it. An empty explanation shows nothing. The message window's
/// automatic paging is off while it is shown and comes back as it was.
void ShowHelp(TextView title, TextView text);

}  // namespace qel::Help
