// One special power carried out on one unit: its instant effects in order, each with what it
// shows outside event mode.
#include <algorithm>

#include "base/dice.h"
#include "base/kana.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/effects/hit_effects.h"
#include "battle/special_powers/power_reports.h"
#include "battle/special_powers/power_targets.h"
#include "battle/special_powers/special_powers.h"
#include "data/special_power.h"
#include "platform/clock.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "support/error_report.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::SpecialPowers {
namespace {

// Skipped lets the next effect run as if this one were absent. Carried does the same but may ask
// for the recheck of forms. Ended stops the power at once, without that recheck.
enum class Outcome { Skipped, Carried, Ended };

// Lives for one Apply call and keeps references to the power and the target, so both must outlive
// it. The one report is shared by all effects, so what an early effect opened or drew still counts
// for the later ones.
class Application {
public:
    Application(const SpecialPowerData& power, Pilot* user, Unit& target, bool isEvent)
        : power_(power), user_(user), target_(target), report_(target, isEvent) {}

    Outcome Effect(int i);
    bool Drawn() const { return report_.Drawn(); }
    /// An effect that changes HP, EN, plana or morale was carried out.
    bool ChangedValues() const { return changedValues_; }
    /// The effect types of the table.
    static std::vector<TextView> Words();

private:
    using Step = Outcome (Application::*)(double level, const Text& data);
    // Every step has the same signature so that it fits the table; a step leaves the level or the
    // data unnamed when it has no use for it.
    struct Row {
        TextView word;
        Step step;
        /// Carrying it out makes the unit's forms and parameters be checked again.
        bool changesValues;
    };
    static const Row kRows[];

    // The recovery steps ask this only for a level above 0, so a negative level still drains such
    // a unit.
    bool IsZombie() const { return target_.IsConditionSatisfied(u"ゾンビ"); }
    bool IsInvincible() const { return target_.IsConditionSatisfied(u"無敵"); }
    bool IsMachine(Pilot& pilot) const { return pilot.Personality() == u"機械"; }
    // Null for a unit without pilots, so each step that needs a pilot tests for it first.
    Pilot* MainPilot() const { return target_.CountPilot() > 0 ? target_.MainPilot() : nullptr; }
    bool AgainstEnemies() const { return IsOneOf(power_.TargetType, {u"敵", u"全敵"}); }

    Outcome RecoverHP(double level, const Text&);
    Outcome IncreaseHP(double level, const Text&);
    Outcome RecoverEN(double level, const Text&);
    Outcome IncreaseEN(double level, const Text&);
    Outcome RecoverPlana(double level, const Text&);
    Outcome IncreasePlana(double level, const Text&);
    Outcome RecoverSP(double level, const Text&);
    Outcome Reload(double, const Text&);
    Outcome Cure(double, const Text&);
    Outcome RecoverAction(double, const Text&);
    Outcome IncreaseAction(double, const Text&);
    Outcome GrantPower(double, const Text& data);
    Outcome RaiseMorale(double level, const Text&);
    Outcome LowerMorale(double level, const Text&);
    Outcome RandomDamage(double level, const Text&);
    Outcome ReduceHP(double level, const Text&);
    Outcome ReduceEN(double level, const Text&);
    Outcome Scout(double, const Text&);
    Outcome Explode(double, const Text&);
    Outcome Revive(double, const Text&);
    Outcome RunEvent(double, const Text& data);

    Outcome ChangeHP(double level, int newHP);
    Outcome ChangeEN(double level, int newEN);
    Outcome ChangePlana(double level, Pilot& pilot, int newPlana);
    Outcome Damage(int newHP, bool asDamage);
    void BerserkIfUnstable();

