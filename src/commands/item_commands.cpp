// Item puts a new item into the party's inventory, Equip puts an item on a unit, RemoveItem takes
// items off units or destroys them. The unit's own operations fit and fit off the item; these
// commands choose the item meant, decide whether it goes back to the inventory or is destroyed, and
// keep the unit's picture and its support modifiers up to date.
#include <array>

#include "base/errors.h"
#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "commands/unit_arguments.h"
#include "data/item_data.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

constexpr TextView kPictureFeature = u"ユニット画像";

// A name or nickname of item data stands for the data's name.
Text ItemDataName(const Text& text) {
    const ItemData* data = Qel::ItemDefList().Item(text);
    return data != nullptr ? data->Name : text;
}

// The unit's picture made anew after it gained or lost an item that changes it.
void RenewPicture(Unit& unit) {
    unit.BitmapID = View().MakeUnitBitmap(unit);
    for (Unit* form : unit.OtherForms().Snapshot()) form->BitmapID = 0;
    if (unit.Status == UnitStatus::Deployed && !Map::MapFileName.empty() && !View().IsPictureDrawn()) {
        View().PaintUnitBitmap(unit);
    }
}

bool InInventory(const Item& item) { return item.Exist && item.Unit == nullptr; }

template <class Test>
Item* FirstItem(Test test) {
    for (Item* item : Items::Snapshot()) {
        if (test(*item)) return item;
    }
    return nullptr;
}

// Item.

int ExecItem(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::Item);
    const Text text = line.GetArgAsString(2);
    const ItemData* data = Qel::ItemDefList().Item(text);
    if (data == nullptr) throw ScriptError{Concat(u"「", text, u"」というアイテムは存在しません")};
    Items::Add(data->Name);
    return NextLine(line);
}

// Equip.

// An identifier means that very item. A name means, for the player's side, one from the inventory,
// else the first one that an allied unit carries, this unit included (it then keeps its own), else
// a new one; other sides always get a new one.
Item* ChooseItem(const Unit& unit, const Text& text) {
    if (Item* found = Items::Item(text)) {
        if (found->Name() != text) return found;
        if (unit.Party0() != Side::Ally) return Items::Add(text);
        if (Item* spare = FirstItem([&](const Item& item) { return InInventory(item) && item.Name() == text; })) {
            return spare;
        }
        if (Item* lent = FirstItem([&](const Item& item) {
                return item.Exist && item.Name() == text && item.Unit != nullptr && item.Unit->Party0() == Side::Ally;
            })) {
            return lent;
        }
        return Items::Add(text);
    }
    if (Qel::ItemDefList().IsDefined(text)) return Items::Add(text);
    throw ScriptError{Concat(u"「", text, u"」というアイテムは存在しません")};
}

// The commander's levels in the skills that reach the units around it.
std::array<int, 3> SupportSkillLevels(Unit& unit) {
    if (unit.CountPilot() == 0) return {};
    const Pilot& commander = *unit.MainPilot();
    return {RoundToInt(commander.SkillLevel(u"指揮")), RoundToInt(commander.SkillLevel(u"階級")),
            RoundToInt(commander.SkillLevel(u"広域サポート"))};
}

void EquipItem(Unit& unit, Item& item) {
    if (item.Unit != nullptr) item.Unit->DeleteItem(item.ID, false);
    const Text picture = unit.Bitmap();
    const std::array<int, 3> levels = SupportSkillLevels(unit);
    unit.AddItem(item, false);
    if (unit.Bitmap() != picture) RenewPicture(unit);
    if (unit.CountPilot() > 0 && SupportSkillLevels(unit) != levels && unit.Status == UnitStatus::Deployed) {
        Pilots::UpdateSupportMod(&unit);
    }
    // Larger magazines start full.
    if (item.IsFeatureAvailable(u"最大弾数増加")) unit.FullSupply();
}

int ExecEquip(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::Equip);
    Unit* unit = UnitOrSubject(line, count, 3);
    const Text text = ItemDataName(line.GetArgAsString(count));
    if (unit == nullptr) return NextLine(line);
    Item* item = ChooseItem(*unit, text);
    if (item != nullptr && item->Exist) EquipItem(*unit, *item);
    return NextLine(line);
}

// RemoveItem.

