// The system variables that name the event's units and what the selection holds.
#include "script/events.h"
#include "script/system_variables.h"
#include "units/pilot.h"
#include "units/script_world.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

using Script::NameMatch;

// The checks come before MainPilot is dereferenced; no unit and a unit without crew both read as
// an empty string.
Value MainPilotID(Unit* unit) {
    if (!unit || unit->CountPilot() == 0) return Value::String({});
    return Value::String(unit->MainPilot()->ID);
}

Value UnitID(const Unit* unit) { return Value::String(unit ? unit->ID : Text{}); }

// The null test matters: with nothing selected and no event unit, two null pointers would
// otherwise compare equal and count as a match.
bool IsSelectedUnit(const Unit* unit) { return unit && unit == Commands::SelectedUnit; }
bool IsSelectedTarget(const Unit* unit) { return unit && unit == Commands::SelectedTarget; }

/// The weapon the selected unit attacks with.
Value AttackWeaponName() { return Value::String(Commands::SelectedWeapon > 0 ? Commands::SelectedWeaponName : Text{}); }
/// What the selected target answers with: its counter weapon, else its defence.
Value AnswerName() {
    return Value::String(Commands::SelectedTargetWeapon > 0 ? Commands::SelectedTargetWeaponName
                                                            : Commands::SelectedDefenseOption);
}

// The event's subject may be on either side of the fight, so its role is found by comparing it
// with the selection. A unit in neither role reads as an empty string.
Value WeaponOfSubject(ValueType) {
    const Unit* unit = Event::SelectedUnitForEvent;
    if (IsSelectedUnit(unit)) return AttackWeaponName();
    if (IsSelectedTarget(unit)) return AnswerName();
    return Value::String({});
}

// Asks for the target role first, the reverse of WeaponOfSubject. The order decides the answer
// when one unit is both selected unit and selected target.
Value WeaponOfOpponent(ValueType) {
    const Unit* unit = Event::SelectedTargetForEvent;
    if (IsSelectedTarget(unit)) return AnswerName();
    if (IsSelectedUnit(unit)) return AttackWeaponName();
    return Value::String({});
}

// Follows the same roles and order as WeaponOfSubject, so name and number speak of the same
// weapon. The number is passed on as stored, even when it is not above zero.
Value WeaponNumberOfSubject(ValueType) {
    const Unit* unit = Event::SelectedUnitForEvent;
    if (IsSelectedUnit(unit)) return Value::Number(Commands::SelectedWeapon);
    if (IsSelectedTarget(unit)) return Value::Number(Commands::SelectedTargetWeapon);
    return {};
}

Value WeaponNumberOfOpponent(ValueType) {
    const Unit* unit = Event::SelectedTargetForEvent;
    if (IsSelectedTarget(unit)) return Value::Number(Commands::SelectedTargetWeapon);
    if (IsSelectedUnit(unit)) return Value::Number(Commands::SelectedWeapon);
    return {};
}

// Abilities are tracked for the selected unit alone, so there is no branch for the target. The
// name counts only while an ability number above zero is selected.
Value AbilityOfSubject(ValueType) {
    const bool selected = IsSelectedUnit(Event::SelectedUnitForEvent) && Commands::SelectedAbility > 0;
    return Value::String(selected ? Commands::SelectedAbilityName : Text{});
}

Value AbilityNumberOfSubject(ValueType) {
    if (!IsSelectedUnit(Event::SelectedUnitForEvent)) return {};
    return Value::Number(Commands::SelectedAbility);
}

Value SpecialPowerOfSubject(ValueType) {
    return Value::String(IsSelectedUnit(Event::SelectedUnitForEvent) ? Commands::SelectedSpecialPower : Text{});
}

/// The units of a side on the map or in carriers.
template <Side side>
Value CountInPlay(ValueType) {
    // The side is a template argument, so each side gets a reader of its own with the signature
    // the table needs. Roster positions start at 1.
    int count = 0;
    for (int position = 1; position <= Units::Count(); ++position) {
        const Unit& unit = Units::At(position);
        if (unit.Party0() == side && IsOnMapOrStored(unit)) ++count;
    }
    return Value::Number(count);
}

struct UnitVariable {
    TextView name;
    Script::SystemVariableReader reader;
};

// Names with 対象 read the event's unit and those with 相手 its target. The plain unit names give the
// main pilot's ID, just as the pilot names do; the unit's own ID is under the names ending in ＩＤ.
const UnitVariable kUnitVariables[] = {
    {u"対象ユニット", [](ValueType) { return MainPilotID(Event::SelectedUnitForEvent); }},
    {u"対象パイロット", [](ValueType) { return MainPilotID(Event::SelectedUnitForEvent); }},
    {u"相手ユニット", [](ValueType) { return MainPilotID(Event::SelectedTargetForEvent); }},
    {u"相手パイロット", [](ValueType) { return MainPilotID(Event::SelectedTargetForEvent); }},
    {u"対象ユニットＩＤ", [](ValueType) { return UnitID(Event::SelectedUnitForEvent); }},
    {u"相手ユニットＩＤ", [](ValueType) { return UnitID(Event::SelectedTargetForEvent); }},
    {u"対象ユニット使用武器", WeaponOfSubject},
    {u"相手ユニット使用武器", WeaponOfOpponent},
    {u"対象ユニット使用武器番号", WeaponNumberOfSubject},
    {u"相手ユニット使用武器番号", WeaponNumberOfOpponent},
    {u"対象ユニット使用アビリティ", AbilityOfSubject},
    {u"対象ユニット使用アビリティ番号", AbilityNumberOfSubject},
    {u"対象ユニット使用スペシャルパワー", SpecialPowerOfSubject},
    {u"サポートアタックユニットＩＤ", [](ValueType) { return UnitID(Commands::SupportAttackUnit); }},
    {u"サポートガードユニットＩＤ", [](ValueType) { return UnitID(Commands::SupportGuardUnit); }},
    {u"味方数", CountInPlay<Side::Ally>},
    {u"ＮＰＣ数", CountInPlay<Side::Npc>},
    {u"敵数", CountInPlay<Side::Enemy>},
    {u"中立数", CountInPlay<Side::Neutral>},
};

}  // namespace

// The match has to be exact because some names begin others: 対象ユニット is also the start of 対象ユニットＩＤ.
void RegisterUnitSystemVariables() {
    for (const UnitVariable& variable : kUnitVariables) {
        Script::RegisterSystemVariable(variable.name, NameMatch::Exact, variable.reader);
    }
}

}  // namespace qel
