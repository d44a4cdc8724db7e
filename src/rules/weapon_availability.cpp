/*
 * Answers whether a weapon may be used now and whom it can reach, and takes the price of a use.
 * IsWeaponAvailable runs tests from static to situational, and its mode word decides how far they
 * go; IsWeaponUseful adds a search of the map for a unit worth firing at. UseWeapon repeats none
 * of these tests, so a caller has to ask for availability first. Payment and test draw on the same
 * cost helpers, which keeps the price asked and the price taken in step. The answers also depend
 * on shared state: the phase, the money, the selected unit, and the map's grid and mask.
 */
#include "rules/weapon_availability.h"
#include "rules/power_seals.h"

#include <algorithm>
#include <cstdlib>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "rules/combination.h"
#include "rules/critical.h"
#include "rules/damage.h"
#include "rules/form_fit.h"
#include "rules/terrain_adaption.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

constexpr TextView kAttributeBan = u"属性使用不能";

bool Carries(const Unit& unit, int w, TextView attribute) { return unit.IsWeaponClassifiedAs(w, attribute); }

int RoundedLevel(const Unit& unit, int w, TextView attribute) { return RoundToInt(unit.WeaponLevel(w, attribute)); }

/// 霊力 is spent by "霊", or else by "プ", five points a level. What the pilot must have is the
/// exact figure; what a use takes is rounded.
std::optional<double> PlanaNeeded(const Unit& unit, int w) {
    // "霊" is asked first, so a weapon that carries both is priced by "霊" alone. At level 1.5 the
    // need is 7.5: a pilot with 7 is refused, one with 8 passes and pays 8.
    for (const TextView attribute : {TextView{u"霊"}, TextView{u"プ"}}) {
        if (Carries(unit, w, attribute)) return 5 * unit.WeaponLevel(w, attribute);
    }
    return std::nullopt;
}

std::optional<int> PlanaCost(const Unit& unit, int w) {
    if (const auto needed = PlanaNeeded(unit, w)) return RoundToInt(*needed);
    return std::nullopt;
}

// A "銭" without a level counts as level 1, so the weapon is never free. Level 2 on a unit worth
// 5000 costs 2 * 5000 / 10 = 1000.
int MoneyCost(Unit& unit, int w) { return MulDiv(std::max(RoundedLevel(unit, w, u"銭"), 1), unit.Value(), 10); }

bool IsBannedByConditions(const Unit& unit, int w) {
    for (const UseBan& ban : kUseBans) {
        if (unit.ConditionLifetime(ban.condition) > 0 && Carries(unit, w, ban.attribute)) {
            return true;
        }
    }
    // Here the banned attribute is written in the condition's own name, in front of the suffix:
    // "炎属性使用不能" bans weapons that carry "炎". A name that is only the suffix has no attribute and
    // is passed over.
    for (int i = 1; i <= unit.CountCondition(); ++i) {
        const Text name = unit.Condition(i);
        if (name.size() <= kAttributeBan.size() || !TextView{name}.ends_with(kAttributeBan)) continue;
        if (Carries(unit, w, TextView{name}.substr(0, name.size() - kAttributeBan.size()))) return true;
    }
    return false;
}

/// Weapons and abilities that share a charge ("共" of one level) wait for one another.
bool IsCharging(Unit& unit, int w) {
    // The key is the nickname, as in UseWeapon, so weapons of one nickname wait together even
    // without "共".
    if (unit.IsConditionSatisfied(ChargingCondition(unit.WeaponNickname(w)))) return true;
    if (!Carries(unit, w, u"共")) return false;
    const int level = RoundedLevel(unit, w, u"共");
    return IsSharedChargeCharging(unit, level);
}

/// "攻" makes a weapon attack only, except as the second letter of "低攻".
bool IsAttackOnly(const Text& weaponClass) {
    // Every "攻" is looked at, not just the first: "低攻" gives false, but "低攻攻" gives true, as the
    // second "攻" does not follow "低".
    for (std::size_t i = weaponClass.find(u'攻'); i != Text::npos; i = weaponClass.find(u'攻', i + 1)) {
        if (i == 0 || weaponClass[i - 1] != u'低') return true;
    }
    return false;
}

bool FitsTheTurn(const Unit& unit, int w) {
    // Outside its own party's phase a unit can only react, which rules out "Ｍ", "合" and
    // attack-only weapons; in its own phase only "反" is ruled out.
    const bool reacting = ToWord(unit.Party()) != Qel::Phase;
    if (!reacting) return !Carries(unit, w, u"反");
    return !Carries(unit, w, u"Ｍ") && !Carries(unit, w, u"合") && !IsAttackOnly(unit.WeaponClass(w));
}

