// The events after the strikes: the losses of the units hit, the ends of the weapons' use, the
// end of the attack and the arrival of a target moved by it. Each may end the stage or cancel the
// rest, and the two sides stop at slightly different points.
#include <optional>

#include "battle/sequence/sequence_state.h"
#include "script/event_outcome.h"
#include "support/game_state.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

using Qel::EventOutcome;

/// What follows an event.
enum class Next {
    GoOn,
    SkipRest,
    Stop,
    /// The stage ended in the target's side's event: the selections stay swapped, the lock held.
    StopAsItStands,
};

/// The player's commands clear the flag that they act on; the computer's leave it to the phase.
Next Clear(const BattleState& s, EventOutcome outcome, Next next) {
    if (!s.policy.clearsStopFlags) return next;
    if (outcome == EventOutcome::Finished) Qel::IsScenarioFinished = false;
    if (outcome == EventOutcome::Cancelled) Qel::IsCanceled = false;
    return next;
}

/// The usual rule: either flag stops the battle.
Next StopOnEither(const BattleState& s, EventOutcome outcome) {
    if (outcome == EventOutcome::GoOn) return Next::GoOn;
    return Clear(s, outcome, Next::Stop);
}

enum class Crew { Needed, NotNeeded };

/// "破壊" or "損傷率" of a watched unit, when it lost anything and, where the crew is needed,
/// has someone aboard to tell.
std::optional<EventOutcome> RaiseDamageEvent(const WatchedUnit& watched, Crew crew = Crew::Needed) {
    if (!watched.unit) return std::nullopt;
    Unit& unit = watched.unit->CurrentForm();
    if (crew == Crew::Needed && unit.CountPilot() == 0) return std::nullopt;
    if (unit.Status == UnitStatus::Destroyed) return Qel::RaiseEvent(u"破壊", {MainPilotID(unit)});
    if (!IsDeployed(unit) || unit.MaxHP() <= 0 || watched.hpRatio <= HPRatio(unit)) return std::nullopt;
    const int lost = static_cast<int>((static_cast<std::int64_t>(unit.MaxHP()) - unit.HP()) * 100 / unit.MaxHP());
    return Qel::RaiseEvent(u"損傷率", {MainPilotID(unit), ToText(lost)});
}

Next AttackerSideEvent(BattleState& s) {
    // The player's attacker tells its loss even with nobody aboard; the computer's only with a crew.
    const auto outcome = RaiseDamageEvent(s.attackerSide, s.IsPlayer() ? Crew::NotNeeded : Crew::Needed);
    if (!outcome || *outcome == EventOutcome::GoOn) return Next::GoOn;
    // The player's attack skips to the end of the action on a cancel; the computer's stops.
    if (s.IsPlayer() && *outcome == EventOutcome::Cancelled) return Clear(s, *outcome, Next::SkipRest);
    return Clear(s, *outcome, Next::Stop);
}

/// The defender's side, seen from the defender: selections swapped for both events.
Next DefenderSideEvents(BattleState& s) {
    Commands::SelectedUnit = &s.Attacker();
    Commands::SelectionsSaved saved;
    Commands::SwapSelections();
    if (const auto outcome = RaiseDamageEvent(s.targetSide)) {
        if (*outcome == EventOutcome::Finished) {
            // The player's attack leaves the stage flow the selections and the lock as they stand.
            if (s.IsPlayer()) saved.Keep();
            return Clear(s, *outcome, s.IsPlayer() ? Next::StopAsItStands : Next::Stop);
        }
        // A cancel is acted on once the guard has had its event too.
        if (*outcome == EventOutcome::Cancelled && s.policy.clearsStopFlags) Qel::IsCanceled = false;
    }
    const WatchedUnit& guard = s.mainGuard;
    if (guard.unit && s.targetSide.unit && &guard.unit->CurrentForm() != &s.targetSide.unit->CurrentForm()) {
        if (const auto outcome = RaiseDamageEvent(guard)) {
            if (*outcome != EventOutcome::GoOn) return StopOnEither(s, *outcome);
        }
    }
    return Next::GoOn;
}

Next AfterUseEvents(BattleState& s) {
    Unit& attacker = s.Attacker();
    if (IsDeployed(attacker) && s.w >= 1) {
        if (StopOnEither(s, Qel::RaiseEvent(u"使用後", {MainPilotID(attacker), s.weaponName})) == Next::Stop)
            return Next::Stop;
    }
    Unit& target = s.Target();
    if (IsDeployed(target) && s.tw >= 1) {
        const Commands::SelectionsSaved saved;
        Commands::SwapSelections();
        if (StopOnEither(s, Qel::RaiseEvent(u"使用後", {MainPilotID(target), s.counterName})) == Next::Stop)
            return Next::Stop;
    }
    if (IsDeployed(s.Attacker()) && IsDeployed(s.Target())) {
        const auto outcome = Qel::RaiseEvent(u"攻撃後", {MainPilotID(s.Attacker()), MainPilotID(s.Target())});
        if (StopOnEither(s, outcome) == Next::Stop) return Next::Stop;
    }
    return Next::GoOn;
}

Next TargetMovedEvent(BattleState& s) {
    Unit& target = s.Target();
    // The player's sequence lets go of its target first; the computer keeps it for the phase.
    if (s.IsPlayer()) Commands::SelectedTarget = nullptr;
    if (!IsDeployed(target) || (target.X == s.targetX && target.Y == s.targetY)) return Next::GoOn;
    return StopOnEither(s, Qel::RaiseEvent(u"進入", {MainPilotID(target), ToText(target.X), ToText(target.Y)}));
}

}  // namespace

BattleEnd RaiseAfterBattleEvents(BattleState& s) {
    for (Next (*step)(BattleState&) : {AttackerSideEvent, DefenderSideEvents, AfterUseEvents, TargetMovedEvent}) {
        const Next next = step(s);
        if (next == Next::SkipRest) return BattleEnd::Completed;
        if (next == Next::Stop) return BattleEnd::Stopped;
        if (next == Next::StopAsItStands) return BattleEnd::StoppedLocked;
        // A cancel left for after the guard's event stops the computer's battle here.
        if (!s.policy.clearsStopFlags && Qel::CurrentOutcome() != EventOutcome::GoOn) return BattleEnd::Stopped;
    }
    return BattleEnd::Completed;
}

}  // namespace qel
