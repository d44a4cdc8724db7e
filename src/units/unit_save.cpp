// The units' sections of the intermission save and of suspend data. Suspending and resuming must
// leave the game as it was, so every value is written as it is stored and read back unrounded.
#include "base/errors.h"
#include "base/numbers.h"
#include "data/item_data.h"
#include "data/unit_data.h"
#include "support/error_report.h"
#include "support/game_state.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

/// Files of later versions hold the additional support.
bool HasAdditionalSupportRecord() { return Qel::SaveDataVersion > 20209; }

// The count goes before the entries, so that a reader can pass over a list it has no use for yet.
// The entries are pointers and must not be null.
template <class Container, class IdOf>
void WriteCounted(RecordWriter& writer, const Container& entries, IdOf idOf) {
    writer.Write(static_cast<int>(entries.size()));
    for (const auto* entry : entries) writer.Write(idOf(*entry));
}

void WriteUnits(RecordWriter& writer, const UnitList& units) {
    writer.Write(units.Count());
    for (const Unit* unit : units) writer.Write(unit->ID);
}

/// Items that left the game are neither written nor counted.
std::vector<const Item*> ExistingItems(const Unit& unit) {
    // Filtering into a list of its own keeps the written count equal to the number of IDs that
    // follow it.
    std::vector<const Item*> items;
    for (const Item* item : unit.Items()) {
        if (item->Exist) items.push_back(item);
    }
    return items;
}

// Relies on one line per entry. A condition has four values but is written by one Write call, so
// it too counts as one line.
void SkipCounted(RecordReader& reader) { reader.SkipLines(reader.ReadCount()); }

// Counts from 1, which lets the callbacks use the index directly as a weapon or ability number.
template <class Each>
void ReadCounted(RecordReader& reader, Each each) {
    const int count = reader.ReadCount();
    for (int i = 1; i <= count; ++i) each(i, reader.ReadText());
}

UnitStatus ReadStatus(RecordReader& reader) {
    const Text word = reader.ReadText();
    const auto status = ParseStatus(word);
    if (!status) throw RecordError(Concat(u"ユニットの状態「", word, u"」が正しくありません"));
    return *status;
}

// A record that names an unknown unit stops the reading here, while LinkedUnit below yields null
// for the "-" or empty text that means no link.
Unit& UnitOfID(TextView id) {
    Unit* unit = Units::Item2(id);
    if (!unit) throw RecordError(Concat(u"ユニット「", id, u"」がありません"));
    return *unit;
}

Unit* LinkedUnit(TextView id) { return id == u"-" || id.empty() ? nullptr : Units::Item(id); }

/// A condition line: name, lifetime, level and data, which may itself hold commas.
void ReadCondition(RecordReader& reader, Unit& unit) {
    // The first three values are read singly and the rest of the line is taken as data, commas and
    // all.
    const Text name = reader.ReadText();
    const int lifetime = ToInt16(reader.ReadDouble());
    // Read as written, not rounded to a whole number: a resumed game keeps a condition's
    // fractional level, which a whole-number read would lose.
    const double level = reader.ReadDouble();
    Text data = reader.ReadLine();
    // In a plain file the outer quotes are cut off by position: the five characters "a"b" give
    // a"b, and a lone quote gives an empty text. In other styles the text is read again as a
    // quoted value.
    if (!data.empty() && data.front() == u'"') {
        // A plain file keeps every quote of the data between the outer two.
        data = reader.quoteStyle() == QuoteStyle::Plain ? data.substr(1, data.size() >= 2 ? data.size() - 2 : 0)
                                                        : RecordReader{data}.ReadText();
    }
    if (name.empty()) throw RecordError(u"名前のない状態があります");
    // Saves up to this version have conditions with these two markers dropped. The line has been
    // read in full by now, so the next condition is still read from its proper place.
    if (Qel::SaveDataVersion <= 10740 &&
        (data.find(u" パイロット能力付加 ") != Text::npos || data.find(u" パイロット能力強化 ") != Text::npos))
        return;
    unit.AddCondition(name, lifetime, level, data);
}

