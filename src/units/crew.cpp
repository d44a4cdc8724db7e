/*
 * Keeps a unit's seats and supports in ordered lists and decides which pilot commands the unit.
 * Lookups go through PilotList by position or key, and the accessors of UnitCrew turn an absent
 * entry into a RangeError. MainPilot makes its choice anew on every call: the first seat, or a
 * pilot whom a feature brings aboard, found among those already known or made through the roster.
 * Recompute runs on such a pilot only after it is linked to the unit, because that work may ask
 * who commands. The crew levels build on the same choice.
 */
#include "units/crew.h"

#include <algorithm>

#include "base/errors.h"
#include "base/scope.h"
#include "data/pilot_data_list.h"
#include "support/error_report.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel {

// The list.

int PilotList::PositionOf(NameOrPosition index) const {
    // Gives a 1-based position, or 0 for absent, so callers test for 0 before subtracting 1 to
    // reach the vector. In a list of three, positions 0 and 4 both give 0.
    if (index.IsPosition()) {
        const int position = index.Position();
        return position >= 1 && position <= Count() ? position : 0;
    }
    // Add accepts a key that is already listed, so with duplicates the earliest entry answers.
    for (int i = 0; i < Count(); ++i) {
        if (EqualsIgnoringCase(entries_[i].key, index.Name().text())) return i + 1;
    }
    return 0;
}

Pilot* PilotList::Find(NameOrPosition index) const {
    const int position = PositionOf(index);
    return position > 0 ? entries_[position - 1].pilot : nullptr;
}

Pilot& PilotList::At(int position) const {
    if (position < 1 || position > Count()) throw RangeError{u"no such seat"};
    return *entries_[position - 1].pilot;
}

bool PilotList::Remove(NameOrPosition index) {
    const int position = PositionOf(index);
    if (position == 0) return false;
    // Those behind the removed entry move up: once seat 1 is gone, the former seat 2 answers to
    // position 1.
    entries_.erase(entries_.begin() + (position - 1));
    return true;
}

bool PilotList::Contains(const Pilot& pilot) const {
    return std::ranges::any_of(entries_, [&pilot](const Entry& entry) { return entry.pilot == &pilot; });
}

std::vector<Pilot*> PilotList::Snapshot() const {
    std::vector<Pilot*> pilots;
    for (const Entry& entry : entries_) pilots.push_back(entry.pilot);
    return pilots;
}

// Seats and supports.

void UnitCrew::AddPilot(class Pilot& pilot) { pilots_.Add(pilot.ID, pilot); }

void UnitCrew::DeletePilot(NameOrPosition index) {
    if (!pilots_.Remove(index)) throw RangeError{Concat(u"no pilot in seat ", index.AsText())};
}

class Pilot& UnitCrew::Pilot(NameOrPosition index) const {
    class Pilot* pilot = pilots_.Find(index);
    if (!pilot) throw RangeError{Concat(u"no pilot in seat ", index.AsText())};
    return *pilot;
}

void UnitCrew::AddSupport(class Pilot& pilot) { supports_.Add(pilot.Name(), pilot); }

void UnitCrew::DeleteSupport(NameOrPosition index) {
    if (!supports_.Remove(index)) throw RangeError{Concat(u"no support ", index.AsText())};
}

class Pilot& UnitCrew::Support(NameOrPosition index) const {
    class Pilot* pilot = supports_.Find(index);
    if (!pilot) throw RangeError{Concat(u"no support ", index.AsText())};
    return *pilot;
}

namespace {

/// The list again in its old order, with `replacement` under its ID where `old` stood.
void Rebuild(PilotList& list, const Pilot& old, Pilot& replacement) {
    // The snapshot must come before Clear, since it is what preserves the order of the list.
    const std::vector<Pilot*> pilots = list.Snapshot();
    list.Clear();
    for (Pilot* pilot : pilots) {
        Pilot& seated = pilot == &old ? replacement : *pilot;
        list.Add(seated.ID, seated);
    }
}

void Replace(Unit& unit, PilotList& list, Pilot& replacement, NameOrPosition index) {
    // The lookup comes first, so that an absent index throws before the list or either pilot has
    // changed.
    Pilot* old = list.Find(index);
    if (!old) throw RangeError{Concat(u"no pilot ", index.AsText())};
    replacement.Unit = &unit;
    Rebuild(list, *old, replacement);
    old->Unit = nullptr;
    old->Alive = false;
}

}  // namespace

