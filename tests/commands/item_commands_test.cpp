// Item, Equip and RemoveItem: which item is meant, and whether it returns to the inventory.
#include "harness/printers.h"
#include "script/events.h"
#include "unit_world_fixture.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/unit.h"

namespace qel {
namespace {

using ItemCommandsTest = UnitWorldTest;

// Counts the items that exist and that no unit carries. A destroyed item can still be reached in
// the roster with Exist false, so having no unit is not enough to count as being in the inventory.
int InInventory() {
    int count = 0;
    for (Item* item : Items::Snapshot()) count += item->Exist && item->Unit == nullptr ? 1 : 0;
    return count;
}

TEST_F(ItemCommandsTest, EachItemCommandMakesADistinctItem) {
    Run(u"Item 増加装甲");
    Run(u"Item 増加装甲");
    ASSERT_EQ(Items::Count(), 2);
    EXPECT_NE(Items::At(1).ID, Items::At(2).ID);
    EXPECT_EQ(ErrorOf(u"Item 幻の盾"), u"「幻の盾」というアイテムは存在しません");
    EXPECT_EQ(ErrorOf(u"Item"), u"Itemコマンドの引数の数が違います");
}

TEST_F(ItemCommandsTest, EquipTakesFromTheInventoryThenFromAnAllyThenMakesOne) {
    Unit& first = Make(u"試作機");
    Unit& second = Make(u"試作機", Side::Ally, {u"ハル"});
    Run(u"Item 増加装甲");
    Item& spare = Items::At(1);
    Run(Concat(u"Equip ", first.ID, u" 増加装甲"));
    EXPECT_EQ(spare.Unit, &first);
    // Both units are of the same definition, so the second serves as the measure for the 2000 that
    // the armour adds.
    EXPECT_EQ(first.MaxHP(), second.MaxHP() + 2000);
    // The inventory is empty by now, so the item is taken from the first ally and the roster does
    // not grow.
    Run(Concat(u"Equip ", second.ID, u" 増加装甲"));
    EXPECT_EQ(spare.Unit, &second);
    EXPECT_EQ(first.CountItem(), 0);
    Run(Concat(u"Equip ", first.ID, u" 増加装甲"));
    EXPECT_EQ(Items::Count(), 1);  // taken from the other ally again
    EXPECT_EQ(spare.Unit, &first);
    // The first ally that carries one may be the unit itself: it keeps its own, and none is made.
    Run(Concat(u"Equip ", first.ID, u" 増加装甲"));
    EXPECT_EQ(Items::Count(), 1);
    EXPECT_EQ(first.CountItem(), 1);
    EXPECT_EQ(spare.Unit, &first);
}

TEST_F(ItemCommandsTest, AnEnemyGetsANewItemAndAnIdentifierMeansThatItem) {
    Run(u"Item 増加装甲");
    Unit& enemy = Make(u"試作機", Side::Enemy);
    // A free item lies in the inventory, but an enemy named only the kind of item does not get it:
    // a second one is made and the first stays free.
    Run(Concat(u"Equip ", enemy.ID, u" 増加装甲"));
    EXPECT_EQ(Items::Count(), 2);
    EXPECT_EQ(InInventory(), 1);
    // Naming an item by its ID passes over that rule and hands the enemy the very item from the
    // inventory.
    Run(Concat(u"Equip ", enemy.ID, u" ", Items::At(1).ID));
    EXPECT_EQ(Items::At(1).Unit, &enemy);
    EXPECT_EQ(ErrorOf(u"Equip a b c d"), u"Equipコマンドの引数の数が違います");
}

TEST_F(ItemCommandsTest, RemovingAllItemsReturnsAnAllysAndDestroysAnEnemys) {
    Unit& ally = Make(u"試作機");
    Unit& enemy = Make(u"試作機", Side::Enemy, {u"ハル"});
    // No item exists yet, so each Equip makes one: item 1 for the ally and item 2 for the enemy.
    Run(Concat(u"Equip ", ally.ID, u" 増加装甲"));
    Run(Concat(u"Equip ", enemy.ID, u" 増加装甲"));
    Run(Concat(u"RemoveItem ", ally.ID));
    // Without arguments RemoveItem works on the unit selected for the event.
    Event::SelectedUnitForEvent = &enemy;
    Run(u"RemoveItem");
    EXPECT_EQ(ally.CountItem(), 0);
    EXPECT_EQ(enemy.CountItem(), 0);
    EXPECT_EQ(InInventory(), 1);
    EXPECT_FALSE(Items::At(2).Exist);
}

TEST_F(ItemCommandsTest, OneItemRemovedIsDestroyedAndTheInventoryGoesFirst) {
    Unit& ally = Make(u"試作機");
    Run(Concat(u"Equip ", ally.ID, u" 増加装甲"));
    Run(u"Item 増加装甲");
    // There are two now, one carried by the ally and one free. A name alone takes the free one, so
    // the ally keeps its own.
    Run(u"RemoveItem 増加装甲");
    EXPECT_EQ(InInventory(), 0);
    EXPECT_EQ(ally.CountItem(), 1);
    Event::SelectedUnitForEvent = &ally;
    // A number alone is a position among the items of the selected unit. It carries one, so 0 and
    // 2 are refused, each with its own message.
    EXPECT_EQ(ErrorOf(u"RemoveItem 0"), u"指定されたアイテム番号「0」が不正です");
    EXPECT_EQ(ErrorOf(u"RemoveItem 2"), u"指定されたユニットは1個のアイテムしか持っていません");
    Run(u"RemoveItem 1");
    EXPECT_EQ(ally.CountItem(), 0);
    EXPECT_EQ(InInventory(), 0);
    // Removing a single item destroys it even for an ally, whereas RemoveItem with only the unit
    // returns an ally's items to the inventory.
    EXPECT_FALSE(Items::At(1).Exist);

    Run(Concat(u"Equip ", ally.ID, u" 増加装甲"));
    // The name of a pilot can stand for the unit, which is why an unknown name below is reported
    // as a missing pilot.
    Run(u"RemoveItem アキ 増加装甲");
    EXPECT_EQ(ally.CountItem(), 0);
    EXPECT_EQ(ErrorOf(u"RemoveItem 誰か 1"), u"「誰か」というパイロットが見つかりません");
    EXPECT_EQ(ErrorOf(u"RemoveItem a b c"), u"RemoveItemコマンドの引数の数が違います");
}

TEST_F(ItemCommandsTest, AnItemThatChangesThePictureRenewsItOnTheMap) {
    Unit& unit = Deployed(u"試作機", 3, 3);
    const int made = view.picturesMade;
    Run(Concat(u"Equip ", unit.ID, u" 迷彩布"));
    EXPECT_EQ(unit.Bitmap(), u"camouflage.bmp");
    EXPECT_GT(view.picturesMade, made);
    // The count of pictures made also serves as the number of the newest one, so equality means
    // that the unit holds the picture made last.
    EXPECT_EQ(unit.BitmapID, view.picturesMade);
    const int paints = view.paints;
    Run(Concat(u"RemoveItem ", unit.ID, u" 迷彩布"));
    EXPECT_EQ(unit.Bitmap(), u"試作機.bmp");
    EXPECT_EQ(unit.BitmapID, view.picturesMade);
    // The new picture must also reach the screen: removing the item from a deployed unit paints
    // again.
    EXPECT_GT(view.paints, paints);
}

}  // namespace
}  // namespace qel
