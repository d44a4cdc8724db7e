// The values in force: what the crew's converters, the conditions, the special powers and the area
// add to what Unit::Update stored, and the questions that treat the crew as one.
#include "units/unit_parameters.h"
#include "units/adaption_ranks.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/scope.h"
#include "data/alias_data.h"
#include "data/unit_data.h"
#include "script/events.h"
#include "script/expression.h"
#include "units/crew_walk.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

// A word other than these two, an empty one included, asks for the full value.
ReferenceMode ParseReferenceMode(TextView word) {
    if (word == u"基本値") return ReferenceMode::Base;
    if (word == u"修正値") return ReferenceMode::Modifier;
    return ReferenceMode::Full;
}

// Stored values.

void UnitParameters::SetHP(std::int64_t hp) { hp_ = static_cast<int>(std::clamp<std::int64_t>(hp, 0, MaxHP())); }

// EN above 32767 is cut before MaxEN is looked at: 40000 ends as 32767 even where MaxEN is higher.
void UnitParameters::SetEN(std::int64_t en) {
    // The value is kept as a 16-bit number first, as the record holds it.
    const std::int64_t stored = std::clamp<std::int64_t>(en, INT16_MIN, INT16_MAX);
    en_ = static_cast<int>(std::clamp<std::int64_t>(stored, 0, MaxEN()));
}

namespace {

// MainPilot, AuraLevel and PsychicLevel are not const, so the const questions here cast the unit.
// Asking for a value can therefore change the unit, for example by bringing a main pilot aboard.
Unit& Mutable(const Unit& unit) { return const_cast<Unit&>(unit); }

bool HasCrew(const Unit& unit) { return unit.CountPilot() > 0; }

}  // namespace

// Each converter rounds to a whole number before the next one adds to it. A stored 3000 with a
// PlanaLevel of 25 and an AuraLevel of 2 gives 3250, then 3450.
int UnitParameters::MaxHP() const {
    const Unit& unit = AsUnit();
    double value = StoredMaxHP;
    if (HasCrew(unit)) {
        if (unit.IsFeatureAvailable(u"霊力変換器")) value = RoundHalfEven(value + 10 * PlanaLevel());
        if (unit.IsFeatureAvailable(u"オーラ変換器")) value = RoundHalfEven(value + 100 * Mutable(unit).AuraLevel());
    }
    return std::max(RoundToInt(value), 1);
}

// Halves go to the even neighbour: a stored 100 with a PlanaLevel of 45 makes 122.5, which becomes
// 122.
int UnitParameters::MaxEN() const {
    const Unit& unit = AsUnit();
    double value = StoredMaxEN;
    if (HasCrew(unit)) {
        if (unit.IsFeatureAvailable(u"霊力変換器")) value = RoundHalfEven(value + 0.5 * PlanaLevel());
        if (unit.IsFeatureAvailable(u"オーラ変換器")) value = RoundHalfEven(value + 10 * Mutable(unit).AuraLevel());
    }
    return std::max(RoundToInt(value), 5);
}

// The mode governs the stored value and the crew's share, but the conditions below act on the
// result in each mode. With Modifier they halve or double the crew's share alone.
int UnitParameters::Armor(ReferenceMode mode) const {
    const Unit& unit = AsUnit();
    double value = mode == ReferenceMode::Modifier ? 0 : StoredArmor;
    if (mode != ReferenceMode::Base && HasCrew(unit)) {
        if (unit.IsFeatureAvailable(u"霊力変換器")) value = RoundHalfEven(value + 5 * PlanaLevel());
        if (unit.IsFeatureAvailable(u"サイキックドライブ")) {
            value = RoundHalfEven(value + 100 * Mutable(unit).PsychicLevel());
        }
        if (unit.IsFeatureAvailable(u"オーラ変換器")) value = RoundHalfEven(value + 50 * Mutable(unit).AuraLevel());
    }
    // Held in 64 bits so that the doubling cannot overflow before the clamp. The order matters for
    // odd values: 1001 with 装甲劣化 becomes 500, and 石化 then gives 1000, not 1001.
    std::int64_t armor = RoundToInt(value);
    if (unit.IsConditionSatisfied(u"装甲劣化")) armor /= 2;
    if (unit.IsConditionSatisfied(u"石化")) armor *= 2;
    if (unit.IsConditionSatisfied(u"凍結")) armor /= 2;
    return ClampToInt(armor);
}