void UnitCrew::ReplacePilot(class Pilot& pilot, NameOrPosition index) { Replace(AsUnit(), pilots_, pilot, index); }

void UnitCrew::ReplaceSupport(class Pilot& pilot, NameOrPosition index) { Replace(AsUnit(), supports_, pilot, index); }

// The pilot in command.

namespace {

constexpr TextView kMachine = u"機械";

bool IsGenericName(TextView name) { return Contains(name, u"(ザコ)") || Contains(name, u"(汎用)"); }

/// The definition's own name for a name or nickname; the name as written, after a message, when
/// no definition knows it.
Text DefinitionName(TextView name, TextView feature) {
    if (const PilotData* data = Qel::PilotDefList().Item(name)) return data->Name;
    View().ErrorMessage(Concat(feature, u"「", name, u"」のデータが定義されていません"));
    return Text{name};
}

/// What a pilot who takes command inherits from the first pilot.
void TakeOverFrom(Pilot& pilot, const Pilot* first, bool level, bool keepMachineMorale = true) {
    // Callers pass false for level when Pilots::Add has just made the pilot with the first pilot's
    // level. A pilot of the personality 機械 keeps its own morale by default, but still takes the
    // experience.
    if (!first) return;
    if (level && pilot.Level() != first->Level()) pilot.SetLevel(first->Level());
    pilot.SetExp(first->Exp());
    if (!keepMachineMorale || pilot.Personality() != kMachine) pilot.SetMorale(first->Morale());
}

/// The roster's living pilot of that name, or none: a pilot who is no longer alive is made again
/// by `Pilots::Add`, which brings the same record back to life with the level it is given.
Pilot* LivingPilot(TextView name) { return Pilots::LivingItem(name); }

void Recompute(Pilot& pilot) {
    pilot.Update();
    pilot.UpdateSupportMod();
}

[[noreturn]] void NobodyAboard(const Unit& unit) {
    View().ErrorMessage(Concat(u"ユニット「", unit.Name(), u"」にパイロットが乗っていません"));
    Qel::TerminateQel(ExitStatus::Failure);
}

}  // namespace

Pilot* UnitCrew::MainPilot(bool withoutUpdate) {
    Unit& unit = AsUnit();
    // A nested call ends here instead of starting the search again. Until a pilot has been chosen
    // boarding_ is null and the first seat answers, which is itself null when only 追加パイロット makes
    // the unit commandable.
    if (resolving_) return boarding_ ? boarding_ : FirstPilot();
    const ScopedValue resolving{resolving_, true};
    const ScopedValue boarding{boarding_, static_cast<class Pilot*>(nullptr)};
    const bool hasAdditional = unit.IsFeatureAvailable(u"追加パイロット");
    if (CountPilot() == 0 && !hasAdditional) NobodyAboard(unit);
    // These units bring nobody aboard. A discarded unit with empty seats and the feature 追加パイロット
    // therefore gets null, so callers that can meet one must test the result.
    if (unit.Status == UnitStatus::Discarded || unit.IsConditionSatisfied(u"能力コピー")) {
        return FirstPilot();
    }
    if (unit.IsConditionSatisfied(u"暴走") && unit.IsFeatureAvailable(u"暴走時パイロット")) {
        if (class Pilot* berserk = BerserkPilot(withoutUpdate)) return berserk;
    }
    // Someone sits in the first seat from here on, else the program has ended.
    if (!hasAdditional) return FirstPilot();
    if (class Pilot* additional = AdditionalPilot(withoutUpdate)) return additional;
    // The additional pilot could not be made: whoever sits in the first seat commands.
    if (CountPilot() == 0) NobodyAboard(unit);
    return FirstPilot();
}

