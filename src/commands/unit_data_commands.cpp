// The numbers of a unit or pilot in play: HP, EN, SP and 霊力, morale, level and experience,
// ammunition and uses, and the conditions and special powers in effect. What these commands add to
// the units' own operations is the choice of target, HP and EN kept in their shares when a maximum
// moves, and the repaints and automatic changes of form that follow.
#include <algorithm>

#include "base/errors.h"
#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/kept_shares.h"
#include "commands/registry.h"
#include "commands/unit_arguments.h"
#include "data/weapon_data.h"
#include "script/events.h"
#include "script/expression.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

/// Counts, levels, experience, turns and ammunition are 16-bit numbers in scripts.
int Int16Argument(CmdData& line, int n) { return ToInt16(line.GetArgAsDouble(n)); }

// The count includes the command word itself, so 2 means one argument after it. Only the two given
// values pass; they are alternatives, not the ends of a range.
void RequireCount(CmdData& line, int low, int high, CmdId id) {
    const int count = line.ArgNum();
    if (count != low && count != high) ThrowArgumentCount(id);
}

// The first check may change the unit's form, so the second asks for the current form afresh
// instead of using the reference passed in.
void CheckAutoModes(Unit& unit) {
    unit.CheckAutoHyperMode();
    unit.CurrentForm().CheckAutoNormalMode(false);
}

void RepaintIfDeployed(Unit& unit) {
    if (unit.Status == UnitStatus::Deployed) View().PaintUnitBitmap(unit);
}

// The pilot of argument 2, or one taken from the subject unit: none when it has no crew.
enum class Seat { Commander, First };

// Whether argument 2 names a pilot is decided by the argument count alone. The crew is counted
// before a seat is asked for, because MainPilot on a unit with nobody to command it ends the
// program. Callers must expect null.
Pilot* PilotOrSubjects(CmdData& line, int count, int countWithPilot, Seat seat) {
    if (count == countWithPilot) return line.GetArgAsPilot(2);
    Unit* subject = Event::SelectedUnitForEvent;
    if (subject == nullptr || subject->CountPilot() == 0) return nullptr;
    return seat == Seat::Commander ? subject->MainPilot() : subject->FirstPilot();
}

// RecoverHP, RecoverEN, RecoverSP, RecoverPlana.

int ExecRecoverHP(CmdData& line) {
    RequireCount(line, 2, 3, CmdId::RecoverHP);
    const int count = line.ArgNum();
    Unit* unit = UnitOrSubject(line, count, 3, UnitRead::Quiet);
    // The percentage is the last argument in both forms: argument 3 after a unit, argument 2
    // without one. It is read before the null test, so it is evaluated even when there is no unit
    // to recover.
    const double percent = line.GetArgAsDouble(count);
    if (unit == nullptr) return NextLine(line);
    unit->RecoverHP(percent);
    unit->Update(false);
    // The form checks come last, after the recovery and the recomputation, since they may put
    // another form in play.
    CheckAutoModes(*unit);
    return NextLine(line);
}

int ExecRecoverEN(CmdData& line) {
    RequireCount(line, 2, 3, CmdId::RecoverEN);
    const int count = line.ArgNum();
    Unit* unit = UnitOrSubject(line, count, 3, UnitRead::Quiet);
    const double percent = line.GetArgAsDouble(count);
    if (unit == nullptr) return NextLine(line);
    unit->RecoverEN(percent);
    unit->Update(false);
    // A unit without EN may be shown as unable to act.
    if (unit->EN() == 0) RepaintIfDeployed(*unit);
    CheckAutoModes(*unit);
    return NextLine(line);
}

// The sum is made in floating point and rounded once: 12 percent of 80 added to 30 gives 39.6,
// hence 40. Nothing here bounds the result, so the range is left to SetSP and SetPlana.
int PoolAfterRecovery(int value, double percent, int maximum) { return RoundToInt(value + percent * maximum / 100); }

