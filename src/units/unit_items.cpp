// The items on a unit: which ones an item pushes off by its part, its size and the unit's hard
// points, who may equip what, and the removals that follow when the items left no longer fit.
#include "units/unit_items.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/item_data.h"
#include "data/unit_data.h"
#include "script/expression.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel {

namespace {

// Items of these two parts share the unit's item slots; other parts are limited by hard points or
// by the fixed rules in MakeRoom.
bool IsSlotPart(TextView part) { return part == u"強化パーツ" || part == u"アイテム"; }

// A hard point written without a level opens one place.
double LevelOf(const FeatureData& feature) { return feature.Level == kDefaultLevel ? 1 : feature.Level; }

/// The unit's ハードポイント features, by their data.
template <class Visit>
void ForEachHardPoint(const Unit& unit, Visit visit) {
    const UnitFeatureList& features = unit.ActiveFeatures();
    for (int position = 1; position <= features.Count(); ++position) {
        const FeatureData& feature = features.At(position);
        if (feature.Name == u"ハードポイント") visit(feature);
    }
}

/// Sums of levels are made whole at each addition, starting from `start`.
template <class Counts>
int SumHardPoints(const Unit& unit, Counts counts, int start = 0) {
    double room = start;
    ForEachHardPoint(unit, [&](const FeatureData& feature) {
        // Rounding at each step makes the result depend on the order of the features. From 2,
        // levels 0.5 and then 1 give 2 and 3, while 1 and then 0.5 give 3 and 4. MaxItemNum also
        // relies on the test being called once per hard point, in list order.
        if (counts(feature.StrData)) room = RoundHalfEven(room + LevelOf(feature));
    });
    return RoundToInt(room);
}

int HardPointRoom(const Unit& unit, TextView part) {
    return SumHardPoints(unit, [part](TextView opened) { return opened == part; });
}

int ItemNumOf(const Unit& unit) { return unit.Data ? unit.Data->ItemNum : 0; }

bool OpensHardPoint(const Item& item) { return item.IsFeatureAvailable(u"ハードポイント"); }

bool OwnerMatches(TextView itemClass, const Unit& unit) {
    Unit& self = const_cast<Unit&>(unit);
    for (const Text& owner : {self.Class0(), Text{self.Name()}, self.Nickname()}) {
        // The owner is looked for anywhere in the class, so one class can name several owners in
        // separate brackets and a match with one is enough.
        if (Contains(itemClass, Concat(u"(", owner, u"専用)"))) return true;
    }
    return false;
}

Text MainPilotSex(const Unit& unit) {
    Unit& self = const_cast<Unit&>(unit);
    return self.CountPilot() > 0 ? self.MainPilot()->Sex() : Text{};
}

bool OwnerTest(TextView itemClass, const Unit& unit) {
    // A class without an owner mark is open to every unit. Otherwise one match suffices: this
    // unit's names, its main pilot's sex, or the names of one of its other forms.
    if (!Contains(itemClass, u"専用)")) return true;
    if (OwnerMatches(itemClass, unit)) return true;
    if (const Text sex = MainPilotSex(unit); !sex.empty() && Contains(itemClass, Concat(u"(", sex, u"専用)"))) {
        return true;
    }
    return std::ranges::any_of(unit.OtherForms(),
                               [itemClass](const Unit* form) { return OwnerMatches(itemClass, *form); });
}

bool ClassTestFor(TextView itemClass, const Unit& form, TextView proficiency, TextView sex) {
    for (const TextView word : LSplit(proficiency)) {
        if (itemClass == word) return true;
        // Here the class has to start with the word and name the owner somewhere after it, while
        // the sex test below compares the whole class. With the word 剣, the class 剣(女性専用) passes
        // when the sex is 女性.
        if (Contains(itemClass, u"専用)") && itemClass.starts_with(Concat(word, u"(")) &&
            OwnerMatches(itemClass, form)) {
            return true;
        }
        if (!sex.empty() && itemClass == Concat(word, u"(", sex, u"専用)")) return true;
    }
    return false;
}

bool ClassTest(TextView itemClass, const Unit& unit, bool weapons) {
    // The sex is taken once from this unit's main pilot and also used for the other forms, whereas
    // each form brings its own proficiency words and names.
    const Text sex = MainPilotSex(unit);
    const auto proficiency = [weapons](const Unit& form) {
        return weapons ? form.WeaponProficiency() : form.ArmorProficiency();
    };
    if (ClassTestFor(itemClass, unit, proficiency(unit), sex)) return true;
    return std::ranges::any_of(
        unit.OtherForms(), [&](const Unit* form) { return ClassTestFor(itemClass, *form, proficiency(*form), sex); });
}

}  // namespace

