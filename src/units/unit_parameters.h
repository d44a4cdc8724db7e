// A unit's numbers: the maxima, armour, mobility and movement that Unit::Update stores, the HP and
// EN left, and the values in force now, which add what the crew, conditions, special powers and
// area bring at the moment.
#pragma once

#include <cstdint>

#include "base/symbol.h"
#include "base/text.h"

namespace qel {

class Unit;

/// How much of a value is asked for.
enum class ReferenceMode {
    Full,      // the value in force
    Base,      // 基本値: the stored value alone
    Modifier,  // 修正値: only what is added to it
};
ReferenceMode ParseReferenceMode(TextView word);

class UnitParameters {
public:
    // Stored by Unit::Update; what a rule reads is the property below.
    int StoredMaxHP = 0;
    int StoredMaxEN = 0;
    int StoredArmor = 0;
    int StoredMobility = 0;
    int StoredSpeed = 0;

    int HP() const { return hp_; }
    /// Kept within 0 and MaxHP.
    void SetHP(std::int64_t hp);
    int EN() const { return en_; }
    /// Kept within 0 and MaxEN.
    void SetEN(std::int64_t en);
    /// For the save readers and form changes, which put values back unchecked.
    void SetHPRaw(int hp) { hp_ = hp; }
    void SetENRaw(int en) { en_ = en; }

    /// At least 1.
    int MaxHP() const;
    /// At least 5.
    int MaxEN() const;
    int Armor(ReferenceMode mode = ReferenceMode::Full) const;
    int Mobility(ReferenceMode mode = ReferenceMode::Full) const;
    /// The stored movement before conditions and special powers.
    int Speed0() const { return StoredSpeed; }
    /// The movement in force.
    int Speed() const;
    Text Size() const;
    Text Transportation() const;
    bool IsTransAvailable(TextView area) const;
    /// Area 1 to 4 (air, ground, water, space): 0 to 5.
    int Adaption(int area) const;
    /// Terrain adaption letters as Unit::Update last set them.
    Text strAdaption;

    double PlanaLevel(bool noLimit = false) const;
    double SyncLevel(bool noLimit = false) const;

    // The crew's skills, asked of the whole crew.

    bool IsSkillAvailable(Symbol skill) const;
    double SkillLevel(Symbol skill, double defaultLevel = 1) const;
    double CrewSkillLevel(Symbol skill, double defaultLevel = 1) const;
    Text SkillName0(Symbol skill) const;

private:
    Unit& AsUnit();
    const Unit& AsUnit() const;

    int hp_ = 0;
    int en_ = 0;
};

}  // namespace qel
