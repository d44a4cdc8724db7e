// Several units merging into one combined unit, and the combined unit falling apart into them.
// While merged, the parts stay in the roster as 旧主形態 and 旧形態 and the combined unit carries
// their crew, items, companions, ammunition and a share of their HP and EN.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "support/error_report.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"
#include "units/unit_shares.h"
#include "units/units_roster.h"

namespace qel {
namespace {

bool IsMapLoaded() { return !Map::MapFileName.empty(); }

// The mark may stand anywhere in the name. BoardCombined marks such a commander of a summoned part
// as no longer alive, and SummonedPartPilot makes a new pilot for such a name instead of reusing
// one.
bool IsGenericName(TextView name) {
    return name.find(u"(ザコ)") != TextView::npos || name.find(u"(汎用)") != TextView::npos;
}

/// The parts named by words 2 and up of a 分離 data; empty after the message when one is missing.
std::vector<Unit*> PartsOf(TextView splitData, TextView missingText) {
    std::vector<Unit*> parts;
    // The order of the words is kept, and it matters: Combine takes the first part as the leading
    // one. One missing part voids the whole list, so callers need to test for empty alone. Data of
    // a single word also gives an empty list, but without a message.
    for (int i = 2; i <= LLength(splitData); ++i) {
        const TextView name = LIndex(splitData, i);
        Unit* part = Units::Item(name);
        if (!part) {
            View().ErrorMessage(Concat(name, missingText));
            return {};
        }
        parts.push_back(part);
    }
    return parts;
}

// A null `combined` means that no combination fits, and Combine ends quietly. A unit with empty
// `splitData` means that its data has no suitable 分離 entry, and Combine reports that as an error.
struct Combination {
    Unit* combined = nullptr;
    Text splitData;
};

// A unit may have several 分離 features; the first in feature order whose data `accept` takes wins.
// The data is returned as a copy, so it stays valid while the units change.
Text FirstSplitData(const Unit& unit, auto accept) {
    for (int position = 1; position <= unit.CountFeature(); ++position) {
        if (unit.Feature(position) != u"分離") continue;
        const Text& data = unit.FeatureData(position);
        if (accept(data)) return data;
    }
    return {};
}

Combination ByName(TextView name) {
    if (!Units::IsDefined(name)) {
        View().ErrorMessage(Concat(name, u"が作成されていません"));
        // The lookup below uses its result without a test, so this call must not return.
        Qel::EndGame();
    }
    Unit& combined = Units::Item(name)->CurrentForm();
    // Word 1 is not a part, so more than two words means at least two parts.
    return {&combined, FirstSplitData(combined, [](TextView data) { return LLength(data) > 2; })};
}

/// The combination of this unit and the one on its square.
Combination ByPartner(const Unit& unit) {
    // Has to run while the map still names the partner on this square, before this unit itself is
    // entered there.
    Unit* partner = Map::UnitAtPoint(unit.X, unit.Y);
    if (!partner) return {};
    TextView combinedName;
    // Two passes over the features: an entry that gives the partner's exact name wins over an
    // earlier one that fits only by IsEqual.
    for (const bool exact : {true, false}) {
        for (int position = 1; position <= unit.CountFeature() && combinedName.empty(); ++position) {
            if (unit.Feature(position) != u"合体") continue;
            const Text& data = unit.FeatureData(position);
            // Word 2 is the combined unit and word 3 the single mate. Data of another length is
            // passed over, as is a combined unit that has not been created.
            if (LLength(data) != 3 || !Units::IsDefined(LIndex(data, 2))) continue;
            const TextView mate = LIndex(data, 3);
            if (exact ? mate == partner->Name() : partner->IsEqual(mate)) combinedName = LIndex(data, 2);
        }
        if (!combinedName.empty()) break;
    }
    if (combinedName.empty()) return {};
    Unit& combined = Units::Item(combinedName)->CurrentForm();
    const Text splitData = FirstSplitData(combined, [&](TextView data) {
        if (LLength(data) != 3) return false;
        const TextView a = LIndex(data, 2);
        const TextView b = LIndex(data, 3);
        // The pair fits in either order. The order in the data, not which unit moved, decides who
        // leads.
        return (unit.IsEqual(a) && partner->IsEqual(b)) || (unit.IsEqual(b) && partner->IsEqual(a));
    });
    return {&combined, splitData};
}

void PrepareAdditionalPilot(Unit& unit, const Unit& combined) {
    if (!combined.IsFeatureAvailable(u"追加パイロット")) return;
    const Text& name = combined.FeatureData(u"追加パイロット");
    // A pilot who already exists is kept, so combining again makes no second one. A new one starts
    // at the level of this unit's main pilot.
    if (Pilots::IsDefined(name)) return;
    if (!Qel::PilotDefList().IsDefined(name)) {
        View().ErrorMessage(Concat(combined.Name(), u"の追加パイロット「", name, u"」のデータが見つかりません"));
        Qel::TerminateQel(ExitStatus::Failure);
    }
    Pilots::Add(name, unit.MainPilot()->Level(), unit.Party0());
}

void AnnounceCombination(Unit& unit, const Unit& combined) {
    UnitView& view = View();
    // From the particular to the general: the combined unit's name, the feature's name, the bare
    // word. When none of them has a line, the music is left alone too and no window opens.
    const Text situations[] = {Concat(u"合体(", combined.Name(), u")"),
                               Concat(u"合体(", unit.FeatureName(u"合体"), u")"), Text{u"合体"}};
    const Text* situation =
        std::ranges::find_if(situations, [&](const Text& s) { return view.IsMessageDefined(unit, s); });
    if (situation == std::end(situations)) return;
    for (int position = 1; position <= unit.CountFeature(); ++position) {
        if (unit.Feature(position) != u"合体ＢＧＭ") continue;
        const Text& data = unit.FeatureData(position);
        if (LIndex(data, 1) != combined.Name()) continue;
        // Everything after the first blank is the music, further blanks included. The pause
        // follows only when ChangeBGM returns true, and the search ends at the first entry for
        // this combined unit.
        const std::size_t blank = data.find(u' ');
        if (blank != Text::npos && view.ChangeBGM(TextView{data}.substr(blank + 1))) view.Pause(500);
        break;
    }
    view.OpenMessageForm();
    view.PilotMessage(unit, *situation);
    view.CloseMessageForm();
}

bool HasWeaponNamed(const Unit& unit, TextView name) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (unit.Weapon(w).Name == name) return true;
    }
    return false;
}
bool HasAbilityNamed(const Unit& unit, TextView name) {
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (unit.Ability(a).Name == name) return true;
    }
    return false;
}

