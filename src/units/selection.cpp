/*
 * Copies the selection's globals to and from a stack and rewrites the unit pointers held in both.
 * Saving leaves the current selection as it is; restoring overwrites it from the newest level, so
 * the two must pair up, last in, first out. Because the pointers own nothing, replacing or
 * forgetting a unit has to reach the saved levels as well as the current values.
 */
#include "units/selection.h"

#include <utility>

#include "script/events.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

Unit* CurrentFormOf(Unit* unit) { return unit ? &unit->CurrentForm() : nullptr; }

void Replace(Unit*& slot, const Unit& old, Unit* replacement) {
    if (slot == &old) slot = replacement;
}

}  // namespace

void SaveSelections() {
    // Values go in by position, in the field order of SavedSelection. Neighbours of one type, such
    // as the four units, would trade places without a compile error if either order changed alone.
    SelectionStack.push_back({SelectedUnit, SelectedTarget, Event::SelectedUnitForEvent, Event::SelectedTargetForEvent,
                              SelectedWeapon, SelectedWeaponName, SelectedTargetWeapon, SelectedTargetWeaponName,
                              SelectedDefenseOption, SelectedAbility, SelectedAbilityName, SelectedX, SelectedY});
}

void RestoreSelections() {
    if (SelectionStack.empty()) return;
    SavedSelection saved = std::move(SelectionStack.back());
    SelectionStack.pop_back();
    // A unit that changed form while its level was saved comes back as the form now in use.
    SelectedUnit = CurrentFormOf(saved.unit);
    SelectedTarget = CurrentFormOf(saved.target);
    Event::SelectedUnitForEvent = CurrentFormOf(saved.unitForEvent);
    Event::SelectedTargetForEvent = CurrentFormOf(saved.targetForEvent);
    SelectedWeapon = saved.weapon;
    SelectedWeaponName = std::move(saved.weaponName);
    SelectedTargetWeapon = saved.targetWeapon;
    SelectedTargetWeaponName = std::move(saved.targetWeaponName);
    SelectedDefenseOption = std::move(saved.defenseOption);
    SelectedAbility = saved.ability;
    SelectedAbilityName = std::move(saved.abilityName);
    SelectedX = saved.x;
    SelectedY = saved.y;
}

// The event's units, defence option, ability and square stay put; a second call undoes the first.
void SwapSelections() {
    std::swap(SelectedUnit, SelectedTarget);
    std::swap(SelectedWeapon, SelectedTargetWeapon);
    std::swap(SelectedWeaponName, SelectedTargetWeaponName);
}

void ReplaceUnitInSelections(const Unit& old, Unit* replacement) {
    Replace(SelectedUnit, old, replacement);
    Replace(SelectedTarget, old, replacement);
    Replace(Event::SelectedUnitForEvent, old, replacement);
    Replace(Event::SelectedTargetForEvent, old, replacement);
    for (SavedSelection& level : SelectionStack) {
        Replace(level.unit, old, replacement);
        Replace(level.target, old, replacement);
        Replace(level.unitForEvent, old, replacement);
        Replace(level.targetForEvent, old, replacement);
    }
}

void ForgetUnitInSelections(const Unit& unit) {
    ReplaceUnitInSelections(unit, nullptr);
    Replace(AttackUnit, unit, nullptr);
    Replace(SupportAttackUnit, unit, nullptr);
    Replace(SupportGuardUnit, unit, nullptr);
    Replace(SupportGuardUnit2, unit, nullptr);
    // Slots become null and are not erased, so the other partners keep their indices.
    for (Unit*& partner : SelectedPartners) Replace(partner, unit, nullptr);
}

}  // namespace qel::Commands
