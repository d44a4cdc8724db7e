// The defences that a unit spreads over the allies around it: an area interception that stops an
// attack outright, and area barriers, fields and protections that nullify or weaken it. All four
// share one search for the protector.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/dice.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/defence/defence_common.h"
#include "battle/defence/defence_options.h"
#include "battle/defence/defence_showing.h"
#include "battle/defence/defence_steps.h"
#include "battle/show_situation.h"
#include "battle_fx/effect.h"
#include "map/map_grid.h"
#include "rules/shot.h"
#include "shell/message_text.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

// Finds the unit that shields a defender and applies its area feature to the hit. FindProtector
// walks the squares around the defender, IsCandidate sifts the units and Qualifies their features,
// and the strongest one left acts alone for its kind. Interception is a single roll that stops the
// hit or leaves it untouched. The other kinds go through ActOnHit in table order, sharing one
// running damage and message, so what one takes off is gone before the next is searched for.
// CheckDefenseFeature asks for them ahead of the defender's own barriers.
enum class AreaEffect { Interception, Barrier, Field, Protection };

struct AreaFeature {
    Symbol area;
    /// The unit's own feature of the same kind, which it uses for itself in place of the area one.
    Symbol single;
    /// Marks a protector that has switched its area barrier on already.
    Symbol activation;
    AreaEffect effect;
};

constexpr AreaFeature kAreaInterception{u"広域阻止", u"阻止", {}, AreaEffect::Interception};

// Tried in this order.
constexpr AreaFeature kAreaBarriers[] = {
    {u"広域バリア", u"バリア", u"バリア発動", AreaEffect::Barrier},
    {u"広域フィールド", u"フィールド", u"フィールド発動", AreaEffect::Field},
    {u"広域プロテクション", u"プロテクション", u"プロテクション発動", AreaEffect::Protection},
};

/// Protectors stand this many steps from the defender at most.
constexpr int kSearchReach = 3;

struct Protector {
    Unit* unit;
    int feature;
    double level;
};

int Steps(int x1, int y1, int x2, int y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }

// Empty for a unit without a commander, which then counts as belonging to no team.
Text TeamOf(Unit& unit) {
    const Pilot* pilot = CommanderOf(unit);
    return pilot ? pilot->SkillData(u"チーム") : Text{};
}

bool IsCandidate(Unit& unit, const DefenceCase& hit, const AreaFeature& kind) {
    // Asked first: under confusion it rolls the dice.
    if (unit.IsEnemy(hit.defender)) return false;
    if (unit.Area == Area::Underground) return false;
    if (!unit.IsFeatureAvailable(kind.area)) return false;
    const Text team = TeamOf(unit);
    // A protector with a team covers its own team alone; one without a team covers anybody on its
    // side.
    if (!team.empty() && team != TeamOf(hit.defender)) return false;
    // Interception works even for a unit that cannot act; the barriers need one that can.
    return kind.effect == AreaEffect::Interception || unit.MaxAction() > 0;
}

/// The energy the protector must have for the feature to count.
int RequiredEN(Unit& unit, TextView data, const AreaFeature& kind) {
    if (kind.effect == AreaEffect::Interception) return DataNumber(data, 5);
    if (unit.IsConditionSatisfied(kind.activation)) return 0;
    // Without a fourth word the need grows with the range: range 2 asks for 40. The product is
    // taken in 64 bits and clamped, so a huge range in the data cannot overflow.
    return DataNumber(data, 4, ClampToInt(std::int64_t{20} * DataNumber(data, 2, 1)));
}

// Tests one feature of a candidate. The words of its data are the range (1 if left out), then what
// it covers; the morale needed is the sixth word for an interception and the fifth for a barrier.
bool Qualifies(Unit& unit, TextView data, const DefenceCase& hit, const AreaFeature& kind) {
    const int range = DataNumber(data, 2, 1);
    const int necessaryMorale = DataNumber(data, kind.effect == AreaEffect::Interception ? 6 : 5);
    if (unit.EN() < RequiredEN(unit, data, kind) || MoraleOf(unit) < necessaryMorale) return false;
    if (range < Steps(hit.tx, hit.ty, unit.X, unit.Y)) return false;
    // The attacker must stand outside the range. With range 2, a defender 1 step away is covered
    // against an attacker 3 steps away, but not against one at 2, who is already inside.
    if (range >= Steps(hit.attacker.X, hit.attacker.Y, unit.X, unit.Y)) return false;
    if (!Covers(unit, LIndex(data, 3), hit.attacker, hit.w)) return false;
    if (kind.effect != AreaEffect::Interception && unit.IsConditionSatisfied(u"バリア無効化")) return false;
    // A unit may protect itself with its area feature, unless it also has the single one, which
    // acts later as its own barrier.
    return &unit != &hit.defender || !hit.defender.IsFeatureAvailable(kind.single);
}