    const SpecialPowerData& power_;
    Pilot* user_;
    Unit& target_;
    PowerReport report_;
    bool changedValues_ = false;
};

// Adding an effect means adding a row here: Effect looks the word up and Words lists it. The flag
// must be true for a step whose change can alter the unit's form or parameters, or Apply leaves
// out the recheck.
const Application::Row Application::kRows[] = {
    {u"ＨＰ回復", &Application::RecoverHP, true},
    {u"ＨＰ増加", &Application::IncreaseHP, true},
    {u"ＥＮ回復", &Application::RecoverEN, true},
    {u"ＥＮ増加", &Application::IncreaseEN, true},
    {u"霊力回復", &Application::RecoverPlana, true},
    {u"霊力増加", &Application::IncreasePlana, true},
    {u"ＳＰ回復", &Application::RecoverSP, false},
    {u"装填", &Application::Reload, false},
    {u"状態回復", &Application::Cure, false},
    {u"行動数回復", &Application::RecoverAction, false},
    {u"行動数増加", &Application::IncreaseAction, false},
    {u"スペシャルパワー", &Application::GrantPower, false},
    {u"精神コマンド", &Application::GrantPower, false},
    {u"気力増加", &Application::RaiseMorale, true},
    {u"気力低下", &Application::LowerMorale, true},
    {u"ランダムダメージ", &Application::RandomDamage, true},
    {u"ＨＰ減少", &Application::ReduceHP, true},
    {u"ＥＮ減少", &Application::ReduceEN, true},
    {u"偵察", &Application::Scout, false},
    {u"自爆", &Application::Explode, false},
    {u"復活", &Application::Revive, false},
    {u"イベント", &Application::RunEvent, false},
};

// The views point at the string literals of the table, so they stay valid for the whole run.
std::vector<TextView> Application::Words() {
    std::vector<TextView> words;
    for (const Row& row : kRows) words.push_back(row.word);
    return words;
}

// --- HP, EN and plana ------------------------------------------------------------------------------

Outcome Application::ChangeHP(double level, int newHP) {
    // The old value is read just before the change and the new one read back after it, so the
    // report gives the real gain. At 4800 of 5000 HP, a request for 5800 is clamped to 5000 and
    // reported as 200.
    report_.Show(true);
    const int before = target_.HP();
    target_.SetHP(std::clamp(newHP, 0, target_.MaxHP()));
    report_.Gain(level, target_.HP() - before, Expression::Term(u"ＨＰ", &target_), target_.Nickname());
    return Outcome::Carried;
}

Outcome Application::ChangeEN(double level, int newEN) {
    report_.Show(true);
    const int before = target_.EN();
    target_.SetEN(std::clamp(newEN, 0, target_.MaxEN()));
    report_.Gain(level, target_.EN() - before, Expression::Term(u"ＥＮ", &target_), target_.Nickname());
    return Outcome::Carried;
}

Outcome Application::RecoverHP(double level, const Text&) {
    // Only a positive level is refused for a full unit or a zombie. A zero or negative level goes
    // on, since a full unit can still lose HP.
    if (level > 0 && (IsZombie() || target_.HP() == target_.MaxHP())) return Outcome::Skipped;
    report_.Show(true);
    const int before = target_.HP();
    target_.RecoverHP(10 * level);
    report_.Gain(level, target_.HP() - before, Expression::Term(u"ＨＰ", &target_), target_.Nickname());
    return Outcome::Carried;
}

Outcome Application::IncreaseHP(double level, const Text&) {
    if (level > 0 && (IsZombie() || target_.HP() == target_.MaxHP())) return Outcome::Skipped;
    // A fixed amount whatever the unit's maximum: level 0.5 asks for 500 HP more, level -1 for
    // 1000 less.
    return ChangeHP(level, RoundToInt(target_.HP() + 1000 * level));
}

Outcome Application::RecoverEN(double level, const Text&) {
    if (level > 0 && (IsZombie() || target_.EN() == target_.MaxEN())) return Outcome::Skipped;
    report_.Show(true);
    const int before = target_.EN();
    target_.RecoverEN(10 * level);
    report_.Gain(level, target_.EN() - before, Expression::Term(u"ＥＮ", &target_), target_.Nickname());
    return Outcome::Carried;
}

Outcome Application::IncreaseEN(double level, const Text&) {
    if (level > 0 && (IsZombie() || target_.EN() == target_.MaxEN())) return Outcome::Skipped;
    // Ten points for each level, rounded only after the sum; ChangeEN then keeps the result
    // between 0 and the maximum.
    return ChangeEN(level, RoundToInt(target_.EN() + 10 * level));
}

Outcome Application::ChangePlana(double level, Pilot& pilot, int newPlana) {
    report_.Show(true);
    const int before = pilot.Plana();
    // Unlike HP and EN, the value is not clamped here. The change is read back from the pilot, so
    // the report follows what was stored.
    pilot.SetPlana(newPlana);
    report_.Gain(level, pilot.Plana() - before, pilot.SkillName(u"霊力"), target_.Nickname());
    return Outcome::Carried;
}

Outcome Application::RecoverPlana(double level, const Text&) {
    Pilot* pilot = MainPilot();
    if (!pilot || (level > 0 && (IsZombie() || pilot->Plana() == pilot->MaxPlana()))) return Outcome::Skipped;
    // A tenth of the maximum for each level, and the division by 10 drops the fraction: with a
    // maximum of 125 and level 3, 375 / 10 gives 37.
    return ChangePlana(level, *pilot, pilot->Plana() + RoundToInt(pilot->MaxPlana() * level) / 10);
}

Outcome Application::IncreasePlana(double level, const Text&) {
    Pilot* pilot = MainPilot();
    if (!pilot || (level > 0 && (IsZombie() || pilot->Plana() == pilot->MaxPlana()))) return Outcome::Skipped;
    return ChangePlana(level, *pilot, RoundToInt(pilot->Plana() + 10 * level));
}

// --- SP: shared among everybody aboard when there are several --------------------------------------

Outcome Application::RecoverSP(double level, const Text&) {
    // There is no test for full SP, as several people may be aboard with different values; the
    // power is carried out even if nobody gains.
    if (level > 0 && IsZombie()) return Outcome::Skipped;
    Pilot* main = MainPilot();
    if (!main) return Outcome::Skipped;
    // The main pilot must come first: the loop below gives entry 0 the full report. The other
    // pilots therefore start at 2, while the supports start at 1.
    std::vector<Pilot*> crew{main};
    for (int i = 2; i <= target_.CountPilot(); ++i) crew.push_back(&target_.Pilot(i));
    for (int i = 1; i <= target_.CountSupport(); ++i) crew.push_back(&target_.Support(i));
    if (target_.IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* extra = target_.AdditionalSupport()) crew.push_back(extra);
    }
    const int n = static_cast<int>(crew.size());
    report_.Show(false);
    report_.Pause(150);
    // Alone, the pilot gets 10 * level. Otherwise that sum is split in whole numbers and each
    // person gets 2 * level on top: level 3 with four aboard gives 30 / 4 = 7, plus 6, so 13 each.
    const int share = n == 1 ? 0 : RoundToInt(10 * level) / n;
    const Text term = Expression::Term(u"ＳＰ", &target_);
    for (int i = 0; i < n; ++i) {
        Pilot& pilot = *crew[static_cast<std::size_t>(i)];
        const int before = pilot.SP();
        pilot.SetSP(n == 1 ? RoundToInt(before + 10 * level) : RoundToInt(before + 2 * level + share));
        // The main pilot's gain is reported even when it is 0; the others get a message only if
        // their SP moved.
        if (i == 0) {
            report_.Gain(level, pilot.SP() - before, term, pilot.Nickname());
        } else if (pilot.SP() != before) {
            report_.Message(GainMessage(pilot.Nickname(), term, pilot.SP() - before, level));
        }
    }
    if (power_.TargetType == u"全味方") report_.Pause(150);
    return Outcome::Carried;
}

