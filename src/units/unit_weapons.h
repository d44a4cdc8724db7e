// A unit's weapons and abilities as Unit::Update lays them out: the definitions in display order
// with their effective attributes, power, range, precision, critical rate and maximum bullets,
// and what is left of their bullets and uses.
#pragma once

#include <cstdint>
#include <vector>

#include "base/errors.h"
#include "base/text.h"

namespace qel {

class Unit;
struct WeaponData;
class AbilityData;

/// One weapon of the list. The definition record is shared; the numbers are this unit's.
struct WeaponSlot {
    const WeaponData* data = nullptr;
    /// Attribute letters with those added by features; a "|" parts the shown from the hidden.
    /// Set through SetClass, which also indexes it.
    Text weaponClass;
    /// One bit for every character of weaponClass (by its low six bits): an attribute with a
    /// character whose bit is clear is not carried, which answers most questions without a scan.
    /// All bits are set until SetClass indexes the text.
    std::uint64_t classCharacters = ~std::uint64_t{0};
    /// The class has no letter of a special effect; known once SetClass has run.
    bool isNormal = false;
    bool classIndexed = false;
    void SetClass(Text classes);
    static constexpr std::uint64_t CharacterBit(char16_t c) { return std::uint64_t{1} << (c & 63); }
    /// Every character of `text` occurs in the class, as far as the index can tell.
    bool MayContain(TextView text) const {
        for (const char16_t c : text) {
            if ((classCharacters & CharacterBit(c)) == 0) return false;
        }
        return true;
    }
    int power = 0;
    int maxRange = 0;
    int precision = 0;
    int critical = 0;
    /// 0 when the weapon uses none.
    int maxBullet = 0;
    /// What is left, as a share of the maximum (1 = full), so that a rebuild keeps it.
    double bullet = 1;
};

struct AbilitySlot {
    const AbilityData* data = nullptr;
    double stock = 1;
};

/// The part of a unit that holds its weapon and ability lists. `w` and `a` count from 1; a number
/// outside the list is a RangeError.
class UnitWeapons {
public:
    // Weapons.

    int CountWeapon() const { return static_cast<int>(weapons_.size()); }
    const WeaponData& Weapon(int w) const { return *Slot(w).data; }
    /// The number of the weapon made from that definition, tried first at `hint` (a number that
    /// another form or an older list gave it); 0 when this unit has no such weapon.
    int WeaponNumberOf(const WeaponData* data, int hint) const;
    /// The weapon's shown name, expanded with this unit as the event's subject.
    Text WeaponNickname(int w) const;
    const Text& WeaponClass(int w) const { return Slot(w).weaponClass; }
    int WeaponPrecision(int w) const { return Slot(w).precision; }
    int WeaponCritical(int w) const { return Slot(w).critical; }
    /// Asked many times for every estimate; an attribute the weapon lacks is answered here.
    bool IsWeaponClassifiedAs(int w, TextView attribute) const {
        const WeaponSlot& slot = Slot(w);
        if (!attribute.empty() && attribute.size() <= 2 && !slot.MayContain(attribute)) return false;
        return IsWeaponClassifiedAsSlowly(slot, attribute);
    }
    bool IsWeaponLevelSpecified(int w, TextView attribute) const;
    /// The level written after the attribute and "L"; 0 when none.
    double WeaponLevel(int w, TextView attribute) const;
    bool IsNormalWeapon(int w) const;
    bool IsSpellWeapon(int w) const;
    bool IsFeatWeapon(int w) const;
    /// The crew has the skills the weapon needs.
    bool IsWeaponMastered(int w) const;
    /// The weapon's necessary conditions hold.
    bool IsWeaponEnabled(int w) const;
    int CountWeaponEffect(int w) const;
    /// A feature's attribute list covers a weapon's attribute string.
    bool IsAttributeClassified(TextView featureClasses, TextView weaponClass) const;

    // Range, ammunition and energy.

    int WeaponMaxRange(int w) const;
    int WeaponENConsumption(int w) const;
    int MaxBullet(int w) const { return Slot(w).maxBullet; }
    /// The stored share times the maximum, rounded half to even.
    int Bullet(int w) const;
    /// 0 for a negative count; full when the weapon uses no bullets.
    void SetBullet(int w, int bullets);
    /// Refills every weapon of this form and of its other forms.
    void BulletSupply();
    /// Weapons and abilities that share ammunition (共) keep the same share left.
    void SyncBullet();

    // Abilities.

    int CountAbility() const { return static_cast<int>(abilities_.size()); }
    const AbilityData& Ability(int a) const { return *AbilitySlotAt(a).data; }
    /// As WeaponNumberOf, for abilities.
    int AbilityNumberOf(const AbilityData* data, int hint) const;
    Text AbilityNickname(int a) const;
    int AbilityMaxRange(int a) const;
    int AbilityMinRange(int a) const;
    bool IsAbilityClassifiedAs(int a, TextView attribute) const;
    double AbilityLevel(int a, TextView attribute) const;
    bool IsSpellAbility(int a) const;
    bool IsFeatAbility(int a) const;
    bool IsAbilityMastered(int a) const;
    bool IsAbilityEnabled(int a) const;
    int MaxStock(int a) const;
    int Stock(int a) const;
    void SetStock(int a, int uses);
    int AbilityENConsumption(int a) const;

    /// The power of a map weapon fixed when a map attack begins; 0 otherwise.
    int lngMapAttackPower = 0;
    /// A target has intercepted this unit's attack with a weapon of class 永.
    bool IsMapAttackStopped = false;

    // For Unit::Update, which lays the lists out again, and for the save records.

    std::vector<WeaponSlot>& WeaponSlots() { return weapons_; }
    const std::vector<WeaponSlot>& WeaponSlots() const { return weapons_; }
    std::vector<AbilitySlot>& AbilitySlots() { return abilities_; }
    const std::vector<AbilitySlot>& AbilitySlots() const { return abilities_; }
    const WeaponSlot& Slot(int w) const {
        if (w < 1 || w > CountWeapon()) throw RangeError{u"no such weapon"};
        return weapons_[static_cast<std::size_t>(w - 1)];
    }
    const AbilitySlot& AbilitySlotAt(int a) const {
        if (a < 1 || a > CountAbility()) throw RangeError{u"no such ability"};
        return abilities_[static_cast<std::size_t>(a - 1)];
    }

private:
    Unit& AsUnit();
    const Unit& AsUnit() const;
    bool IsWeaponClassifiedAsSlowly(const WeaponSlot& slot, TextView attribute) const;

    std::vector<WeaponSlot> weapons_;
    std::vector<AbilitySlot> abilities_;
};

}  // namespace qel
