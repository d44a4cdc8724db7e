// How a defender meets a computer unit's attack: the computer chooses for it, except for an allied
// unit while automatic counter mode is off, whose player chooses from a list.
#pragma once

#include <vector>

#include "battle/sequence/battle_sequence.h"

namespace qel::COM {

/// The defender's reaction to `actor`'s weapon `w`.
Reaction DefenderReaction(Unit& actor, int w, Unit& target, const std::vector<Unit*>& partners);

/// The list of counter, defence, evasion and support guard for an allied defender that can act.
Reaction ChooseReactionFromList(Unit& actor, int w, Unit& target, const std::vector<Unit*>& partners);

}  // namespace qel::COM