int ExecRecoverSP(CmdData& line) {
    RequireCount(line, 2, 3, CmdId::RecoverSP);
    const int count = line.ArgNum();
    Pilot* pilot = PilotOrSubjects(line, count, 3, Seat::Commander);
    const double percent = line.GetArgAsDouble(count);
    // A pilot without an SP pool is passed over silently, just like a missing pilot.
    if (pilot == nullptr || pilot->MaxSP() <= 0) return NextLine(line);
    pilot->SetSP(PoolAfterRecovery(pilot->SP(), percent, pilot->MaxSP()));
    return NextLine(line);
}

int ExecRecoverPlana(CmdData& line) {
    RequireCount(line, 2, 3, CmdId::RecoverPlana);
    const int count = line.ArgNum();
    Pilot* pilot = PilotOrSubjects(line, count, 3, Seat::Commander);
    const double percent = line.GetArgAsDouble(count);
    if (pilot == nullptr || pilot->MaxPlana() == 0) return NextLine(line);
    // 霊力 can move the unit's maxima.
    Unit* unit = pilot->Unit;
    // The shares must be taken before SetPlana, while HP and EN still stand against the old
    // maxima. A pilot outside any unit gets an empty record that is never given back.
    const KeptShares shares = unit != nullptr ? KeptShares::Of(*unit) : KeptShares{};
    pilot->SetPlana(PoolAfterRecovery(pilot->Plana(), percent, pilot->MaxPlana()));
    if (unit != nullptr) shares.GiveBack(*unit);
    return NextLine(line);
}

// IncreaseMorale, LevelUp, ExpUp.

int ExecIncreaseMorale(CmdData& line) {
    RequireCount(line, 2, 3, CmdId::IncreaseMorale);
    const int count = line.ArgNum();
    Unit* unit = UnitOrSubject(line, count, 3, UnitRead::Quiet);
    const int amount = Int16Argument(line, count);
    if (unit == nullptr) return NextLine(line);
    unit->IncreaseMorale(amount, true);
    // The checks start from the form now in play, which need not be the unit the script named.
    CheckAutoModes(unit->CurrentForm());
    return NextLine(line);
}

int LevelLimit() { return Expression::IsOptionDefined(u"レベル限界突破") ? 999 : 99; }

// The starting morale of 闘争本能 grows with the skill's level, which a new level may change.
void RenewFightingInstinct(Pilot& pilot) {
    if (!pilot.IsSkillAvailable(u"闘争本能")) return;
    // Skill level 2 gives a bonus of 10. A pilot standing at 100 is then set to 110, and one
    // resting on a minimum of 110 is set to 120. Any other morale has already moved from its
    // starting point and is left alone.
    const double bonus = 5 * pilot.SkillLevel(u"闘争本能");
    if (pilot.MinMorale() > 100 && pilot.Morale() == pilot.MinMorale()) {
        pilot.SetMorale(RoundToInt(pilot.MinMorale() + bonus));
    } else if (pilot.Morale() == 100) {
        pilot.SetMorale(RoundToInt(100 + bonus));
    }
}

// After a change of level: the pools within their new maxima, and the unit recomputed with HP and
// EN in their shares.
void SettleNewLevel(Pilot& pilot, Unit* unit, const KeptShares& shares) {
    // Writing the pool back to itself is not idle: it passes the value through the setter, which
    // fits it to the maximum of the new level.
    pilot.SetSP(pilot.SP());
    pilot.SetPlana(pilot.Plana());
    if (unit == nullptr) return;
    unit->Update(false);
    // This has to follow Update, because the shares are turned back into HP and EN against the
    // recomputed maxima.
    shares.GiveBack(*unit);
    Pilots::UpdateSupportMod(unit);
}

// Without a named pilot this takes the subject unit's first seat, where the recovery commands take
// the pilot in command.
int ExecLevelUp(CmdData& line) {
    RequireCount(line, 2, 3, CmdId::LevelUp);
    const int count = line.ArgNum();
    Pilot* pilot = PilotOrSubjects(line, count, 3, Seat::First);
    const int amount = Int16Argument(line, count);
    if (pilot == nullptr) return NextLine(line);
    Unit* unit = pilot->Unit;
    const KeptShares shares = unit != nullptr ? KeptShares::Of(*unit) : KeptShares{};
    // The amount may be negative. With the limit at 99, level 98 plus 5 stops at 99, and level 3
    // minus 5 stops at 1.
    pilot->SetLevel(std::clamp(pilot->Level() + amount, 1, LevelLimit()));
    RenewFightingInstinct(*pilot);
    SettleNewLevel(*pilot, unit, shares);
    return NextLine(line);
}