/// The combined unit's ammunition that the parts will fill starts empty.
void EmptyAmmunitionSharedWith(Unit& combined, const std::vector<const Unit*>& sources) {
    // SumAmmunition adds to the count it finds, so a shared weapon that was not emptied would keep
    // its old bullets on top. Weapons that none of the sources has keep their count.
    for (int w = 1; w <= combined.CountWeapon(); ++w) {
        const Text& name = combined.Weapon(w).Name;
        if (std::ranges::any_of(sources, [&](const Unit* u) { return HasWeaponNamed(*u, name); }))
            combined.SetBullet(w, 0);
    }
    for (int a = 1; a <= combined.CountAbility(); ++a) {
        const Text& name = combined.Ability(a).Name;
        if (std::ranges::any_of(sources, [&](const Unit* u) { return HasAbilityNamed(*u, name); }))
            combined.SetStock(a, 0);
    }
}

std::vector<const Unit*> FormsOf(const Unit& part) {
    // The part itself stands first; SumAmmunition stops at the first form that has the weapon and
    // relies on this order.
    std::vector<const Unit*> forms{&part};
    for (const Unit* form : part.OtherForms()) forms.push_back(form);
    return forms;
}

/// Each part's bullets add to the combined unit's weapon of the same name: the part's own weapon
/// first, else that of its first form that has one. The sum may pass the combined unit's own
/// maximum; the share stored then is above a full magazine, and a separation hands it back.
void SumAmmunition(Unit& combined, const std::vector<Unit*>& parts) {
    for (const Unit* part : parts) {
        for (int w = 1; w <= combined.CountWeapon(); ++w) {
            const Text& name = combined.Weapon(w).Name;
            for (const Unit* source : FormsOf(*part)) {
                const auto found = [&]() -> int {
                    for (int v = 1; v <= source->CountWeapon(); ++v) {
                        if (source->Weapon(v).Name == name) return v;
                    }
                    return 0;
                }();
                if (found == 0) continue;
                // Starting from 0, two parts with 4 and 6 bullets for the same weapon give 0 + 4 +
                // 6 = 10.
                combined.SetBullet(w, combined.Bullet(w) + source->Bullet(found));
                // Leaves the loop over the forms, so a part adds to this weapon once even when
                // several of its forms have it.
                break;
            }
        }
        for (int a = 1; a <= combined.CountAbility(); ++a) {
            const Text& name = combined.Ability(a).Name;
            for (const Unit* source : FormsOf(*part)) {
                const auto found = [&]() -> int {
                    for (int b = 1; b <= source->CountAbility(); ++b) {
                        if (source->Ability(b).Name == name) return b;
                    }
                    return 0;
                }();
                if (found == 0) continue;
                combined.SetStock(a, combined.Stock(a) + source->Stock(found));
                break;
            }
        }
    }
}