bool UsableAfterMoving(const Unit& unit, int w) {
    // The special power frees every weapon but those with "Ｍ", which go on to the ordinary rules
    // below.
    if (!Carries(unit, w, u"Ｍ") && unit.IsUnderSpecialPowerEffect(u"全武器移動後使用可能")) return true;
    // A weapon of range 1 may be used after a move unless "Ｑ" forbids it; a longer one may not
    // unless "Ｐ" allows it.
    if (unit.WeaponMaxRange(w) < 2) return !Carries(unit, w, u"Ｑ");
    return Carries(unit, w, u"Ｐ");
}

/// What needs no pilot, phase or movement: the weapon's stores and the unit's state.
bool CanPay(Unit& unit, int w, const Pilot& pilot) {
    const WeaponData& weapon = unit.Weapon(w);
    if (weapon.NecessaryMorale > 0 && pilot.Morale() < weapon.NecessaryMorale) return false;
    if (const auto plana = PlanaNeeded(unit, w); plana && *plana > const_cast<Pilot&>(pilot).Plana()) return false;
    if (IsBannedByConditions(unit, w)) return false;
    // The weapon's data tells whether it uses bullets at all. Without that test a weapon that has
    // none would be refused for an empty count.
    if (weapon.Bullet >= 1 && unit.Bullet(w) <= 0) return false;
    // The data's figure only tells that EN is used; the amount compared is the unit's own, the
    // same that UseWeapon subtracts.
    if (weapon.ENConsumption > 0 && unit.EN() < unit.WeaponENConsumption(w)) return false;
    if (unit.Party() == Side::Ally && Carries(unit, w, u"銭") && Qel::Money < MoneyCost(unit, w)) return false;
    return true;
}

bool StateAllows(Unit& unit, int w, TextView refMode) {
    // The status mode still lists the weapons of a unit that cannot attack; the bans below hold in
    // that mode too.
    if (refMode != u"ステータス" && unit.IsConditionSatisfied(u"攻撃不能")) return false;
    if (unit.Area == Area::Underground) return false;
    if (unit.IsConditionSatisfied(u"移動不能") && Carries(unit, w, u"Ｍ移")) return false;
    if (unit.IsConditionSatisfied(u"沈黙") && (Carries(unit, w, u"音") || unit.IsSpellWeapon(w))) return false;
    if (Carries(unit, w, u"合") && !IsCombinationAttackAvailable(unit, w, false)) return false;
    if (Carries(unit, w, u"変") && !CanTransformAfterUse(unit, unit.Weapon(w).Name)) return false;
    // The quarter is a whole number, rounded down: with a maximum of 4050 the limit is 1012, so
    // 1012 HP passes and 1013 does not.
    if (Carries(unit, w, u"瀕") && unit.HP() > unit.MaxHP() / 4) return false;
    if (IsCharging(unit, w)) return false;
    if ((Carries(unit, w, u"写") || Carries(unit, w, u"化")) && unit.IsFeatureAvailable(u"ノーマルモード"))
        return false;
    return !Carries(unit, w, u"禁");
}

int StealthReach(const Unit& target, int unwritten, int beyondLevel) {
    // `unwritten` is the full reach for a stealth without a level, and `beyondLevel` is added only
    // to a written one. At level 2 the callers get 2 for a shot from here and 3 for planning;
    // without a level, 3 and 4.
    if (!target.IsFeatureLevelSpecified(u"ステルス")) return unwritten;
    return RoundToInt(target.FeatureLevel(u"ステルス") + beyondLevel);
}

bool SeesThroughStealth(const Unit& unit, const Unit& target) {
    // A target without stealth counts as seen through, so callers need no separate test for it.
    return !target.IsFeatureAvailable(u"ステルス") || target.IsConditionSatisfied(u"ステルス無効") ||
           unit.IsFeatureAvailable(u"ステルス無効化");
}

bool IsHidden(const Unit& target) {
    return target.IsUnderSpecialPowerEffect(u"隠れ身") && !target.IsUnderSpecialPowerEffect(u"無防備");
}

/// A blow of a combination weapon needs its partners beside the target.
bool NeedsPartnersAt(const Unit& unit, int w) {
    return unit.WeaponMaxRange(w) == 1 && Carries(unit, w, u"合") && !Carries(unit, w, u"Ｍ");
}

bool HasPartnersAround(Unit& unit, int w, const Unit& target) {
    return !CombinationPartner(unit, u"武装", w, target.X, target.Y, false).empty();
}

