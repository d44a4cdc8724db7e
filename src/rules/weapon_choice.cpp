#include "rules/weapon_choice.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/weapon_data.h"
#include "rules/critical.h"
#include "rules/expected_damage.h"
#include "rules/hit_probability.h"
#include "rules/planned_reach.h"
#include "rules/shot.h"
#include "rules/special_effect_worth.h"
#include "rules/support_attack.h"
#include "rules/terrain_adaption.h"
#include "rules/weapon_availability.h"
#include "rules/weapon_power.h"
#include "script/expression.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

using Expression::IsOptionDefined;

/// What the situation word asks for, read once.
struct Situation {
    explicit Situation(TextView word)
        : word(word),
          afterMove(word == u"移動後"),
          mayMove(word == u"移動可能"),
          counter(Contains(word, u"反撃")),
          support(Contains(word, u"サポート")),
          supportAttack(word == u"サポートアタック"),
          event(Contains(word, u"イベント")) {}

    TextView word;
    bool afterMove;
    bool mayMove;
    bool counter;
    bool support;
    bool supportAttack;
    bool event;
};

/// The ally that would join the attack, as this same choice sees it.
struct SupportAttacker {
    int hit = 0;
    std::int64_t value = 0;
    double damage = 0;
};

/// The figures of the best weapon so far.
struct Best {
    int weapon = 0;
    int destroyChance = 0;
    std::int64_t value = -1;
};

bool IsBoss(const Unit& unit) { return unit.BossRank() >= 0; }
bool Carries(const Unit& unit, int w, TextView attribute) { return unit.IsWeaponClassifiedAs(w, attribute); }

double PilotSkillLevel(Unit& unit, Symbol skill) {
    const Pilot* pilot = CommanderOf(unit);
    return pilot ? pilot->SkillLevel(skill) : 0;
}

double SupportDamageFactor(const Situation& situation) {
    return situation.support && IsOptionDefined(u"サポートアタックダメージ低下") ? 0.7 : 1;
}

std::optional<SupportAttacker> FindSupportAttacker(Unit& unit, Unit& target, bool isTrueValue) {
    Unit* supporter = LookForSupportAttack(unit, &target);
    if (!supporter) return std::nullopt;
    const WeaponChoice choice = SelectWeapon(*supporter, target, u"サポートアタック");
    if (choice.weapon < 1) return std::nullopt;
    const int w = choice.weapon;
    SupportAttacker found;
    found.hit = std::min(HitProbability(*supporter, w, target, isTrueValue), 100);
    found.value = choice.value;
    double damage = ExpDamage(*supporter, w, target, isTrueValue, SupportDamageFactor(Situation{u"サポートアタック"}));
    if (IsOptionDefined(u"ダメージ倍率低下")) {
        damage *= 1.2;
    } else if (const Pilot* pilot = CommanderOf(*supporter);
               pilot && pilot->IsSkillAvailable(u"統率") && supporter->IsNormalWeapon(w)) {
        damage *= 1.5;
    }
    found.damage = damage;
    return found;
}

/// Allies keep what they cannot replace for their own turn.
bool IsSparedByAlly(Unit& unit, int w, const Situation& situation) {
    if (unit.Party() != Side::Ally || unit.Party0() != Side::Ally || situation.event) return false;
    if (Carries(unit, w, u"自")) return true;
    if (situation.supportAttack && !Qel::AutoDefense) return false;
    if (!Carries(unit, w, u"永") && (unit.Bullet(w) == 1 || unit.MaxBullet(w) == 2 || unit.MaxBullet(w) == 3)) {
        return true;
    }
    const int cost = unit.WeaponENConsumption(w);
    if (cost > 0 && (cost >= unit.EN() / 2 || cost >= unit.MaxEN() / 4)) return true;
    return Carries(unit, w, u"尽");
}

/// A boss keeps its self-destruction and exhausting attacks for its last quarter of HP.
bool IsSparedByBoss(Unit& unit, int w, const Situation& situation) {
    if (!IsBoss(unit) || situation.event) return false;
    if (!Carries(unit, w, u"自") && !Carries(unit, w, u"尽")) return false;
    return unit.HP() > unit.MaxHP() / 4;
}