/// Moves the leading part's own state of play to the unit that takes over from it.
void HandOverLead(Unit& from, Unit& to) {
    // Combine calls this from the leading part to the combined unit, Split from the combined unit
    // back to a part. The special powers must be copied before they are removed.
    from.CopySpecialPowerInEffect(to);
    from.RemoveAllSpecialPowerInEffect();
    // Walks a copy of the list, so that the loop holds even if AddItem changes the items of
    // `from`. The items still listed there are taken off later by ReleaseItems.
    for (Item* item : std::vector<Item*>(from.Items())) to.AddItem(*item, false);
    to.Master = std::exchange(from.Master, nullptr);
    to.Summoner = std::exchange(from.Summoner, nullptr);
    to.UsedSupportAttack = from.UsedSupportAttack;
    to.UsedSupportGuard = from.UsedSupportGuard;
    to.UsedSyncAttack = from.UsedSyncAttack;
    to.UsedCounterAttack = from.UsedCounterAttack;
    // Servants and slaves are added to the new unit first; the lists of `from` are cleared after
    // that, or there would be nothing left to pass on.
    for (Unit* servant : from.Servants()) to.AddServant(*servant);
    for (Unit* slave : from.Slaves()) to.AddSlave(*slave);
    from.MutableServants().Clear();
    from.MutableSlaves().Clear();
}

/// Takes the items off `from`, leaving them with `to`, which now carries them. A leading part that
/// was in another form took its items back to `from` as it changed form, so they point at `from`
/// again; taking them off would leave them on `to` yet counted in the inventory, free to be
/// equipped a second time. They are pointed at `to`.
void ReleaseItems(Unit& from, Unit& to, const std::vector<Item*>& items) {
    while (from.CountItem() > 0) from.DeleteItem(1, false);
    // `items` has to be a list taken before the hand-over, since `from` has none left by now. An
    // item that `to` does not carry is left as it is.
    for (Item* item : items) {
        if (to.Items().end() != std::ranges::find(to.Items(), item)) item->Unit = &to;
    }
}

void LeaveSquareOrCarrier(Unit& form) {
    // A unit that is neither on the map nor in a carrier keeps its status. The coordinates must
    // still be those of its square, because the map and the screen are cleared by them.
    if (form.Status == UnitStatus::Deployed) {
        form.Status = UnitStatus::Waiting;
        Map::ClearUnitAtPoint(form.X, form.Y, form);
        View().EraseUnitBitmap(form.X, form.Y, true);
    } else if (form.Status == UnitStatus::Stored) {
        form.Status = UnitStatus::Waiting;
        if (Unit* carrier = FindCarrier(form)) carrier->UnloadUnit(form.ID);
    }
}