bool IsCandidate(const Unit& unit, const Unit& other) {
    // A unit of one's own side becomes a target when its mind is not its own. Sleep counts only
    // for the allied side, which is compared as a side; other parties are compared party by party.
    if (IsAllySide(unit.Party())) {
        return !IsAllySide(other.Party()) || other.HasAnyCondition({u"混乱", u"魅了", u"憑依", u"睡眠", u"暴走"});
    }
    return other.Party() != unit.Party() || other.HasAnyCondition({u"混乱", u"魅了", u"憑依", u"暴走"});
}

bool CouldHarm(Unit& unit, int w, Unit& target) {
    if (!IsTargetWithinRange(unit, w, target)) return false;
    // A weapon without power does no damage to measure, so the chance of its critical effect
    // decides.
    if (unit.Weapon(w).Power < 1) return CriticalProbability(unit, w, target, u"") > 0;
    return Damage(unit, w, target, true, false) != 0;
}

int Distance(const Unit& a, const Unit& b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

void SpendBullet(Unit& unit, int w) {
    // The shot is taken off first, because the share read next must already include it.
    unit.SetBullet(w, unit.Bullet(w) - 1);
    const double share = unit.Slot(w).bullet;
    // A volley fires every barrel: what is left of the others follows the share left of this one.
    const bool volley = Carries(unit, w, u"斉");
    for (int i = 1; i <= unit.CountWeapon(); ++i) {
        if (!volley && !Carries(unit, i, u"斉")) continue;
        // The added 0.49999 rounds a linked weapon's count up, where a volley rounds to the
        // nearest. At a share of 0.75, a weapon of 3 bullets has 2.25 left: 2 after a volley, 3
        // otherwise. The minimum below keeps this from ever giving bullets back.
        const double left = unit.MaxBullet(i) * share + (volley ? 0 : 0.49999);
        unit.SetBullet(i, std::min(RoundToInt(left), unit.Bullet(i)));
    }
    unit.SyncBullet();
}

/// 霊力 also sets the maxima, so HP and EN keep the share of them that they had.
void SpendPlana(Unit& unit, Pilot& pilot, int cost) {
    // The old maxima must be read before the pilot's 霊力 changes. With 50 of 100 HP and a new
    // maximum of 80, the unit ends at 40.
    const int oldMaxHP = unit.MaxHP();
    const int oldMaxEN = unit.MaxEN();
    pilot.SetPlana(pilot.Plana() - cost);
    if (oldMaxHP > 0) unit.SetHP(RoundToInt(unit.MaxHP() * (unit.HP() * 100.0 / oldMaxHP) / 100));
    if (oldMaxEN > 0) unit.SetEN(RoundToInt(unit.MaxEN() * (unit.EN() * 100.0 / oldMaxEN) / 100));
}

}  // namespace

bool IsWeaponAvailable(Unit& unit, int w, TextView refMode) {
    if (w <= 0 || w > unit.CountWeapon()) return false;
    if (unit.IsDisabled(unit.Weapon(w).Name)) return false;
    // This also guards the use of the main pilot below: a unit without one passes on the tests
    // above alone.
    if (unit.CountPilot() == 0) return true;
    if (refMode != u"必要技能無視" && (!unit.IsWeaponMastered(w) || !unit.IsWeaponEnabled(w))) return false;
    if (refMode == u"インターミッション" || refMode.empty()) return true;
    if (!CanPay(unit, w, *unit.MainPilot())) return false;
    if (!StateAllows(unit, w, refMode)) return false;
    // The charge mode leaves before the next test, which would demand that the charge be complete
    // already.
    if (refMode == u"チャージ") return true;
    if (Carries(unit, w, u"Ｃ") && !unit.IsConditionSatisfied(u"チャージ完了")) return false;
    if (refMode == u"ステータス") return true;
    if (!FitsTheTurn(unit, w)) return false;
    // Only the selected unit can have moved in the course of a command, so the movement rule is
    // put to no other.
    if (refMode == u"移動前" || refMode == u"必要技能無視" || &unit != Commands::SelectedUnit) return true;
    return UsableAfterMoving(unit, w);
}