int ExecExpUp(CmdData& line) {
    RequireCount(line, 2, 3, CmdId::ExpUp);
    const int count = line.ArgNum();
    Pilot* pilot = PilotOrSubjects(line, count, 3, Seat::First);
    const int amount = Int16Argument(line, count);
    if (pilot == nullptr) return NextLine(line);
    Unit* unit = pilot->Unit;
    const KeptShares shares = unit != nullptr ? KeptShares::Of(*unit) : KeptShares{};
    // SetExp can change the level, so the old one is kept to tell whether anything beyond the
    // experience needs recomputing.
    const int level = pilot->Level();
    // The sum is widened to 64 bits first, so adding the amount cannot overflow an int.
    pilot->SetExp(static_cast<std::int64_t>(pilot->Exp()) + amount);
    if (pilot->Level() == level) return NextLine(line);
    // The pilot is recomputed before the unit, so that SettleNewLevel works from the pilot's new
    // figures.
    pilot->Update();
    SettleNewLevel(*pilot, unit, shares);
    return NextLine(line);
}

// SetBullet and SetStock: one table row each.

struct Magazine {
    CmdId id;
    int (Unit::*count)() const;
    const Text& (*nameOf)(const Unit&, int);
    int (Unit::*maximum)(int) const;
    void (Unit::*set)(int, int);
    // This text opens the message about a bad number, while nameError is placed after the unit's
    // name.
    TextView numberError;
    TextView nameError;
};

// Weapons and abilities are reached through different calls; these two adapters give them one
// signature, so that a Magazine can hold either.
const Text& WeaponName(const Unit& unit, int w) { return unit.Weapon(w).Name; }
const Text& AbilityName(const Unit& unit, int a) { return unit.Ability(a).Name; }

const Magazine kBullets{CmdId::SetBullet, &Unit::CountWeapon, WeaponName, &Unit::MaxBullet,
                        &Unit::SetBullet, u"武器の番号",      u"は武器「"};
const Magazine kStocks{CmdId::SetStock, &Unit::CountAbility, AbilityName,      &Unit::MaxStock,
                       &Unit::SetStock, u"アビリティの番号", u"はアビリティ「"};

// Returns a slot counted from 1, or throws. An argument that reads as a number is always a
// position, so a weapon whose name is a number cannot be found by that name.
int SlotOf(Unit& unit, const Magazine& magazine, const Text& argument) {
    const int slots = (unit.*magazine.count)();
    if (IsNumber(argument)) {
        // Halves go to the even neighbour: 2.5 means slot 2, while 0.5 becomes 0 and is refused.
        // The range is tested before the cast, so a huge number never reaches the conversion to
        // int.
        const double number = RoundHalfEven(StrToDbl(argument));
        if (number < 1 || number > slots) {
            throw ScriptError{Concat(magazine.numberError, u"「", argument, u"」が間違っています")};
        }
        return static_cast<int>(number);
    }
    // When several slots share a name, the lowest one is taken.
    for (int slot = 1; slot <= slots; ++slot) {
        if (magazine.nameOf(unit, slot) == argument) return slot;
    }
    throw ScriptError{Concat(unit.Name(), magazine.nameError, argument, u"」を持っていません")};
}

// Slot and amount are the last two arguments, with an optional unit before them. The amount is
// capped at the slot's maximum, so 20 for a maximum of 12 sets 12; a negative one goes to the
// setter unchanged.
int SetMagazine(CmdData& line, const Magazine& magazine) {
    const int count = line.ArgNum();
    if (count != 3 && count != 4) ThrowArgumentCount(magazine.id);
    Unit* unit = UnitOrSubject(line, count, 4);
    const Text slotArgument = line.GetArgAsString(count - 1);
    const int amount = Int16Argument(line, count);
    if (unit == nullptr) return NextLine(line);
    // The slot is looked up only once a unit is known, so a wrong slot raises no error when there
    // is no unit.
    const int slot = SlotOf(*unit, magazine, slotArgument);
    (unit->*magazine.set)(slot, std::min(amount, (unit->*magazine.maximum)(slot)));
    return NextLine(line);
}