void BoardCombined(Unit& part, Unit& combined, int position) {
    // The crew of a summoned part does not board the combined unit. When the units separate,
    // CrewPart finds such a part a pilot through SummonedPartPilot.
    if (part.IsFeatureAvailable(u"召喚ユニット")) {
        // Asked only of a part with someone to command it: a crewless part would end the program.
        if (Pilot* commander = CommanderOf(part); commander && IsGenericName(commander->Name())) {
            commander->Alive = false;
        }
        return;
    }
    // Goes through a snapshot, because boarding another unit may change the seats during the walk.
    // The part's own seats are emptied afterwards.
    for (Pilot* pilot : part.Seats().Snapshot()) pilot->Ride(combined, false);
    while (part.CountPilot() > 0) part.DeletePilot(1);
    for (Pilot* support : part.Supports().Snapshot()) {
        support->Ride(combined, true);
        // Counted from 1 in the order of the parts. Split reads it to send the support home: 2
        // leads to parts[1].
        support->SupportIndex = position;
    }
    while (part.CountSupport() > 0) part.DeleteSupport(1);
}

void StartLimit(Unit& unit) {
    const TextView turns = LIndex(unit.FeatureData(u"ノーマルモード"), 2);
    // With a number as word 2, as in "X 3", 残り時間 starts at 3 and replaces one that is still
    // running. 制限時間 is asked only when there is no such number.
    if (unit.IsFeatureAvailable(u"ノーマルモード") && IsNumber(turns)) {
        if (unit.IsConditionSatisfied(u"残り時間")) unit.DeleteCondition(u"残り時間");
        unit.AddCondition(u"残り時間", StrToLng(turns));
    } else if (unit.IsFeatureAvailable(u"制限時間")) {
        unit.AddCondition(u"残り時間", StrToLng(unit.FeatureData(u"制限時間")));
    }
}

/// Bullets pass to a part's weapon of the same name, in order, where both definitions use bullets.
void SplitAmmunition(const Unit& whole, Unit& part) {
    // The search resumes behind the last match, so two weapons of one name pair up first with
    // first and second with second. For this, both units must list their shared weapons in the
    // same order.
    std::size_t weaponPointer = 1;
    for (int j = 1; j <= whole.CountWeapon(); ++j) {
        for (int l = static_cast<int>(weaponPointer); l <= part.CountWeapon(); ++l) {
            if (part.Weapon(l).Name != whole.Weapon(j).Name) continue;
            if (part.Weapon(l).Bullet <= 0 || whole.Weapon(j).Bullet <= 0) continue;
            if (whole.MaxBullet(j) > 0) {
                // The part gets its share of its own maximum, rounded down: with 5 of 20 bullets
                // left in the whole, a magazine of 10 receives 10 * 5 / 20 = 2. The product is
                // formed in 64 bits so that large counts do not overflow. A whole filled above its
                // maximum gives the part more than a full magazine.
                part.SetBullet(l, static_cast<int>(static_cast<std::int64_t>(part.MaxBullet(l)) * whole.Bullet(j) /
                                                   whole.MaxBullet(j)));
            }
            weaponPointer = l + 1;
            break;
        }
    }
    // Abilities are matched from their own starting point, independent of the weapons.
    std::size_t abilityPointer = 1;
    for (int j = 1; j <= whole.CountAbility(); ++j) {
        for (int l = static_cast<int>(abilityPointer); l <= part.CountAbility(); ++l) {
            if (part.Ability(l).Name != whole.Ability(j).Name) continue;
            if (part.Ability(l).Stock <= 0 || whole.Ability(j).Stock <= 0) continue;
            if (whole.MaxStock(j) > 0) {
                part.SetStock(l, static_cast<int>(static_cast<std::int64_t>(part.Ability(l).Stock) * whole.Stock(j) /
                                                  whole.MaxStock(j)));
            }
            abilityPointer = l + 1;
            break;
        }
    }
}