Item* UnitItems::Item(NameOrPosition index) const {
    if (index.IsPosition()) {
        const int position = index.Position();
        return position >= 1 && position <= CountItem() ? items_[static_cast<std::size_t>(position - 1)] : nullptr;
    }
    const TextView key = index.Name().text();
    // All IDs are tried before the first name, so an ID match wins even over an earlier item whose
    // name equals the key. IDs are compared ignoring case, names exactly.
    for (class Item* item : items_) {
        if (EqualsIgnoringCase(item->ID, key)) return item;
    }
    for (class Item* item : items_) {
        if (item->Name() == key) return item;
    }
    return nullptr;
}

bool UnitItems::IsEquiped(TextView itemName) const {
    return std::ranges::any_of(items_, [itemName](const class Item* item) { return item->Name() == itemName; });
}

int UnitItems::MaxItemNum() const {
    const Unit& unit = AsUnit();
    bool counted = false;
    // Only the first slot hard point counts here, while ItemSlotSize adds them all. With ItemNum 2
    // and two slot hard points of level 1, this gives 3 and ItemSlotSize gives 4. The part is
    // tested before the flag is flipped, so hard points of other parts do not use it up.
    return SumHardPoints(
        unit, [&counted](TextView opened) { return IsSlotPart(opened) && !std::exchange(counted, true); },
        ItemNumOf(unit));
}

int UnitItems::ItemSlotSize(TextView part) const {
    const Unit& unit = AsUnit();
    if (IsSlotPart(part)) {
        return SumHardPoints(unit, IsSlotPart, ItemNumOf(unit));
    }
    // A unit without hard points has one place for each other part. Once it has a hard point, a
    // part that none of them opens has 0.
    if (!unit.IsFeatureAvailable(u"ハードポイント")) return 1;
    return HardPointRoom(unit, part);
}

namespace {

Text Proficiency(const Unit& unit, TextView feature) {
    Text words;
    const UnitFeatureList& features = unit.ActiveFeatures();
    for (int position = 1; position <= features.Count(); ++position) {
        const FeatureData& record = features.At(position);
        // The leading space keeps the words of different records apart for the split in
        // ClassTestFor.
        if (record.Name == feature) words += Concat(u" ", record.StrData);
    }
    return words;
}

}  // namespace

Text UnitItems::WeaponProficiency() const { return Proficiency(AsUnit(), u"武器クラス"); }

Text UnitItems::ArmorProficiency() const { return Proficiency(AsUnit(), u"防具クラス"); }

bool UnitItems::IsAbleToEquip(const class Item& item) const {
    const Unit& unit = AsUnit();
    if (item.Unit && item.Unit->ID == unit.ID) return false;
    if (Expression::IsGlobalVariableDefined(Concat(u"Fix(", item.Name(), u")"))) return false;
    if (!item.IsAvailable(const_cast<Unit&>(unit))) return false;
    const TextView itemClass = item.Class();
    const TextView part = item.Part();
    if (itemClass == u"汎用") return !(part == u"強化パーツ" && unit.IsHero());
    // This refuses the class only for the question asked here; AddItem does not call this method
    // and accepts such items.
    if (itemClass == u"固定") return false;
    if (IsOneOf(part, {u"武器", u"片手", u"両手"})) return ClassTest(itemClass, unit, true);
    if (IsOneOf(part, {u"体", u"頭", u"盾"})) return ClassTest(itemClass, unit, false);
    if (IsSlotPart(part) && part.starts_with(u"強化パーツ") && unit.IsHero()) return false;
    // The remaining parts need no proficiency, only a matching owner where the class names one.
    return OwnerTest(itemClass, unit);
}

void UnitItems::AddItem0(class Item& item) {
    // Links both sides, the unit's list and the item's Unit, and does no more: making room and
    // recomputing are left to AddItem.
    items_.push_back(&item);
    item.Unit = &AsUnit();
}

