// Automatic counters: a unit that is hit answers at once with a named weapon, as each of its
// "自動反撃" features allows.
#include <cstdlib>

#include "base/dice.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/attack.h"
#include "battle/defence/defences.h"
#include "battle/effects/effect_roll.h"
#include "battle/effects/hit_effects.h"
#include "battle/effects/strike_chain.h"
#include "rules/defence_option_bonus.h"
#include "rules/weapon_availability.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

// Lets a unit that was hit strike back. CheckAutoAttack first rules out attacks that cannot be
// answered, then walks the target's features; for each counter, Terms works out the chance and the
// damage it stands, and CounterWeapon finds the weapon. If the die and the damage allow it,
// FireCounter pays, announces and attacks with the roles swapped. The feature data is a list whose
// words 2 to 6 are weapon, trigger, chance, energy and morale, with modifier words from 7 on. The
// caller's target pointer follows the target's form after each counter.
constexpr TextView kCounter = u"自動反撃";

bool IsCloseCombat(Unit& attacker, int w) {
    return attacker.IsWeaponClassifiedAs(w, u"武") || attacker.IsWeaponClassifiedAs(w, u"突") ||
           attacker.IsWeaponClassifiedAs(w, u"接");
}

bool IsAnswerable(Unit& attacker, int w, TextView attackMode) {
    // No counter to a counter, a reflection or a counter-technique.
    if (attackMode == kCounter || attackMode == u"反射" || attackMode == u"当て身技") return false;
    for (const TextView attribute : {u"Ｍ", u"間", u"無"}) {
        if (attacker.IsWeaponClassifiedAs(w, attribute)) return false;
    }
    return !attacker.IsUnderSpecialPowerEffect(u"防御能力無効化");
}

/// The level of one counter feature and the damage it stands, after the modifier words.
struct CounterTerms {
    // In percent; once it is 0, no further modifier is read.
    int chance;
    double level;
    // Raises or lowers the damage limit, which is otherwise 500 for each level.
    double bonus = 0;
};

// Only the four squares sharing a side count; a diagonal neighbour has a distance of 2.
bool IsNextTo(const Unit& a, const Unit& b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y) == 1; }

/// The attacker next to the defender carries a counter of the same kind.
bool FacesSameCounter(Unit& attacker, Unit& defender, TextView data) {
    return IsNextTo(attacker, defender) && attacker.IsFeatureAvailable(Symbol{kCounter}) &&
           IsSameFeatureKind(data, attacker.FeatureData(Symbol{kCounter}));
}

// Applies one modifier word. A word such as 同調率*5 is split at the star into 同調率 and the value 5;
// without a star there is no value. With a commander aboard, the pilot's skill type for the word
// picks the branch, otherwise the word itself does.
void ApplyModifier(Unit& attacker, int w, Unit& defender, TextView data, TextView defMode, TextView written,
                   CounterTerms& terms) {
    const std::size_t star = written.find(u'*');
    const TextView word = written.substr(0, star);
    const std::optional<double> v =
        star == TextView::npos ? std::nullopt : std::optional<double>{StrToDbl(written.substr(star + 1))};
    const Pilot* pilot = CommanderOf(defender);
    const Text kind = pilot ? pilot->SkillType(word) : Text{word};
    // Looked up in the whole data, so the marker works whether it stands before or after the
    // ability it applies to.
    const bool needsAbility = data.find(u"能力必要") != TextView::npos;

    if (kind == u"相殺") {
        if (FacesSameCounter(attacker, defender, data)) terms.chance = 0;
    } else if (kind == u"中和") {
        if (!FacesSameCounter(attacker, defender, data)) return;
        // Level 3 against an attacker's level 1 leaves 2, which stands 1000 damage before any
        // bonus; level 3 against 3 leaves 0 and cancels the counter.
        terms.level -= attacker.FeatureLevel(Symbol{kCounter});
        if (terms.level <= 0) terms.chance = 0;
    } else if (kind == u"近接無効") {
        if (IsCloseCombat(attacker, w)) terms.chance = 0;
    } else if (kind == u"手動") {
        if (defMode != u"防御") terms.chance = 0;
    } else if (kind == u"能力必要") {
        // Only marks the data.
    } else {
        // Assigned, not summed: of several ability words, the last one read sets the bonus.
        terms.bonus = DefenceOptionBonus(defender, kind, word, v, false);
        // The synchro rate lacks the ability only at 0; at 30 it merely adds nothing.
        const bool lacksAbility = kind == u"同調率" ? defender.SyncLevel() == 0 : terms.bonus == 0;
        if (lacksAbility && needsAbility) terms.chance = 0;
    }
}

