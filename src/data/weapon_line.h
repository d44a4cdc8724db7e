// Reading the weapon and ability lines of unit, pilot and item files.
#pragma once

#include "base/text.h"
#include "data/data_file.h"
#include "data/weapon_data.h"

namespace qel {

/// The files differ in small ways: an item's minimum range is limited to 99, and the unit file
/// words one message differently.
enum class DefinitionFile { Unit, Pilot, Item };

/// Reads one weapon line into a new weapon of `armament`. Warnings go to the file's reporter;
/// a fatal fault throws DataFault. The weapon is added as soon as its name is read.
WeaponData& ReadWeaponLine(DataFile& file, TextView line, Armament& armament, DefinitionFile kind);
AbilityData& ReadAbilityLine(DataFile& file, TextView line, Armament& armament, DefinitionFile kind);

/// The class field, shared by both kinds: class, optional "<condition>", optional "(skills)".
struct ClassField {
    Text Class;
    Text NecessarySkill;
    Text NecessaryCondition;
};
ClassField SplitClassField(TextView field);

}  // namespace qel