// --- Weapons, conditions and actions ----------------------------------------------------------------

Outcome Application::Reload(double, const Text&) {
    bool full = true;
    // Stops at the first weapon that lacks bullets. A unit without weapons counts as full, so the
    // effect is skipped.
    for (int w = 1; w <= target_.CountWeapon() && full; ++w) full = target_.Bullet(w) >= target_.MaxBullet(w);
    if (full) return Outcome::Skipped;
    target_.BulletSupply();
    report_.Show(false);
    report_.Message(Concat(target_.Nickname(), u"の弾数が全快した。"));
    return Outcome::Carried;
}

Outcome Application::Cure(double, const Text&) {
    // The names are gathered before the first deletion, so the list being walked does not change.
    // Each is tested again because it may be gone by the time its turn comes.
    const std::vector<Symbol> curable = CurableConditions(target_);
    if (curable.empty()) return Outcome::Skipped;
    for (Symbol name : curable) {
        if (target_.IsConditionSatisfied(name)) target_.DeleteCondition(name);
    }
    report_.Show(false);
    report_.Message(Concat(target_.Nickname(), u"の状態が回復した。"));
    return Outcome::Carried;
}

Outcome Application::RecoverAction(double, const Text&) {
    const int maximum = target_.MaxAction();
    // Only a unit that has used up its actions qualifies; one that can never act, with a maximum
    // of 0, does not. With maximum 1 and 1 used, the count goes back to 0 and one action is left.
    if (maximum == 0 || maximum - target_.UsedAction > 0) return Outcome::Skipped;
    --target_.UsedAction;
    // Unlike the other effects this one opens no window: the message appears only in a window that
    // is already open.
    if (report_.IsWindowOpen()) {
        report_.UpdatePanels();
        report_.Message(Concat(target_.Nickname(), u"は行動可能になった。"));
    }
    return Outcome::Carried;
}