// An ID that is not found is tried again without its bracketed tail, so X(2) may find X. This
// holds for seats, not for supports. A pilot still not found is passed over, and the load goes on.
void SeatSavedPilot(Unit& unit, TextView id, bool asSupport) {
    Pilot* pilot = Pilots::IsDefined(id) ? Pilots::Item(id) : nullptr;
    if (!pilot && !asSupport) {
        const std::size_t paren = id.find(u'(');
        if (paren != TextView::npos && Pilots::IsDefined(id.substr(0, paren)))
            pilot = Pilots::Item(id.substr(0, paren));
    }
    if (!pilot) return;
    if (asSupport) {
        unit.AddSupport(*pilot);
    } else {
        unit.AddPilot(*pilot);
    }
    // A pilot seated in an absent unit is marked absent too, which requires the unit's status to
    // be set before its crew.
    if (unit.Status == UnitStatus::Away) pilot->Away = true;
}

void EquipSavedItem(Unit& unit, TextView id) {
    // The item goes to the form now in use, which may be a different unit from the one whose
    // record is being read.
    Unit& form = unit.CurrentForm();
    // An item that already has a unit stays there. An ID that is no existing item but names a
    // definition gets a new item made from it.
    if (Item* item = Items::Item(id)) {
        if (!item->Unit) form.AddItem0(*item);
    } else if (Qel::ItemDefList().IsDefined(id)) {
        if (Item* made = Items::Add(id)) form.AddItem0(*made);
    }
}

/// A slave's tie is saved on the slave alone; its master's list is made from it again.
void RebuildSlaveLists() {
    for (Unit* unit : Units::Snapshot()) {
        // Needs the Master of each unit to be set already. The look-up by ID comes first because
        // adding does not check for duplicates.
        if (unit->Master && !unit->Master->Slaves().FindByID(unit->ID)) unit->Master->AddSlave(*unit);
    }
}

// The later passes match records to units by position alone, so a differing count would give units
// the values of others.
void CheckRosterMatches(int count) {
    if (count != Units::Count()) throw RecordError(u"ユニットの数が合いません");
}

}  // namespace

// The intermission save.

void Units::Save(RecordWriter& writer) {
    // The layout per unit is one line for the name, one for ID, rank and status, and four counted
    // lists: forms, seats, supports and items. Load and LoadLinkInfo both walk it, so a change
    // here must be made in both.
    writer.Write(IDCount);
    writer.Write(Count());
    for (const Unit* unit : Snapshot()) {
        writer.Write(unit->Name());
        writer.Write(unit->ID, unit->Rank(), ToWord(unit->Status));
        WriteUnits(writer, unit->OtherForms());
        WriteCounted(writer, unit->Seats().Snapshot(), [](const Pilot& p) { return p.ID; });
        WriteCounted(writer, unit->Supports().Snapshot(), [](const Pilot& p) { return p.ID; });
        WriteCounted(writer, ExistingItems(*unit), [](const class Item& item) { return item.ID; });
    }
}

// First of two passes over the section. It creates the units and skips their four lists, as a list
// may name a unit whose record comes later.
void Units::Load(RecordReader& reader) {
    IDCount = reader.ReadInt();
    const int count = reader.ReadCount();
    for (int i = 0; i < count; ++i) {
        const Text name = reader.ReadText();
        if (!Qel::UnitDefList().IsDefined(name)) {
            View().ErrorMessage(Concat(name, u"のデータが定義されていません"));
            Qel::TerminateQel(ExitStatus::Failure);
        }
        Text id = reader.ReadText();
        if (Qel::SaveDataVersion < 10700) id = Qel::ConvertUnitID(id);
        const int rank = reader.ReadInt();
        const UnitStatus status = ReadStatus(reader);
        auto unit = std::make_unique<Unit>();
        // The name has to come before the rank, since it brings in the definition from which
        // Update works. The recovery follows both because the section holds no HP or EN.
        unit->SetName(name);
        unit->ID = id;
        unit->SetRank(rank);
        unit->SetParty(Side::Ally);
        unit->Status = status;
        unit->FullRecover();
        // Not taken as it comes: a second unit under one ID would hand its links to the first.
        const Text twice = Concat(u"ユニット「", id, u"」が二度あります");
        Roster<Unit>::Instance().AddSaved(std::move(unit), twice);
        for (int list = 0; list < 4; ++list) SkipCounted(reader);
    }
}