CounterTerms Terms(Unit& attacker, int w, Unit& defender, int feature, TextView defMode) {
    const Text data = defender.FeatureData(feature);
    const bool triggered = defender.IsAttributeClassified(LIndex(data, 3), attacker.WeaponClass(w));
    const bool affordable =
        defender.EN() >= NumberWord(LIndex(data, 5)) && CommanderMorale(defender) >= NumberWord(LIndex(data, 6));
    CounterTerms terms{0, defender.FeatureLevel(feature)};
    if (triggered && affordable) {
        // Even the certain 100 can still be cut to 0 by the action check and the modifiers below.
        terms.chance =
            defender.IsUnderSpecialPowerEffect(u"特殊防御発動") ? 100 : FeatureChance(defender, LIndex(data, 4));
    }
    if (defender.MaxAction() == 0 && data.find(u"完全自動") == Text::npos) terms.chance = 0;
    // Written without a level, a counter stands any damage.
    if (terms.level == 1) terms.level = 10000;
    // Runs after the level of 1 has become 10000, so 中和 subtracts from the raised level.
    for (int k = 7; k <= LLength(data) && terms.chance != 0; ++k) {
        ApplyModifier(attacker, w, defender, data, defMode, LIndex(data, k), terms);
    }
    return terms;
}

/// The defender's first weapon of that name, when it can answer the attacker with it.
int CounterWeapon(Unit& attacker, int w, Unit& defender, TextView name) {
    for (int j = 1; j <= defender.CountWeapon(); ++j) {
        if (defender.Weapon(j).Name != name) continue;
        // Gives up at the first weapon of that name, even if a later one with the same name could
        // be used.
        if (!IsWeaponAvailable(defender, j, u"必要技能無視")) return 0;
        // A close-combat attack is answered without checking the counter weapon's range.
        return IsCloseCombat(attacker, w) || IsTargetWithinRange(defender, j, attacker) ? j : 0;
    }
    return 0;
}

void FireCounter(Unit& attacker, Unit& defender, int feature, int weapon, bool beQuiet) {
    const Text data = defender.FeatureData(feature);
    PayStrikeEN(defender, attacker, NumberWord(LIndex(data, 5)));
    AnnounceStrike(defender,
                   {.situation = kCounter,
                    .sub = FeatureSituation(defender, feature),
                    .quiet = beQuiet,
                    .onlyWithoutSound = true,
                    .fallback = Concat(defender.Nickname(), u"は", defender.WeaponNickname(weapon), u"で反撃した。")});
    const Battle::ChainedStrike strike;
    // The defender is now the one attacking. The mode passed here is what IsAnswerable recognises,
    // so that this strike is not countered in turn.
    Attack(defender, weapon, attacker, kCounter, {}, false);
}

}  // namespace

void CheckAutoAttack(Unit& attacker, int w, Unit*& target, TextView attackMode, TextView defMode, int dmg,
                     bool beQuiet) {
    if (!target || Battle::IsChainFull() || !IsAnswerable(attacker, w, attackMode)) return;
    for (int i = 1; i <= target->CountFeature(); ++i) {
        // Bound afresh on each pass, because an earlier counter may have moved the target pointer
        // to another form.
        Unit& defender = *target;
        if (defender.Feature(i) != kCounter) continue;
        const CounterTerms terms = Terms(attacker, w, defender, i, defMode);
        const int weapon = CounterWeapon(attacker, w, defender, LIndex(defender.FeatureData(i), 2));
        const int die = Dice(100);
        // At level 2 with a bonus of 100 the limit is 1100: a hit for 1100 is still countered, one
        // for 1101 is not.
        if (weapon == 0 || die > terms.chance || dmg > 500 * terms.level + terms.bonus) continue;
        FireCounter(attacker, defender, i, weapon, beQuiet);
        target = &defender.CurrentForm();
        if (attacker.Status != UnitStatus::Deployed || target->Status != UnitStatus::Deployed) return;
    }
}

}  // namespace qel
