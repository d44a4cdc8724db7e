// Effects that add to, or with a negative level take from, the target's HP, EN, 霊力, SP or
// morale.
#include "base/numbers.h"
#include "battle/abilities/ability_use.h"
#include "battle_fx/effect.h"
#include "data/weapon_data.h"
#include "shell/message_text.h"
#include "shell/view_text.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

/// The user's 射撃, by which spells scale; 100 gives what the same ability does without magic.
int Shooting(AbilityUse& use) { return use.User().CountPilot() > 0 ? use.User().MainPilot()->Shooting : 100; }

// Without a pilot the level is 0, which makes WithSkill return the amount unchanged.
double UserSkill(AbilityUse& use, TextView skill) {
    return use.User().CountPilot() > 0 ? use.User().MainPilot()->SkillLevel(Symbol{skill}) : 0;
}

bool IsSpell(AbilityUse& use) { return use.User().IsSpellAbility(use.a); }

void ShowStockAnimation(AbilityUse& use, TextView device) {
    // The stock animation only stands in when none has been played for this use.
    if (use.animationPlayed) return;
    const bool magic = IsSpell(use) || use.User().IsAbilityClassifiedAs(use.a, u"魔");
    Effect::ShowAnimation(magic ? TextView{u"回復魔法発動"} : device);
}

/// "+gain" or "-loss" at the foot of the target's square.
void Mark(const Unit& target, int change, bool loss) {
    // The sign comes from `loss`, since a change of 0 has none of its own: a drain that takes
    // nothing shows "-0".
    GUI::DrawSysString(target.X, target.Y, Concat(loss ? u"-" : u"+", change >= 0 ? change : -change), false);
}

TextView Direction(int change) { return change >= 0 ? TextView{u"]回復した;"} : TextView{u"]減少した;"}; }

/// A device's amount grows by a tenth for each level of the user's skill.
int WithSkill(int amount, double skillLevel) { return RoundToInt(amount * (10 + skillLevel)) / 10; }

/// Spells: a tenth of level × 射撃; others ten a level.
int PoolAmount(AbilityUse& use, double level) {
    // At level 2 and 射撃 150 a spell gives 300 / 10 = 30, any other ability 20. The division is on
    // integers and drops the remainder.
    return IsSpell(use) ? RoundToInt(level * Shooting(use)) / 10 : RoundToInt(10 * level);
}

/// The pilots whose SP an ability shares out: the main pilot, the other seats, the supports and
/// the 追加サポート.
std::vector<Pilot*> SpCrew(Unit& target) {
    std::vector<Pilot*> crew;
    if (target.CountPilot() == 0) return crew;
    // The main pilot must stay first, because RecoverSP puts the mark on the map for crew.front().
    crew.push_back(target.MainPilot());
    // Seat 1 is already in as the main pilot, so the other seats start at 2.
    for (int i = 2; i <= target.CountPilot(); ++i) crew.push_back(&target.Pilot(i));
    for (int i = 1; i <= target.CountSupport(); ++i) crew.push_back(&target.Support(i));
    if (target.IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* extra = target.AdditionalSupport()) crew.push_back(extra);
    }
    return crew;
}

}  // namespace

AfterEffect RecoverHP(AbilityUse& use, const ScaledEffect& effect) {
    Unit& t = use.Target();
    const double level = effect.amount;
    const bool heals = level > 0 && t.HP() < t.MaxHP() && !t.IsConditionSatisfied(u"ゾンビ");
    // Only a negative level gets past this without healing. Full HP and ゾンビ therefore block a
    // recovery but not a loss.
    if (!heals && level >= 0) return AfterEffect::Next;
    if (heals) ShowStockAnimation(use, u"修理装置発動");
    // At 射撃 100 both formulas agree: 5 * 100 = 500 a level.
    int amount = IsSpell(use) ? RoundToInt(5 * level * Shooting(use)) : RoundToInt(500 * level);
    // The 修理 bonus applies to healing only. 1000 points at skill level 3 become 1000 * 13 / 10 =
    // 1300.
    if (heals) amount = WithSkill(amount, UserSkill(use, u"修理"));
    const int before = t.HP();
    // The sum is formed in 64 bits, so a large amount cannot overflow int before SetHP receives
    // it.
    t.SetHP(static_cast<std::int64_t>(t.HP()) + amount);
    // The change is read back from the unit, so the mark and the message give what really happened
    // and not the amount asked for.
    const int change = t.HP() - before;
    Mark(t, change, amount < 0);
    RefreshPanels(use);
    const Text hp = TermFor(use, u"ＨＰ");
    // The last figure is the share of HP lost: 3000 left of 4000 gives 1000 * 100 / 4000 = 25. The
    // wording follows the sign of the amount, so it fits even when the change is 0.
    GUI::DisplaySysMessage(Concat(t.Nickname(), u"の", hp, u"が[", change >= 0 ? change : -change, Direction(amount),
                                  u"残り", hp, u"は", t.HP(), u"（損傷率 = ",
                                  MulDiv(t.MaxHP() - t.HP(), 100, t.MaxHP()), u"％）"));
    if (heals) use.result = true;
    return AfterEffect::Next;
}