namespace {

/// Takes an item off as a pushed-off item: an enemy's leaves the game.
void PushOff(Unit& unit, Item& item) {
    if (unit.Party0() != Side::Ally) item.Exist = false;
    // A full DeleteItem, so the unit is recomputed and further items may come off with this one.
    // Callers must not go on walking the unit's list afterwards.
    unit.DeleteItem(Text{item.ID}, false);
}

/// The first equipped item that `pick` chooses while counting parts as it scans, pushed off.
template <class Pick>
void PushOffFirst(Unit& unit, Pick pick) {
    std::map<Text, int> seen;
    for (Item* item : unit.Items()) {
        // The count includes the current item, so a count of 2 means the second item of its part
        // in list order.
        const int count = ++seen[item->Part()];
        if (pick(*item, count, seen)) {
            PushOff(unit, *item);
            return;
        }
    }
}

void PushOffEvery(Unit& unit, std::initializer_list<TextView> parts) {
    // Walks a copy, because every push-off erases from the unit's own list.
    for (Item* item : std::vector<Item*>{unit.Items()}) {
        if (IsOneOf(item->Part(), parts)) PushOff(unit, *item);
    }
}

int SlotItemsSize(const Unit& unit) {
    int size = 0;
    for (const Item* item : unit.Items()) {
        if (IsSlotPart(item->Part())) size += item->Size();
    }
    return size;
}

/// False when the unit has no slots for slot items at all.
bool MakeSlotRoom(Unit& unit, const Item& item) {
    // The loop below stops with one place free for an ordinary item, and the 大型アイテム level reserves
    // more. With 3 slots and three carried items of size 1, level 0 pushes off one item, while
    // level 1 starts at 4 and pushes off two.
    int used = SlotItemsSize(unit) + RoundToInt(item.FeatureLevel(u"大型アイテム"));
    // The slot count is asked again on each pass because a push-off recomputes the unit. The
    // second test ends the loop when no used size is left, even with 0 slots.
    while (used >= unit.MaxItemNum() && used > 0) {
        Item* first = nullptr;
        for (Item* carried : unit.Items()) {
            // An item that opens a hard point is passed over, since losing it could shrink the
            // very room being made.
            if (IsSlotPart(carried->Part()) && !OpensHardPoint(*carried)) {
                first = carried;
                break;
            }
        }
        // Every slot item opens a hard point: none may go, so the new one goes on beyond the slots.
        if (!first) break;
        used -= first->Size();
        PushOff(unit, *first);
    }
    return unit.MaxItemNum() != 0;
}

void MakeHardPointRoom(Unit& unit, const Item& item, TextView part) {
    bool hasPoint = false;
    ForEachHardPoint(unit, [&](const FeatureData& feature) { hasPoint = hasPoint || feature.StrData == part; });
    // A part that no hard point opens is treated as a single place, so the first carried item of
    // that part gives way.
    if (!hasPoint) {
        PushOffFirst(unit, [part](const Item& carried, int, const auto&) { return carried.Part() == part; });
        return;
    }
    int room = unit.ItemSlotSize(part);
    for (const Item* carried : unit.Items()) {
        if (carried->Part() == part) room -= carried->Size();
    }
    // With 2 places, two carried items of size 1 and a new one of size 2, room starts at 0 and
    // reaches 2 after both have gone.
    while (room < item.Size()) {
        Item* first = nullptr;
        for (Item* carried : unit.Items()) {
            if (carried->Part() == part) {
                first = carried;
                break;
            }
        }
        // Nothing of this part is left to push off, so the item goes on even if it is larger than
        // the room.
        if (!first) break;
        room += first->Size();
        PushOff(unit, *first);
    }
}

/// Room by the item's part. False when the item cannot go on.
bool MakeRoom(Unit& unit, const Item& item) {
    const TextView part = item.Part();
    // Adds up how many items of the given parts the scan has met so far, including the current
    // one.
    const auto nthOf = [](const auto& seen, std::initializer_list<TextView> parts) {
        int count = 0;
        for (const TextView p : parts) {
            const auto found = seen.find(Text{p});
            if (found != seen.end()) count += found->second;
        }
        return count;
    };
    if (IsSlotPart(part)) {
        // A slot item that itself opens a slot hard point brings its own room, so nothing is
        // pushed off for it.
        if (IsSlotPart(item.FeatureData(u"ハードポイント"))) return true;
        return MakeSlotRoom(unit, item);
    }
    if (part == u"両手") {
        PushOffEvery(unit, {u"両手", u"片手", u"盾"});
    } else if (part == u"片手") {
        if (unit.IsFeatureAvailable(u"両手利き")) {
            // With both hands usable, one 片手 or 盾 may stay beside the new item, so the second of
            // them goes: of a carried 片手 and then a 盾, the 盾 is pushed off. A 両手 met earlier goes
            // instead.
            PushOffFirst(unit, [&](const Item& carried, int, const auto& seen) {
                const TextView p = carried.Part();
                return p == u"両手" || ((p == u"片手" || p == u"盾") && nthOf(seen, {u"片手", u"盾"}) == 2);
            });
        } else {
            PushOffFirst(unit, [](const Item& carried, int, const auto&) {
                return carried.Part() == u"両手" || carried.Part() == u"片手";
            });
        }
    } else if (part == u"盾") {
        // A shield leaves room for one 片手, so the second of those is pushed off, or a 両手 or 盾 if
        // the scan meets it sooner.
        PushOffFirst(unit, [](const Item& carried, int count, const auto&) {
            const TextView p = carried.Part();
            return p == u"両手" || p == u"盾" || (p == u"片手" && count == 2);
        });
    } else if (part == u"両肩") {
        PushOffEvery(unit, {u"両肩", u"肩"});
    } else if (part == u"肩") {
        // Two 肩 items can be worn at once: the first stays and the second makes way for the new
        // one.
        PushOffFirst(unit, [](const Item& carried, int count, const auto&) {
            return carried.Part() == u"両肩" || (carried.Part() == u"肩" && count == 2);
        });
    } else if (part != u"非表示") {
        MakeHardPointRoom(unit, item, part);
    }
    return true;
}

}  // namespace