int ExecSetBullet(CmdData& line) { return SetMagazine(line, kBullets); }
int ExecSetStock(CmdData& line) { return SetMagazine(line, kStocks); }

// Supply, Charge.

int ExecSupply(CmdData& line) {
    RequireCount(line, 1, 2, CmdId::Supply);
    if (Unit* unit = UnitOrSubject(line, line.ArgNum(), 2)) unit->FullSupply();
    return NextLine(line);
}

int ExecCharge(CmdData& line) {
    RequireCount(line, 1, 2, CmdId::Charge);
    // The second argument is the lifetime, the same one that SetStatus lets the script choose.
    if (Unit* unit = UnitOrSubject(line, line.ArgNum(), 2)) unit->AddCondition(u"チャージ", 1);
    return NextLine(line);
}

// SetStatus, ClearStatus, ClearSpecialPower.

int ExecSetStatus(CmdData& line) {
    RequireCount(line, 3, 4, CmdId::SetStatus);
    const int count = line.ArgNum();
    Unit* unit = UnitOrSubject(line, count, 4);
    const Text condition = line.GetArgAsString(count - 1);
    const int lifetime = Int16Argument(line, count);
    if (unit == nullptr) return NextLine(line);
    unit->AddCondition(Symbol{condition}, lifetime);
    RepaintIfDeployed(*unit);
    // 非操作 only changes who commands the unit, which the next action reads.
    if (condition != u"非操作") unit->Update(false);
    return NextLine(line);
}

int ExecClearStatus(CmdData& line) {
    RequireCount(line, 2, 3, CmdId::ClearStatus);
    const int count = line.ArgNum();
    Unit* unit = UnitOrSubject(line, count, 3);
    const Text condition = line.GetArgAsString(count);
    // A condition that is not in effect ends the command here, sparing the recomputation and the
    // repaint.
    if (unit == nullptr || !unit->IsConditionSatisfied(condition)) return NextLine(line);
    unit->DeleteCondition(condition);
    unit->Update(false);
    RepaintIfDeployed(*unit);
    return NextLine(line);
}

int ExecClearSpecialPower(CmdData& line) {
    RequireCount(line, 2, 3, CmdId::ClearSpecialPower);
    const int count = line.ArgNum();
    Unit* unit = UnitOrSubject(line, count, 3);
    const Text power = line.GetArgAsString(count);
    // Removal is requested only for a power found in effect; otherwise the command does nothing.
    if (unit != nullptr && unit->IsSpecialPowerInEffect(power)) unit->RemoveSpecialPowerInEffect2(power);
    return NextLine(line);
}

// The handlers are local to this file, so a command can be reached only through its row here.
constexpr Command kUnitDataCommands[] = {
    {CmdId::RecoverHP, ExecRecoverHP},
    {CmdId::RecoverEN, ExecRecoverEN},
    {CmdId::RecoverSP, ExecRecoverSP},
    {CmdId::RecoverPlana, ExecRecoverPlana},
    {CmdId::IncreaseMorale, ExecIncreaseMorale},
    {CmdId::LevelUp, ExecLevelUp},
    {CmdId::ExpUp, ExecExpUp},
    {CmdId::SetBullet, ExecSetBullet},
    {CmdId::SetStock, ExecSetStock},
    {CmdId::Supply, ExecSupply},
    {CmdId::Charge, ExecCharge},
    {CmdId::SetStatus, ExecSetStatus},
    {CmdId::ClearStatus, ExecClearStatus},
    {CmdId::ClearSpecialPower, ExecClearSpecialPower},
};

}  // namespace

void RegisterUnitDataCommands() { RegisterCommands(kUnitDataCommands); }

}  // namespace qel::Commands
