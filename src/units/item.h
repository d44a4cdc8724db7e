// One item that the player's side owns: an instance of an item definition with its own
// identifier, the unit that carries it, and whether it still exists and currently works.
#pragma once

#include "base/records.h"
#include "base/text.h"
#include "data/key_or_position.h"

namespace qel {

class ItemData;
class Unit;
struct FeatureData;
struct WeaponData;
class AbilityData;

/// An item lives in the item roster at a stable address (see items_roster.h). Inside its members
/// the unit type is written `qel::Unit`, since the field Unit hides it.
class Item {
public:
    Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    /// The item's name, "_" and a serial number.
    Text ID;
    /// Null when the name given to SetName is not defined; callers check names first.
    const ItemData* Data = nullptr;
    /// The unit that carries it; null when none does.
    qel::Unit* Unit = nullptr;
    /// Still exists; look-ups pass over items that do not.
    bool Exist = true;
    /// The carrier may use it now; set at every recomputation of the carrier.
    bool Activated = true;

    const Text& Name() const;
    /// Binds the definition of that name, or none.
    void SetName(TextView name);
    /// Expanded with the carrier as the event's subject.
    Text Nickname() const;
    Text KanaName() const;
    const Text& Class() const;
    /// The class without a trailing "(…専用)" qualifier.
    Text Class0() const;
    const Text& Part() const;
    int HP() const;
    int EN() const;
    int Armor() const;
    int Mobility() const;
    int Speed() const;
    int Size() const;

    // Forwarded to the definition.
    int CountFeature() const;
    const Text& Feature(KeyOrPosition index) const;
    Text FeatureName(KeyOrPosition index) const;
    double FeatureLevel(KeyOrPosition index) const;
    const Text& FeatureData(KeyOrPosition index) const;
    const Text& FeatureNecessarySkill(KeyOrPosition index) const;
    bool IsFeatureAvailable(TextView name) const;
    int CountWeapon() const;
    const WeaponData& Weapon(KeyOrPosition index) const;
    int CountAbility() const;
    const AbilityData& Ability(KeyOrPosition index) const;

    /// The unit may use the item now: not disabled, a part it has, a class it may equip, and
    /// the item's necessary skills satisfied or excused by the item itself.
    bool IsAvailable(qel::Unit& unit) const;

    // Suspend data: two lines, read in three passes.
    void Dump(RecordWriter& writer) const;
    void Restore(RecordReader& reader);
    void RestoreLinkInfo(RecordReader& reader);
    void RestoreParameter(RecordReader& reader);
};

}  // namespace qel