int UnitParameters::Mobility(ReferenceMode mode) const {
    if (mode == ReferenceMode::Base) return StoredMobility;
    const Unit& unit = AsUnit();
    double value = mode == ReferenceMode::Modifier ? 0 : StoredMobility;
    if (HasCrew(unit)) {
        if (unit.IsFeatureAvailable(u"サイキックドライブ")) {
            value = RoundHalfEven(value + 5 * Mutable(unit).PsychicLevel());
        }
        if (unit.IsFeatureAvailable(u"オーラ変換器")) value = RoundHalfEven(value + 2 * Mutable(unit).AuraLevel());
        // A rate of 0 is left out, or it would cost 25 points. Other rates below 50 do lower
        // mobility: 41 gives -9 / 2 = -4, while 75 gives 25 / 2 = 12. The test reads the pilot's
        // own rate, the bonus the rate as capped by the feature's level.
        if (unit.IsFeatureAvailable(u"シンクロドライブ") && Mutable(unit).MainPilot()->SynchroRate() > 0) {
            // Half the rate above 50, the fraction dropped.
            const int bonus = RoundToInt(SyncLevel() - 50) / 2;
            value += bonus;
        }
    }
    return RoundToInt(value);
}

// The steps depend on their order. A stored 5 with 移動力ＤＯＷＮ becomes 2, a PlanaLevel of 150 with the
// converter adds 1 to make 3, and 移動力低下 halves that to 1. Both halvings stop at 1, so a slowed
// unit can still move.
int UnitParameters::Speed() const {
    const Unit& unit = AsUnit();
    int speed = StoredSpeed;
    // Leaves early so that the bonuses and the minimum of 1 below cannot set an immobile unit
    // moving. テレポート or ジャンプ lets a stored 0 go on and collect them.
    if (speed == 0 && !unit.IsFeatureAvailable(u"テレポート") && !unit.IsFeatureAvailable(u"ジャンプ")) return 0;
    // The special power shuts out the condition; the two do not add up.
    if (unit.IsUnderSpecialPowerEffect(u"移動力強化")) {
        speed = RoundToInt(speed + unit.SpecialPowerEffectLevel(u"移動力強化"));
    } else if (unit.IsConditionSatisfied(u"移動力ＵＰ")) {
        speed += Expression::IsOptionDefined(u"大型マップ") ? 2 : 1;
    }
    if (unit.IsConditionSatisfied(u"移動力ＤＯＷＮ")) speed = std::max(speed / 2, 1);
    if (unit.IsFeatureAvailable(u"霊力変換器") && HasCrew(unit)) speed += FloorToInt(PlanaLevel() / 100);
    if (unit.IsUnderSpecialPowerEffect(u"移動力低下")) speed = std::max(speed / 2, 1);
    // A deployed unit short of EN stays put: in the air or in space it needs 5, underground 10.
    // This comes after the minimum of 1, which would otherwise undo it.
    if (unit.Status == UnitStatus::Deployed) {
        const bool aloft = unit.Area == Area::Air || unit.Area == Area::Space;
        if ((aloft && en_ < 5) || (unit.Area == Area::Underground && en_ < 10)) return 0;
    }
    if (unit.IsConditionSatisfied(u"移動不能")) return 0;
    return speed;
}

Text UnitParameters::Size() const {
    const Unit& unit = AsUnit();
    if (unit.IsFeatureAvailable(u"サイズ変更")) return unit.FeatureData(u"サイズ変更");
    return unit.Data ? unit.Data->Size : Text{};
}

