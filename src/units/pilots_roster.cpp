// The pilot roster: making pilots with their identifiers, finding them, the clean-up at the end of
// a stage, and the pilot sections of the intermission save and of suspend data.
#include "units/pilots_roster.h"

#include "base/lists.h"
#include "data/pilot_data_list.h"
#include "support/error_report.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/roster.h"
#include "units/unit.h"

namespace qel {

namespace {

// Keys carry most of the work here: Add chooses or builds one and stores it both as the pilot's ID
// and as the key in the roster, and Item and IsDefined try that key before they fall back on
// names. Dead pilots stay listed until something removes them, which is why Add can revive one and
// Item can still return one. Update and Clean do that removal by walking a copied list of
// pointers.
Roster<Pilot>& TheRoster() { return Roster<Pilot>::Instance(); }

bool IsGenericName(TextView name) { return Contains(name, u"(ザコ)") || Contains(name, u"(汎用)"); }

void Revive(Pilot& pilot, int level, Side side) {
    pilot.SetLevel(level);
    pilot.Party = side;
    pilot.FullRecover();
    pilot.Alive = true;
}

// The counter starts one below `start` because the lambda raises it before use. FreeKey(u"A", 2,
// u":") offers "A:2" first, then "A:3".
Text FreeKey(TextView stem, int start, TextView separator) {
    int n = start - 1;
    return TheRoster().FreeKey([&] { return Concat(stem, separator, ++n); });
}

/// The first living pilot whose definition has that name, else that nickname.
Pilot* SearchByName(TextView text) {
    // Two full passes, so that a name match late in the roster still beats a nickname match early
    // in it. Pilots without a definition are skipped before their name is asked for.
    for (Pilot* pilot : TheRoster().Snapshot()) {
        if (pilot->Alive && pilot->Data && pilot->Name() == text) return pilot;
    }
    for (Pilot* pilot : TheRoster().Snapshot()) {
        if (pilot->Alive && pilot->Data && pilot->Data->Nickname() == text) return pilot;
    }
    return nullptr;
}

bool InIntermissionSave(const Pilot& pilot) { return !pilot.IsAdditionalPilot && !pilot.IsAdditionalSupport; }

}  // namespace

namespace Pilots {

Pilot* Add(TextView name, int level, Side side, TextView id) {
    const PilotData* data = Qel::PilotDefList().Item(name);
    if (!data) return nullptr;
    // The definition's own spelling, not the caller's, decides the key and the generic test below.
    const Text definedName = data->Name;

    Text key;
    if (!id.empty()) {
        key = Text{id};
        // A taken identifier gets a number, "x" becoming "x:2". This holds even when its holder is
        // dead: only the plain-name branch below revives.
        if (TheRoster().Find(key)) key = FreeKey(id, 2, u":");
    } else if (IsGenericName(definedName)) {
        // With three pilots in the roster the first try is "name_4". The count covers all pilots,
        // not just those of this name, so numbers may skip.
        key = FreeKey(definedName, Count() + 1, u"_");
    } else {
        key = definedName;
        if (Pilot* existing = TheRoster().Find(key)) {
            if (existing->Alive) {
                View().ErrorMessage(Concat(definedName, u"というパイロットは既に登録されています"));
                return nullptr;
            }
            Revive(*existing, level, side);
            return existing;
        }
    }

    // Level and definition are in place before FullRecover, the order Revive keeps for the level
    // too. The roster takes ownership, and the caller gets a plain pointer to the pilot it holds.
    auto pilot = std::make_unique<Pilot>();
    pilot->ID = key;
    pilot->SetLevelRaw(level);
    pilot->SetName(definedName);
    pilot->Party = side;
    pilot->FullRecover();
    pilot->Alive = true;
    pilot->Unit = nullptr;
    return &TheRoster().Add(key, std::move(pilot));
}

int Count() { return TheRoster().Count(); }

Pilot* Item(KeyOrPosition index) {
    Pilot* exact = TheRoster().Find(index);
    if (exact && exact->Alive) return exact;
    // A living pilot found by name or nickname is preferred to a dead one that owns the exact key;
    // the dead one is returned only when the search finds nobody.
    Pilot* named = SearchByName(index.AsText());
    return named ? named : exact;
}

bool IsDefined(KeyOrPosition index) {
    Pilot* exact = TheRoster().Find(index);
    if (exact && exact->Alive) return true;
    return SearchByName(index.AsText()) != nullptr;
}

Pilot* LivingItem(KeyOrPosition index) {
    Pilot* pilot = Item(index);
    // A dead pilot can come out of Item only as its last resort, so testing Alive here gives the
    // same answer as IsDefined without a second search.
    return pilot != nullptr && pilot->Alive ? pilot : nullptr;
}

Pilot* Item2(KeyOrPosition index) { return TheRoster().Find(index); }
Pilot& At(int position) { return TheRoster().At(position); }
std::vector<Pilot*> Snapshot() { return TheRoster().Snapshot(); }
void Delete(KeyOrPosition index) { TheRoster().Remove(index); }
void Clear() { TheRoster().Clear(); }
void ReleaseRetired() { TheRoster().ReleaseRetired(); }
int RetiredCount() { return TheRoster().RetiredCount(); }

namespace {

bool StaysAfterStage(const Pilot& pilot) {
    if (pilot.Party != Side::Ally || !pilot.Alive || !InIntermissionSave(pilot)) return false;
    if (pilot.Nickname0() == u"パイロット不在") return false;
    // A pilot riding nothing stays; one on a summoned unit leaves with it.
    return !pilot.Unit || !pilot.Unit->IsFeatureAvailable(u"召喚ユニット");
}

/// An additional pilot or support that leaves is forgotten by every form of its unit.
void ForgetAdditional(Pilot& pilot) {
    if (pilot.Party != Side::Ally || !pilot.Alive || !pilot.Unit) return;
    Unit& unit = *pilot.Unit;
    const auto forget = [&](Unit& form) {
        // An ordinary pilot who leaves, such as the rider of a summoned unit, has neither flag set
        // and clears nothing.
        if (pilot.IsAdditionalPilot) form.pltAdditionalPilot = nullptr;
        if (pilot.IsAdditionalSupport) form.pltAdditionalSupport = nullptr;
    };
    forget(unit);
    for (int position = 1; position <= unit.CountOtherForm(); ++position) forget(unit.OtherForms().At(position));
}

}  // namespace

void Update() {
    for (Pilot* pilot : Snapshot()) {
        if (StaysAfterStage(*pilot)) continue;
        // The links go first, while the pilot is still in the roster, so no form is left pointing
        // at a removed pilot.
        ForgetAdditional(*pilot);
        TheRoster().Remove(*pilot);
    }
    // A fresh snapshot, since the first one still lists the pilots just removed.
    for (Pilot* pilot : Snapshot()) pilot->FullRecover();
}

void Clean() {
    for (Pilot* pilot : Snapshot()) {
        if (!pilot->Alive) TheRoster().Remove(*pilot);
    }
}

}  // namespace Pilots

}  // namespace qel
