// Leave and Join take members out of the party and bring them back; RemoveUnit and RemovePilot take
// them out of play for good; ReplacePilot puts another character in a pilot's place with its
// progress; Destroy destroys a unit and, when its side has nothing left, raises 全滅.
#include "base/errors.h"
#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/global_marks.h"
#include "commands/registry.h"
#include "commands/unit_arguments.h"
#include "commands/unit_removal.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {

// Changes statuses only, so callers take the unit off the map and deal with its crew beforehand.
// Other forms are discarded along with it, but just those marked OtherForm; a form with a
// different status keeps it.
void Discard(Unit& unit) {
    unit.Status = UnitStatus::Discarded;
    for (Unit* form : unit.OtherForms()) {
        if (form->Status == UnitStatus::OtherForm) form->Status = UnitStatus::Discarded;
    }
}

// Sets the flag on seated pilots and supports alike and moves nobody: the crew stay aboard, which
// lets Join bring back the same unit with the same people by clearing the flag.
void MarkCrewAway(const Unit& unit, bool away) {
    for (Pilot* pilot : unit.Seats().Snapshot()) pilot->Away = away;
    for (Pilot* pilot : unit.Supports().Snapshot()) pilot->Away = away;
}

// Marks the crew dead without unseating them.
void KillCrew(const Unit& unit) {
    for (Pilot* pilot : unit.Seats().Snapshot()) pilot->Alive = false;
    for (Pilot* pilot : unit.Supports().Snapshot()) pilot->Alive = false;
}

namespace {

constexpr TextView kAsync = u"非同期";

// The global variable that stands in for the Away flag of a character who has no Pilot object: for
// a character X it is IsAway(X), set to 1 by Leave and removed by Join.
Text AwayMark(TextView character) { return Concat(u"IsAway(", character, u")"); }

// What the name of Leave or Join stands for. A character who is no pilot is handled at once.
struct Member {
    // ResolveMember fills one of the two. A pilot who is aboard is represented by the unit, so
    // naming one crew member makes the whole unit leave or join. Without a name the unit is the
    // event's subject, which may be null, and then nothing happens.
    Unit* unit = nullptr;
    Pilot* pilot = nullptr;
};

enum class Direction { Leaving, Joining };

// An allied unit of that name whose form in use is withdrawn (for Join) or not (for Leave).
Unit* AlliedUnitNamed(TextView name, Direction direction) {
    // The name is matched against the roster entry, the status against the form in use. The first
    // entry whose status fits ends the search, and it gives nullptr if its form in use goes by
    // another name.
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Name() != name || unit->Party0() != Side::Ally) continue;
        Unit& current = unit->CurrentForm();
        // True when withdrawn and joining, or when not withdrawn and leaving; a unit already in
        // the wanted state is passed over in favour of the next one of that name.
        if ((current.Status == UnitStatus::Away) == (direction == Direction::Joining)) {
            return current.Name() == name ? &current : nullptr;
        }
    }
    return nullptr;
}

// Pilots are tried first, then other characters, then units, so a name shared between them means
// the pilot. An empty result tells the caller that nothing is left to do, either because the mark
// has been handled or because no allied unit of that name is in the right state. A name unknown to
// all three throws.
std::optional<Member> ResolveMember(TextView name, Direction direction) {
    if (Pilots::IsDefined(name)) {
        Pilot* pilot = Pilots::Item(name);
        if (pilot->Unit != nullptr) return Member{pilot->Unit, nullptr};
        return Member{nullptr, pilot};
    }
    if (const NonPilotData* character = Qel::NonPilotDefList().Item(name)) {
        const Text mark = AwayMark(character->Name);
        if (direction == Direction::Leaving) {
            SetGlobalMark(mark, Value::Number(1));
        } else {
            RemoveGlobalMark(mark);
        }
        return std::nullopt;
    }
    if (Unit* unit = Units::Item(name)) {
        // An identifier means that very unit, whatever its side or state; a plain name goes
        // through the search for an allied one.
        if (EqualsIgnoringCase(unit->ID, name)) return Member{unit, nullptr};
        if (Unit* found = AlliedUnitNamed(name, direction)) return Member{found, nullptr};
        return std::nullopt;
    }
    throw ScriptError{Concat(u"「", name, u"」というパイロットまたはユニットが見つかりません")};
}