Text UnitParameters::Transportation() const {
    const Unit& unit = AsUnit();
    Text types = unit.Data ? unit.Data->Transportation : Text{};
    // Each type goes to the very front, so the last one added leads: 陸 with 空中移動 and 水中移動 becomes
    // 空陸, then 水空陸. A type already in the text is not added twice.
    const auto putInFront = [&](Symbol feature, TextView type) {
        if (unit.IsFeatureAvailable(feature) && !Contains(types, type)) types.insert(0, type);
    };
    putInFront(u"空中移動", u"空");
    putInFront(u"陸上移動", u"陸");
    putInFront(u"水中移動", u"水");
    if (unit.IsFeatureAvailable(u"地中移動") && !Contains(types, u"地中")) types += u"地中";
    // Has to come last, since 宇宙 is given only to a unit that no other type applies to.
    if (unit.IsFeatureAvailable(u"宇宙移動") && types.empty()) types = u"宇宙";
    return types;
}

// The area is searched for as a piece of the text, so the order of the letters matters when more
// than one is asked for. The two features count for 水上 alone.
bool UnitParameters::IsTransAvailable(TextView area) const {
    const Unit& unit = AsUnit();
    if (Contains(Transportation(), area)) return true;
    return area == u"水上" && (unit.IsFeatureAvailable(u"水上移動") || unit.IsFeatureAvailable(u"ホバー移動"));
}

namespace {

// Areas are 1-based. A missing letter reads as a blank, which is not the '-' that bars an area, so
// it still goes through AdaptionRank.
char16_t LetterAt(TextView letters, int area) {
    return area >= 1 && area <= Length(letters) ? letters[static_cast<std::size_t>(area - 1)] : u' ';
}

}  // namespace

// A '-' from either the unit or its main pilot gives 0 under both rules. Normally the lower rank
// counts, and without a crew the pilot's side stands at 4. Under the option the two are averaged,
// rounding up: ranks 4 and 3 give (7 + 1) / 2 = 4 where the lower rank would be 3.
int UnitParameters::Adaption(int area) const {
    const Unit& unit = AsUnit();
    const char16_t own = LetterAt(strAdaption, area);
    int pilotRank = 4;
    if (HasCrew(unit)) {
        const char16_t pilots = LetterAt(Mutable(unit).MainPilot()->Adaption, area);
        if (pilots == u'-') return 0;
        pilotRank = AdaptionRank(pilots);
    }
    if (own == u'-') return 0;
    const int unitRank = AdaptionRank(own);
    if (!Expression::IsOptionDefined(u"地形適応総和計算")) return std::min(unitRank, pilotRank);
    const int sum = unitRank + pilotRank;
    return sum >= 1 && sum <= 10 ? (sum + 1) / 2 : 0;
}

// The feature's level is a ceiling only when one was written for it; a feature without a level
// leaves the pilot's value whole. With a level of 100, a value of 120 counts as 100 unless noLimit
// is set.
double UnitParameters::PlanaLevel(bool noLimit) const {
    const Unit& unit = AsUnit();
    if (!HasCrew(unit)) return 0;
    double level = Mutable(unit).MainPilot()->Plana();
    if (!noLimit && unit.IsFeatureAvailable(u"霊力変換器") && unit.IsFeatureLevelSpecified(u"霊力変換器")) {
        level = std::min(level, unit.FeatureLevel(u"霊力変換器"));
    }
    return level;
}

double UnitParameters::SyncLevel(bool noLimit) const {
    const Unit& unit = AsUnit();
    if (!HasCrew(unit)) return 0;
    double level = Mutable(unit).MainPilot()->SynchroRate();
    if (!noLimit && unit.IsFeatureAvailable(u"シンクロドライブ") && unit.IsFeatureLevelSpecified(u"シンクロドライブ")) {
        level = std::min(level, unit.FeatureLevel(u"シンクロドライブ"));
    }
    return level;
}

// The crew's skills.

namespace {

/// An alias stands for the type of its first entry.
Symbol WithoutAlias(Symbol skill) {
    // An alias without entries is ignored and the skill stands for itself.
    const AliasData* alias = Qel::AliasList().Item(skill.text());
    return alias && alias->Count() > 0 ? Symbol{alias->AliasType(1)} : skill;
}

}  // namespace