// Second pass, over the same section from its start. The units must all exist by now, and the
// pilots and items must be in their rosters, or their links are left out.
void Units::LoadLinkInfo(RecordReader& reader) {
    IDCount = reader.ReadInt();
    const int count = reader.ReadCount();
    for (int i = 0; i < count; ++i) {
        reader.SkipLines(1);
        Text id = reader.ReadText();
        // Converted under the same condition as in Load, or the units stored there would not be
        // found.
        if (Qel::SaveDataVersion < 10700) id = Qel::ConvertUnitID(id);
        reader.ReadInt();
        ReadStatus(reader);
        Unit& unit = UnitOfID(id);
        ReadCounted(reader, [&](int, const Text& formID) {
            const Text converted = Qel::ConvertUnitID(formID);
            if (Unit* form = Item(converted)) unit.AddOtherForm(*form);
        });
        ReadCounted(reader, [&](int, const Text& pilotID) { SeatSavedPilot(unit, pilotID, false); });
        ReadCounted(reader, [&](int, const Text& pilotID) { SeatSavedPilot(unit, pilotID, true); });
        ReadCounted(reader, [&](int, const Text& itemID) { EquipSavedItem(unit, itemID); });
    }
    // Waits for the whole loop, because a later record may still put an item on the current form
    // of an earlier unit.
    for (Unit* unit : Snapshot()) unit->Update(true);
}

// Suspend data.

void Units::Dump(RecordWriter& writer) {
    writer.Write(Count());
    // The records carry no index: their order in the roster is what the later passes go by.
    for (const Unit* unit : Snapshot()) unit->Dump(writer);
}

// First of three passes over the suspend data. RestoreLinkInfo and RestoreParameter then read the
// same section again, each from its start.
void Units::Restore(RecordReader& reader) {
    Clear();
    const int count = reader.ReadCount();
    for (int i = 0; i < count; ++i) {
        auto unit = std::make_unique<Unit>();
        unit->Restore(reader);
        const Text twice = Concat(u"ユニット「", unit->ID, u"」が二度あります");
        Roster<Unit>::Instance().AddSaved(std::move(unit), twice);
    }
}

void Units::RestoreLinkInfo(RecordReader& reader) {
    const int count = reader.ReadCount();
    CheckRosterMatches(count);
    // Roster order has to be the order of the records, so nothing may be added, removed or sorted
    // between the passes.
    for (int i = 1; i <= count; ++i) At(i).RestoreLinkInfo(reader);
    // Stands after the loop because a later unit's Master is unknown until its own record has been
    // read.
    RebuildSlaveLists();
}

void Units::RestoreParameter(RecordReader& reader) {
    const int count = reader.ReadCount();
    CheckRosterMatches(count);
    for (int i = 1; i <= count; ++i) At(i).RestoreParameter(reader);
}