/// The best feature of that kind around the defender: the highest level, the first found among
/// equals (columns from the left, then rows from the top).
std::optional<Protector> FindProtector(const DefenceCase& hit, const AreaFeature& kind) {
    std::optional<Protector> best;
    // The bounds are cut to the map, whose squares count from 1.
    for (int x = std::max(hit.tx - kSearchReach, 1); x <= std::min(hit.tx + kSearchReach, Map::MapWidth); ++x) {
        for (int y = std::max(hit.ty - kSearchReach, 1); y <= std::min(hit.ty + kSearchReach, Map::MapHeight); ++y) {
            // Drops the corners of the square block, leaving a diamond. A feature with a range
            // above 3 therefore still reaches no further than 3 steps.
            if (Steps(hit.tx, hit.ty, x, y) > kSearchReach) continue;
            Unit* unit = Map::UnitAtPoint(x, y);
            // Asked once per unit, not once per feature, so a confused unit rolls once in each
            // search.
            if (!unit || !IsCandidate(*unit, hit, kind)) continue;
            for (int i = 1; i <= unit->CountFeature(); ++i) {
                if (unit->Feature(i) != kind.area.text()) continue;
                if (!Qualifies(*unit, unit->FeatureData(i), hit, kind)) continue;
                const double level = unit->FeatureLevel(i);
                // The strict comparison keeps the first found among equals. A level of 0 or less
                // never protects.
                if (level > 0 && (!best || level > best->level)) best = Protector{unit, i, level};
            }
        }
    }
    return best;
}

// The area barriers.

Text AreaBarrierName(Unit& protector, int feature, const AreaFeature& kind) {
    // The feature's own name comes first, then the name shown for the single feature, then the
    // plain word for the kind, so the messages have something to show.
    Text name = protector.FeatureName0(feature);
    if (name.empty()) name = ShownFeatureName(protector, kind.single, false);
    if (name.empty()) name = Text{kind.area.text()};
    return name;
}

/// The protector switches its area barrier on, which lasts until its next update of conditions.
void Activate(Unit& protector, TextView name, TextView data, const AreaFeature& kind) {
    const TextView condition = kind.activation.text();
    SpendEN(protector, DataNumber(data, 4, 20));
    SayDefenceLine(protector, condition, name);
    PlayOwnShow(protector, condition, name);
    if (!NarrateOwn(protector, condition, name)) {
        GUI::DisplaySysMessage(Concat(protector.Nickname(), u"は[", name, u"]を発動させた。"));
    }
    const bool plainName = name == kind.area.text() || name == kind.single.text();
    // A barrier with a name of its own stores that name with 発動 added as the condition's data; a
    // plain one stores no text and the default level instead.
    protector.AddCondition(kind.activation, 1, plainName ? kDefaultLevel : 0,
                           plainName ? Text{} : Concat(name, u"発動"));
}

Text PiercedLine(const DefenceCase& hit, TextView name) {
    return Concat(hit.attacker.WeaponNickname(hit.w), u"が[", name, u"]を貫いた。;");
}

bool Nullify(const DefenceCase& hit, int dmg, TextView name, TextView data, TextView msg) {
    Effect::NegateEffect(hit.attacker, hit.defender, hit.w, hit.attacker.WeaponNickname(hit.w), dmg, name, data, 10,
                         msg, hit.beQuiet);
    return true;
}

