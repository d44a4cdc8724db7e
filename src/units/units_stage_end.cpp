// The roster at the end of a stage: repairs, forms reverted, temporary units and pilots dropped.
#include <cstdlib>

#include "base/lists.h"
#include "data/unit_data.h"
#include "support/error_report.h"
#include "support/game_state.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// The count is read once for each carrier, and position 1 is unloaded that many times, which
// relies on the remaining units moving up after each unloading.
void UnloadEveryCarrier() {
    for (Unit* carrier : Units::Snapshot()) {
        for (int count = carrier->CountUnitOnBoard(); count > 0; --count) carrier->UnloadUnit(1);
    }
}

// The second test covers units of the Npc side only when their summoner belongs to the player; an
// Npc unit without a summoner is not repaired.
bool NeedsRepair(const Unit& unit) {
    if (unit.Status != UnitStatus::Destroyed) return false;
    if (unit.Party0() == Side::Ally) return true;
    return unit.Party0() == Side::Npc && unit.Summoner && unit.Summoner->Party0() == Side::Ally;
}

void Repair() {
    const auto units = Units::Snapshot();
    if (std::ranges::none_of(units, [](const Unit* unit) { return NeedsRepair(*unit); })) return;
    View().OpenMessageForm();
    const int moneyBefore = Qel::Money;
    for (Unit* unit : units) {
        if (!NeedsRepair(*unit) || unit->IsFeatureAvailable(u"召喚ユニット")) continue;
        const int cost = unit->Value();
        // The cost is widened before the sign is turned, so the negation itself cannot overflow an
        // int.
        Qel::IncrMoney(-static_cast<std::int64_t>(cost));
        unit->Status = UnitStatus::Waiting;
        const TextView wording = unit->IsHero() ? u"を治療した;治療費 = " : u"を修理した;修理費 = ";
        View().DisplayMessage(u"システム", Concat(unit->Nickname(), wording, cost));
    }
    // The total is the drop in Money since the start and not a sum of the costs, so it agrees with
    // the balance however IncrMoney arrives at it.
    View().DisplayMessage(u"システム", Concat(u"合計 = ", moneyBefore - Qel::Money));
    View().CloseMessageForm();
}

/// Only the player's units in their form in use go back to their usual shape.
bool RevertsForm(const Unit& unit) {
    return unit.Party0() == Side::Ally && unit.Status != UnitStatus::OtherForm &&
           unit.Status != UnitStatus::OldMainForm && unit.Status != UnitStatus::OldForm;
}

// The normal mode goes first: the parts feature is looked at only by units that have no normal
// mode.
void RevertMode(Unit& unit) {
    if (unit.IsFeatureAvailable(u"ノーマルモード")) {
        unit.Transform(LIndex(unit.FeatureData(u"ノーマルモード"), 1));
    } else if (unit.IsFeatureAvailable(u"パーツ合体")) {
        // With exactly two words the second names the form, otherwise the first: "A B" leads to B,
        // "A B C" to A.
        const Text& data = unit.FeatureData(u"パーツ合体");
        unit.Transform(LIndex(data, LLength(data) == 2 ? 2 : 1));
    }
}

void SplitIfPartsAreFree(Unit& unit) {
    if (!unit.IsFeatureAvailable(u"分離") || unit.IsFeatureAvailable(u"主形態")) return;
    if (unit.Status == UnitStatus::Discarded && unit.CountPilot() == 0) return;
    const Text& data = unit.FeatureData(u"分離");
    // From the second word on the data names the parts, so four words mean three parts or more.
    // Such a unit is split only when it also has a time limit.
    if (LLength(data) >= 4 && !unit.IsFeatureAvailable(u"制限時間")) return;
    int seatsNeeded = 0;
    for (int position = 2; position <= LLength(data); ++position) {
        const TextView part = LIndex(data, position);
        if (const UnitData* partData = Qel::UnitDefList().Item(part);
            partData && !partData->IsFeatureAvailable(u"召喚ユニット")) {
            // The sign of PilotNum is dropped, so parts with 1 and -2 need 3 pilots together.
            // Parts without a definition or with the summon feature need none.
            seatsNeeded += std::abs(partData->PilotNum);
        }
        const Unit* inPlay = Units::Item(part);
        // One part that is not in the roster, or whose current form is already waiting, keeps the
        // whole unit together.
        if (!inPlay || const_cast<Unit*>(inPlay)->CurrentForm().Status == UnitStatus::Waiting) return;
    }
    if (unit.CountPilot() >= seatsNeeded) unit.Split();
}

/// Every partner named from the third word on waits (or has left, for a unit that has) as needed.
bool PartnersAreFree(const Unit& unit, TextView data) {
    const UnitStatus wanted = unit.Status == UnitStatus::Waiting ? UnitStatus::Waiting : UnitStatus::Away;
    for (int position = 3; position <= LLength(data); ++position) {
        Unit* partner = Units::Item(LIndex(data, position));
        if (!partner || partner->CurrentForm().Status != wanted) return false;
    }
    return true;
}

// The second word of the data names the combined unit, the later ones the partners. The first
// combination that passes every test is carried out and ends the walk, because the unit's features
// may be different afterwards.
void CombineIfPartnersAreFree(Unit& unit) {
    for (int position = 1; position <= unit.CountFeature(); ++position) {
        if (unit.Feature(position) != u"合体") continue;
        const Text data = unit.FeatureData(position);
        Unit* combined = Units::Item(LIndex(data, 2));
        if (!combined) continue;
        if (unit.Status == UnitStatus::Waiting && combined->CurrentForm().Status == UnitStatus::Away) continue;
        if (combined->IsFeatureAvailable(u"制限時間")) continue;
        // Three words mean a single partner; such a pair is joined only when the combined unit has
        // the main form feature.
        if (LLength(data) == 3 && !combined->IsFeatureAvailable(u"主形態")) continue;
        if (!PartnersAreFree(unit, data)) continue;
        unit.Combine(LIndex(data, 2));
        return;
    }
}

