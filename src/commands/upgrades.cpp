// Upgrade replaces a unit by a unit of other data that takes over its crew, items, links, counters
// and place; BossRank makes a unit a boss at full strength; RankUp raises a unit's upgrade rank with
// its forms and the units it combines with, HP and EN keeping their shares.
#include "base/errors.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/kept_shares.h"
#include "commands/registry.h"
#include "commands/unit_arguments.h"
#include "commands/unit_removal.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/rank_sharing.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// Upgrade.

void MoveCrew(Unit& old, Unit& upgraded) {
    // With no pilot aboard nothing moves, so any supports stay with the old unit too.
    if (old.CountPilot() == 0) return;
    // Both lists are copied before the first pilot gets off, so the loops run over the crew as it
    // stood, whatever GetOff and Ride do to the seats.
    const std::vector<Pilot*> pilots = old.Seats().Snapshot();
    const std::vector<Pilot*> supports = old.Supports().Snapshot();
    old.FirstPilot()->GetOff(false);
    for (Pilot* pilot : pilots) pilot->Ride(upgraded, false);
    for (Pilot* support : supports) support->Ride(upgraded, false);
}

void MoveItems(Unit& old, Unit& upgraded) {
    const std::vector<Item*> items = old.Items();
    for (Item* item : items) upgraded.AddItem(*item, false);
    // Deletes from the front, since the next item becomes number 1 after each deletion. The bound
    // is the number of items copied: three items give at most three deletions, even if one of them
    // leaves the count unchanged.
    for (std::size_t n = 0; n < items.size() && old.CountItem() > 0; ++n) old.DeleteItem(1, false);
}

void MoveLinks(Unit& old, Unit& upgraded) {
    upgraded.Master = old.Master;
    upgraded.Summoner = old.Summoner;
    // Cleared once copied, so that the old unit has neither link left when ExecUpgrade discards
    // it.
    old.Master = nullptr;
    old.Summoner = nullptr;
    for (Unit* servant : old.Servants().Snapshot()) {
        upgraded.AddServant(*servant);
        // The servant answers to the unit now in play, so that dismissing still reaches it.
        if (servant->Summoner == &old) servant->Summoner = &upgraded;
    }
    old.MutableServants().Clear();
    // Only a carrier (母艦) hands over the units aboard.
    if (!old.IsFeatureAvailable(u"母艦")) return;
    for (Unit* carried : old.UnitsOnBoard().Snapshot()) {
        if (carried->Status == UnitStatus::Stored) upgraded.LoadUnit(*carried);
    }
    // This loop reads the new unit's list, so the old one gives up only units that were really
    // taken over. One aboard with a status other than Stored is skipped by both loops.
    for (Unit* carried : upgraded.UnitsOnBoard().Snapshot()) {
        if (carried->Status == UnitStatus::Stored) old.UnloadUnit(carried->ID);
    }
}

// Uses already spent carry over, so that replacing a unit does not by itself refund them.
void MoveCounters(const Unit& old, Unit& upgraded) {
    upgraded.UsedAction = old.UsedAction;
    upgraded.UsedSupportAttack = old.UsedSupportAttack;
    upgraded.UsedSupportGuard = old.UsedSupportGuard;
    upgraded.UsedSyncAttack = old.UsedSyncAttack;
    upgraded.UsedCounterAttack = old.UsedCounterAttack;
}

void StandInOldPlace(const Unit& old, Unit& upgraded) {
    upgraded.StandBy(old.X, old.Y);
    if (!View().IsPictureDrawn()) View().RedrawScreen();
}

// The new unit takes the old one's place: its square (a destroyed or discarded unit stands again
// where it was, or on the free square nearest to that place), its carrier, or its status.
void TakePlace(Unit& old, Unit& upgraded, UnitStatus status) {
    // The status is the one ExecUpgrade read before Discard; old.Status can no longer tell where
    // the unit stood.
    switch (status) {
        case UnitStatus::Deployed:
        case UnitStatus::Destroyed:
        case UnitStatus::Discarded:
            // The old unit is taken off the square first, otherwise it would itself block the
            // place that StandBy asks for.
            Map::ClearUnitAtPoint(old.X, old.Y, old);
            StandInOldPlace(old, upgraded);
            return;
        case UnitStatus::Stored:
            // The carrier is found by looking for the old unit's ID aboard each unit in turn. If
            // none holds it, the new unit is landed nowhere and its status is not set here.
            for (Unit* carrier : Units::Snapshot()) {
                if (carrier->UnitsOnBoard().FindByID(old.ID) == nullptr) continue;
                carrier->UnloadUnit(old.ID);
                upgraded.Land(*carrier, true, false);
                return;
            }
            return;
        // Any other status has no square or carrier to take over, so it is simply copied.
        default: upgraded.Status = status; return;
    }
}