Pilot* UnitCrew::BerserkPilot(bool withoutUpdate) {
    Unit& unit = AsUnit();
    const Text name = DefinitionName(unit.FeatureData(u"暴走時パイロット"), u"暴走時パイロット");
    const class Pilot* first = CountPilot() > 0 ? &Pilot(1) : nullptr;
    if (class Pilot* pilot = LivingPilot(name)) {
        // Set before the level is changed or Recompute runs, so that a nested MainPilot call
        // answers with this pilot and not with the first seat.
        boarding_ = pilot;
        // Read before the link is overwritten. MainPilot comes here on every call while 暴走 lasts,
        // and only a pilot new to the unit needs recomputing.
        const bool wasAboard = pilot->Unit == &unit;
        pilot->Unit = &unit;
        if (first) {
            // The morale is copied whatever the personality, whereas TakeOverFrom by default
            // spares 機械.
            pilot->SetMorale(first->Morale());
            pilot->SetLevel(first->Level());
            pilot->SetExp(first->Exp());
        }
        if (!wasAboard && !withoutUpdate) Recompute(*pilot);
        return pilot;
    }
    class Pilot* pilot = Pilots::Add(name, first ? first->Level() : 1, unit.Party0());
    if (!pilot) return nullptr;
    boarding_ = pilot;
    if (first) {
        pilot->SetMorale(first->Morale());
        pilot->SetExp(first->Exp());
    }
    pilot->Unit = &unit;
    Recompute(*pilot);
    return pilot;
}

// Searches from the nearest source outward: the pilot last taken by this form, those taken by the
// other forms, the seats, the living pilots of the roster, and at last a newly made one. The order
// matters, because each step reuses a pilot that a later step would take from elsewhere or make a
// second time.
Pilot* UnitCrew::AdditionalPilot(bool withoutUpdate) {
    Unit& unit = AsUnit();
    const Text name = DefinitionName(unit.FeatureData(u"追加パイロット"), u"追加パイロット");
    // With nobody seated there is no first pilot to take the level and morale from.
    const class Pilot* first = CountPilot() > 0 ? &Pilot(1) : nullptr;

    if (pltAdditionalPilot && pltAdditionalPilot->Name() == name) {
        class Pilot& pilot = *pltAdditionalPilot;
        boarding_ = &pilot;
        // Only a pilot marked as additional is fetched back from another unit. One who was merely
        // found in a seat is returned as it is, with its own level, morale and link.
        if (pilot.Unit != &unit && pilot.IsAdditionalPilot) {
            pilot.Unit = &unit;
            pilot.Party = unit.Party0();
            if (first) {
                pilot.SetExp(first->Exp());
                if (pilot.Personality() != kMachine) pilot.SetMorale(first->Morale());
                // Setting a different level recomputes the pilot.
                pilot.SetLevel(first->Level());
            }
        }
        return &pilot;
    }

    // A change of form leaves the pilot stored with the earlier form. Storing it here as well lets
    // the next call succeed at the first test.
    for (Unit* form : unit.OtherForms()) {
        class Pilot* pilot = form->pltAdditionalPilot;
        if (!pilot || pilot->Name() != name) continue;
        boarding_ = pilot;
        pltAdditionalPilot = pilot;
        pilot->Party = unit.Party0();
        if (pilot->Unit != &unit && pilot->IsAdditionalPilot) {
            pilot->Unit = &unit;
            TakeOverFrom(*pilot, first, true);
            Recompute(*pilot);
        } else {
            pilot->Unit = &unit;
        }
        return pilot;
    }

    for (class Pilot* seated : pilots_.Snapshot()) {
        // A seated pilot already belongs to the crew, so it is neither marked as additional nor
        // given the first pilot's values.
        if (seated->Name() == name) return pltAdditionalPilot = seated;
    }

    // A generic pilot already serving as an additional pilot is passed over and a new one is made
    // below, so that two units naming the same (ザコ) pilot do not pull one record back and forth.
    if (class Pilot* pilot = LivingPilot(name); pilot && !(pilot->IsAdditionalPilot && IsGenericName(pilot->Name()))) {
        const bool wasAboard = pilot->Unit == &unit;
        boarding_ = pilot;
        pltAdditionalPilot = pilot;
        pilot->IsAdditionalPilot = true;
        pilot->Party = unit.Party0();
        TakeOverFrom(*pilot, first, true);
        // Without updating, only the link is set. Otherwise a pilot new to the unit is linked
        // first and then recomputed, and one already aboard needs neither.
        if (withoutUpdate) {
            pilot->Unit = &unit;
        } else if (!wasAboard) {
            pilot->Unit = &unit;
            Recompute(*pilot);
        }
        return pilot;
    }

    class Pilot* pilot = Pilots::Add(name, first ? first->Level() : 1, unit.Party0());
    if (!pilot) return nullptr;
    boarding_ = pilot;
    TakeOverFrom(*pilot, first, false);
    pilot->IsAdditionalPilot = true;
    pltAdditionalPilot = pilot;
    pilot->Unit = &unit;
    if (!withoutUpdate) Recompute(*pilot);
    return pilot;
}