// Each Write call makes one line, and three readers step over the lines by number: seven for the
// header, four lists, the additional support, six lists, then HP and EN. A line added or moved
// here must be matched in Restore, RestoreLinkInfo and RestoreParameter.
void Unit::Dump(RecordWriter& writer) const {
    writer.Write(Name(), ID, ToWord(Party0()));
    writer.Write(Rank(), BossRank(), X, Y);
    // The stored mode: a passing fear or taunt must not outlive the resumption.
    writer.Write(ToWord(Area), UsedAction, StoredMode(), ToWord(Status));
    writer.Write(Master ? TextView{Master->ID} : TextView{u"-"});
    writer.Write(Summoner ? TextView{Summoner->ID} : TextView{u"-"});
    writer.Write(UsedSupportAttack, UsedSupportGuard);
    writer.Write(UsedSyncAttack, UsedCounterAttack);
    WriteUnits(writer, OtherForms());
    WriteUnits(writer, UnitsOnBoard());
    WriteCounted(writer, Seats().Snapshot(), [](const class Pilot& p) { return p.ID; });
    WriteCounted(writer, Supports().Snapshot(), [](const class Pilot& p) { return p.ID; });
    // Only a support already taken is written: saving makes nobody. Like the crew's own answer, a
    // unit that nobody sits in has none.
    const bool supported = pltAdditionalSupport && CountPilot() > 0 && IsFeatureAvailable(u"追加サポート");
    // The line is written even when there is no support, with an empty text, so that the line
    // count stays the same for the readers that skip it.
    writer.Write(supported ? TextView{pltAdditionalSupport->ID} : TextView{});
    WriteUnits(writer, Servants());
    WriteCounted(writer, ExistingItems(*this), [](const class Item& item) { return item.ID; });
    writer.Write(CountSpecialPower());
    for (const UnitCondition& power : SpecialPowersInEffect().Entries()) writer.Write(power.Name.text(), power.StrData);
    writer.Write(CountCondition());
    for (const UnitCondition& condition : Conditions().Entries()) {
        writer.Write(condition.Name.text(), condition.Lifetime, condition.Level, condition.StrData);
    }
    writer.Write(CountWeapon());
    for (int w = 1; w <= CountWeapon(); ++w) writer.Write(Bullet(w));
    writer.Write(CountAbility());
    for (int a = 1; a <= CountAbility(); ++a) writer.Write(Stock(a));
    writer.Write(HP(), EN());
}

void Unit::Restore(RecordReader& reader) {
    const Text name = reader.ReadText();
    Data = Qel::UnitDefList().Item(name);
    if (!Data) throw RecordError(Concat(name, u"のデータが定義されていません"));
    // SetName would also run Update, here on a unit whose crew and items are not yet in place.
    SetNameRaw(name);
    ID = reader.ReadText();
    const Text side = reader.ReadText();
    if (!ParseSide(side)) throw RecordError(Concat(u"陣営「", side, u"」が正しくありません"));
    SetParty(*ParseSide(side));

    SetRankRaw(reader.ReadInt());
    SetBossRankRaw(reader.ReadInt());
    X = reader.ReadInt();
    Y = reader.ReadInt();
    const Text area = reader.ReadText();
    Area = UnitArea::FromWord(area);
    UsedAction = reader.ReadInt();
    SetMode(reader.ReadText());
    Status = ReadStatus(reader);

    // Master and Summoner are left to the second pass, since the units they name may not have been
    // read yet. The same goes for the forms and carried units skipped below.
    reader.SkipLines(2);
    UsedSupportAttack = reader.ReadInt();
    UsedSupportGuard = reader.ReadInt();
    UsedSyncAttack = reader.ReadInt();
    UsedCounterAttack = reader.ReadInt();
    SkipCounted(reader);
    SkipCounted(reader);
    // The pilots must be in their roster before the units are read; an ID that finds none is
    // passed over.
    ReadCounted(reader, [this](int, const Text& id) {
        if (class Pilot* pilot = Pilots::Item(id)) AddPilot(*pilot);
    });
    ReadCounted(reader, [this](int, const Text& id) {
        if (class Pilot* pilot = Pilots::Item(id)) AddSupport(*pilot);
    });
    if (HasAdditionalSupportRecord()) {
        const Text id = reader.ReadText();
        if (class Pilot* pilot = id.empty() ? nullptr : Pilots::Item(id)) {
            // The tie is set on both sides, on the unit and on the pilot. An empty ID, as written
            // for a unit without support, sets nothing.
            pltAdditionalSupport = pilot;
            pilot->Unit = this;
            pilot->IsAdditionalSupport = true;
        }
    }
    SkipCounted(reader);
    SkipCounted(reader);
    const int powers = reader.ReadCount();
    for (int i = 0; i < powers; ++i) {
        // Read in a statement of its own, because C++ does not fix the order in which the
        // arguments of a call are evaluated.
        const Text power = reader.ReadText();
        MakeSpecialPowerInEffect(power, reader.ReadText());
    }
    const int conditions = reader.ReadCount();
    for (int i = 0; i < conditions; ++i) ReadCondition(reader, *this);
    // Bullets and stocks wait for the second pass, which sets them after Update, when the weapons
    // and abilities are known.
    SkipCounted(reader);
    SkipCounted(reader);
    // Put back as written; the second pass sets them again once the maxima are known.
    SetHPRaw(reader.ReadInt());
    SetENRaw(reader.ReadInt());
}

