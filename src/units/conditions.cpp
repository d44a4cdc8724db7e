/*
 * Keeps the conditions and special powers on a unit and works out from them how many actions it
 * has left. Both sit in a ConditionList, whose entries, name index and skill table must change
 * together. UpdateCondition counts lifetimes down and runs the consequences of conditions that
 * reach zero. Special powers are not counted down: they end when RemoveSpecialPowerInEffect
 * receives the timing word in their definition's Duration. Ending either kind can run code that
 * changes these same lists, so those two loops look entries up afresh instead of holding pointers.
 */
#include "units/conditions.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "base/errors.h"
#include "data/special_power.h"
#include "script/events.h"
#include "script/expression.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel {

// The list.

UnitCondition& ConditionList::Append(UnitCondition condition) {
    index_.Add(condition.Name);
    // Count() before the append is the zero-based position the new entry is about to take. The
    // name must be read here, before the entry is moved from.
    NoteSkillCondition(condition.Name, Count());
    return entries_.emplace_back(std::move(condition));
}

bool ConditionList::Remove(NameOrPosition index) {
    const UnitCondition* found = Find(index);
    if (!found) return false;
    // Find() points into entries_, so the pointer difference is the entry's position; found
    // dangles after the erase.
    entries_.erase(entries_.begin() + (found - entries_.data()));
    // Every later entry has moved down one, so the stored positions are stale and the tables are
    // rebuilt.
    Reindex();
    return true;
}

void ConditionList::Clear() {
    entries_.clear();
    index_.Clear();
    skillEntries_.clear();
    skillFilter_ = 0;
}

void ConditionList::Reindex() {
    index_.Clear();
    skillEntries_.clear();
    skillFilter_ = 0;
    for (int position = 0; position < Count(); ++position) {
        const Symbol name = entries_[static_cast<std::size_t>(position)].Name;
        index_.Add(name);
        NoteSkillCondition(name, position);
    }
}

// Splits a name into skill and ending: "X付加２" is recorded as skill X with Granted2, "X強化" as X
// with Raised. Only the full-width ２ counts as the second variant, and a name with neither ending
// leaves the table untouched.
void ConditionList::NoteSkillCondition(Symbol name, int position) {
    // A name ends in at most one of the four endings, so it names at most one skill.
    TextView skill = name.text();
    const bool second = skill.ends_with(u'２');
    if (second) skill.remove_suffix(1);
    SkillEnding ending;
    if (skill.ends_with(u"付加")) {
        ending = second ? SkillEnding::Granted2 : SkillEnding::Granted;
    } else if (skill.ends_with(u"強化")) {
        ending = second ? SkillEnding::Raised2 : SkillEnding::Raised;
    } else {
        return;
    }
    skill.remove_suffix(2);
    // Interned, as the pilots' skill lists intern their names: the same name is the same address.
    const Symbol interned{skill};
    skillEntries_.push_back({interned, ending, position});
    // Bits are only ever added here, so dropping a skill takes the full rebuild in Reindex().
    skillFilter_ |= SkillBit(interned.hash());
}

// Conditions.

namespace {

bool EndsWith(TextView text, TextView ending) { return text.size() >= ending.size() && text.ends_with(ending); }

/// Conditions whose end changes what the unit or its crew can do.
bool GrantsSomething(Symbol name) { return EndsWith(name.text(), u"付加") || EndsWith(name.text(), u"強化"); }

}  // namespace

// Adding a name already present merges with it: the longer lifetime wins, and a negative one on
// either side makes it permanent, but level and data are always replaced. With 5 turns left,
// adding 2 turns at a new level keeps the 5 and takes the new level.
void UnitConditions::AddCondition(Symbol name, int lifetime, double level, TextView data) {
    if (UnitCondition* existing = conditions_.Find(name)) {
        const bool permanent = existing->Lifetime < 0 || lifetime < 0;
        existing->Lifetime = permanent ? UnitCondition::kPermanent : std::max(existing->Lifetime, lifetime);
        existing->Level = level;
        existing->StrData = Text{data};
        return;
    }
    conditions_.Append({name, lifetime, level, Text{data}});
}