void UnitItems::AddItem(class Item& item, bool withoutRefresh) {
    Unit& unit = AsUnit();
    if (item.Unit == &unit) return;
    // Such an item takes no place, so it skips MakeRoom and pushes nothing off.
    const bool ignoresParts = item.Class() == u"固定" && item.IsFeatureAvailable(u"非表示");
    if (!ignoresParts && !MakeRoom(unit, item)) return;
    if (unit.Status != UnitStatus::Discarded) item.Exist = true;
    // The link has to come before the update, which gathers features from the items on the unit.
    AddItem0(item);
    unit.Update(withoutRefresh);
}

namespace {

/// Where an item's weapons and abilities begin in the lists, counted as the update lays them out.
struct ListStart {
    int weapons = 0;
    int abilities = 0;
};

void CountSource(const Armament* source, ListStart& start) {
    if (!source) return;
    start.weapons += source->CountWeapon();
    start.abilities += source->CountAbility();
}

ListStart StartOf(Unit& unit, const Item& target) {
    // The order of counting must match the order in which the update lays out the lists, or
    // BlankEntries and ItemOfWeapon would hit another source's entries. With 3 weapons from the
    // unit, 1 from its pilot and 2 from an earlier activated item, the target's weapons start at
    // index 6.
    ListStart start;
    CountSource(unit.Data, start);
    if (unit.CountPilot() > 0) {
        CountSource(unit.MainPilot()->Data, start);
        for (int seat = 2; seat <= unit.CountPilot(); ++seat) CountSource(unit.Pilot(seat).Data, start);
        for (int position = 1; position <= unit.CountSupport(); ++position)
            CountSource(unit.Support(position).Data, start);
        if (unit.IsFeatureAvailable(u"追加サポート")) {
            if (Pilot* support = unit.AdditionalSupport()) CountSource(support->Data, start);
        }
    }
    for (const Item* item : unit.Items()) {
        if (item == &target) break;
        // Items that are not activated are skipped, as they have no entries in the lists.
        if (item->Activated) CountSource(item->Data, start);
    }
    return start;
}

/// Keeps another item of the same definition from inheriting what this one had left.
void BlankEntries(Unit& unit, const Item& item) {
    if (!item.Activated) return;
    const ListStart start = StartOf(unit, item);
    auto& weapons = unit.WeaponSlots();
    // Bounded by the list as well as by the item, in case the list is shorter than the count
    // suggests. Entries lose their data but keep their place, so the indexes after them do not
    // shift.
    for (int i = 0; i < item.CountWeapon() && start.weapons + i < static_cast<int>(weapons.size()); ++i) {
        weapons[static_cast<std::size_t>(start.weapons + i)].data = nullptr;
    }
    auto& abilities = unit.AbilitySlots();
    for (int i = 0; i < item.CountAbility() && start.abilities + i < static_cast<int>(abilities.size()); ++i) {
        abilities[static_cast<std::size_t>(start.abilities + i)].data = nullptr;
    }
}

/// Off the unit without pushing or blanking: the item unlinked, its brought pilot gone.
void TakeOff(Unit& unit, Item& item) {
    std::erase(unit.MutableItems(), &item);
    // The link is cleared only while it still leads to this unit; an item already handed to
    // another unit keeps its new one.
    if (item.Unit && item.Unit->ID == unit.ID) item.Unit = nullptr;
    // Not as written: an item that a change of form or a combination has already passed to another
    // unit brings its pilot there, who would otherwise fall while still in command of that unit.
    if (item.Unit != nullptr) return;
    if (!item.IsFeatureAvailable(u"追加パイロット")) return;
    const Text& name = item.FeatureData(u"追加パイロット");
    if (Pilot* pilot = Pilots::Item(name); pilot && pilot->Alive) {
        pilot->Alive = false;
        pilot->Unit = nullptr;
    }
}

struct Fit {
    int slots = 0;
    bool ambidextrous = false;
    std::map<Text, int> hardPoints;
};

Fit NoteFit(const Unit& unit) {
    Fit fit;
    fit.slots = unit.MaxItemNum();
    fit.ambidextrous = unit.IsFeatureAvailable(u"両手利き");
    ForEachHardPoint(unit, [&](const FeatureData& feature) {
        // Slot parts are left out because slots already covers them. A part opened by several hard
        // points gets one entry, whose room is then summed over all of them.
        if (!IsSlotPart(feature.StrData)) fit.hardPoints.try_emplace(feature.StrData, 0);
    });
    for (auto& [part, room] : fit.hardPoints) room = HardPointRoom(unit, part);
    return fit;
}

/// One pass of knock-on removals; true when anything came off.
bool TakeOffWhatNoLongerFits(Unit& unit, bool withoutRefresh) {
    // This must be noted before the update: until then the feature lists still include what the
    // removed item gave, and the comparison below needs that earlier room.
    const Fit before = NoteFit(unit);
    unit.Update(withoutRefresh);
    bool changed = false;
    const int slots = unit.MaxItemNum();
    if (slots < before.slots) {
        // Past the last slot, plain items go in the first pass and openers of hard points in the
        // second. An item taken off gives its number back. With 2 slots and items A, B and an
        // opener C, the first pass keeps C as number 3 and the second removes it.
        for (bool keepOpeners : {true, false}) {
            int number = 0;
            for (Item* item : std::vector<Item*>{unit.Items()}) {
                if (!IsSlotPart(item->Part())) continue;
                if (++number > slots && !(keepOpeners && OpensHardPoint(*item))) {
                    TakeOff(unit, *item);
                    --number;
                }
            }
        }
        // Set even when every item still fitted: less room alone calls for another pass, which
        // notes the lower count and compares against that.
        changed = true;
    }
    for (const auto& [part, room] : before.hardPoints) {
        // The parts come from the earlier note, so one whose last hard point is gone is still
        // checked, with 0 places now.
        const int now = HardPointRoom(unit, part);
        if (now >= room) continue;
        int remaining = now;
        for (Item* item : std::vector<Item*>{unit.Items()}) {
            if (item->Part() != part) continue;
            // The size of a removed item is not given back, so items after the first misfit go
            // too. With 2 places and sizes 1, 2, 1, the remainder runs 1, -1, -2 and the last two
            // come off.
            remaining -= item->Size();
            if (remaining < 0) TakeOff(unit, *item);
        }
        changed = true;
    }
    if (before.ambidextrous && !unit.IsFeatureAvailable(u"両手利き")) {
        // Without 両手利き, the first 片手 in list order stays and the others come off.
        bool first = true;
        for (Item* item : std::vector<Item*>{unit.Items()}) {
            if (item->Part() != u"片手") continue;
            if (first) {
                first = false;
                continue;
            }
            TakeOff(unit, *item);
            changed = true;
        }
    }
    return changed;
}

}  // namespace

void UnitItems::DeleteItem(NameOrPosition index, bool withoutRefresh) {
    Unit& unit = AsUnit();
    class Item* item = Item(index);
    if (!item) return;
    // Blanking comes before the removal, because StartOf finds the entries by the item's place in
    // the unit's list.
    BlankEntries(unit, *item);
    TakeOff(unit, *item);
    // Every pass starts by recomputing the unit, so the pass after the last removal sheds the
    // bonuses of what came off, even when nothing is left on the unit. A pass that takes nothing
    // off leaves the room it noted unchanged for the next, which then changes nothing.
    while (TakeOffWhatNoLongerFits(unit, withoutRefresh)) {
    }
}

Item* ItemOfWeapon(Unit& unit, int w) {
    for (class Item* item : unit.Items()) {
        if (!item->Activated || !item->Data) continue;
        // Weapon numbers count from 1 and StartOf from 0. An item that starts at index 6 with two
        // weapons answers for numbers 7 and 8.
        const int first = StartOf(unit, *item).weapons + 1;
        // Before the first item's weapons: the unit's or its crew's, whatever the attribute says.
        if (w < first) return nullptr;
        if (w < first + item->CountWeapon()) return item;
    }
    return nullptr;
}

}  // namespace qel