AfterEffect SupplyEN(AbilityUse& use, const ScaledEffect& effect) {
    Unit& t = use.Target();
    const double level = effect.amount;
    const bool fills = level > 0 && t.EN() < t.MaxEN() && !t.IsConditionSatisfied(u"ゾンビ");
    // Unlike HP, a drain is dropped when there is no EN left, so no message appears for it.
    if (!fills && !(level < 0 && t.EN() != 0)) return AfterEffect::Next;
    if (fills) ShowStockAnimation(use, u"補給装置発動");
    // At level 1 and 射撃 150 a spell gives 150 / 2 = 75, any other ability 50.
    int amount = IsSpell(use) ? RoundToInt(level * Shooting(use)) / 2 : RoundToInt(50 * level);
    if (fills) amount = WithSkill(amount, UserSkill(use, u"補給"));
    const int before = t.EN();
    t.SetEN(static_cast<std::int64_t>(t.EN()) + amount);
    const int change = t.EN() - before;
    Mark(t, change, amount < 0);
    RefreshPanels(use);
    const Text en = TermFor(use, u"ＥＮ");
    GUI::DisplaySysMessage(Concat(t.Nickname(), u"の", en, u"が[", change >= 0 ? change : -change, Direction(amount),
                                  u"残り", en, u"は", t.EN()));
    if (fills) use.result = true;
    return AfterEffect::Next;
}

AfterEffect RecoverPlana(AbilityUse& use, const ScaledEffect& effect) {
    Unit& t = use.Target();
    // 霊力 belongs to the main pilot, so a target without a pilot has none to change.
    if (t.CountPilot() == 0) return AfterEffect::Next;
    Pilot& pilot = *t.MainPilot();
    const double level = effect.amount;
    const int before = pilot.Plana();
    // ゾンビ does not matter here, as it does for HP and EN.
    const bool fills = level > 0 && before != pilot.MaxPlana();
    if (!fills && !(level < 0 && before != 0)) return AfterEffect::Next;
    // The spell's part is rounded and divided before it is added; otherwise the sum as a whole is
    // rounded. From 40, level 2 without magic leads to 60.
    const int after = IsSpell(use) ? before + RoundToInt(level * Shooting(use)) / 10 : RoundToInt(before + 10 * level);
    pilot.SetPlana(after);
    const int change = pilot.Plana() - before;
    // Past the guard above, not filling can only mean a loss.
    Mark(t, change, !fills);
    RefreshPanels(use);
    GUI::DisplaySysMessage(Concat(pilot.Nickname(), u"の[", pilot.SkillName0(u"霊力"), u"]が[",
                                  change >= 0 ? change : -change, fills ? u"]回復した。" : u"]減少した。"));
    if (fills) use.result = true;
    return AfterEffect::Next;
}

AfterEffect RecoverSP(AbilityUse& use, const ScaledEffect& effect) {
    Unit& t = use.Target();
    const double level = effect.amount;
    if (level == 0) return AfterEffect::Next;
    const std::vector<Pilot*> crew = SpCrew(t);
    if (crew.empty()) return AfterEffect::Next;
    const int amount = PoolAmount(use, level);
    // The feature counts in the shares even when the pilot it names cannot be found.
    const int n = CountCrew(t);
    // A lone pilot gets the full amount. In a larger crew each gets a fifth plus an equal part, so
    // the total exceeds the amount: 50 among two gives 10 + 25 = 35 each. Both divisions drop
    // remainders.
    const int share = n == 1 ? amount : amount / 5 + amount / n;
    const Text sp = TermFor(use, u"ＳＰ");
    bool gained = false;
    for (Pilot* pilot : crew) {
        // Every pilot is read back separately, since one may have less room for the share than
        // another.
        const int before = pilot->SP();
        pilot->SetSP(before + share);
        const int change = pilot->SP() - before;
        if (change > 0) gained = true;
        if (pilot == crew.front()) Mark(t, change, level < 0);
        GUI::DisplaySysMessage(Concat(pilot->Nickname(), u"の", sp, u"が", change >= 0 ? change : -change,
                                      level > 0 ? u"回復した。" : u"減少した。"));
    }
    // One pilot who really gained is enough; a crew already full gets its messages but no success
    // from this effect.
    if (level > 0 && gained) use.result = true;
    return AfterEffect::Next;
}

AfterEffect RaiseMorale(AbilityUse& use, const ScaledEffect& effect) {
    Unit& t = use.Target();
    const double level = effect.amount;
    if (level == 0 || t.CountPilot() == 0) return AfterEffect::Next;
    Pilot& pilot = *t.MainPilot();
    const int before = pilot.Morale();
    // The raise goes to the unit as a whole, while the change shown and judged is the main
    // pilot's.
    t.IncreaseMorale(PoolAmount(use, level));
    const int change = pilot.Morale() - before;
    Mark(t, change, level < 0);
    GUI::DisplaySysMessage(Concat(pilot.Nickname(), u"の", TermFor(use, u"気力"), u"が", change >= 0 ? change : -change,
                                  level > 0 ? u"増加した。" : u"減少した。"));
    // Success rests on the measured change, so a raise that moved nothing does not count.
    if (change > 0) use.result = true;
    return AfterEffect::Next;
}

}  // namespace qel