void UnitConditions::DeleteCondition(NameOrPosition index) {
    const UnitCondition* found = conditions_.Find(index);
    if (!found) throw RangeError{Concat(u"the unit has no condition ", index.AsText())};
    // Decided before the removal, because found points into the list and is invalid afterwards.
    const bool recompute = EndsWith(found->Name.text(), u"付加") && !Contains(found->StrData, u"パイロット能力付加");
    conditions_.Remove(index);
    if (recompute) AsUnit().Update();
}

// Removes without calling Update(), unlike DeleteCondition, so refreshing the unit is left to the
// caller. A missing condition still throws.
void UnitConditions::DeleteCondition0(NameOrPosition index) {
    if (!conditions_.Remove(index)) throw RangeError{Concat(u"the unit has no condition ", index.AsText())};
}

Text UnitConditions::Condition(NameOrPosition index) const {
    const UnitCondition* found = conditions_.Find(index);
    if (!found) throw RangeError{Concat(u"the unit has no condition ", index.AsText())};
    return Text{found->Name.text()};
}

// An absent condition reads as permanent, so this result alone cannot show whether the condition
// is there.
int UnitConditions::ConditionLifetime(NameOrPosition index) const {
    const UnitCondition* found = conditions_.Find(index);
    return found ? found->Lifetime : UnitCondition::kPermanent;
}

double UnitConditions::ConditionLevel(NameOrPosition index) const {
    const UnitCondition* found = conditions_.Find(index);
    return found ? found->Level : 0;
}

void UnitConditions::SetConditionLevel(NameOrPosition index, double level) {
    if (UnitCondition* found = conditions_.Find(index)) found->Level = level;
}

Text UnitConditions::ConditionData(NameOrPosition index) const {
    const UnitCondition* found = conditions_.Find(index);
    return found ? found->StrData : Text{};
}

bool UnitConditions::HasAnyCondition(std::initializer_list<Symbol> names) const {
    return std::ranges::any_of(names, [this](Symbol name) { return conditions_.Find(name) != nullptr; });
}

namespace {

/// The charm has worn off: the master lets go of the unit.
void EndCharm(Unit& unit) {
    if (unit.Master) {
        // The slave entry is removed from the master's current form, and Master is cleared only
        // afterwards because it is the way to reach that list.
        unit.Master->CurrentForm().DeleteSlave(unit.ID);
        unit.Master = nullptr;
    }
    unit.SetMode(u"通常");
}

/// The time limit has run out: the unit is made to leave the map.
void ForceRetreat(Unit& unit) {
    View().Center(unit.X, unit.Y);
    unit.Escape();
    View().OpenMessageForm();
    View().DisplaySysMessage(Concat(unit.Nickname(), u"は強制的に退却させられた。"));
    View().CloseMessageForm();
    std::vector<Text> parameters;
    // MainPilot() is asked for only when a pilot or an additional pilot exists; otherwise the
    // event goes out with no parameters.
    if (unit.CountPilot() > 0 || unit.IsFeatureAvailable(u"追加パイロット")) {
        parameters.push_back(unit.MainPilot()->ID);
    }
    Event::HandleEvent(u"破壊", parameters);
}

}  // namespace