Pilot* UnitCrew::AdditionalSupport() {
    Unit& unit = AsUnit();
    const Text& name = unit.FeatureData(u"追加サポート");
    // The first pilot supplies the level, experience and morale, so a unit with empty seats gets
    // no additional support, even if 追加パイロット would give it a commander.
    if (name.empty() || CountPilot() == 0) return nullptr;
    const class Pilot& first = Pilot(1);
    if (pltAdditionalSupport && pltAdditionalSupport->Name() == name) {
        pltAdditionalSupport->Unit = &unit;
        return pltAdditionalSupport;
    }
    for (Unit* form : unit.OtherForms()) {
        class Pilot* pilot = form->pltAdditionalSupport;
        if (!pilot || pilot->Name() != name) continue;
        // The pilot stays recorded with the other form only, so this form finds it by the same
        // walk on the next call.
        pilot->Unit = &unit;
        return pilot;
    }
    const auto take = [&](class Pilot& pilot) {
        pltAdditionalSupport = &pilot;
        pilot.IsAdditionalSupport = true;
        pilot.Party = unit.Party0();
        pilot.Unit = &unit;
        return &pilot;
    };
    if (class Pilot* pilot = LivingPilot(name);
        pilot && !(pilot->IsAdditionalSupport && IsGenericName(pilot->Name()))) {
        take(*pilot);
        TakeOverFrom(*pilot, &first, true);
        return pilot;
    }
    // Checked before Pilots::Add, so that an unknown name gives a message and null. CrewLevel and
    // the other callers have to allow for that null.
    if (!Qel::PilotDefList().IsDefined(name)) {
        View().ErrorMessage(Concat(u"追加サポート「", name, u"」のデータが定義されていません"));
        return nullptr;
    }
    class Pilot* pilot = Pilots::Add(name, first.Level(), unit.Party0());
    if (!pilot) return nullptr;
    take(*pilot);
    TakeOverFrom(*pilot, &first, false);
    return pilot;
}

// Crew levels.

double UnitCrew::CrewLevel(Symbol skill, Symbol limitFeature, bool noLimit) {
    // Seats after the second and supports after the first add nothing. With levels 4 for the
    // commander, 3 for seat 2 and 2 for the support, the sum is 4 + 1.5 + 1 = 6.5, and a limit
    // feature of level 5 lowers it to 5. A limit feature without a level limits nothing.
    Unit& unit = AsUnit();
    if (CountPilot() == 0) return 0;
    double level = MainPilot()->SkillLevel(skill);
    if (CountPilot() >= 2) level += Pilot(2).SkillLevel(skill) / 2;
    // The additional support takes the place of the first support in the sum; with this feature
    // Support(1) is not counted, even when no additional support could be found or made.
    if (unit.IsFeatureAvailable(u"追加サポート")) {
        if (class Pilot* support = AdditionalSupport()) level += support->SkillLevel(skill) / 2;
    } else if (CountSupport() > 0) {
        level += Support(1).SkillLevel(skill) / 2;
    }
    if (!noLimit && unit.IsFeatureLevelSpecified(limitFeature)) {
        level = std::min(level, unit.FeatureLevel(limitFeature));
    }
    return level;
}

double UnitCrew::AuraLevel(bool noLimit) { return CrewLevel(u"オーラ", u"オーラ変換器", noLimit); }

double UnitCrew::PsychicLevel(bool noLimit) { return CrewLevel(u"超能力", u"サイキックドライブ", noLimit); }

int CountCrew(Unit& unit) {
    // The additional support is counted by its feature alone, which avoids making the pilot just
    // to count it.
    return unit.CountPilot() + unit.CountSupport() + (unit.IsFeatureAvailable(u"追加サポート") ? 1 : 0);
}

// The same condition as the first check in MainPilot, so CommanderOf gives null in the case where
// that check would end the program.
bool HasCommander(const Unit& unit) { return unit.CountPilot() > 0 || unit.IsFeatureAvailable(u"追加パイロット"); }

Pilot* CommanderOf(Unit& unit) { return HasCommander(unit) ? unit.MainPilot() : nullptr; }

Text MainPilotID(Unit& unit) {
    const Pilot* pilot = CommanderOf(unit);
    return pilot != nullptr ? pilot->ID : Text{};
}

}  // namespace qel
