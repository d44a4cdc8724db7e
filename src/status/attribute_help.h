// The explanations of the attributes of one weapon or ability of a unit.
#pragma once

#include "base/text.h"

namespace qel {
class Unit;
}

namespace qel::Help {

/// `code` is an attribute as the class string writes it, optionally with "L" and a level; `index`
/// the 1-based position of an existing weapon, or ability when `isAbility`. Empty when the code
/// has no explanation.
Text AttributeHelpMessage(Unit& unit, TextView code, int index, bool isAbility);
/// The attribute's name, with "レベル" and the level as written, in full-width characters, when the
/// code has one.
Text AttributeHelpTitle(const Unit& unit, TextView code, bool isAbility);
/// Shows that explanation under the attribute's name and level; nothing when it is empty.
void AttributeHelp(Unit& unit, TextView code, int index, bool isAbility);

}  // namespace qel::Help