// With decrementLifetime, a lifetime of 1 drops to 0 and ends in this pass, while 2 drops to 1 and
// stays. Without it, only conditions already at 0 end. Negative lifetimes never reach 0.
void UnitConditions::UpdateCondition(bool decrementLifetime) {
    bool chargeCompleted = false;
    bool recompute = false;
    for (const UnitCondition& snapshot : conditions_.Snapshot()) {
        // An earlier condition's end may have run script that removed this one.
        UnitCondition* condition = conditions_.Find(snapshot.Name);
        if (!condition) continue;
        if (decrementLifetime && condition->Lifetime > 0) --condition->Lifetime;
        if (condition->Lifetime != 0) continue;
        // The name is copied out because the removal invalidates condition. Removing first also
        // means that anything run by the ending already sees the condition gone.
        const Symbol name = condition->Name;
        conditions_.Remove(name);
        if (name == Symbol{u"魅了"}) {
            EndCharm(AsUnit());
        } else if (name == Symbol{u"チャージ"}) {
            chargeCompleted = true;
        } else if (name == Symbol{u"活動限界"}) {
            ForceRetreat(AsUnit());
        } else if (GrantsSomething(name)) {
            recompute = true;
        }
    }
    // Added after the loop, so an older チャージ完了 has been counted down already and cannot use up
    // this one. Its lifetime of 1 lasts until the next decrementing pass.
    if (chargeCompleted) AddCondition(u"チャージ完了", 1);
    // One Update() covers all the endings of the pass.
    if (recompute) AsUnit().Update();
}

// Special powers in effect.

namespace {

const struct SpecialPowerData* PowerDefinition(Symbol name) { return Qel::SpecialPowerDefList().Item(name.text()); }

}  // namespace

// A power already in effect keeps its first data, unlike a repeated condition. The data is the key
// by which the user is later looked up among the living pilots. The zero lifetime does not expire
// the power, since UpdateCondition walks conditions_ only.
void UnitConditions::MakeSpecialPowerInEffect(Symbol name, TextView data) {
    if (powers_.Find(name)) return;
    powers_.Append({name, 0, 0, Text{data}});
}

const struct SpecialPowerData* UnitConditions::SpecialPower(NameOrPosition index) const {
    const UnitCondition* found = powers_.Find(index);
    return found ? PowerDefinition(found->Name) : nullptr;
}

Text UnitConditions::SpecialPowerData(NameOrPosition index) const {
    const UnitCondition* found = powers_.Find(index);
    return found ? found->StrData : Text{};
}

bool UnitConditions::IsUnderSpecialPowerEffect(Symbol effectType) const {
    for (const UnitCondition& power : powers_.Entries()) {
        const struct SpecialPowerData* data = PowerDefinition(power.Name);
        if (!data) continue;
        for (const SpecialPowerEffect& effect : data->effects) {
            if (effect.type.MatchesIgnoringCase(effectType)) return true;
        }
    }
    return false;
}

// Takes the highest level across powers, not the sum: 1.5 and 2 give 2. Within one power only the
// first matching effect counts. The optional keeps a negative level intact, so a lone -0.5 is
// returned as -0.5 rather than raised to 0.
double UnitConditions::SpecialPowerEffectLevel(Symbol effectType) const {
    std::optional<double> highest;
    for (const UnitCondition& power : powers_.Entries()) {
        const struct SpecialPowerData* data = PowerDefinition(power.Name);
        if (!data) continue;
        const auto effect = std::ranges::find_if(data->effects, [effectType](const SpecialPowerEffect& e) {
            return e.type.MatchesIgnoringCase(effectType);
        });
        if (effect != data->effects.end()) highest = std::max(highest.value_or(effect->level), effect->level);
    }
    return highest.value_or(0);
}

// Joins the short names without a separator, leaving out those marked 非表示. The first みがわり power
// goes last with its user's nickname, and is omitted when that pilot is not found living.
Text UnitConditions::SpecialPowerInEffect() const {
    Text line;
    const UnitCondition* substitute = nullptr;
    const struct SpecialPowerData* substituteData = nullptr;
    for (const UnitCondition& power : powers_.Entries()) {
        const struct SpecialPowerData* data = PowerDefinition(power.Name);
        if (!data) continue;
        if (data->Duration == u"みがわり") {
            if (!substitute) substitute = &power, substituteData = data;
            continue;
        }
        if (data->ShortName != u"非表示") line += data->ShortName;
    }
    if (substitute) {
        if (const Pilot* pilot = Pilots::LivingItem(substitute->StrData)) {
            line += Concat(substituteData->ShortName, u"(", pilot->Nickname(), u")");
        }
    }
    return line;
}