/// A unit ordered to attack someone keeps its self-destruction for that one.
bool IsKeptForOrderedTarget(Unit& unit, int w, Unit& target) {
    if (!Carries(unit, w, u"自")) return false;
    const Pilot* pilot = Pilots::Item(unit.Mode());
    if (!pilot || !pilot->Unit) return false;
    Unit& ordered = *pilot->Unit;
    return unit.IsEnemy(ordered) && &ordered != &target;
}

bool CanParry(Unit& target) {
    Pilot* pilot = CommanderOf(target);
    if (!pilot || !pilot->IsSkillAvailable(u"切り払い")) return false;
    if (target.IsFeatureAvailable(u"格闘武器")) return true;
    for (int w = 1; w <= target.CountWeapon(); ++w) {
        if (!Carries(target, w, u"武") || !target.IsWeaponMastered(w)) continue;
        if (target.IsDisabled(target.Weapon(w).Name)) continue;
        if (target.Weapon(w).NecessaryMorale <= pilot->Morale()) return true;
    }
    return false;
}

int ParryingLoss(Unit& unit, int w, Unit& target) {
    int p = RoundToInt(2 * PilotSkillLevel(target, u"切り払い"));
    if (Carries(unit, w, u"実")) {
        if (Carries(unit, w, u"サ")) {
            const double own = PilotSkillLevel(unit, u"超感覚") + PilotSkillLevel(unit, u"知覚強化");
            const double theirs = PilotSkillLevel(target, u"超感覚") + PilotSkillLevel(target, u"知覚強化");
            p = RoundToInt(RoundToInt(p - own) + theirs);
        }
    } else {
        p = RoundToInt(p - PilotSkillLevel(unit, u"切り払い"));
    }
    return p;
}

bool MayBeParried(const Unit& unit, int w) {
    return Carries(unit, w, u"武") || Carries(unit, w, u"突") || Carries(unit, w, u"実");
}

/// A pilot who reads the battle well expects the target's parries, images and evasion. `parried`:
/// the weapon is one that the target can parry.
int ExpectedHit(Unit& unit, int w, Unit& target, int h, bool parried) {
    if (parried) {
        const int p = ParryingLoss(unit, w, target);
        if (p > 0) h = MulDiv(h, 32 - p, 32);
    }
    const Pilot* pilot = CommanderOf(target);
    if (!pilot) return h;
    if (target.IsFeatureAvailable(u"分身") && pilot->Morale() > 129) h /= 2;
    const double images = pilot->SkillLevel(u"分身");
    if (images > 0) h = RoundToInt(h * images) / 16;
    if (target.IsFeatureAvailable(u"超回避")) {
        const Text& data = target.FeatureData(u"超回避");
        if (target.EN() < StrToLng(ListIndex(data, 2)) && pilot->Morale() < StrToLng(ListIndex(data, 3))) {
            h = RoundToInt(h * target.FeatureLevel(u"超回避")) / 10;
        }
    }
    return h;
}

bool ReadsDefences(Unit& unit) {
    if (unit.IsUnderSpecialPowerEffect(u"絶対命中")) return false;
    if (unit.Party() == Side::Ally) return true;
    const Pilot* pilot = CommanderOf(unit);
    return pilot && pilot->TacticalTechnique() >= 150;
}

/// A counter that strikes first is worth more.
bool StrikesFirst(Unit& unit, int w, const Situation& situation) {
    if (!situation.counter) return false;
    return Carries(unit, w, u"先") || unit.UsedCounterAttack < MaxCounterAttack(unit);
}

/// The worth of the weapon's special effects, in percent of the target's HP left after the hit.
double EffectWorth(Unit& unit, int w, Unit& target, bool strikesFirst, std::int64_t d, int c) {
    double s = SpecialEffectWeight(unit, w, target);
    if (s > 1) s = std::sqrt(s);
    s *= c;
    if (d == 0 && !Carries(unit, w, u"無") && WeaponPower(unit, w) > 0) s = 0;
    // Whole shares of the target's HP, the remainder dropped.
    const std::int64_t targetMaxHP = target.MaxHP();
    const std::int64_t quarterShare = 25 * d / targetMaxHP;
    const std::int64_t halfShare = 50 * d / targetMaxHP;
    if (Carries(unit, w, u"吸") && unit.HP() < unit.MaxHP()) s += static_cast<double>(quarterShare);
    if (Carries(unit, w, u"減")) s += static_cast<double>(halfShare);
    if (Carries(unit, w, u"奪")) s += static_cast<double>(halfShare);
    if (strikesFirst) s *= 1.5;
    s = std::min(s, 100.0);
    if (d == 0 && c < 30) s /= 5;
    return s;
}