int ExecUpgrade(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::Upgrade);
    Unit* found = Event::SelectedUnitForEvent;
    if (count == 3) {
        const Text name = line.GetArgAsString(2);
        found = Units::Item(name);
        if (found == nullptr) throw ScriptError{Concat(name, u"というユニットはありません")};
    }
    const Text dataName = line.GetArgAsString(count);
    if (!Qel::UnitDefList().IsDefined(dataName)) {
        throw ScriptError{Concat(u"ユニット「", dataName, u"」のデータが見つかりません")};
    }
    // Tested after the data name, so that a wrong name is reported even when there is no subject
    // unit.
    if (found == nullptr) return NextLine(line);
    // The name may belong to a form that is waiting; the form now in use is the one replaced.
    Unit& old = found->CurrentForm();
    const UnitStatus status = old.Status;
    Unit* upgraded = Units::Add(dataName, old.Rank(), old.Party0());
    if (upgraded == nullptr) throw ScriptError{Concat(dataName, u"のユニットデータが不正です")};
    // The boss rank is set before the recovery, so that HP and EN fill up to the maxima that go
    // with it.
    if (old.BossRank() > 0) {
        upgraded->SetBossRank(old.BossRank());
        upgraded->FullRecover();
    }
    MoveCrew(old, *upgraded);
    MoveItems(old, *upgraded);
    MoveLinks(old, *upgraded);
    upgraded->Area = old.Area;
    // Crew, items and links must have moved by now, since discarding acts on whatever the old unit
    // still holds. The counters can follow, as they are only read.
    Discard(old);
    MoveCounters(old, *upgraded);
    TakePlace(old, *upgraded, status);
    RepointSelections(old, upgraded, SavedLevels::Repointed);
    return NextLine(line);
}

// BossRank.

int ExecBossRank(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::BossRank);
    // The last argument is the rank: argument 2 when the subject unit is meant, argument 3 when a
    // unit is named before it.
    const Text rank = line.GetArgAsString(count);
    if (!IsNumber(rank)) throw ScriptError{u"ボスランクが不正です"};
    Unit* unit = UnitOrSubject(line, count, 3);
    if (unit == nullptr) return NextLine(line);
    unit->SetBossRank(RoundToInt(StrToDbl(rank)));
    // Must follow SetBossRank, so that MaxHP is read at the new rank.
    unit->SetHP(unit->MaxHP());
    unit->FullSupply();
    return NextLine(line);
}

// RankUp.

void RaiseBy(Unit& unit, int n) {
    // The shares are taken before the rank changes and given back after. A unit at 3000 of 6000 HP
    // whose maximum becomes 7000 ends at 3500.
    const KeptShares shares = KeptShares::Of(unit);
    unit.SetRank(unit.Rank() + n);
    shares.GiveBack(unit);
}

void RaiseFormsBy(const Unit& unit, int n) {
    for (Unit* form : unit.OtherForms().Snapshot()) RaiseBy(*form, n);
}

void RaisePartnersBy(Unit& unit, int n) {
    const UnitData* combined = RankSharingCombination(unit);
    if (combined == nullptr) return;
    const Text parts = combined->FeatureData(u"分離");
    // Part names start at the second word: a list of three words names two parts.
    for (int w = 2; w <= LLength(parts); ++w) {
        const TextView name = LIndex(parts, w);
        Unit* part = Units::Item(name);
        // Parts that are not on the roster are skipped, and so is the unit itself, which
        // ExecRankUp has already raised and would otherwise raise twice.
        if (part == nullptr || unit.IsEqual(name)) continue;
        RaiseBy(*part, n);
        RaiseFormsBy(*part, n);
    }
}

// A combined unit's parts rise at least to its new rank, restored in full.
void LiftParts(Unit& unit, int n) {
    // A copy: a part that names the unit itself would rebuild the list being read.
    const Text parts = unit.FeatureData(u"分離");  // NOLINT(performance-unnecessary-copy-initialization)
    for (int w = 2; w <= LLength(parts); ++w) {
        Unit* part = Units::Item(LIndex(parts, w));
        if (part == nullptr) continue;
        // With the unit now at rank 5, a part at 3 rises to 5 and one at 7 stays at 7.
        part->SetRank(std::max(part->Rank(), unit.Rank()));
        part->SetHP(part->MaxHP());
        part->SetEN(part->MaxEN());
        // The part's other forms go up by n instead, whatever the part itself gained.
        RaiseFormsBy(*part, n);
    }
}

int ExecRankUp(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::RankUp);
    Unit* unit = Event::SelectedUnitForEvent;
    if (count == 3) {
        const Text name = line.GetArgAsString(2);
        unit = Units::Item(name);
        if (unit == nullptr) throw ScriptError{Concat(name, u"というユニットは存在しません")};
    }
    const int n = line.GetArgAsLong(count);
    if (unit == nullptr) return NextLine(line);
    // The unit comes first, because LiftParts measures the parts against its new rank. Unlike
    // Upgrade, this raises the unit as found, and its other forms through RaiseFormsBy.
    RaiseBy(*unit, n);
    RaiseFormsBy(*unit, n);
    if (unit->IsFeatureAvailable(u"合体")) RaisePartnersBy(*unit, n);
    if (unit->IsFeatureAvailable(u"分離")) LiftParts(*unit, n);
    return NextLine(line);
}

constexpr Command kUpgradeCommands[] = {
    {CmdId::Upgrade, ExecUpgrade},
    {CmdId::BossRank, ExecBossRank},
    {CmdId::RankUp, ExecRankUp},
};

}  // namespace

void RegisterUpgradeCommands() { RegisterCommands(kUpgradeCommands); }

}  // namespace qel::Commands