Outcome Application::IncreaseAction(double, const Text&) {
    const int maximum = target_.MaxAction();
    // A unit with up to 3 actions left gains one, so 4 is the most this can give. The used count
    // may go below zero: maximum 1 with -3 used means 4 left.
    if (maximum == 0 || maximum - target_.UsedAction > 3) return Outcome::Skipped;
    --target_.UsedAction;
    report_.Show(false);
    const Text left = ToFullWidth(ToText(target_.MaxAction() - target_.UsedAction));
    report_.Message(Concat(target_.Nickname(), u"は", left, u"回行動可能になった。"));
    return Outcome::Carried;
}

Outcome Application::GrantPower(double, const Text& data) {
    // A name missing from the definitions is reported as a data error, in event mode too, and the
    // power's remaining effects still run.
    if (!Qel::SpecialPowerDefList().Item(data)) {
        GUI::ErrorMessage(Concat(u"スペシャルパワー「", power_.Name, u"」で使われているスペシャルパワー「", data,
                                 u"」は定義されていません。"));
        return Outcome::Skipped;
    }
    // The granted power is only registered on the unit, under the ID of the pilot who used this
    // one; its own effects are not carried out here.
    target_.MakeSpecialPowerInEffect(Symbol{data}, UserPilotID(user_));
    return Outcome::Carried;
}

// --- Morale ---------------------------------------------------------------------------------------

Outcome Application::RaiseMorale(double level, const Text&) {
    Pilot* pilot = MainPilot();
    // Morale is changed through the unit, but the main pilot alone decides whether the effect
    // applies and which change is drawn. A machine personality is left out.
    if (!pilot || IsMachine(*pilot) || pilot->Morale() == pilot->MaxMorale()) return Outcome::Skipped;
    const int before = pilot->Morale();
    target_.IncreaseMorale(RoundToInt(10 * level));
    const int change = pilot->Morale() - before;
    // The plus sign is added by hand; a negative change brings its own minus sign.
    report_.Draw(level >= 0 ? Concat(u"+", change) : ToText(change));
    return Outcome::Carried;
}

Outcome Application::LowerMorale(double level, const Text&) {
    Pilot* pilot = MainPilot();
    if (!pilot || IsMachine(*pilot) || pilot->Morale() == pilot->MinMorale()) return Outcome::Skipped;
    const int before = pilot->Morale();
    target_.IncreaseMorale(RoundToInt(-10 * level));
    // The drop is drawn only for powers aimed at enemies; on other targets morale falls without a
    // display.
    if (AgainstEnemies()) report_.Draw(ToText(pilot->Morale() - before));
    return Outcome::Carried;
}

// --- Damage ---------------------------------------------------------------------------------------

Outcome Application::Damage(int newHP, bool asDamage) {
    // Takes the new HP, not the damage, and passes it on unclamped. The loss shown is the
    // difference read back from the unit, and `asDamage` chooses only the wording.
    report_.Show(false);
    if (power_.TargetType == u"全敵") Sleep(150);
    const int before = target_.HP();
    target_.SetHP(newHP);
    const int loss = before - target_.HP();
    report_.Loss(loss, asDamage ? DamageMessage(target_.Nickname(), loss)
                                : LossMessage(target_, Expression::Term(u"ＨＰ", &target_), loss));
    // Comes after the report, so the loss is shown before the unit can go berserk.
    BerserkIfUnstable();
    return Outcome::Carried;
}

void Application::BerserkIfUnstable() {
    if (!target_.IsFeatureAvailable(u"不安定") || target_.IsConditionSatisfied(u"暴走")) return;
    // True at a quarter of maximum HP or less. Multiplying instead of dividing avoids rounding,
    // and 64 bits avoid overflow: with a maximum of 5000, 1250 HP qualifies and 1251 does not.
    if (4 * static_cast<long long>(target_.HP()) <= target_.MaxHP()) target_.AddCondition(u"暴走", -1, -1000);
}

Outcome Application::RandomDamage(double level, const Text&) {
    if (IsInvincible()) return Outcome::Skipped;
    // The level sets the size of the die and each point costs 10 HP. The result stops at 10 HP, so
    // this damage does not destroy: at 300 HP, a roll of 45 asks for 450 but leaves 10.
    return Damage(std::max(target_.HP() - 10 * Dice(RoundToInt(10 * level)), 10), true);
}

Outcome Application::ReduceHP(double level, const Text&) {
    if (IsInvincible()) return Outcome::Skipped;
    // Tenths of the current HP, not of the maximum, with the fraction dropped: 3333 HP at level 3
    // loses 9999 / 10 = 999. There is no floor of 10 here, so level 10 asks for 0 HP.
    return Damage(target_.HP() - RoundToInt(target_.HP() * level) / 10, false);
}