void LeaveParty(Unit& unit, TextView mode) {
    // Escape comes before the status is set, while the status still tells that the unit is on the
    // map or aboard a carrier.
    if (IsOnMapOrStored(unit)) unit.Escape(mode);
    if (unit.Party0() != Side::Ally) unit.ChangeParty(Side::Ally);
    // A form that is not in use keeps its status, since Away would wrongly present it as the
    // unit's active form; only the crew's flags change then.
    const bool inactiveForm = unit.Status == UnitStatus::OtherForm || unit.Status == UnitStatus::OldMainForm ||
                              unit.Status == UnitStatus::OldForm;
    if (!inactiveForm) unit.Status = UnitStatus::Away;
    MarkCrewAway(unit, true);
}

void JoinParty(Unit& unit) {
    // A unit reached through its pilot may be on the map or aboard a carrier: it stays there.
    if (!IsOnMapOrStored(unit)) unit.Status = UnitStatus::Waiting;
    MarkCrewAway(unit, false);
}

int ExecLeave(CmdData& line) {
    // The option is taken off the end first, so the counts below are 1 for the event's subject and
    // 2 for a named member, with or without 非同期.
    const TrailingOptions options = TakeTrailingOption(line, {kAsync});
    const Text mode = options.Found() ? Text{kAsync} : Text{};
    if (options.count != 1 && options.count != 2) ThrowArgumentCount(CmdId::Leave);
    Member member{Event::SelectedUnitForEvent, nullptr};
    if (options.count == 2) {
        const std::optional<Member> resolved = ResolveMember(line.GetArgAsString(2), Direction::Leaving);
        if (!resolved) return NextLine(line);
        member = *resolved;
    }
    if (member.pilot != nullptr) member.pilot->Away = true;
    if (member.unit != nullptr) LeaveParty(*member.unit, mode);
    return NextLine(line);
}

int ExecJoin(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 1 && count != 2) ThrowArgumentCount(CmdId::Join);
    Member member{Event::SelectedUnitForEvent, nullptr};
    if (count == 2) {
        const std::optional<Member> resolved = ResolveMember(line.GetArgAsString(2), Direction::Joining);
        if (!resolved) return NextLine(line);
        member = *resolved;
    }
    if (member.pilot != nullptr) member.pilot->Away = false;
    if (member.unit != nullptr) JoinParty(*member.unit);
    return NextLine(line);
}

// Off the map or out of its carrier, crew off, and gone for good.
void RemoveWithCrewOff(Unit& unit, TextView mode) {
    unit.Escape(mode);
    if (Pilot* first = unit.FirstPilot()) first->GetOff(false);
    Discard(unit);
}

// By name, an unmanned unit of that name goes before a manned one; only one goes.
void RemoveUnitNamed(TextView name, TextView mode) {
    // Two passes over the roster: the first skips manned units, the second takes whatever is left,
    // so a manned unit goes only when no unmanned one of that name exists.
    for (const bool unmannedOnly : {true, false}) {
        for (Unit* unit : Units::Snapshot()) {
            // The form in use is what gets compared and removed, so a unit that has changed into a
            // form of another name is not found under its old one.
            Unit& current = unit->CurrentForm();
            if (current.Name() != name || current.Status == UnitStatus::Discarded) continue;
            if (unmannedOnly && current.CountPilot() > 0) continue;
            RemoveWithCrewOff(current, mode);
            return;
        }
    }
}