/// A summoned part gets the pilot of its 追加パイロット: the named one when alive, else a new one.
Pilot& SummonedPartPilot(Unit& whole, const Unit& part) {
    const Text& name = part.FeatureData(u"追加パイロット");
    const auto* data = Qel::PilotDefList().Item(name);
    // A named character who already exists is handed out again as he is, so he is not doubled. A
    // generic name gets a new pilot at each call.
    if (data && !IsGenericName(data->Name) && Pilots::IsDefined(name)) return *Pilots::Item(name);
    // An empty combined unit has no main pilot to take the level from, so the new pilot starts at
    // 1.
    const int level = whole.CountPilot() > 0 ? whole.MainPilot()->Level() : 1;
    Pilot* made = Pilots::Add(name, level, whole.Party());
    if (!made) {
        View().ErrorMessage(Concat(part.Name(), u"の追加パイロット「", name, u"」のデータが見つかりません"));
        Qel::TerminateQel(ExitStatus::Failure);
    }
    made->FullRecover();
    return *made;
}

void CrewPart(Unit& whole, Unit& part, const std::vector<Pilot*>& seats, std::size_t& nextSeat) {
    // PilotNum may be negative, so its absolute value counts the seats. A part without data gets
    // no crew here.
    const int seatCount = part.Data ? std::abs(part.Data->PilotNum) : 0;
    for (int seat = 1; seat <= seatCount; ++seat) {
        if (part.IsFeatureAvailable(u"召喚ユニット")) {
            // The summoned part's pilots come from outside, so `nextSeat` does not move and the
            // combined unit's crew is left for the other parts.
            if (IsOnMapOrStored(whole)) SummonedPartPilot(whole, part).Ride(part, false);
        } else if (nextSeat < seats.size()) {
            // `nextSeat` runs on from part to part: with pilots P, Q and R, a part of one seat
            // takes P and the next part of two seats takes Q and R.
            seats[nextSeat++]->Ride(part, false);
        } else if (part.IsFeatureAvailable(u"追加パイロット")) {
            // The additional pilot commands the part.
        } else if (whole.CountSupport() == 0) {
            View().ErrorMessage(Concat(whole.Name(), u"分離後のユニットに載せる", u"パイロットが存在しません。",
                                       u"データのパイロット数を確認して下さい。"));
            Qel::TerminateQel(ExitStatus::Failure);
        } else {
            // The last resort is the first support pilot. He leaves the list before he boards, so
            // that neither the next empty seat nor the return of the supports in Split finds him
            // again.
            Pilot& support = whole.Support(1);
            whole.DeleteSupport(1);
            support.Ride(part, false);
        }
    }
}

}  // namespace

