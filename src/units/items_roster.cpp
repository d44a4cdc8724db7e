// The item roster: making items with their identifiers, finding them, the clean-up at the end of a
// stage, and the item sections of the intermission save and of suspend data.
#include "units/items_roster.h"

#include "data/item_data.h"
#include "support/error_report.h"
#include "units/item.h"
#include "units/ports.h"
#include "units/roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {

namespace {

Roster<Item>& TheRoster() { return Roster<Item>::Instance(); }

Text CreateID(TextView name) {
    // Each candidate raises IDCount, so with the counter at 4 the first one tried for X is X_5.
    return TheRoster().FreeKey([name] { return Concat(name, u"_", ++Items::IDCount); });
}

void AddUnder(std::unique_ptr<Item> item) { TheRoster().AddSaved(std::move(item), u"two items share an identifier"); }

// Both the count and the records of the intermission save come from this list, so they agree even
// when retired or undefined items are left out.
std::vector<const Item*> ExistingItems() {
    std::vector<const Item*> existing;
    for (const Item* item : TheRoster().Snapshot()) {
        if (item->Exist && item->Data) existing.push_back(item);
    }
    return existing;
}

}  // namespace

namespace Items {

// Written `class Item` throughout this namespace because the function Item hides the type's name.
// Returns null for an undefined name, before the counter is touched.
class Item* Add(TextView name) {
    if (!Qel::ItemDefList().IsDefined(name)) return nullptr;
    auto item = std::make_unique<class Item>();
    item->SetName(name);
    item->ID = CreateID(name);
    // Copied out first, since the item is handed over in the same call that takes the key.
    const Text key = item->ID;
    return &TheRoster().Add(key, std::move(item));
}

int Count() { return TheRoster().Count(); }

class Item* Item(KeyOrPosition index) {
    // An identifier or position wins over a name. An entry that no longer exists does not end the
    // search: the text is then compared with item names, and the first existing match in the
    // roster's order is returned.
    if (class Item* item = TheRoster().Find(index); item && item->Exist) return item;
    const Text name = index.AsText();
    for (class Item* item : TheRoster().Snapshot()) {
        if (item->Exist && item->Data && item->Name() == name) return item;
    }
    return nullptr;
}

// Unlike Item, this also finds entries whose Exist flag is off, and it does not search by name.
bool IsDefined2(KeyOrPosition index) { return TheRoster().Find(index) != nullptr; }

class Item& At(int position) {
    return TheRoster().At(position);
}

std::vector<class Item*> Snapshot() { return TheRoster().Snapshot(); }

void Delete(KeyOrPosition index) { TheRoster().Remove(index); }

void Clear() { TheRoster().Clear(); }

void ReleaseRetired() { TheRoster().ReleaseRetired(); }

int RetiredCount() { return TheRoster().RetiredCount(); }

void Update() {
    for (class Item* item : Snapshot()) {
        if (!item->Exist) TheRoster().Remove(*item);
    }
    // A fresh snapshot, so the items just removed are not visited. Carriers are looked up again by
    // identifier, and a carrier no longer found becomes null. The old pointer is still read for
    // its ID, so this must run while that unit's record can be read.
    for (class Item* item : Snapshot()) {
        if (item->Unit) item->Unit = Units::Item(item->Unit->ID);
    }
}

// The intermission save: the counter, the count, then two lines an item.

void Save(RecordWriter& writer) {
    const std::vector<const class Item*> saved = ExistingItems();
    writer.Write(IDCount);
    writer.Write(static_cast<int>(saved.size()));
    for (const class Item* item : saved) {
        writer.Write(item->Name());
        writer.Write(item->ID, item->Unit ? TextView{item->Unit->ID} : TextView{u"-"});
    }
}

void Load(RecordReader& reader) {
    // A save that ends before the item section leaves the roster and the counter as they were.
    if (reader.AtEnd()) return;
    IDCount = reader.ReadInt();
    const int count = reader.ReadCount();
    for (int record = 0; record < count; ++record) {
        const Text name = reader.ReadText();
        Text id = reader.ReadText();
        // The carrier's identifier is read only to move on; items loaded here have no carrier yet.
        reader.ReadText();
        if (!Qel::ItemDefList().IsDefined(name)) {
            View().ErrorMessage(Concat(name, u"のデータが定義されていません"));
            View().StopBGM();
            Qel::TerminateQel(ExitStatus::Failure);
        }
        if (id.empty()) throw RecordError{u"a saved item has no identifier"};
        auto item = std::make_unique<class Item>();
        item->SetName(name);
        item->ID = std::move(id);
        AddUnder(std::move(item));
    }
}

// Goes over the section that Save wrote once more without using it: the counter, the count, then
// two lines an item, so 3 items mean 6 lines skipped.
void LoadLinkInfo(RecordReader& reader) {
    if (reader.AtEnd()) return;
    reader.ReadInt();
    const int count = reader.ReadCount();
    reader.SkipLines(2 * count);
}

// Suspend data: the count, then each item's two lines. Every item is written, the ones that no
// longer exist too, with their flag.

void Dump(RecordWriter& writer) {
    writer.Write(Count());
    for (const class Item* item : Snapshot()) item->Dump(writer);
}

void Restore(RecordReader& reader) {
    // The dump replaces the whole roster; items left in it could clash with the saved identifiers
    // and would shift the positions that the later passes rely on.
    Clear();
    const int count = reader.ReadCount();
    for (int record = 0; record < count; ++record) {
        auto item = std::make_unique<class Item>();
        item->Restore(reader);
        AddUnder(std::move(item));
    }
}

void RestoreLinkInfo(RecordReader& reader) {
    const int count = reader.ReadCount();
    // Records are matched to items by position, counted from 1, so the roster has to keep the
    // order that Restore built. The check keeps At within the roster.
    if (count > Count()) throw RecordError{u"more item links than items"};
    for (int position = 1; position <= count; ++position) At(position).RestoreLinkInfo(reader);
}

void RestoreParameter(RecordReader& reader) {
    const int count = reader.ReadCount();
    if (count > Count()) throw RecordError{u"more item records than items"};
    // Each call only steps over its item's two lines, which leaves the reader behind the item
    // section.
    for (int position = 1; position <= count; ++position) At(position).RestoreParameter(reader);
}

}  // namespace Items
}  // namespace qel
