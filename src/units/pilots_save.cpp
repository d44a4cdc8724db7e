// The pilot sections of the two kinds of save: the intermission save, three lines a pilot, read
// in two passes; and suspend data, five lines a pilot, read in three.
#include "base/lists.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "support/error_report.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {

namespace {

// Writes pilots as flat records and rebuilds them in passes, because a pilot can be tied to its
// unit only once both exist. A later pass walks the same record layout again and discards what an
// earlier one has used, so the order of values in Pilot::Save and Pilot::Dump binds each reader
// below. A name without a definition ends the program when an intermission save is loaded, while
// bad suspend data throws RecordError.
bool InIntermissionSave(const Pilot& pilot) { return !pilot.IsAdditionalPilot && !pilot.IsAdditionalSupport; }

// Callers go on as if the name were defined, so this must not return.
[[noreturn]] void Undefined(TextView name) {
    View().ErrorMessage(Concat(name, u"のデータが定義されていません"));
    Qel::TerminateQel(ExitStatus::Failure);
}

/// What a pilot's name in an intermission record becomes when no definition has it: the part
/// before an owner's bracket, if that is defined.
Text DefinedName(TextView written) {
    const PilotDataList& definitions = Qel::PilotDefList();
    // The full name is tried first, so a defined name that itself contains a bracket is kept
    // whole. Only an undefined "A(B)" is cut to "A".
    if (definitions.IsDefined(written)) return Text{written};
    Text cut{Contains(written, u'(') ? Before(written, u"(") : written};
    if (!definitions.IsDefined(cut)) Undefined(cut);
    return cut;
}

Side ReadSide(RecordReader& reader) {
    const std::optional<Side> side = ParseSide(reader.ReadText());
    if (!side) throw RecordError{u"a pilot's side is not a side"};
    return *side;
}

}  // namespace

namespace Pilots {

// The intermission save: three lines a pilot.

void Save(RecordWriter& writer) {
    // The count comes before the records, so the pilots are filtered into a list first and the
    // number written matches what follows.
    std::vector<Pilot*> saved;
    for (Pilot* pilot : Pilots::Snapshot()) {
        if (InIntermissionSave(*pilot)) saved.push_back(pilot);
    }
    writer.Write(static_cast<int>(saved.size()));
    for (const Pilot* pilot : saved) pilot->Save(writer);
}

void Load(RecordReader& reader) {
    const int count = reader.ReadCount();
    for (int record = 0; record < count; ++record) {
        const Text head = reader.ReadText();
        const int level = reader.ReadInt();
        const int exp = reader.ReadInt();
        // The third line names the unit. It is read only to reach the next record; LoadLinkInfo
        // uses it in its own pass.
        reader.ReadText();
        Pilot* pilot = nullptr;
        // A head of one item is a pilot whose ID equals its name, and Add derives the key again.
        // Two items are the name and then the ID, as in "A A:2".
        if (ListLength(head) <= 1) {
            pilot = Add(DefinedName(head), level, Side::Ally);
        } else {
            const TextView name = ListIndex(head, 1);
            if (!Qel::PilotDefList().IsDefined(name)) Undefined(name);
            pilot = Add(name, level, Side::Ally, ListIndex(head, 2));
        }
        // Add gives null when a living pilot already has that name. The whole record has been read
        // by then, so the loop simply goes on to the next one.
        if (pilot) pilot->SetExp(exp);
    }
}

namespace {

void LinkToUnit(Pilot& pilot, TextView written) {
    Text id{written};
    // Saves below version 10700 have their unit identifiers converted before the lookup; 10700
    // itself is used as written.
    if (Qel::SaveDataVersion < 10700) id = Qel::ConvertUnitID(id);
    if (Unit* unit = Units::Item(id)) {
        // Only the pilot's side of the link is set here, whereas a unit made below takes the pilot
        // through Ride.
        pilot.Unit = unit;
        return;
    }
    // The unit itself was not saved: a unit of its kind is made for the pilot.
    const Text unitName{Contains(id, u':') ? Before(id, u":") : TextView{id}};
    // With no such unit kind defined, the pilot is left without a unit and loading continues.
    if (!Qel::UnitDefList().IsDefined(unitName)) return;
    if (Unit* unit = Units::Add(unitName, 0, Side::Ally)) pilot.Ride(*unit, false);
}

}  // namespace

void LoadLinkInfo(RecordReader& reader) {
    const int count = reader.ReadCount();
    for (int record = 0; record < count; ++record) {
        Text head = reader.ReadText();
        // Level and experience were applied by Load; they are read here to stay in step.
        reader.ReadInt();
        reader.ReadInt();
        const Text unit = reader.ReadText();
        if (ListLength(head) <= 1) {
            // Matches the cut made by DefinedName in the first pass: a pilot written as "A(B)" may
            // have been added as "A". Here the living pilots are asked, not the definitions.
            if (!IsDefined(head) && Contains(head, u'(')) head = Text{Before(head, u"(")};
        } else {
            head = Text{ListIndex(head, 2)};
        }
        Pilot* pilot = Item(head);
        if (!pilot) continue;
        // "離脱" marks a pilot who is away, and "-" and "Dummy" mean no unit. Other words are taken
        // as a unit identifier.
        if (unit == u"離脱") {
            pilot->Away = true;
        } else if (unit != u"-" && unit != u"Dummy") {
            LinkToUnit(*pilot, unit);
        }
    }
}

// Suspend data: five lines a pilot, read in three passes.

void Dump(RecordWriter& writer) {
    std::vector<Pilot*> saved;
    for (Pilot* pilot : Pilots::Snapshot()) {
        // Unlike the intermission save, this keeps additional supports and leaves out only
        // additional pilots.
        if (!pilot->IsAdditionalPilot) saved.push_back(pilot);
    }
    writer.Write(static_cast<int>(saved.size()));
    for (const Pilot* pilot : saved) pilot->Dump(writer);
}

void Restore(RecordReader& reader) {
    Clear();
    const int count = reader.ReadCount();
    for (int record = 0; record < count; ++record) {
        auto pilot = std::make_unique<Pilot>();
        pilot->Restore(reader);
        // The later passes address pilots by position, so they rely on the roster keeping the
        // order of these records.
        Roster<Pilot>::Instance().AddSaved(std::move(pilot), u"two pilots share an identifier");
    }
}

void RestoreLinkInfo(RecordReader& reader) {
    const int count = reader.ReadCount();
    // Checked before any link is read, as At would be asked for positions beyond the roster. Fewer
    // links than pilots is accepted, and the remaining pilots are left alone.
    if (count > Count()) throw RecordError{u"more pilot links than pilots"};
    for (int position = 1; position <= count; ++position) At(position).RestoreLinkInfo(reader);
}

void RestoreParameter(RecordReader& reader) {
    const int count = reader.ReadCount();
    if (count > Count()) throw RecordError{u"more pilot records than pilots"};
    for (int position = 1; position <= count; ++position) At(position).RestoreParameter(reader);
}

}  // namespace Pilots