bool ActOnHit(const DefenceCase& hit, const AreaFeature& kind, const Protector& found, int& dmg, Text& msg) {
    Unit& protector = *found.unit;
    const Text name = AreaBarrierName(protector, found.feature, kind);
    const Text data = protector.FeatureData(found.feature);
    const double level = found.level;
    // Switched on before the damage is weighed, so the energy is spent even if the hit then breaks
    // through. While the condition lasts, further hits cost nothing.
    if (!protector.IsConditionSatisfied(kind.activation)) Activate(protector, name, data, kind);

    switch (kind.effect) {
        case AreaEffect::Barrier:
            // Level 3 nullifies up to 3000; a hit of 3001 goes on at full strength.
            if (dmg <= 1000 * level) return Nullify(hit, dmg, name, data, msg);
            msg += PiercedLine(hit, name);
            return false;
        case AreaEffect::Field:
            if (dmg <= 500 * level) return Nullify(hit, dmg, name, data, msg);
            // Level 2 nullifies up to 1000, and a hit of 1500 goes on as 500.
            dmg = RoundToInt(dmg - 500 * level);
            msg += PiercedLine(hit, name);
            return false;
        case AreaEffect::Protection:
            // Level 3 turns 1000 into 700. Level 10 leaves 0, which is not absorbed but passed on
            // as a reduced hit, and a level above 10 makes the result negative.
            dmg = RoundToInt(dmg * (10 - level)) / 10;
            if (dmg < 0) {
                msg += Concat(protector.Nickname(), u"がダメージを吸収した。;");
                // The protector is healed, not the defender: level 12 turns 1000 into -200, which
                // gives it 200 HP and ends the hit.
                protector.SetHP(static_cast<std::int64_t>(protector.HP()) - dmg);
                return true;
            }
            msg += Concat(protector.Nickname(), u"の[", name, u"]がダメージを減少させた。;");
            return false;
        // Not reached from the barrier table, which has no interception in it; the case keeps the
        // switch complete.
        case AreaEffect::Interception: break;
    }
    return false;
}

}  // namespace

bool IsStoppedByAreaInterception(const DefenceCase& hit, int dmg) {
    const std::optional<Protector> found = FindProtector(hit, kAreaInterception);
    if (!found) return false;
    Unit& protector = *found->unit;
    const Text name = protector.FeatureName(found->feature);
    const Text data = protector.FeatureData(found->feature);
    // A level of exactly 1 is read as practically no limit, 500 * 10000 damage. Level 2 stops at
    // 1000.
    const double limitLevel = found->level == 1 ? 10000 : found->level;

    int chance = ChanceWordValue(protector, LIndex(data, 4));
    const bool sureHit = hit.attacker.IsUnderSpecialPowerEffect(u"絶対命中") && !IsUnderSpecialDefence(protector);
    // Tested before the protector's special defence, so damage above the limit gets through even
    // that. A sure hit does not: it counts only against a protector without such a defence.
    if (sureHit || dmg > 500 * limitLevel) {
        chance = 0;
    } else if (IsUnderSpecialDefence(protector)) {
        chance = 100;
    }
    // The die is thrown even when the chance was forced to 0 or 100, so the number of rolls does
    // not depend on the case.
    if (chance < Dice(100)) return false;

    SpendEN(protector, DataNumber(data, 5));
    // A quiet hit drops the spoken line alone; the animation and the message still come.
    if (!hit.beQuiet) SayDefenceLine(protector, u"阻止", name);
    PlayOwnShow(protector, u"阻止", name);
    if (!NarrateOwn(protector, u"阻止", name)) {
        GUI::DisplaySysMessage(
            Concat(protector.Nickname(), u"は[", name, u"]で[", hit.attacker.WeaponNickname(hit.w), u"]を防いだ。"));
    }
    return true;
}

// Ends at the first kind that nullifies or absorbs the hit. Otherwise the damage carries over: a
// level 1 field takes 1500 down to 1000, and a level 3 protection then takes that to 700. On false
// the caller goes on with the changed dmg and msg.
bool IsNullifiedByAreaBarriers(const DefenceCase& hit, int& dmg, Text& msg) {
    for (const AreaFeature& kind : kAreaBarriers) {
        const std::optional<Protector> found = FindProtector(hit, kind);
        if (found && ActOnHit(hit, kind, *found, dmg, msg)) return true;
    }
    return false;
}

}  // namespace qel