bool IsWeaponUseful(Unit& unit, int w, TextView refMode) {
    if (!IsWeaponAvailable(unit, w, refMode)) return false;
    // These two count as useful without a search for a target.
    if (Carries(unit, w, u"Ｍ扇") || Carries(unit, w, u"Ｍ移")) return true;
    const int reach = RoundToInt(unit.WeaponMaxRange(w) + unit.WeaponLevel(w, u"Ｍ投"));
    // The square is wider than the true range at its corners; IsTargetWithinRange, asked through
    // CouldHarm, cuts it down to the distance in steps.
    for (int x = std::max(unit.X - reach, 1); x <= std::min(unit.X + reach, Map::MapWidth); ++x) {
        for (int y = std::max(unit.Y - reach, 1); y <= std::min(unit.Y + reach, Map::MapHeight); ++y) {
            Unit* other = Map::UnitGrid(x, y);
            if (other && IsCandidate(unit, *other) && CouldHarm(unit, w, *other)) return true;
        }
    }
    return false;
}

bool IsTargetWithinRange(Unit& unit, int w, Unit& target) {
    const int d = Distance(unit, target);
    const int thrown = RoundedLevel(unit, w, u"Ｍ投");
    const int g = unit.WeaponMaxRange(w);
    // Throwing widens the range at both ends: range 3 to 5 with "Ｍ投" of level 1 covers 2 to 6.
    if (d > g + thrown || d < unit.Weapon(w).MinRange - thrown) return false;
    if (!SeesThroughStealth(unit, target) && d > StealthReach(target, 3, 0)) return false;
    if (IsHidden(target)) return false;
    if (WeaponAdaption(unit, w, ToWord(target.Area)) == 0) return false;
    if (NeedsPartnersAt(unit, w) && !HasPartnersAround(unit, w, target)) return false;
    return true;
}

bool IsTargetReachable(Unit& unit, int w, Unit& target) {
    if (WeaponAdaption(unit, w, ToWord(target.Area)) == 0 || IsHidden(target)) return false;
    const int lo = unit.Weapon(w).MinRange;
    int e = unit.WeaponMaxRange(w);
    // Planning looks one square further than the stealth reach, from where the unit will stand.
    if (!SeesThroughStealth(unit, target)) e = std::min(e, StealthReach(target, 4, 1));
    // A neighbour can be struck without moving, so the marked area is not needed. Partners are
    // judged here alone, and a lack of them is final.
    if (lo == 1 && Distance(unit, target) == 1) {
        return !NeedsPartnersAt(unit, w) || HasPartnersAround(unit, w, target);
    }
    // The search runs backwards, from the target to squares the unit could fire from. One marked
    // square at a fitting distance is enough; if stealth cuts `e` below `lo`, none fits and the
    // answer is false.
    for (int i = target.X - e; i <= target.X + e; ++i) {
        for (int j = target.Y - e; j <= target.Y + e; ++j) {
            const int d = std::abs(target.X - i) + std::abs(target.Y - j);
            // The mask is read only after the square is known to lie on the map.
            if (d <= e && d >= lo && Map::IsInside(i, j) && Map::MaskData(i, j) == Map::kInArea) return true;
        }
    }
    return false;
}

void UseWeapon(Unit& unit, int w) {
    const WeaponData& weapon = unit.Weapon(w);
    if (weapon.ENConsumption > 0) unit.SetEN(unit.EN() - unit.WeaponENConsumption(w));
    if (weapon.Bullet > 0 && !Carries(unit, w, u"永")) SpendBullet(unit, w);
    if (Carries(unit, w, u"消")) unit.AddCondition(u"消耗", 1);
    if (Carries(unit, w, u"尽")) unit.SetEN(0);
    if (Carries(unit, w, u"Ｃ") && unit.IsConditionSatisfied(u"チャージ完了")) unit.DeleteCondition(u"チャージ完了");
    if (unit.WeaponLevel(w, u"Ａ") > 0) {
        unit.AddCondition(ChargingCondition(unit.WeaponNickname(w)), RoundedLevel(unit, w, u"Ａ"));
    }
    if (Carries(unit, w, u"気")) unit.IncreaseMorale(RoundToInt(-5 * unit.WeaponLevel(w, u"気")));
    // A unit may have no pilot, and then there is no one to pay the 霊力.
    if (const auto plana = PlanaCost(unit, w); plana && unit.CountPilot() > 0) {
        SpendPlana(unit, *unit.MainPilot(), *plana);
    }
    if (unit.Party() == Side::Ally && Carries(unit, w, u"銭"))
        Qel::IncrMoney(-static_cast<std::int64_t>(MoneyCost(unit, w)));
    if (Carries(unit, w, u"失")) {
        // The loss is a tenth of the maximum HP per level, taken after 霊力 is spent and so from the
        // new maximum. It can bring the unit to 0 but not below.
        const int loss = RoundToInt(unit.MaxHP() * unit.WeaponLevel(w, u"失")) / 10;
        unit.SetHP(std::max(unit.HP() - loss, 0));
    }
}

}  // namespace qel