// One pilot's records.

void Pilot::Save(RecordWriter& writer) const {
    // The ID is written only when it differs from the name; Load and LoadLinkInfo tell the two
    // shapes apart by the number of items.
    writer.Write(ID == Name() ? Name() : Concat(Name(), u" ", ID));
    writer.Write(level_, exp_);
    // A unit takes precedence: the away mark is written only for a pilot without one.
    if (Unit) {
        writer.Write(Unit->ID);
    } else {
        writer.Write(Away ? TextView{u"離脱"} : TextView{u"-"});
    }
}

void Pilot::Dump(RecordWriter& writer) const {
    // The pools as their getters report them, shared with the first pilot where that applies.
    auto& self = const_cast<Pilot&>(*this);
    writer.Write(Name(), ID, ToWord(Party));
    writer.Write(level_, exp_);
    writer.Write(self.SP(), morale_, self.Plana());
    writer.Write(Alive, Away, SupportIndex);
    writer.Write(Unit ? TextView{Unit->ID} : TextView{u"-"});
}

void Pilot::Restore(RecordReader& reader) {
    // The reads follow Dump value by value. The name is set first, so the definition is there
    // before level, experience and pools are set.
    const Text name = reader.ReadText();
    if (!Qel::PilotDefList().IsDefined(name)) throw RecordError{u"a saved pilot has no definition"};
    SetName(name);
    ID = reader.ReadText();
    if (ID.empty()) throw RecordError{u"a saved pilot has no identifier"};
    Party = ReadSide(reader);
    SetLevel(reader.ReadInt());
    SetExp(reader.ReadInt());
    const int sp = reader.ReadInt();
    const int morale = reader.ReadInt();
    const int plana = reader.ReadInt();
    SetSP(sp);
    SetMorale(morale);
    SetPlana(plana);
    Alive = reader.ReadBool();
    Away = reader.ReadBool();
    SupportIndex = reader.ReadInt();
    // The unit identifier is stepped over, and RestoreLinkInfo resolves it once units can be
    // found.
    reader.ReadText();
}

namespace {

void SkipValues(RecordReader& reader, int count) {
    for (int i = 0; i < count; ++i) reader.ReadValue();
}

}  // namespace

void Pilot::RestoreLinkInfo(RecordReader& reader) {
    // Name, ID and side make 3 values, level and experience 2, the pools 3, and the two flags with
    // the support index 3: 11 in all before the unit. A value added to Dump changes this count and
    // those in RestoreParameter.
    SkipValues(reader, 11);
    const Text unit = reader.ReadText();
    Unit = unit == u"-" ? nullptr : Units::Item(unit);
}

void Pilot::RestoreParameter(RecordReader& reader) {
    // Skips 5 values to reach the three pools, then the 4 after them, which leaves the reader at
    // the next pilot. The pools are set a second time because this pass runs on pilots that
    // already exist.
    SkipValues(reader, 5);
    const int sp = reader.ReadInt();
    const int morale = reader.ReadInt();
    const int plana = reader.ReadInt();
    SkipValues(reader, 4);
    SetSP(sp);
    SetMorale(morale);
    SetPlana(plana);
}

}  // namespace qel
