// The item exchange: a list of units (when none is given), the slots of one unit, and the lists
// that take items off or put them on.
#include "intermission/item_exchange.h"

#include <vector>

#include "base/general_lib.h"
#include "data/item_data.h"
#include "intermission/intermission.h"
#include "intermission/item_slots.h"
#include "intermission/list_rows.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "status/status_panel.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::InterMission {
namespace {

constexpr TextView kListMode = u"連続表示,コメント";
// Closes the slot list and opens the removal list.
constexpr TextView kRemoveRow = u"▽装備解除▽";
// Closes the removal list and takes off whatever can come off.
constexpr TextView kRemoveAllRow = u"▽全て外す▽";

// The two leading blanks part the values from the caption they are appended to. The words for the
// values are looked up for this unit.
Text ValueLine(Unit& unit) {
    using Expression::Term;
    return Concat(u"  ", Term(u"ＨＰ", &unit), u"=", ToText(unit.MaxHP()), u" ", Term(u"ＥＮ", &unit), u"=",
                  ToText(unit.MaxEN()), u" ", Term(u"装甲", &unit), u"=", ToText(unit.Armor()), u" ",
                  Term(u"運動性", &unit), u"=", ToText(unit.Mobility()), u" ", Term(u"移動力", &unit), u"=",
                  ToText(unit.Speed()));
}

// ---- The slot list --------------------------------------------------------------------------

ListRow SlotRow(const ItemSlot& slot, const ListRow* above) {
    // A slot covered by the large item above it. It takes over that row's disabled state and
    // comment and has the same item ID, so choosing either row acts on the same item.
    if (slot.covered) {
        ListRow row{Concat(RightPaddedString(u" :  ", 23), slot.kind), slot.item->ID};
        if (above != nullptr) row.disabled = above->disabled, row.comment = above->comment;
        return row;
    }
    if (slot.item == nullptr) return {Concat(RightPaddedString(u"----", 23), slot.kind)};
    const Item& item = *slot.item;
    // A fixed item is listed but disabled, so it can be neither swapped nor taken off.
    return {Concat(RightPaddedString(item.Nickname(), 22), u" ", slot.kind), item.ID, IsFixedItem(item),
            item.Data != nullptr ? item.Data->Comment : Text{}};
}

std::vector<ListRow> SlotRows(const std::vector<ItemSlot>& slots, TextView lastRow) {
    std::vector<ListRow> rows;
    rows.reserve(slots.size() + 1);
    // The pointer to the last row is used only until SlotRow returns, before the new row is
    // appended. Row n matches slot n, and the command row comes after them; callers rely on both.
    for (const ItemSlot& slot : slots) rows.push_back(SlotRow(slot, rows.empty() ? nullptr : &rows.back()));
    rows.push_back({Text{lastRow}});
    return rows;
}

/// After any change: a unit between stages is always ready for the next one.
void FinishChange(Unit& unit) {
    // An empty map name marks the time between stages. During a stage the unit gets no recovery
    // from changing its items.
    if (Map::MapFileName.empty()) unit.FullRecover();
    if (GUI::IsMainFormVisible()) Status::DisplayUnitStatus(unit);
}

// Looks the item up again and checks that this unit still carries it, because the rows were made
// before any removal and a large item appears in several of them with one ID.
void RemoveListed(Unit& unit, const ListRow& row) {
    Item* item = Items::Item(row.id);
    if (item != nullptr && item->Unit == &unit && !IsFixedItem(*item)) unit.DeleteItem(item->ID);
}

/// Takes items off; a cancel leaves the unit as it is.
void RemovalList(Unit& unit, TextView part) {
    std::vector<ListRow> rows = SlotRows(UnitSlots(unit, part), kRemoveAllRow);
    const int answer = ShowRows(ItemCaption(u"外すアイテムを選択 ： ", unit), rows,
                                Concat(u"アイテム", Text(15, u' '), u"分類"), kListMode);
    if (answer <= 0 || answer > static_cast<int>(rows.size())) return;
    // The last row means take everything off, and the loop stops one short to skip that row. Three
    // slots give four rows: answer 4 visits rows 0 to 2 and passes over the disabled ones.
    if (answer == static_cast<int>(rows.size())) {
        for (std::size_t n = 0; n + 1 < rows.size(); ++n) {
            if (!rows[n].disabled) RemoveListed(unit, rows[n]);
        }
    } else {
        const ListRow& row = rows[static_cast<std::size_t>(answer - 1)];
        // Leaves without FinishChange, as nothing was taken off.
        if (row.disabled) return;
        RemoveListed(unit, row);
    }
    FinishChange(unit);
}

/// The kind of slot a row offers: what the item there is worn on, else the slot's own kind.
Text KindOf(const ItemSlot& slot) { return slot.item != nullptr ? slot.item->Part() : slot.kind; }

// Shows the slots until the player cancels. `top` is the first visible row; it is read before the
// list opens and written back afterwards, so the place is kept between rounds and between units.
void SlotList(Unit& unit, TextView part, int& top) {
    const Text heading = Concat(u"アイテム", Text(15, u' '), u"分類");
    while (true) {
        // Read anew in each round, since an item put on or taken off can cover or free other
        // slots.
        const std::vector<ItemSlot> slots = UnitSlots(unit, part);
        const std::vector<ListRow> rows = SlotRows(slots, kRemoveRow);
        GUI::TopItem = top;
        const int answer = ShowRows(ItemCaption(u"装備個所を選択 ： ", unit), rows, heading, kListMode);
        // Kept on a cancel too: the next unit's slots open where these were left.
        top = GUI::ListBoxTopIndex() + 1;
        if (answer <= 0 || answer > static_cast<int>(rows.size())) return;
        if (answer == static_cast<int>(rows.size())) {
            RemovalList(unit, part);
            continue;
        }
        const std::size_t chosen = static_cast<std::size_t>(answer - 1);
        // Fixed items, and the slots they cover, just bring the list up again.
        if (rows[chosen].disabled) continue;
        // The slot's present item, or null for an empty slot, goes along so that it can be
        // replaced. A cancel changes nothing and needs no refresh.
        if (EquipSlot(unit, slots[chosen].item, KindOf(slots[chosen]))) FinishChange(unit);
    }
}

// ---- The unit list --------------------------------------------------------------------------

bool IsListedItem(const Item& item) { return item.Part() != u"非表示" && !IsHiddenItem(item); }

// Counts sizes, not items, and leaves hidden ones out. Sizes 2 and 1 in the slots of a unit with
// room for 4, plus a size 1 worn elsewhere, read "3/4(1)   ". With nothing elsewhere, six blanks
// fill the width of "(1)   ".
Text ItemsColumn(Unit& unit) {
    int inSlots = 0;
    int elsewhere = 0;
    for (const Item* item : unit.Items()) {
        if (!IsListedItem(*item)) continue;
        (IsItemPart(item->Part()) ? inSlots : elsewhere) += item->Size();
    }
    const Text others = elsewhere == 0 ? Text(6, u' ') : Concat(u"(", ToText(elsewhere), u")   ");
    return Concat(ToText(inSlots), u"/", ToText(unit.MaxItemNum()), others);
}

// A unit may have no pilot, so the pilot is tested before use. Characters show the level before
// the HP; other units end with the pilot's nickname.
Text UnitRowText(Unit& unit) {
    const bool forCharacters = ForCharacters();
    Pilot* pilot = unit.CountPilot() > 0 ? unit.MainPilot() : nullptr;
    Text text =
        Concat(RightPaddedString(unit.Nickname0(), forCharacters ? 39 : 31), ItemsColumn(unit), RankText(unit.Rank()));
    if (forCharacters && pilot) text += LeftPaddedString(ToText(pilot->Level()), 3);
    text += Concat(LeftPaddedString(ToText(unit.MaxHP()), 6), LeftPaddedString(ToText(unit.MaxEN()), 4),
                   LeftPaddedString(ToText(unit.Armor()), 5), LeftPaddedString(ToText(unit.Mobility()), 5));
    if (!forCharacters && pilot) text += Concat(u" ", pilot->Nickname());
    return text;
}

std::vector<ListRow> UnitRows() {
    // The sort command takes the first row, so units begin at answer 2.
    std::vector<ListRow> rows{{Text{kSortRow}}};
    for (int n = 1; n <= Units::Count(); ++n) {
        Unit& unit = Units::At(n);
        if (unit.Party0() == Side::Ally && unit.Status == UnitStatus::Waiting) {
            rows.push_back({UnitRowText(unit), unit.ID, false, ItemComment(unit)});
        }
    }
    return rows;
}

Text UnitHeading() {
    using Expression::Term;
    if (ForCharacters()) {
        return Concat(u"ユニット", Text(31, u' '), u"アイテム ", Term(u"RK", nullptr, 2), u" Lv  ",
                      Term(u"ＨＰ", nullptr, 4), u" ", Term(u"ＥＮ", nullptr, 4), u" ", Term(u"装甲", nullptr, 4), u" ",
                      Term(u"運動"));
    }
    return Concat(u"ユニット", Text(23, u' '), u"アイテム ", Term(u"RK", nullptr, 2), u"  ", Term(u"ＨＰ", nullptr, 4),
                  u" ", Term(u"ＥＮ", nullptr, 4), u" ", Term(u"装甲", nullptr, 4), u" ", Term(u"運動", nullptr, 4),
                  u" パイロット");
}

// The sort key and the scroll position live outside the loops and so survive a visit to a unit.
// `slotTop` belongs to the caller and is shared by the visits.
void UnitList(int& slotTop) {
    Text key{ForCharacters() ? u"レベル" : u"ＨＰ"};
    int top = 1;
    const Text heading = UnitHeading();
    while (true) {
        std::vector<ListRow> rows = UnitRows();
        // Starts at 1, the sort row's answer, so that the inner loop runs at least once. It then
        // repeats until a unit is chosen, or returns on a cancel.
        int answer = 1;
        // The sort menu reorders the rows as they stand; a visit to a unit lists them anew.
        while (answer == 1) {
            SortUnitRows(rows, key);
            GUI::TopItem = top;
            answer = ShowRows(u"アイテムを交換するユニットを選択", rows, heading, kListMode);
            if (answer <= 0 || answer > static_cast<int>(rows.size())) return;
            top = GUI::ListBoxTopIndex() + 1;
            if (answer == 1) {
                // The sort menu opens at its top; the unit list's own position is already saved in
                // `top`.
                GUI::TopItem = 1;
                ChooseSortKey(UnitSortChoices(), key);
            }
        }
        // No part word is given, so the slots are not limited to one part.
        if (Unit* unit = Units::Item(rows[static_cast<std::size_t>(answer - 1)].id)) SlotList(*unit, {}, slotTop);
    }
}

}  // namespace

// Gives the words, the unit, its pilot in brackets unless units stand for characters, and the
// unit's values. SlotList builds it anew each round, so the values follow a change of items.
Text ItemCaption(TextView words, Unit& unit) {
    Text caption = Concat(words, unit.Nickname());
    if (unit.CountPilot() > 0 && !ForCharacters()) caption += Concat(u" (", unit.MainPilot()->Nickname(), u")");
    return caption + ValueLine(unit);
}

void ExchangeItemCommand(Unit* unit, TextView part) {
    int slotTop = 1;
    // Without a unit the list box keeps its size; the resizing below applies only when a unit was
    // given.
    if (unit == nullptr) {
        UnitList(slotTop);
        return;
    }
    GUI::EnlargeListBoxHeight();
    GUI::ReduceListBoxWidth();
    if (GUI::IsMainFormVisible() && Status::DisplayedUnit != unit) Status::DisplayUnitStatus(*unit);
    SlotList(*unit, part, slotTop);
    // The box is hidden before its height and width are set back, undoing the two calls made
    // before the slot list.
    GUI::HideListBox();
    GUI::ReduceListBoxHeight();
    GUI::EnlargeListBoxWidth();
}

}  // namespace qel::InterMission
