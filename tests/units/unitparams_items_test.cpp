// Items on a unit: what a new item pushes off by its part and size, who may equip what, and the
// items that come off when the room they used is gone.
#include "data/item_data.h"
#include "unitparams_fixture.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

using UnitItemSlots = UnitParamsTest;

// Keeps the order of the unit's own list, so the comparisons below check the order of the items as
// well as which ones are left.
std::vector<Text> Carried(const Unit& unit) {
    std::vector<Text> ids;
    for (const Item* item : unit.Items()) ids.push_back(item->ID);
    return ids;
}

// 試作機 has two slots, so the third part pushes off 小パーツ_1, the one carried longest.
TEST_F(UnitItemSlots, ANewSlotItemPushesOffTheFirstOnes) {
    Unit& unit = Make(u"試作機");
    for (int i = 0; i < 3; ++i) unit.AddItem(NewItem(u"小パーツ"));
    EXPECT_EQ(Carried(unit), (std::vector<Text>{u"小パーツ_2", u"小パーツ_3"}));
    // A large item takes both slots.
    unit.AddItem(NewItem(u"大型パーツ"));
    EXPECT_EQ(Carried(unit), (std::vector<Text>{u"大型パーツ_4"}));
    // The base 1000 plus the 100 of the large part: the small ones pushed off no longer count.
    EXPECT_EQ(unit.Armor(), 1100);
    // Pushed off an allied unit, an item stays in play.
    EXPECT_TRUE(Items::Item(u"小パーツ_2")->Exist);
    EXPECT_EQ(Items::Item(u"小パーツ_2")->Unit, nullptr);
}

// 敵機 has a single slot, so the second part displaces the first. For an enemy that ends the item's
// existence, where an ally's item merely loses its carrier.
TEST_F(UnitItemSlots, AnEnemysItemPushedOffLeavesTheGame) {
    Unit& enemy = *Units::Add(u"敵機", 0, Side::Enemy);
    Item& first = NewItem(u"小パーツ");
    enemy.AddItem(first);
    enemy.AddItem(NewItem(u"小パーツ"));
    EXPECT_FALSE(first.Exist);
}

TEST_F(UnitItemSlots, HandsAndShields) {
    Unit& unit = Make(u"装備機");
    unit.AddItem(NewItem(u"盾"));
    unit.AddItem(NewItem(u"剣"));
    unit.AddItem(NewItem(u"短剣"));
    // A one-handed sword replaces the other sword and leaves the shield alone; the two-handed one
    // that follows clears both.
    EXPECT_EQ(Carried(unit), (std::vector<Text>{u"盾_1", u"短剣_3"}));
    unit.AddItem(NewItem(u"大剣"));
    EXPECT_EQ(Carried(unit), (std::vector<Text>{u"大剣_4"}));

    // With 両手利き two one-handed weapons fit. The third pushes off 短剣_6, the newer of the two, and
    // 剣_5 stays.
    Unit& ambidextrous = Make(u"両利機");
    ambidextrous.AddItem(NewItem(u"剣"));
    ambidextrous.AddItem(NewItem(u"短剣"));
    ambidextrous.AddItem(NewItem(u"剣"));
    EXPECT_EQ(Carried(ambidextrous), (std::vector<Text>{u"剣_5", u"剣_7"}));
}

TEST_F(UnitItemSlots, TakingOffWhatOpenedSlotsTakesOffWhatNoLongerFits) {
    Unit& unit = Make(u"装備機");
    unit.AddItem(NewItem(u"増設装甲"));
    // Two slots of the unit plus two opened by the armour. The armour sits on the body and uses
    // none of them, so five items fit in all.
    EXPECT_EQ(unit.MaxItemNum(), 4);
    for (int i = 0; i < 4; ++i) unit.AddItem(NewItem(u"小パーツ"));
    ASSERT_EQ(unit.CountItem(), 5);
    unit.DeleteItem(u"増設装甲_1");
    // When slots vanish the items added last come off, the reverse of what adding to full slots
    // does.
    EXPECT_EQ(Carried(unit), (std::vector<Text>{u"小パーツ_2", u"小パーツ_3"}));
    EXPECT_EQ(Items::Item(u"小パーツ_5")->Unit, nullptr);
    EXPECT_TRUE(Items::Item(u"小パーツ_5")->Exist);
}