std::int64_t Nearest(double x) { return static_cast<std::int64_t>(RoundHalfEven(x)); }

/// Damage first; critical hits and effects add to it.
std::int64_t ExpectedValue(Unit& unit, int w, Unit& target, std::int64_t d, int& h, int c, double s) {
    const std::int64_t hp = target.HP();
    if (h <= 0) {
        h = 1;
        return (d / 10 + Nearest(std::max<std::int64_t>(hp - d / 10, 0) * s) / 100) / 10;
    }
    std::int64_t bonus;
    if (s > 0) {
        bonus = Nearest(std::max<std::int64_t>(hp - d, 0) * s);
    } else {
        const bool lowered = IsOptionDefined(u"ダメージ倍率低下");
        double k = lowered ? 0.2 : 0.5;
        if (Carries(unit, w, u"痛")) k = (lowered ? 0.1 : 0.25) * unit.WeaponLevel(w, u"痛");
        bonus = Nearest(k * static_cast<double>(d) * c);
    }
    return Nearest(static_cast<double>(d + bonus / 100) * 0.01 * std::min(h, 100));
}

int DestroyChance(Unit& target, bool strikesFirst, std::int64_t d, int h, const SupportAttacker* support) {
    std::int64_t need = target.HP();
    // An allied target is taken to defend.
    if (target.Party() == Side::Ally && !target.IsFeatureAvailable(u"防御不可")) need *= 2;
    std::int64_t chance = d < need ? 0 : std::min(h, 100);
    if (support) {
        if (support->damage >= static_cast<double>(need)) {
            chance += (100 - chance) * support->hit / 100;
        } else if (support->damage + static_cast<double>(d) >= static_cast<double>(need)) {
            chance += (100 - chance) * h * support->hit / 10000;
        }
    }
    if (strikesFirst) chance = Nearest(1.5 * static_cast<double>(chance));
    return ClampToInt(chance);
}

bool IsTaken(const Unit& unit, const Best& best, int w, std::int64_t v) {
    if (w >= 100) {
        if (unit.Party() == Side::Ally || unit.Party() == Side::Npc) return w > best.destroyChance;
        return w > best.destroyChance || v > best.value;
    }
    if (w > 50) return w > best.destroyChance || (w == best.destroyChance && v > best.value);
    return best.destroyChance <= 50 && v > best.value;
}

/// Everything the choice needs to know about the unit, worked out once.
struct Chooser {
    Unit& unit;
    Unit& target;
    const Situation& situation;
    bool isTrueValue;
    TextView availability;
    double damageFactor;
    /// Counters and support attacks go without a supporter.
    bool mayHaveSupport;
    bool readsDefences;
    Best best;
    /// Asked of the target once, for the first weapon that a parry could stop.
    std::optional<bool> targetParries;

    std::optional<std::optional<SupportAttacker>> support;

    bool TargetParries() {
        if (!targetParries) targetParries = CanParry(target);
        return *targetParries;
    }

    /// Looked for when the first weapon fired from here is weighed, so that a target out of reach
    /// costs no second choice. Nothing in between rolls dice: a unit with a supporter is not
    /// confused, and the estimates roll none.
    const SupportAttacker* Support() {
        if (!mayHaveSupport) return nullptr;
        if (!support) support = FindSupportAttacker(unit, target, isTrueValue);
        return *support ? &**support : nullptr;
    }