void Unit::RestoreLinkInfo(RecordReader& reader) {
    // Passes over identity, ranks and position, and the action line. With the two links read next
    // and the two lines skipped after them, that makes the seven header lines.
    reader.SkipLines(3);
    Master = LinkedUnit(reader.ReadText());
    Summoner = LinkedUnit(reader.ReadText());
    reader.SkipLines(2);
    ReadCounted(reader, [this](int, const Text& id) {
        if (Unit* form = Units::Item(id)) AddOtherForm(*form);
    });
    ReadCounted(reader, [this](int, const Text& id) {
        if (Unit* carried = Units::Item(id)) LoadUnit(*carried);
    });
    SkipCounted(reader);
    SkipCounted(reader);
    if (HasAdditionalSupportRecord()) reader.SkipLines(1);
    ReadCounted(reader, [this](int, const Text& id) {
        if (Unit* servant = Units::Item(id)) AddServant(*servant);
    });
    // AddItem0 does not recompute, so the single Update below covers all the items at once.
    ReadCounted(reader, [this](int, const Text& id) {
        if (class Item* item = Items::Item(id)) AddItem0(*item);
    });
    // Special powers and conditions were put in place by the first pass; reading them again here
    // would apply them twice.
    SkipCounted(reader);
    SkipCounted(reader);
    // Has to come after the items and links and before the bullets and stocks, whose numbers refer
    // to the lists as they stand after it.
    Update(true);
    ReadCounted(reader, [this](int w, const Text& bullets) {
        // Entries beyond the present number of weapons are read and dropped, so the reader stays
        // in step even if the list has become shorter.
        if (w <= CountWeapon()) SetBullet(w, StrToLng(bullets));
    });
    ReadCounted(reader, [this](int a, const Text& stock) {
        if (a <= CountAbility()) SetStock(a, StrToLng(stock));
    });
    const int hp = reader.ReadInt();
    const int en = reader.ReadInt();
    // Held to the maxima in force at this moment, when units further on are still unlinked. For
    // that reason RestoreParameter reads both values once more.
    SetHP(hp);
    SetEN(en);
}

void Unit::RestoreParameter(RecordReader& reader) {
    // Steps over all that Dump writes before HP and EN: seven lines, four lists, the support line
    // where the version has one, and six lists.
    reader.SkipLines(7);
    for (int list = 0; list < 4; ++list) SkipCounted(reader);
    if (HasAdditionalSupportRecord()) reader.SkipLines(1);
    for (int list = 0; list < 6; ++list) SkipCounted(reader);
    const int hp = reader.ReadInt();
    const int en = reader.ReadInt();
    // Both values are set before Update, so the limits applied are the ones the second pass left
    // behind.
    SetHP(hp);
    SetEN(en);
    Update(false);
}

}  // namespace qel