// An allied unit's items go back to the inventory; other sides' are destroyed.
void RemoveAllItems(Unit& unit) {
    bool pictureChanged = false;
    while (unit.CountItem() > 0) {
        Item& item = *unit.Items().front();
        if (unit.Party0() != Side::Ally) item.Exist = false;
        if (item.IsFeatureAvailable(kPictureFeature)) pictureChanged = true;
        const int before = unit.CountItem();
        unit.DeleteItem(1, false);
        if (unit.CountItem() >= before) break;
    }
    if (pictureChanged) RenewPicture(unit);
}

// One item taken off is destroyed, whatever the side.
void RemoveOneItem(Unit& unit, Item& item) {
    unit.DeleteItem(item.ID, false);
    if (item.IsFeatureAvailable(kPictureFeature)) RenewPicture(unit);
    item.Unit = nullptr;
    item.Exist = false;
}

void RemoveItemNumber(Unit& unit, const Text& text) {
    const double n = RoundHalfEven(StrToDbl(text));
    if (n < 1) throw ScriptError{Concat(u"指定されたアイテム番号「", text, u"」が不正です")};
    if (n > unit.CountItem()) {
        throw ScriptError{Concat(u"指定されたユニットは", unit.CountItem(), u"個のアイテムしか持っていません")};
    }
    RemoveOneItem(unit, *unit.Items()[static_cast<std::size_t>(n) - 1]);
}

// By identifier: that item, wherever it is.
bool RemoveItemByID(const Text& text) {
    Item* item = Items::Item(text);
    if (item == nullptr || !EqualsIgnoringCase(item->ID, text)) return false;
    if (item->Unit != nullptr) {
        RemoveOneItem(*item->Unit, *item);
        return true;
    }
    item->Exist = false;
    return true;
}

// By name: from the inventory first, else from whichever unit carries one.
void RemoveItemByName(const Text& text) {
    const Text name = ItemDataName(text);
    if (Item* spare = FirstItem([&](const Item& item) { return InInventory(item) && item.Name() == name; })) {
        spare->Exist = false;
        return;
    }
    if (Item* carried =
            FirstItem([&](const Item& item) { return item.Exist && item.Unit != nullptr && item.Name() == name; })) {
        RemoveOneItem(*carried->Unit, *carried);
    }
}

void RemoveByOneArgument(const Text& text) {
    if (Unit* unit = Units::Item(text)) {
        RemoveAllItems(unit->CurrentForm());
        return;
    }
    if (Pilots::IsDefined(text)) {
        if (Unit* unit = Pilots::Item(text)->Unit) RemoveAllItems(*unit);
        return;
    }
    if (IsNumber(text)) {
        if (Unit* subject = Event::SelectedUnitForEvent) RemoveItemNumber(*subject, text);
        return;
    }
    if (!RemoveItemByID(text)) RemoveItemByName(text);
}

Unit& UnitOrPilotsUnit(const Text& text) {
    if (Unit* unit = Units::Item(text)) return unit->CurrentForm();
    if (!Pilots::IsDefined(text)) throw ScriptError{Concat(u"「", text, u"」というパイロットが見つかりません")};
    Unit* unit = Pilots::Item(text)->Unit;
    if (unit == nullptr) throw ScriptError{Concat(u"「", text, u"」はユニットに乗っていません")};
    return *unit;
}

void RemoveFromUnit(Unit& unit, const Text& text) {
    if (IsNumber(text)) {
        RemoveItemNumber(unit, text);
        return;
    }
    const Text name = ItemDataName(text);
    for (Item* item : std::vector<Item*>{unit.Items()}) {
        if (item->Exist && (item->Name() == name || EqualsIgnoringCase(item->ID, name))) {
            RemoveOneItem(unit, *item);
            return;
        }
    }
}

int ExecRemoveItem(CmdData& line) {
    switch (line.ArgNum()) {
        case 1:
            if (Unit* subject = Event::SelectedUnitForEvent) RemoveAllItems(*subject);
            break;
        case 2: RemoveByOneArgument(line.GetArgAsString(2)); break;
        case 3: RemoveFromUnit(UnitOrPilotsUnit(line.GetArgAsString(2)), line.GetArgAsString(3)); break;
        default: ThrowArgumentCount(CmdId::RemoveItem);
    }
    return NextLine(line);
}

constexpr Command kItemCommands[] = {
    {CmdId::Item, ExecItem},
    {CmdId::Equip, ExecEquip},
    {CmdId::RemoveItem, ExecRemoveItem},
};

}  // namespace

void RegisterItemCommands() { RegisterCommands(kItemCommands); }

}  // namespace qel::Commands
