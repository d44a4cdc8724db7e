// Putting an item on: the items that fit the chosen slot, and, when every copy of one is in use,
// the allied units that could give theirs up.
#include <vector>

#include "base/general_lib.h"
#include "data/item_data.h"
#include "intermission/item_exchange.h"
#include "intermission/item_slots.h"
#include "intermission/list_rows.h"
#include "platform/message_box.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::InterMission {
namespace {

constexpr TextView kListMode = u"連続表示,コメント";

/// A unit that has left the party keeps what it carries.
bool HolderStays(Unit& holder) { return holder.CurrentForm().Status != UnitStatus::Away; }

/// An item in use on another unit may change hands unless it cannot come off.
bool MayBeHandedOver(Item& item) { return item.Unit != nullptr && HolderStays(*item.Unit) && !IsFixedItem(item); }

// A free copy needs only to exist, have a definition and not be hidden. One in use must also be
// removable and sit on an allied unit that has not left the party.
bool MayBeTaken(Item& item) {
    if (!item.Exist || item.Data == nullptr || IsHiddenItem(item)) return false;
    if (item.Unit == nullptr) return true;
    return MayBeHandedOver(item) && item.Unit->CurrentForm().Party0() == Side::Ally;
}

struct Offer {
    // The definition of the first copy that fitted; its name identifies the whole offer.
    const ItemData* data;
    int free = 0;
    // Free copies plus those that could change hands. With one copy free, two on other units, a
    // cursed one in use and one on a unit that left, the row shows " 1/ 3".
    int total = 0;
};

// Works in two passes: the first picks the names that fit the slot, the second counts copies.
// Counting during the first pass would miss copies that came before the one that brought its name
// into the list.
std::vector<Offer> Offers(Unit& unit, TextView kind) {
    const SlotRoom room = RoomFor(unit, kind);
    std::vector<Offer> offers;
    for (int n = 1; n <= Items::Count(); ++n) {
        Item& item = Items::At(n);
        if (!MayBeTaken(item) || !FitsRoom(unit, kind, room, item.Part(), item.Size())) continue;
        // Several copies share one name, so a name already offered is not added again.
        const bool offered = std::ranges::any_of(offers, [&](const Offer& o) { return o.data->Name == item.Name(); });
        if (!offered && unit.IsAbleToEquip(item)) offers.push_back({item.Data});
    }
    for (int n = 1; n <= Items::Count(); ++n) {
        Item& item = Items::At(n);
        if (!item.Exist) continue;
        for (Offer& offer : offers) {
            if (offer.data->Name != item.Name()) continue;
            if (item.Unit == nullptr)
                ++offer.free, ++offer.total;
            else if (HolderStays(*item.Unit) && !IsCursedItem(item))
                ++offer.total;
        }
    }
    return offers;
}

// Large items show their size after the part, so a part "X" of size 2 reads "X[2]".
Text PartText(const ItemData& data) {
    if (!data.IsFeatureAvailable(u"大型アイテム")) return data.Part;
    return Concat(data.Part, u"[", ToText(data.Size()), u"]");
}

// The row's id is the item name shared by its copies. EquipSlot settles later which copy is meant.
ListRow OfferRow(const Offer& offer) {
    const ItemData& data = *offer.data;
    return {Concat(RightPaddedString(data.Nickname(), 22), u" ", RightPaddedString(PartText(data), 15),
                   LeftPaddedString(ToText(offer.free), 2), u"/", LeftPaddedString(ToText(offer.total), 2)),
            data.Name, false, data.Comment, ItemRowKey(data)};
}

// Returns the first unused copy in roster order, or null when each one is in use.
Item* FreeItem(TextView name) {
    for (int n = 1; n <= Items::Count(); ++n) {
        Item& item = Items::At(n);
        if (item.Exist && item.Unit == nullptr && item.Name() == name) return &item;
    }
    return nullptr;
}

// The old item comes off first, so its slot is free when the new one goes on, and a copy held
// elsewhere leaves its holder before it is added here. `old` is null for an empty slot. The curse
// message only informs; the item is put on regardless.
void PutOn(Unit& unit, Item* old, Item& item) {
    if (old != nullptr && old->Unit == &unit) unit.DeleteItem(old->ID);
    if (item.Unit != nullptr) item.Unit->DeleteItem(item.ID);
    if (IsCursedItem(item)) {
        ShowMessageBox(Concat(item.Nickname(), u"は呪われていた！"), {}, MessageButtons::Ok, MessageIcon::None);
    }
    unit.AddItem(item);
}

// The item must be in use. The row shows the holder but carries the item's ID, so the answer leads
// straight to the copy to be handed over.
ListRow HolderRow(Item& item) {
    Unit& holder = *item.Unit;
    Text text = holder.Nickname0();
    if (holder.CountPilot() > 0 && !ForCharacters()) {
        text = Concat(RightPaddedString(text, 36), u" ", holder.MainPilot()->Nickname());
    }
    return {std::move(text), item.ID, false, ItemComment(holder)};
}

/// The allied units that carry the item; the chosen one gives it up. Null for a cancel.
Item* ChooseHolder(Unit& unit, TextView name) {
    std::vector<ListRow> rows;
    for (int n = 1; n <= Items::Count(); ++n) {
        Item& item = Items::At(n);
        // MayBeTaken also accepts free copies, so the holder is tested separately; HolderRow reads
        // it without a check.
        if (item.Exist && item.Name() == name && MayBeTaken(item) && item.Unit != nullptr) {
            rows.push_back(HolderRow(item));
        }
    }
    if (rows.empty()) return nullptr;
    // The caption takes the nickname from the first row's item, which is why the empty list has to
    // return before this.
    const Text caption = ItemCaption(Concat(Items::Item(rows[0].id)->Nickname(), u"の入手先を選択 ： "), unit);
    const Text heading = ForCharacters() ? Text{u"ユニット"} : Concat(u"ユニット", Text(29, u' '), u"パイロット");
    GUI::TopItem = 1;
    const int answer = ShowRows(caption, rows, heading, kListMode);
    if (answer <= 0 || answer > static_cast<int>(rows.size())) return nullptr;
    return Items::Item(rows[static_cast<std::size_t>(answer - 1)].id);
}

}  // namespace

// Returns true once an item has been put on and false when the player cancels the item list; the
// caller refreshes the unit on true. Cancelling the choice of a holder only leads back to the
// items.
bool EquipSlot(Unit& unit, Item* old, TextView kind) {
    const Text caption = ItemCaption(u"装備するアイテムを選択 ： ", unit);
    const Text heading = Concat(u"アイテム", Text(15, u' '), u"分類", Text(12, u' '), u"数量");
    while (true) {
        std::vector<ListRow> rows;
        for (const Offer& offer : Offers(unit, kind)) rows.push_back(OfferRow(offer));
        SortRows(rows, 0);
        const int answer = ShowRows(caption, rows, heading, kListMode);
        if (answer <= 0 || answer > static_cast<int>(rows.size())) return false;
        const Text& name = rows[static_cast<std::size_t>(answer - 1)].id;
        // A free copy is used without asking, so the holders are listed only when there is none.
        if (Item* free = FreeItem(name)) {
            PutOn(unit, old, *free);
            return true;
        }
        const ItemData* data = Qel::ItemDefList().Item(name);
        // A cursed item in use cannot be handed over, so the choice just shows the item list
        // again.
        if (data != nullptr && data->IsFeatureAvailable(u"呪い")) continue;
        if (Item* held = ChooseHolder(unit, name)) {
            PutOn(unit, old, *held);
            return true;
        }
    }
}

}  // namespace qel::InterMission