int ExecRemoveUnit(CmdData& line) {
    const TrailingOptions options = TakeTrailingOption(line, {kAsync});
    const Text mode = options.Found() ? Text{kAsync} : Text{};
    if (options.count != 1 && options.count != 2) throw ScriptError{u"RemoveUnitの引数の数が違います"};
    if (options.count == 1) {
        if (Unit* subject = Event::SelectedUnitForEvent) RemoveWithCrewOff(subject->CurrentForm(), mode);
        return NextLine(line);
    }
    const Text text = line.GetArgAsString(2);
    Unit* unit = Units::Item(text);
    // An unknown unit is no error here: the line simply has no effect.
    if (unit == nullptr) return NextLine(line);
    if (EqualsIgnoringCase(unit->ID, text)) {
        RemoveWithCrewOff(*unit, mode);
        return NextLine(line);
    }
    // A nickname is turned into the data's name, because RemoveUnitNamed compares full names only.
    const UnitData* data = Qel::UnitDefList().Item(text);
    RemoveUnitNamed(data != nullptr ? TextView{data->Name} : TextView{text}, mode);
    return NextLine(line);
}

// The whole unit goes with its crew, who stay aboard the discarded unit.
void RemoveUnitWithCrew(Unit& unit, TextView mode) {
    if (IsOnMapOrStored(unit)) unit.Escape(mode);
    KillCrew(unit);
    Discard(unit);
}

// Decides whether RemovePilot takes the whole unit. The commander need not be the one in the first
// seat, so both are compared, and an unmanned unit is ruled out before either is asked for.
bool CommandsOrSitsFirst(Pilot& pilot, Unit& unit) {
    if (unit.CountPilot() == 0) return false;
    return &pilot == unit.FirstPilot() || &pilot == unit.MainPilot();
}

// Without a name, the subject's unit goes with all its crew. With a name, the pilot dies in any
// case; the unit goes too if that pilot commands it or sits first, otherwise only the pilot's
// place is vacated and the unit plays on.
int ExecRemovePilot(CmdData& line) {
    const TrailingOptions options = TakeTrailingOption(line, {kAsync});
    const Text mode = options.Found() ? Text{kAsync} : Text{};
    if (options.count != 1 && options.count != 2) throw ScriptError{u"RemovePilotの引数の数が違います"};
    if (options.count == 1) {
        Unit* subject = Event::SelectedUnitForEvent;
        if (subject == nullptr || subject->CountPilot() == 0) {
            throw ScriptError{u"指定されたユニットにパイロットが乗っていません"};
        }
        RemoveUnitWithCrew(*subject, mode);
        return NextLine(line);
    }
    const Text name = line.GetArgAsString(2);
    if (!Pilots::IsDefined(name)) throw ScriptError{Concat(u"「", name, u"」というパイロットが見つかりません")};
    Pilot& pilot = *Pilots::Item(name);
    pilot.Alive = false;
    Unit* unit = pilot.Unit;
    if (unit == nullptr) return NextLine(line);
    if (CommandsOrSitsFirst(pilot, *unit)) {
        RemoveUnitWithCrew(*unit, mode);
        return NextLine(line);
    }
    if (unit->Seats().Contains(pilot)) {
        unit->DeletePilot(pilot.ID);
    } else if (unit->Supports().Contains(pilot)) {
        unit->DeleteSupport(pilot.ID);
    }
    // Cleared after the removal, which needs the pilot still listed aboard.
    pilot.Unit = nullptr;
    return NextLine(line);
}

// The new pilot's pool keeps the old one's share of its maximum.
int PoolShare(int newMax, int oldValue, int oldMax) { return oldMax > 0 ? MulDiv(newMax, oldValue, oldMax) : newMax; }

// A support granted by the unit's 追加サポート feature is asked for separately, as it need not be among
// the listed supports.
bool IsSupportOf(Pilot& pilot, Unit& unit) {
    if (unit.Supports().Contains(pilot)) return true;
    return unit.IsFeatureAvailable(u"追加サポート") && unit.AdditionalSupport() == &pilot;
}

