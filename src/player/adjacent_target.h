// The first half of the commands that act on a neighbour without a battle (talk, supply, repair):
// only the suitable neighbours stay selectable, and the machine waits for a click on one.
#pragma once

#include <functional>

#include "base/text.h"

namespace qel {
class Unit;
}

namespace qel::Commands {

/// Which neighbour the pointer is taken to once the area is shown; null for none.
using PointerChoice = std::function<Unit*(Unit& user)>;

struct AdjacentTargetRule {
    TextView command;
    /// The party word of the area: who may be chosen at all.
    TextView party;
    /// The neighbour is worth the command.
    std::function<bool(Unit& user, Unit& neighbour)> suits;
    PointerChoice pointAt;
    /// The status panel shows the chosen unit even when it is the user.
    bool showEvenTheUser = false;
};

void StartAdjacentTargetCommand(const AdjacentTargetRule& rule);

}  // namespace qel::Commands