// The refusals all come before the first change to a unit: no combination, no 分離 data, a missing
// part. Once the ammunition is emptied, the merge has to run to its end, since the parts give up
// crew and items step by step.
void Unit::Combine(TextView combinedName, bool isEvent) {
    // Remembered now, like the carrier, because the loop over the parts takes units off the map or
    // out of the carrier and changes their status.
    const UnitStatus status = Status;
    // A unit combined inside a carrier stays inside it.
    Unit* carrier = status == UnitStatus::Stored ? FindCarrier(*this) : nullptr;
    const Combination found = combinedName.empty() ? ByPartner(*this) : ByName(combinedName);
    if (!found.combined) return;
    Unit& whole = *found.combined;
    if (found.splitData.empty()) {
        View().ErrorMessage(Concat(whole.Name(), u"のデータに", Name(), u"に対する分離指定がみつかりません。",
                                   u"書式を確認してください。"));
        return;
    }
    const std::vector<Unit*> parts = PartsOf(found.splitData, u"が作成されていません");
    if (parts.empty()) return;

    // A combination by event, or one away from the map, gets no announcement, and no additional
    // pilot is made ready here.
    if (!isEvent && status == UnitStatus::Deployed) {
        PrepareAdditionalPilot(*this, whole);
        AnnounceCombination(*this, whole);
    }
    std::vector<const Unit*> currentForms;
    currentForms.reserve(parts.size());
    for (Unit* part : parts) currentForms.push_back(&part->CurrentForm());
    EmptyAmmunitionSharedWith(whole, currentForms);

    // The leading part is the first one in the 分離 data, which need not be this unit. Its items are
    // listed before the hand-over because ReleaseItems needs them afterwards.
    Unit& lead = parts.front()->CurrentForm();
    const std::vector<class Item*> leadItems = lead.Items();
    HandOverLead(lead, whole);

    double hpPercents = 0;
    double enPercents = 0;
    for (std::size_t j = 0; j < parts.size(); ++j) {
        Unit& part = *parts[j];
        Unit& form = part.CurrentForm();
        // The form in use holds the square or the place in the carrier, so it has to leave before
        // the part changes back to the form that the data names.
        LeaveSquareOrCarrier(form);
        if (&form != &part) form.Transform(part.Name());
        // Split looks for OldMainForm to find the part that gets the items and the other state
        // back.
        part.Status = j == 0 ? UnitStatus::OldMainForm : UnitStatus::OldForm;
        // Read while the part still has its crew; BoardCombined empties the seats further down.
        hpPercents += part.HP() * 100.0 / part.MaxHP();
        enPercents += part.EN() * 100.0 / part.MaxEN();
        // The combined unit ends up with the highest rank among its own and those of the parts; it
        // is never lowered.
        if (part.Rank() > whole.Rank()) whole.SetRank(part.Rank());
        if (part.BossRank() > whole.BossRank()) {
            whole.SetBossRank(part.BossRank());
            // The HP and EN that this recovery gives do not last: both are set from the parts'
            // shares after the loop.
            whole.FullRecover();
        }
        BoardCombined(part, whole, static_cast<int>(j) + 1);
        for (Unit* carried : part.UnitsOnBoard()) whole.LoadUnit(*carried);
        part.MutableUnitsOnBoard().Clear();
        EmptyAmmunitionSharedWith(whole, FormsOf(part));
        part.RemoveAllSpecialPowerInEffect();
    }
    // Has to wait for the end of the loop: a later part that shares a weapon empties it again and
    // would wipe out what earlier parts had added.
    SumAmmunition(whole, parts);
    ReleaseItems(*parts.front(), whole, leadItems);

    // Comes after crew, items and rank have arrived and before HP and EN are set, which are taken
    // from the maximums.
    whole.Update();
    whole.SetParty(Party0());
    // The other forms, the pilots and the supports follow this unit's party too, so that a later
    // change of form does not bring back an old one.
    for (Unit* form : whole.OtherForms()) form->SetParty(Party0());
    for (class Pilot* pilot : whole.Seats().Snapshot()) pilot->Party = Party0();
    for (class Pilot* support : whole.Supports().Snapshot()) support->Party = Party0();

    const double count = static_cast<double>(parts.size());
    // The plain average of the parts' percentages, whatever their size: parts at 50 and 100
    // percent sum to 150, and a maximum of 6000 gives 6000 * 150 / 100 / 2 = 4500.
    whole.SetHP(RoundToInt(whole.MaxHP() * hpPercents / 100 / count));
    whole.SetEN(RoundToInt(whole.MaxEN() * enPercents / 100 / count));
    whole.SyncBullet();

    // Away from the map the combined unit just takes over the old status, and no time limit
    // starts. Inside a carrier it also takes the carrier's coordinates and is loaded there.
    if (status != UnitStatus::Deployed) {
        whole.Status = status;
        if (carrier) {
            whole.X = carrier->X;
            whole.Y = carrier->Y;
            carrier->LoadUnit(whole);
        }
    } else {
        whole.StandBy(X, Y);
        StartLimit(whole);
    }
    for (Unit* part : parts) {
        Unit& form = part->CurrentForm();
        // The merged parts keep the coordinates of the combined unit, although they do not stand
        // on the map themselves.
        form.X = whole.X;
        form.Y = whole.Y;
    }
}