    void Try(int i) {
        if (Carries(unit, i, u"Ｍ")) return;
        if ((situation.counter || situation.support) && Carries(unit, i, u"合")) return;
        // Reach is asked before availability: both are plain questions, and most targets of a
        // search are out of reach, which the distance alone tells.
        bool fromHere;
        if (situation.mayMove && MayFireAfterMoving(unit, i)) {
            if (!IsTargetReachable(unit, i, target)) return;
            fromHere = IsTargetWithinRange(unit, i, target);
        } else {
            if (!IsTargetWithinRange(unit, i, target)) return;
            fromHere = true;
        }
        if (!IsWeaponAvailable(unit, i, availability)) return;
        if (IsSparedByAlly(unit, i, situation) || IsSparedByBoss(unit, i, situation)) return;
        if (IsKeptForOrderedTarget(unit, i, target)) return;

        std::int64_t d = ExpDamage(unit, i, target, isTrueValue, damageFactor);
        if (d == 0 && (Carries(unit, i, u"殺") || unit.IsUnderSpecialPowerEffect(u"ダメージ増加"))) return;
        if (target.HP() <= 10 && d >= 1 && d <= 19 && unit.Weapon(i).Power > 0) d = 20;
        if (!ApplyReattack(i, d)) return;

        int h = HitProbability(unit, i, target, isTrueValue);
        if (readsDefences) h = ExpectedHit(unit, i, target, h, MayBeParried(unit, i) && TargetParries());
        const int c = CriticalProbability(unit, i, target);
        const bool strikesFirst = StrikesFirst(unit, i, situation);
        const double s = EffectWorth(unit, i, target, strikesFirst, d, c);
        if (d == 0 && s == 0) return;

        const SupportAttacker* joining = fromHere ? Support() : nullptr;
        std::int64_t v = ExpectedValue(unit, i, target, d, h, c, s);
        if (joining) v += joining->value;
        const int w = DestroyChance(target, strikesFirst, d, h, joining);

        if (Carries(unit, i, u"消")) {
            if (unit.Party() == Side::Ally ? Qel::AutoDefense : w == 0 && !IsBoss(unit)) return;
        }
        if (IsTaken(unit, best, w, v)) best = {i, w, v};
    }

    /// A second attack doubles the damage, if ammunition and EN allow it; false skips the weapon.
    bool ApplyReattack(int i, std::int64_t& d) {
        if (situation.support) return true;
        if (unit.IsUnderSpecialPowerEffect(u"再攻撃")) {
            const WeaponData& weapon = unit.Weapon(i);
            if (weapon.Bullet > 0 && unit.Bullet(i) < 2) return false;
            if (weapon.ENConsumption > 0 && unit.EN() < 2 * unit.WeaponENConsumption(i)) return false;
            d *= 2;
        } else if (Carries(unit, i, u"再")) {
            d += RoundToInt(static_cast<double>(d) * unit.WeaponLevel(i, u"再")) / 16;
        }
        return true;
    }
};

}  // namespace

WeaponChoice SelectWeapon(Unit& unit, Unit& target, TextView situationWord) {
    if ((unit.IsConditionSatisfied(u"魅了") && unit.Master == &target) || unit.IsConditionSatisfied(u"踊り")) {
        return {kCannotAttack, 0, 0};
    }
    const Situation situation{situationWord};
    const bool isTrueValue = unit.Party() == Side::Ally;

    Chooser chooser{unit,
                    target,
                    situation,
                    isTrueValue,
                    situation.afterMove ? TextView{u"移動後"} : TextView{u"移動前"},
                    SupportDamageFactor(situation),
                    !situation.counter && !situation.support,
                    ReadsDefences(unit),
                    {},
                    std::nullopt,
                    std::nullopt};
    for (int i = 1; i <= unit.CountWeapon(); ++i) chooser.Try(i);

    const Best& best = chooser.best;
    WeaponChoice choice;
    choice.weapon = best.weapon;
    if (choice.weapon > 0 && WeaponAdaption(unit, choice.weapon, ToWord(target.Area)) == 0) choice.weapon = 0;
    choice.destroyChance = best.destroyChance > 50 ? best.destroyChance : 0;
    // A unit at 0 HP is about to leave the map; its figures only need to stay finite.
    const std::int64_t hp = std::max(unit.HP(), 1);
    choice.value = Nearest(100.0 * static_cast<double>(best.value) / static_cast<double>(hp));
    return choice;
}

}  // namespace qel::COM