namespace {

/// A power that ends at the start of the enemy's phase lasts while its user, alive, rides for
/// another side.
bool OutlastsEnemyPhase(const UnitCondition& power) {
    const Pilot* user = Pilots::LivingItem(power.StrData);
    // With no living user, or one who rides no unit, the power does not outlast the phase.
    if (!user || !user->Unit) return false;
    return ToWord(user->Unit->CurrentForm().Party()) != Qel::Phase;
}

}  // namespace

void UnitConditions::RemoveSpecialPowerInEffect(TextView timing) {
    // Works on the current form's powers, whichever form the call came through.
    Unit& unit = AsUnit().CurrentForm();
    ConditionList& powers = static_cast<UnitConditions&>(unit).powers_;
    const bool wasShown = View().IsMessageFormVisible();
    for (int position = 1; position <= powers.Count();) {
        // A copy, since the entry is removed below while its name is still needed.
        const UnitCondition power = *powers.Find(position);
        const struct SpecialPowerData* data = PowerDefinition(power.Name);
        if (!data || data->Duration != timing || (timing == u"敵ターン" && OutlastsEnemyPhase(power))) {
            // Positions start at 1 and advance only past a power that stays. When the second of
            // three is removed, the third becomes the second and is looked at next.
            ++position;
            continue;
        }
        // Ended before its last use: a use that rests the unit (a revival) ends the phase's powers
        // again, and would meet this one for ever.
        powers.Remove(power.Name);
        if (unit.Status == UnitStatus::Deployed) {
            const bool hasCommander = unit.CountPilot() > 0 || unit.IsFeatureAvailable(u"追加パイロット");
            Actions().ApplySpecialPower(*data, hasCommander ? unit.MainPilot() : nullptr, unit, false, true);
        }
    }
    // Closes the message form only if it was opened during this call.
    if (!wasShown && View().IsMessageFormVisible()) View().CloseMessageForm();
}

void UnitConditions::RemoveSpecialPowerInEffect2(NameOrPosition index) { powers_.Remove(index); }

void UnitConditions::CopySpecialPowerInEffect(Unit& other) const {
    for (const UnitCondition& power : powers_.Entries()) other.MakeSpecialPowerInEffect(power.Name, power.StrData);
}

// Actions.

int UnitConditions::ActionLimit() const {
    Unit& unit = const_cast<Unit&>(AsUnit());
    if (unit.CountPilot() == 0) return 1;
    const Pilot& pilot = *unit.MainPilot();
    if (Expression::IsOptionDefined(u"２回行動能力使用")) return pilot.IsSkillAvailable(u"２回行動") ? 2 : 1;
    return pilot.Intuition >= 200 ? 2 : 1;
}

int UnitConditions::MaxAction(bool ignoreEN) const {
    static constexpr Symbol kHelpless[] = {u"行動不能", u"麻痺", u"石化", u"凍結", u"睡眠", u"チャージ", u"消耗"};
    for (const Symbol name : kHelpless) {
        if (conditions_.Find(name)) return 0;
    }
    if (IsUnderSpecialPowerEffect(u"行動不能")) return 0;
    const Unit& unit = AsUnit();
    if (!ignoreEN && unit.EN() == 0 && !Expression::IsOptionDefined(u"ＥＮ０時行動可")) return 0;
    if (unit.CountPilot() == 0) return 0;
    return ActionLimit();
}

// With two actions allowed, a used count of 3 gives 0, and a negative count of -3 gives 5. The
// subtraction is done in 64 bits so that an extreme negative count is clamped instead of
// overflowing.
int UnitConditions::Action() const {
    const int most = MaxAction(false);
    if (most <= 0) return 0;
    // A save may hold any count of used actions; the actions left stay within 32 bits.
    const std::int64_t left = std::int64_t{most} - UsedAction;
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

// Capped by ActionLimit, not MaxAction, so the count still rises when a condition has cut the
// available actions to 0.
void UnitConditions::UseAction() { UsedAction = std::min(UsedAction + 1, ActionLimit()); }

}  // namespace qel