void Unit::Split() {
    // Taken before items and crew leave, so that the current values and their maximums belong to
    // the same state when the parts get their shares.
    const int maxHP = MaxHP();
    const int hp = HP();
    const int maxEN = MaxEN();
    const int en = EN();
    // The parts are checked first, so that a refused separation leaves the unit where it stands.
    const std::vector<Unit*> parts = PartsOf(FeatureData(u"分離"), u"が存在しません");
    if (parts.empty()) return;
    if (Status == UnitStatus::Deployed) {
        // The square is cleared before the loop, in which the parts are set down from these same
        // coordinates.
        Map::ClearUnitAtPoint(X, Y, *this);
        View().EraseUnitBitmap(X, Y, true);
    }
    Unit* carrier = Status == UnitStatus::Stored ? FindCarrier(*this) : nullptr;

    // Combine marks the leading part as OldMainForm. When no part has that status, the first one
    // in the data receives the items and the rest.
    Unit& receiver = [&]() -> Unit& {
        for (Unit* part : parts) {
            if (part->Status == UnitStatus::OldMainForm) return *part;
        }
        return *parts.front();
    }();
    const std::vector<class Item*> items = Items();
    HandOverLead(*this, receiver);
    ReleaseItems(*this, receiver, items);

    // `seats` keeps the original order of the crew while its members move to the parts one after
    // another.
    const std::vector<class Pilot*> seats = Seats().Snapshot();
    std::size_t nextSeat = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        Unit& part = *parts[k];
        // A summoned part keeps the party it already has.
        if (!part.IsFeatureAvailable(u"召喚ユニット")) part.SetParty(Party0());
        // When nobody sat in the combined unit, the parts stay without crew, and the error for
        // missing pilots does not arise.
        if (!seats.empty()) CrewPart(*this, part, seats, nextSeat);
        part.Update();
        if (part.IsFeatureAvailable(u"母艦")) {
            // The first part with 母艦 takes all the carried units; after the clearing, a second
            // such part finds none.
            for (Unit* carried : UnitsOnBoard()) part.LoadUnit(*carried);
            MutableUnitsOnBoard().Clear();
        }
        part.SetHP(ShareOf(hp, maxHP, part.MaxHP()));
        part.SetEN(ShareOf(en, maxEN, part.MaxEN()));
        SplitAmmunition(*this, part);
        // The other forms get the same shares, so that changing form after the separation does not
        // bring back bullets spent while combined.
        for (Unit* form : part.OtherForms()) SplitAmmunition(*this, *form);
        part.SyncBullet();
        part.Status = Status;
        if (Status == UnitStatus::Deployed) {
            if (k == 0) {
                part.UsedAction = UsedAction;
            } else {
                // The part keeps the larger count: with 1 action used by the combined unit, a part
                // at 0 goes to 1 and a part at 2 stays at 2. Separating thus gives back no action.
                part.UsedAction = std::max(UsedAction, part.UsedAction);
                part.UsedSupportAttack = 0;
                part.UsedSupportGuard = 0;
                part.UsedSyncAttack = 0;
                part.UsedCounterAttack = 0;
            }
            part.StandBy(X, Y);
        } else if (Status == UnitStatus::Stored && carrier) {
            part.X = carrier->X;
            part.Y = carrier->Y;
            carrier->LoadUnit(part);
        }
        StartLimit(part);
    }
    while (CountPilot() > 0) DeletePilot(1);

    for (class Pilot* support : Supports().Snapshot()) {
        const int index = support->SupportIndex;
        // An index outside the list of parts, such as 0, sends the support to the first part.
        Unit& part = index > 0 && index <= static_cast<int>(parts.size()) ? *parts[index - 1] : *parts.front();
        support->Ride(part, false);
    }
    while (CountSupport() > 0) DeleteSupport(1);
    // The combined unit leaves the carrier only after the parts have been loaded into it.
    if (carrier) carrier->UnloadUnit(ID);
    Status = UnitStatus::OtherForm;
    // On a loaded map, a combined unit with 制限時間 gets 行動不能 without end once it has separated.
    if (IsMapLoaded() && IsFeatureAvailable(u"制限時間")) AddCondition(u"行動不能", UnitCondition::kPermanent);
}

}  // namespace qel
