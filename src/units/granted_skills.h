// The skills that a unit's features パイロット能力付加 and パイロット能力強化 give the pilots in
// command, kept as conditions of the unit that the pilots' skill questions read.
#pragma once

namespace qel {

class Unit;

/// Deletes nothing: Unit::Update has removed the old grants first. Grants whose tests fail are
/// tried once more after the others, since a skill granted meanwhile may satisfy them.
void GrantPilotSkills(Unit& unit);

}  // namespace qel
