// Building a unit's slots and placing its items, and the room its fixed items leave.
#include "intermission/item_slots.h"

#include <algorithm>

#include "base/general_lib.h"
#include "base/numbers.h"
#include "script/expression.h"
#include "units/item.h"
#include "units/unit.h"

namespace qel::InterMission {

bool IsCursedItem(const Item& item) { return item.IsFeatureAvailable(u"呪い"); }

bool IsFixedItem(const Item& item) {
    return Expression::IsGlobalVariableDefined(Concat(u"Fix(", item.Name(), u")")) || item.Class() == u"固定" ||
           IsCursedItem(item);
}

bool IsHiddenItem(const Item& item) { return item.Class() == u"固定" && item.IsFeatureAvailable(u"非表示"); }

bool IsHandPart(TextView part) {
    return part == u"右手" || part == u"左手" || part == u"片手" || part == u"両手" || part == u"盾";
}
bool IsShoulderPart(TextView part) { return part == u"右肩" || part == u"左肩" || part == u"肩" || part == u"両肩"; }
bool IsItemPart(TextView part) { return part == u"強化パーツ" || part == u"アイテム"; }

namespace {

/// Hard points that only add to the ordinary item slots, or name none.
bool IsPlainHardPoint(TextView data) { return IsItemPart(data) || data == u"非表示"; }

bool HasKind(const std::vector<ItemSlot>& slots, TextView kind) {
    return std::ranges::any_of(slots, [kind](const ItemSlot& slot) { return slot.kind == kind; });
}

void AddSlots(std::vector<ItemSlot>& slots, TextView kind, int count) {
    for (int n = 0; n < count; ++n) slots.push_back({Text{kind}});
}

std::vector<ItemSlot> AllSlots(Unit& unit) {
    std::vector<ItemSlot> slots;
    const Text& places = unit.FeatureData(u"装備個所");
    if (Contains(places, u"腕")) AddSlots(slots, u"右手", 1), AddSlots(slots, u"左手", 1);
    if (Contains(places, u"肩")) AddSlots(slots, u"右肩", 1), AddSlots(slots, u"左肩", 1);
    if (Contains(places, u"体")) AddSlots(slots, u"体", 1);
    if (Contains(places, u"頭")) AddSlots(slots, u"頭", 1);
    for (int i = 1; i <= unit.CountFeature(); ++i) {
        if (unit.Feature(i) != u"ハードポイント") continue;
        const Text& kind = unit.FeatureData(i);
        if (kind.empty() || IsPlainHardPoint(kind) || HasKind(slots, kind)) continue;
        AddSlots(slots, kind, unit.ItemSlotSize(kind));
    }
    AddSlots(slots, unit.IsHero() ? u"アイテム" : u"強化パーツ", unit.MaxItemNum());
    return slots;
}

bool FitsPartWord(TextView kind, TextView word) {
    if (kind == word) return true;
    if (word == u"片手" || word == u"両手" || word == u"盾") return kind == u"右手" || kind == u"左手";
    if (word == u"肩" || word == u"両肩") return kind == u"右肩" || kind == u"左肩";
    return IsItemPart(word) && IsItemPart(kind);
}

using Slots = std::vector<ItemSlot>;

ItemSlot* FindSlot(Slots& slots, TextView kind) {
    for (ItemSlot& slot : slots) {
        if (slot.kind == kind) return &slot;
    }
    return nullptr;
}

bool IsEmpty(const ItemSlot* slot) { return slot != nullptr && slot->item == nullptr; }

/// The first empty slot of a kind, with the empty slots of the same kind after it covered for an
/// item larger than one slot: never more slots than the unit has, nor any that hold an item.
bool PlaceInRun(Slots& slots, Item& item, const auto& fitsKind) {
    const auto first = std::ranges::find_if(slots, [&](const ItemSlot& s) { return fitsKind(s.kind) && !s.item; });
    if (first == slots.end()) return false;
    first->item = &item;
    int left = item.Size() - 1;
    for (auto next = first + 1; left > 0 && next != slots.end() && IsEmpty(&*next) && fitsKind(next->kind); ++next) {
        *next = {next->kind, &item, true};
        --left;
    }
    return true;
}

void Cover(ItemSlot* slot, Item& item) {
    if (IsEmpty(slot)) *slot = {slot->kind, &item, true};
}

void Put(ItemSlot* slot, Item& item) {
    if (IsEmpty(slot)) slot->item = &item;
}

void PlaceHandItem(Slots& slots, Item& item) {
    ItemSlot* right = FindSlot(slots, u"右手");
    ItemSlot* left = FindSlot(slots, u"左手");
    const TextView part = item.Part();
    if (part == u"両手") {
        Put(right, item);
        Cover(left, item);
    } else if (part == u"片手") {
        Put(IsEmpty(right) ? right : left, item);
    } else {
        Put(left, item);
    }
}

/// A 両肩 item shows in the right shoulder alone; the left one keeps its own row.
void PlaceShoulderItem(Slots& slots, Item& item) {
    ItemSlot* right = FindSlot(slots, u"右肩");
    ItemSlot* left = FindSlot(slots, u"左肩");
    if (item.Part() == u"両肩") {
        Put(right, item);
    } else {
        Put(IsEmpty(right) ? right : left, item);
    }
}

void PlaceItems(Unit& unit, Slots& slots, bool withPartWord) {
    for (Item* item : unit.Items()) {
        if (IsHiddenItem(*item)) continue;
        const Text part = item->Part();
        if (part == u"非表示") continue;
        if (IsHandPart(part)) {
            PlaceHandItem(slots, *item);
        } else if (IsShoulderPart(part)) {
            PlaceShoulderItem(slots, *item);
        } else if (IsItemPart(part)) {
            PlaceInRun(slots, *item, [](TextView kind) { return IsItemPart(kind); });
        } else if (!PlaceInRun(slots, *item, [&](TextView kind) { return kind == part; }) && !withPartWord) {
            // An item of a part the unit has no slot for still shows, so that it can come off.
            slots.push_back({part, item});
        }
    }
}

}  // namespace

std::vector<ItemSlot> UnitSlots(Unit& unit, TextView part) {
    Slots slots = AllSlots(unit);
    if (!part.empty()) std::erase_if(slots, [part](const ItemSlot& slot) { return !FitsPartWord(slot.kind, part); });
    PlaceItems(unit, slots, !part.empty());
    return slots;
}

namespace {

template <typename Visit>
void ForFixedItems(Unit& unit, Visit visit) {
    for (Item* item : unit.Items()) {
        if (IsFixedItem(*item)) visit(*item);
    }
}

int HardPointLevels(Unit& unit, TextView kind) {
    double levels = 0;
    for (int i = 1; i <= unit.CountFeature(); ++i) {
        if (unit.Feature(i) == u"ハードポイント" && unit.FeatureData(i) == kind) levels += unit.FeatureLevel(i);
    }
    const int sum = RoundToInt(levels);
    return sum == 0 ? 1 : sum;
}

}  // namespace

// A fixed 両手 item takes both hands and a fixed 両肩 item both shoulders, though only the
// one-hand, shield and one-shoulder items are named as taking room: putting anything else there
// would push the fixed item off, and an item that cannot come off must stay on.
SlotRoom RoomFor(Unit& unit, TextView kind) {
    SlotRoom room;
    if (IsHandPart(kind)) {
        ForFixedItems(unit, [&room](const Item& item) {
            const TextView part = item.Part();
            if (part == u"両手") room.rightHand = room.leftHand = false;
            if (part == u"片手") (room.rightHand ? room.rightHand : room.leftHand) = false;
            if (part == u"盾") room.leftHand = false;
        });
    } else if (IsShoulderPart(kind)) {
        room.size = 2;
        ForFixedItems(unit, [&room](const Item& item) {
            if (item.Part() == u"肩") room.size -= 1;
            if (item.Part() == u"両肩") room.size -= 2;
        });
    } else if (IsItemPart(kind)) {
        room.size = unit.MaxItemNum();
        ForFixedItems(unit, [&room](const Item& item) {
            if (IsItemPart(item.Part())) room.size -= item.Size();
        });
    } else {
        room.size = HardPointLevels(unit, kind);
        ForFixedItems(unit, [&room, kind](const Item& item) {
            if (item.Part() == kind) room.size -= item.Size();
        });
    }
    room.size = std::max(room.size, 0);
    return room;
}

bool FitsRoom(Unit& unit, TextView kind, const SlotRoom& room, TextView part, int size) {
    if (IsHandPart(kind)) {
        if (part == u"両手") return room.rightHand && room.leftHand;
        if (part == u"片手") {
            return room.rightHand || (unit.IsFeatureAvailable(u"両手持ち") && room.leftHand);
        }
        return part == u"盾" && room.leftHand;
    }
    if (IsShoulderPart(kind)) return (part == u"肩" && room.size >= 1) || (part == u"両肩" && room.size >= 2);
    if (IsItemPart(kind)) return IsItemPart(part) && size <= room.size;
    return part == kind && size <= room.size;
}

}  // namespace qel::InterMission