// The replacement joins at the old pilot's level and side, takes over morale, experience and the
// shares of SP and 霊力, then the place aboard. The old pilot is marked dead last, once everything
// has been read from it.
int ExecReplacePilot(CmdData& line) {
    if (line.ArgNum() != 3) throw ScriptError{u"ReplacePilotの引数の数が違います"};
    Pilot& old = *line.GetArgAsPilot(2);
    const PilotData* data = Qel::PilotDefList().Item(line.GetArgAsString(3));
    if (data == nullptr) throw ScriptError{u"パイロット名が間違っています"};
    Pilot* replacement = Pilots::Add(data->Name, old.Level(), old.Party);
    if (replacement == nullptr) throw ScriptError{u"パイロット名が間違っています"};
    // Comes before the values carried over, so that they have the last word. A pool that is not
    // carried over stays as the recovery left it.
    replacement->FullRecover();
    replacement->SetMorale(old.Morale());
    replacement->SetExp(old.Exp());
    if (data->SP > 0 && old.MaxSP() > 0) {
        replacement->SetSP(PoolShare(replacement->MaxSP(), old.SP(), old.MaxSP()));
    }
    if (old.IsSkillAvailable(u"霊力") && replacement->IsSkillAvailable(u"霊力") && old.MaxPlana() > 0) {
        replacement->SetPlana(PoolShare(replacement->MaxPlana(), old.Plana(), old.MaxPlana()));
    }
    if (Unit* unit = old.Unit) {
        if (IsSupportOf(old, *unit)) {
            unit->ReplaceSupport(*replacement, old.ID);
        } else {
            unit->ReplacePilot(*replacement, old.ID);
        }
        // The crew has changed, so support modifiers are worked out anew; a pilot without a unit
        // changes no crew and skips this.
        Pilots::UpdateSupportMod();
    }
    old.Alive = false;
    return NextLine(line);
}

// 全滅 waits while a side still has a unit in play, and is never queued twice or during the
// stage's opening and closing events.
bool SideStillFights(Side side) {
    // A possessed unit (憑依) does not count, even on the map, so a side with nothing else left is
    // treated as wiped out.
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Party0() == side && IsOnMapOrStored(*unit) && !unit->IsConditionSatisfied(u"憑依")) return true;
    }
    return false;
}

bool QueueForbidsAnnihilation() {
    for (const Text& entry : Event::EventQueue) {
        if (IsOneOf(entry, {u"プロローグ", u"エピローグ", u"スタート", u"全滅"})) return true;
    }
    return false;
}

int ExecDestroy(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 1 && count != 2) ThrowArgumentCount(CmdId::Destroy);
    Unit* target = UnitOrSubject(line, count, 2);
    if (target == nullptr) return NextLine(line);
    Unit& unit = *target;
    // Removed before the switch, so the condition is already gone when Die runs.
    if (unit.IsConditionSatisfied(u"破壊キャンセル")) unit.DeleteCondition(u"破壊キャンセル");
    switch (unit.Status) {
        case UnitStatus::Deployed: unit.Die(false); break;
        // A unit aboard a carrier is taken out first, and its status is set afterwards so that
        // Destroyed is what remains.
        case UnitStatus::Stored:
            unit.Escape();
            unit.Status = UnitStatus::Destroyed;
            break;
        case UnitStatus::Destroyed:
            // A destroyed unit may still hold its square in the grid. Then Die runs and the
            // command ends without looking at 全滅; if the square is no longer its own, the check
            // below still takes place.
            if (Map::UnitAtPoint(unit.X, unit.Y) == &unit) {
                unit.Die(false);
                return NextLine(line);
            }
            break;
        default: unit.Status = UnitStatus::Destroyed; break;
    }
    if (View().DisplayedUnit() == &unit) View().ClearUnitStatus();
    const Side side = unit.Party0();
    // Runs after the unit's status has changed, so the unit just destroyed no longer keeps its
    // side in play. The event is registered with the side's word as its argument.
    if (SideStillFights(side) || QueueForbidsAnnihilation()) return NextLine(line);
    Event::RegisterEvent(u"全滅", {Text{ToWord(side)}});
    return NextLine(line);
}

constexpr Command kMembershipCommands[] = {
    {CmdId::Leave, ExecLeave},
    {CmdId::Join, ExecJoin},
    {CmdId::RemoveUnit, ExecRemoveUnit},
    {CmdId::RemovePilot, ExecRemovePilot},
    {CmdId::ReplacePilot, ExecReplacePilot},
    {CmdId::Destroy, ExecDestroy},
};

}  // namespace

void RegisterMembershipCommands() { RegisterCommands(kMembershipCommands); }

}  // namespace qel::Commands