Outcome Application::ReduceEN(double level, const Text&) {
    if (IsInvincible()) return Outcome::Skipped;
    report_.Show(false);
    if (power_.TargetType == u"全敵") Sleep(150);
    const int before = target_.EN();
    // The same tenths, taken from current EN: 95 EN at level 5 loses 475 / 10 = 47. No berserk
    // check follows, since that depends on HP alone.
    target_.SetEN(before - RoundToInt(before * level) / 10);
    const int loss = before - target_.EN();
    report_.Loss(loss, LossMessage(target_, Expression::Term(u"ＥＮ", &target_), loss));
    return Outcome::Carried;
}

// --- The rest ---------------------------------------------------------------------------------------

Outcome Application::Scout(double, const Text&) {
    // Shown without going through the shared report, so it adds nothing to what Drawn tells.
    ShowScoutReport(target_);
    return Outcome::Carried;
}

Outcome Application::Explode(double, const Text&) {
    GUI::OpenMessageForm(&target_);
    SuicidalExplosion(target_, false);
    // Ended, because the later effects and the recheck of forms must not run on a unit that has
    // just blown up.
    return Outcome::Ended;
}

Outcome Application::Revive(double, const Text&) {
    ReviveUnit(power_, user_, target_);
    return Outcome::Carried;
}

Outcome Application::RunEvent(double, const Text& data) {
    // The script finds the acting and the target unit in these two, so they must be set before the
    // call. The first is null when there is no user or the user is aboard no unit.
    Event::SelectedUnitForEvent = user_ && user_->Unit ? &user_->Unit->CurrentForm() : nullptr;
    Event::SelectedTargetForEvent = &target_.CurrentForm();
    // The data is pasted into the call as written, so it may carry arguments after the label. The
    // result is not used.
    Expression::GetValueAsString(Concat(u"Call(", data, u")"));
    return Outcome::Carried;
}

Outcome Application::Effect(int i) {
    // `i` counts from 1. A word that the table does not know is skipped without a message, and the
    // effects after it still run.
    const TextView word = power_.EffectType(i);
    const auto row = std::find_if(std::begin(kRows), std::end(kRows), [&](const Row& r) { return r.word == word; });
    if (row == std::end(kRows)) return Outcome::Skipped;
    const Outcome outcome = (this->*row->step)(power_.EffectLevel(i), power_.EffectData(i));
    if (outcome == Outcome::Carried && row->changesValues) changedValues_ = true;
    return outcome;
}

// The effects whose change makes the unit's forms and parameters be checked again.
void Recompute(Unit& target) {
    // Each of the two checks may put another form in the unit's place, so the current form is
    // fetched again after each one. The update and the pilots' support modifiers must go to the
    // form that remains.
    target.CheckAutoHyperMode();
    Unit& current = target.CurrentForm();
    current.CheckAutoNormalMode();
    Unit& now = current.CurrentForm();
    now.Update();
    for (int i = 1; i <= now.CountPilot(); ++i) now.Pilot(i).UpdateSupportMod();
    for (int i = 1; i <= now.CountSupport(); ++i) now.Support(i).UpdateSupportMod();
}

bool IsRefused(const SpecialPowerData& power, Pilot* user, Unit& target) {
    if (!MeetsUsageConditions(power, user, target)) return true;
    // The condition wards off only powers aimed at enemies; a power of any other target type still
    // reaches the unit.
    return IsOneOf(power.TargetType, {u"敵", u"全敵"}) && target.IsConditionSatisfied(u"スペシャルパワー無効");
}

}  // namespace

std::vector<TextView> InstantEffectTypes() { return Application::Words(); }

bool Apply(const SpecialPowerData& power, Pilot* user, Unit& target, bool isEvent, bool asInstant) {
    if (IsRefused(power, user, target)) return false;
    // A lasting power is only registered on the unit, and its effects are left alone unless the
    // caller asks for them at once.
    if (power.Duration != u"即効" && !asInstant) {
        target.MakeSpecialPowerInEffect(Symbol{power.Name}, UserPilotID(user));
        return false;
    }
    Application application{power, user, target, isEvent};
    for (int i = 1; i <= power.CountEffect(); ++i) {
        // Leaves even if earlier effects changed values: the recheck below is passed over and
        // nothing is reported as drawn.
        if (application.Effect(i) == Outcome::Ended) return false;
    }
    // Done once after the last effect, so that a change of form cannot come between two effects of
    // the same power.
    if (application.ChangedValues()) Recompute(target);
    // Tells whether something was drawn, not whether the power worked: false is also the answer
    // for a power that took effect silently.
    return application.Drawn();
}

}  // namespace qel::SpecialPowers