// Returning false from the callback ends the walk, so members after the first one with the skill
// are not asked.
bool UnitParameters::IsSkillAvailable(Symbol skill) const {
    bool found = false;
    ForEachCrewMember(Mutable(AsUnit()), [&](Pilot& member) {
        found = member.IsSkillAvailable(skill);
        return !found;
    });
    return found;
}

// The best member counts, not the sum. A member who has the skill without a stated level counts as
// defaultLevel, one without it as 0; since the search starts from 0, a negative level does not
// come through.
double UnitParameters::CrewSkillLevel(Symbol skill, double defaultLevel) const {
    double highest = 0;
    ForEachCrewMember(Mutable(AsUnit()), [&](Pilot& member) {
        double level = 0;
        if (member.IsSkillLevelSpecified(skill)) {
            level = member.SkillLevel(skill);
        } else if (member.IsSkillAvailable(skill)) {
            level = defaultLevel;
        }
        highest = std::max(highest, level);
        return true;
    });
    return highest;
}

// The alias is resolved first, so that the comparisons below see the real type. Four skills have
// their own sources, which apply the caps of their features; Ｓ防御 and 切り払い are asked of the main
// pilot alone.
double UnitParameters::SkillLevel(Symbol skill, double defaultLevel) const {
    Unit& unit = Mutable(AsUnit());
    if (!HasCrew(unit)) return 0;
    skill = WithoutAlias(skill);
    if (skill == Symbol{u"同調率"}) return SyncLevel();
    if (skill == Symbol{u"霊力"}) return PlanaLevel();
    if (skill == Symbol{u"オーラ"}) return unit.AuraLevel();
    if (skill == Symbol{u"超能力"}) return unit.PsychicLevel();
    if (skill == Symbol{u"Ｓ防御"} || skill == Symbol{u"切り払い"}) return unit.MainPilot()->SkillLevel(skill);
    // 知覚強化 counts as 超感覚 too, and the higher of the two is taken, not their sum. A missing level
    // counts as 1 here whatever defaultLevel says.
    if (skill == Symbol{u"超感覚"}) {
        const double sense = CrewSkillLevel(u"超感覚", 1);
        const double perception = CrewSkillLevel(u"知覚強化", 1);
        return sense > perception ? sense : perception;
    }
    return CrewSkillLevel(skill, defaultLevel);
}

// A member whose name for the skill equals its type has no special name to offer, so the walk goes
// on to the next. The additional support is kept out of the walk and asked last, once nobody else
// had a name.
Text UnitParameters::SkillName0(Symbol skill) const {
    Unit& unit = Mutable(AsUnit());
    skill = WithoutAlias(skill);
    if (!HasCrew(unit)) return Text{skill.text()};
    Text shown;
    ForEachCrewMember(
        unit,
        [&](Pilot& member) {
            Text name = member.SkillName0(skill);
            if (name == skill.text()) return true;
            shown = std::move(name);
            return false;
        },
        CrewWalk::WithoutAdditionalSupport);
    if (!shown.empty()) return shown;
    if (unit.IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* support = unit.AdditionalSupport()) return support->SkillName0(skill);
    }
    return Text{skill.text()};
}

// The display name before the pilot's rules.

Text Unit::Nickname0() {
    const Text own = Data ? Data->Nickname() : Text{};
    Text name = own;
    if (IsFeatureAvailable(u"愛称変更")) {
        name = FeatureData(u"愛称変更");
        // The 5 here and the 10 below are the lengths of the placeholders and must change with
        // them. The first occurrence of each is replaced; later ones stay as text.
        if (const std::size_t at = name.find(u"$(愛称)"); at != Text::npos) name.replace(at, 5, own);
        if (const std::size_t at = name.find(u"$(パイロット愛称)"); at != Text::npos) {
            name.replace(at, 10, CountPilot() > 0 ? MainPilot()->Nickname(true) : Text{u"○○"});
        }
    }
    // Expressions inside the name are worked out with this unit as the event's subject;
    // ScopedValue puts the earlier subject back on return.
    const ScopedValue subject{Event::SelectedUnitForEvent, this};
    Expression::ReplaceSubExpression(name);
    return name;
}

}  // namespace qel
