// What a battle gives out: experience for the side that fought, money for a destroyed enemy, and
// the end of the special powers that last for one battle or until an enemy falls.
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "battle/sequence/sequence_state.h"
#include "script/expression.h"
#include "shell/message_text.h"
#include "support/game_state.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

constexpr double kMoneyCap = Qel::kMaxMoney;

// Limits the amount to the range from 0 to the cap before the cast, which drops any fraction.
int ClampMoney(double amount) { return static_cast<int>(std::clamp(amount, 0.0, kMoneyCap)); }

bool IsBoosted(Unit& earner) { return earner.IsUnderSpecialPowerEffect(u"獲得資金増加"); }

bool SkillAddsMoney(Unit& earner) {
    // The skill counts by itself, but beside the special power only when the option lets the two
    // effects stack.
    return earner.IsSkillAvailable(u"資金獲得") && (!IsBoosted(earner) || Expression::IsOptionDefined(u"収得効果重複"));
}

void TeachPartners(BattleState& s, Unit& target, TextView situation) {
    if (Expression::IsOptionDefined(u"合体技パートナー経験値無効")) return;
    for (Unit* partner : s.partners) {
        if (partner) partner->CurrentForm().GetExp(&target, situation, u"パートナー");
    }
}

void TellOfMoney(int money, const Unit& termsOf) {
    GUI::DisplaySysMessage(Concat(money, u"の", Expression::Term(u"資金", &termsOf), u"を得た。"));
}

/// Experience for `earner` from `foe`, and money when the foe fell by another's hand; the money.
int Earn(BattleState& s, Unit& earner, Unit& foe, bool foeFell, bool withPartners, bool capSkillGain) {
    // The caller decides whether the foe counts as fallen. If not, the experience is that of a
    // mere attack, the result is 0 and the funds stay untouched.
    const TextView situation = foeFell ? u"破壊" : u"攻撃";
    earner.GetExp(&foe, situation);
    if (withPartners) TeachPartners(s, foe, situation);
    if (!foeFell) return 0;
    const int money = MoneyForVictory(earner, foe.Value(), capSkillGain);
    Qel::IncrMoney(money);
    return money;
}

// The powers that end with an enemy's fall depend on money, not on the fall itself: a destroyed
// enemy of value 1 pays 0, so "敵破壊" stays in effect.
void EndBattlePowers(Unit& unit, bool moneyGained) {
    unit.RemoveSpecialPowerInEffect(u"戦闘終了");
    if (moneyGained) unit.RemoveSpecialPowerInEffect(u"敵破壊");
}

void RewardPlayersAttacker(BattleState& s) {
    Unit& attacker = s.Attacker();
    Unit& target = s.Target();
    if (IsDeployed(attacker)) {
        // A target that destroyed itself is treated as merely attacked, so it pays no money and
        // gives no action back.
        const bool fell = target.Status == UnitStatus::Destroyed && !s.defenderSelfDestructs;
        s.money = Earn(s, attacker, target, fell, true, true);
        if (s.money > 0) TellOfMoney(s.money, attacker);
        // Lowering the count of used actions gives one back. The power is tested before
        // EndBattlePowers starts taking powers off.
        if (fell && attacker.IsUnderSpecialPowerEffect(u"敵破壊時再行動")) --attacker.UsedAction;
        EndBattlePowers(attacker, s.money > 0);
    }
    if (IsDeployed(s.Target())) s.Target().RemoveSpecialPowerInEffect(u"戦闘終了");
}

bool EarnsAsDefender(Unit& unit) { return (unit.Party() == Side::Ally && IsDeployed(unit)) || IsAlliedSummon(unit); }

// The defender is paid first, then an attacker that is an allied summon, so one battle can pay on
// both sides. Their money adds up in s.money.
void RewardComputersBattle(BattleState& s) {
    Unit& actor = s.Attacker();
    Unit& target = s.Target();
    // Read before any experience is given; an attacker that destroyed itself does not count as
    // beaten by the defender.
    const bool actorFell = actor.Status == UnitStatus::Destroyed && !s.attackerSelfDestructs;
    if (EarnsAsDefender(target)) {
        // The message tells how much the funds really grew, while s.money takes the computed
        // amount.
        const int before = Qel::Money;
        s.money += Earn(s, target, actor, actorFell, false, true);
        if (Qel::Money > before) TellOfMoney(Qel::Money - before, actor);
    }
    EndBattlePowers(s.Target(), s.money > 0);
    const bool targetFell = s.Target().Status == UnitStatus::Destroyed;
    if (IsAlliedSummon(s.Attacker())) {
        const int money = Earn(s, s.Attacker(), s.Target(), targetFell, false, false);
        if (money > 0) TellOfMoney(money, s.Target());
        s.money += money;
    }
    // The attacker is resolved again, so that the checks below work on its current form.
    Unit& now = s.Attacker();
    if (!IsDeployed(now)) return;
    if (targetFell && now.IsUnderSpecialPowerEffect(u"敵破壊時再行動")) --now.UsedAction;
    EndBattlePowers(now, s.money > 0);
}

}  // namespace

// Halves the value, then applies the special power and the skill in that order, each with its own
// rounding. The flag also changes how the skill's gain is rounded: 1236 at skill level 1 is
// 1359.6, which becomes 1360 with capSkillGain and 1359 without it. The final clamp holds in both
// cases.
int MoneyForVictory(Unit& earner, int value, bool capSkillGain) {
    // Half the value, the remainder dropped.
    const int half = value / 2;
    double money = half;
    if (IsBoosted(earner)) money = RoundHalfEven(money * (1 + 0.1 * earner.SpecialPowerEffectLevel(u"獲得資金増加")));
    if (SkillAddsMoney(earner)) {
        const double level = earner.SkillLevel(u"資金獲得", 5);
        if (capSkillGain) {
            money = RoundHalfEven(std::min(money * (10 + level) / 10, kMoneyCap));
        } else {
            money = std::trunc(RoundHalfEven(money * (10 + level)) / 10);
        }
    }
    return ClampMoney(money);
}

// The summoner must belong to the player's side and the summon itself to the NPC side, both by
// Party0. A summon that is confused, berserk or off the map does not count. The pointer is tested
// first, so a unit without a summoner ends the check there.
bool IsAlliedSummon(Unit& unit) {
    return unit.Summoner && unit.Summoner->Party0() == Side::Ally && unit.Party0() == Side::Npc && IsDeployed(unit) &&
           unit.IsFeatureAvailable(u"召喚ユニット") && !unit.IsConditionSatisfied(u"混乱") &&
           !unit.IsConditionSatisfied(u"暴走");
}

void GiveBattleRewards(BattleState& s) {
    if (s.IsPlayer())
        RewardPlayersAttacker(s);
    else
        RewardComputersBattle(s);
}

}  // namespace qel