/// Back to the form with the lowest definition number among those it can turn into.
void TransformToFirstForm(Unit& unit) {
    if (!unit.IsFeatureAvailable(u"変形") || !unit.Data) return;
    const UnitData* chosen = unit.Data;
    const Text data = unit.FeatureData(u"変形");
    for (int position = 2; position <= LLength(data); ++position) {
        const TextView name = LIndex(data, position);
        const UnitData* form = Qel::UnitDefList().Item(name);
        if (!form) {
            View().ErrorMessage(Concat(chosen->Name, u"の変形先ユニット「", name, u"」のデータが定義されていません。"));
            continue;
        }
        // The search starts from the unit's own definition and asks for a strictly lower number: a
        // unit with ID 12 and forms 10 and 15 turns into 10, while one that already has the lowest
        // stays as it is.
        if (form->ID < chosen->ID) chosen = form;
    }
    if (chosen != unit.Data) unit.Transform(chosen->Name);
}

void RevertForms() {
    using Pass = void (*)(Unit&);
    constexpr Pass kPasses[] = {RevertMode, SplitIfPartsAreFree, CombineIfPartnersAreFree, TransformToFirstForm};
    // One step can open the way for another that stands earlier in the list, such as a mode to
    // revert on a unit that has just been combined. Three rounds let such chains play out and
    // still put a bound on them.
    for (int round = 0; round < 3; ++round) {
        for (const Pass pass : kPasses) {
            for (Unit* unit : Units::Snapshot()) {
                // An earlier step of the pass may have changed this unit's status.
                if (RevertsForm(*unit)) pass(*unit);
            }
        }
    }
}

void MarkItemsGone(const Unit& unit) {
    for (Item* item : unit.Items()) item->Exist = false;
}

}  // namespace

// The order matters. Unloading, repairs and the status loop come first because the form steps test
// for Waiting; removal comes after the forms are settled, and only the units that remain are reset
// and updated.
void Units::Update() {
    UnloadEveryCarrier();
    Repair();
    for (Unit* unit : Snapshot()) {
        if (unit->Status == UnitStatus::Deployed || unit->Status == UnitStatus::Stored)
            unit->Status = UnitStatus::Waiting;
    }
    RevertForms();
    for (Unit* unit : Snapshot()) {
        if (!unit->IsFeatureAvailable(u"暴走時パイロット")) continue;
        const Text name = unit->FeatureData(u"暴走時パイロット");
        if (Pilots::IsDefined(name)) Pilots::Delete(name);
    }
    for (Unit* unit : Snapshot()) {
        if (unit->CountPilot() > 0 && unit->Pilot(1).Nickname0() == u"パイロット不在") unit->DeletePilot(1);
    }
    for (Unit* unit : Snapshot()) {
        if (unit->Status == UnitStatus::Waiting) unit->DeleteTemporaryOtherForm();
    }
    // These units are only marked here; the next loop removes them along with their items, even
    // when they are on the player's side.
    for (Unit* unit : Snapshot()) {
        if (unit->IsFeatureAvailable(u"召喚ユニット") || unit->IsFeatureAvailable(u"ダミーユニット")) {
            unit->Status = UnitStatus::Discarded;
        }
    }
    // Units of other sides go whatever their status, the player's only when discarded. Deleting
    // during the walk works because the walk is over a snapshot and a deleted unit's address stays
    // valid until ReleaseRetired.
    for (Unit* unit : Snapshot()) {
        if (unit->Party0() == Side::Ally && unit->Status != UnitStatus::Discarded) continue;
        MarkItemsGone(*unit);
        Delete(*unit);
    }
    for (Unit* unit : Snapshot()) {
        unit->Reset();
        unit->Update(true);
    }
}

// The first loop marks a unit together with its other forms, so that the second removes them all
// and no form stays behind alone. The player's units are never marked here, but go too if they
// were already discarded.
void Units::Clean() {
    for (Unit* unit : Snapshot()) {
        if (unit->Party0() == Side::Ally) continue;
        if (unit->Status != UnitStatus::Waiting && unit->Status != UnitStatus::Destroyed) continue;
        unit->Status = UnitStatus::Discarded;
        for (Unit* form : unit->OtherForms()) form->Status = UnitStatus::Discarded;
    }
    for (Unit* unit : Snapshot()) {
        if (unit->Status != UnitStatus::Discarded) continue;
        // Unlike Update, this also marks the pilots and supports aboard as no longer alive before
        // the unit goes.
        for (Pilot* pilot : unit->Seats().Snapshot()) pilot->Alive = false;
        for (Pilot* pilot : unit->Supports().Snapshot()) pilot->Alive = false;
        MarkItemsGone(*unit);
        Delete(*unit);
    }
}

void Units::ClearUnitBitmap() {
    View().ClearUnitBitmapStrip();
    for (Unit* unit : Snapshot()) unit->BitmapID = 0;
}

void Units::CheckAutoHyperMode() {
    for (Unit* unit : Snapshot()) unit->CheckAutoHyperMode();
}

void Units::CheckAutoNormalMode() {
    bool changed = false;
    // The call stands to the left of the "or", so every unit is checked even after one has
    // changed. The screen is then redrawn once at most.
    for (Unit* unit : Snapshot()) changed = unit->CheckAutoNormalMode(true) || changed;
    if (changed) View().RedrawScreen();
}

}  // namespace qel