// The unit has no slots of its own, so the small part rests entirely on the two that the armour
// opens. Taking the armour off must also recompute the parameters after the part has fallen, or
// its 100 would linger.
TEST_F(UnitItemSlots, TheLastItemKnockedOffTakesItsBonusWithIt) {
    Unit& unit = Make(u"無枠機");
    unit.AddItem(NewItem(u"増設装甲"));
    unit.AddItem(NewItem(u"小パーツ"));
    ASSERT_EQ(unit.Armor(), 1100);
    unit.DeleteItem(u"増設装甲_1");
    EXPECT_EQ(unit.CountItem(), 0);
    EXPECT_EQ(unit.MaxItemNum(), 0);
    EXPECT_EQ(unit.Armor(), 1000) << "the part that no longer fits is off, and so is its armour";
}

TEST_F(UnitItemSlots, SlotCountsAreRoundedAtEachAddition) {
    Unit& unit = Make(u"一枠機");
    unit.AddItem(NewItem(u"半枠装甲"));
    // 1 + 0.5 rounds to 2; only the first opener counts for the slots, every one for the room.
    EXPECT_EQ(unit.MaxItemNum(), 2);
    // The second half tells rounding to even from rounding up: 2.5 would become 3 if halves went
    // up.
    EXPECT_EQ(unit.ItemSlotSize(u"強化パーツ"), 2) << "1 + 0.5 gives 2, and 2 + 0.5 stays 2";
}

// Each 拡張スロット fills one slot and opens another, so pushing one off would gain no room. The third
// addition has to finish with all three parts aboard.
TEST_F(UnitItemSlots, SlotsFullOfHardPointsPushNothingOffAndEnd) {
    Unit& unit = Make(u"一枠機");
    unit.AddItem(NewItem(u"拡張スロット"));
    unit.AddItem(NewItem(u"拡張スロット"));
    unit.AddItem(NewItem(u"小パーツ"));
    EXPECT_EQ(unit.CountItem(), 3);
}

TEST_F(UnitItemSlots, WhoMayEquipWhat) {
    Unit& owner = Make(u"装備機");
    Unit& other = Make(u"両利機");
    Unit& bare = Make(u"試作機");
    // Its class is written 剣(装備機専用). Both armed units accept the class 剣, so the name in the
    // brackets alone separates them.
    Item& sword = NewItem(u"専用剣");
    EXPECT_TRUE(owner.IsAbleToEquip(sword));
    EXPECT_FALSE(other.IsAbleToEquip(sword));
    // 試作機 declares neither equipment places nor a weapon class, which rules out a sword but not a
    // general part.
    EXPECT_FALSE(bare.IsAbleToEquip(NewItem(u"剣")));
    EXPECT_TRUE(bare.IsAbleToEquip(NewItem(u"小パーツ")));

    Item& shield = NewItem(u"盾");
    owner.AddItem(shield);
    // An item the unit already carries is refused as well.
    EXPECT_FALSE(owner.IsAbleToEquip(shield));
    // A global variable Fix(name) blocks the item by its name, so even a newly made one is
    // refused.
    DefineGlobal(u"Fix(小パーツ)");
    EXPECT_FALSE(bare.IsAbleToEquip(NewItem(u"小パーツ")));
}

TEST_F(UnitItemSlots, AnItemExcusesTheSkillItGrantsItself) {
    Unit& carrier = Manned(u"試作機");
    Unit& other = Manned(u"試作機", u"リン");
    Item& book = NewItem(u"秘伝書");
    // The book requires 秘伝 and also grants it. Nobody has the skill beforehand, so it is
    // unavailable until carried, and then only to its carrier.
    EXPECT_FALSE(book.IsAvailable(carrier));
    carrier.AddItem(book);
    EXPECT_TRUE(book.IsAvailable(carrier));
    EXPECT_FALSE(book.IsAvailable(other));
    // The variable Disable(name) wins even over an item that is already carried.
    DefineGlobal(u"Disable(秘伝書)");
    EXPECT_FALSE(book.IsAvailable(carrier));
}

TEST(OwnedItem, ClassWithoutItsOwnerGroup) {
    ItemData data;
    Item item;
    item.Data = &data;
    // The group is cut from the first opening bracket, so A(B) inside it does no harm. Without an
    // opening bracket, as in 剣専用), the class is returned whole.
    const std::pair<TextView, TextView> cases[] = {
        {u"剣(男性専用)", u"剣"}, {u"剣(A(B)専用)", u"剣"}, {u"剣専用)", u"剣専用)"}, {u"剣", u"剣"}};
    for (const auto& [written, expected] : cases) {
        data.Class = Text{written};
        EXPECT_EQ(item.Class0(), expected) << ToUtf8(written);
    }
}

}  // namespace
}  // namespace qel::units_tests
