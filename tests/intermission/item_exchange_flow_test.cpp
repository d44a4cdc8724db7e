// Items put on and taken off between two stages, and the script command that opens one unit.
#include <gtest/gtest.h>

#include "exchange_fixture.h"
#include "intermission/item_slots.h"
#include "platform/answering.h"
#include "platform/input.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::intermission_tests {
namespace {

// Dereferences the lookup unchecked, so the unit must have been created by the prologue.
Unit& UnitNamed(TextView name) { return *Units::Item(name); }

bool Carries(TextView unit, TextView item) { return UnitNamed(unit).IsEquiped(item); }

/// The rows of the list shown now without the marks of choosable and closed rows.
std::vector<Text> ShownRows() {
    std::vector<Text> rows;
    for (const Text& row : GUI::ListBoxRows()) {
        // The mark of a choosable row is two spaces and that of a closed one a single ×, hence the
        // different lengths: "  大剣" and "×大剣" both become "大剣". A covered row keeps its own
        // leading space, since only the first two are taken.
        rows.push_back(row.starts_with(u"  ") ? row.substr(2) : row.starts_with(u"×") ? row.substr(1) : row);
    }
    return rows;
}

// The option puts アイテム交換 on the menu, which lacks it otherwise. Each item is brought in once, so
// equipping one leaves no free copy of it.
constexpr TextView kArmy = u"Option アイテム交換\nItem ブースター\nItem 大剣\nItem 肩盾\nItem 呪砲\nItem 大型タンク\n";

// Walks one unit through the whole exchange: an item for the hands, one for the item slots, then
// all of them off again. Every choice of an item leads back to the slot list, so the row numbers
// of the later steps refer to that list.
TEST(ItemExchangeFlow, SlotsOfHandsShouldersHardPointAndItemsThenEquipAndRemove) {
    Playthrough game{ExchangeCampaign(kArmy)};
    const auto steps = Steps({
        {Choose(u"アイテム交換"), TakePicture("intermission_item_units"),
         // Sorted by HP, the 3000 HP unit comes first.
         ChooseRowWith(u"装備機"), TakePicture("intermission_item_slots"),
         Check("the slots in their order",
               [] {
                   // 腕 gives two hands, 肩 two shoulders, the hard point one slot and the unit's
                   // item count of 2 two more: seven slots, followed by the removal row.
                   const std::vector<TextView> kinds{u"右手",     u"左手",       u"右肩",      u"左肩",
                                                     u"ミサイル", u"強化パーツ", u"強化パーツ"};
                   const std::vector<Text> rows = ShownRows();
                   // Stops the check on a wrong count, since the loop below indexes one row for
                   // each kind.
                   ASSERT_EQ(rows.size(), kinds.size() + 1);
                   for (std::size_t n = 0; n < kinds.size(); ++n) {
                       EXPECT_TRUE(rows[n].ends_with(kinds[n])) << ToUtf8(rows[n]);
                       EXPECT_TRUE(rows[n].starts_with(u"----")) << ToUtf8(rows[n]);
                   }
                   EXPECT_EQ(rows.back(), u"▽装備解除▽");
               }),
         ChooseRow(1), TakePicture("intermission_item_candidates"),
         Check("a hand offers the two-hand weapon only",
               [] {
                   EXPECT_NE(RowWith(u"大剣"), 0);
                   EXPECT_EQ(RowWith(u"肩盾"), 0);
                   // Free copies before the slash, all copies after it: the only 大剣 is still free.
                   // Once a unit holds the only copy the count reads " 0/ 1".
                   EXPECT_NE(RowWith(u" 1/ 1"), 0);
               }),
         ChooseRowWith(u"大剣"),
         Check("the weapon in the right hand, the left one covered",
               [] {
                   EXPECT_TRUE(Carries(u"装備機", u"大剣"));
                   const std::vector<Text> rows = ShownRows();
                   EXPECT_TRUE(rows[0].starts_with(u"大剣"));
                   EXPECT_TRUE(rows[1].starts_with(u" :  "));
                   ASSERT_GE(GUI::ListItemID.size(), 3u);
                   // ListItemID counts rows from 1 while ShownRows() counts from 0, so these are
                   // rows[0] and rows[1]. The covered left hand bears the id of the item that
                   // covers it.
                   EXPECT_EQ(GUI::ListItemID[1], GUI::ListItemID[2]);
               }),
         ChooseRow(6), ChooseRowWith(u"大型タンク"),
         Check("a tank of two slots takes both item rows",
               [] {
                   const std::vector<Text> rows = ShownRows();
                   // Row 6 is the first item slot, after two hands, two shoulders and the hard
                   // point. 大型アイテムLv1 makes the tank take one slot more, which is row 7.
                   EXPECT_TRUE(rows[5].starts_with(u"大型タンク"));
                   EXPECT_TRUE(rows[6].starts_with(u" :  "));
                   EXPECT_EQ(GUI::ListItemID[6], GUI::ListItemID[7]);
               }),
         ChooseRowWith(u"▽装備解除▽"), TakePicture("intermission_item_removal"), ChooseRowWith(u"▽全て外す▽"),
         Check("everything came off",
               [] {
                   // The removal row opens a second list, whose ▽全て外す▽ takes off the sword and the
                   // tank together.
                   EXPECT_EQ(UnitNamed(u"装備機").CountItem(), 0);
                   EXPECT_EQ(UnitNamed(u"装備機").HP(), UnitNamed(u"装備機").MaxHP());
               }),
         CancelList(), Check("back on the unit list", [] { EXPECT_NE(RowWith(u"▽並べ替え▽"), 0); }), CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
}

// Choosing the cursed item raises a message box, which Confirm() answers with OK before the item
// is put on. From then on neither the other shoulder nor the removal of everything may dislodge
// it.
TEST(ItemExchangeFlow, ACursedBothShoulderItemTakesBothShouldersAndStaysOn) {
    Playthrough game{ExchangeCampaign(kArmy)};
    const auto steps = Steps({
        {Choose(u"アイテム交換"), ChooseRowWith(u"装備機"), ChooseRow(3),
         Check("both shoulder items are offered while the shoulders are free",
               [] {
                   // Row 3 is the right shoulder; the one-shoulder shield and the two-shoulder
                   // cannon both fit while nothing is worn there.
                   EXPECT_NE(RowWith(u"呪砲"), 0);
                   EXPECT_NE(RowWith(u"肩盾"), 0);
               }),
         ChooseRowWith(u"呪砲"), Confirm(),
         Check("on, shown in the right shoulder and closed to the choice",
               [] {
                   EXPECT_TRUE(Carries(u"装備機", u"呪砲"));
                   const std::vector<Text> rows = ShownRows();
                   EXPECT_TRUE(rows[2].starts_with(u"呪砲"));
                   // A set flag closes the row to the choice. Flags count from 1, so [3] is the
                   // right shoulder, rows[2], and [4] the left.
                   EXPECT_TRUE(GUI::ListItemFlag[3]);
                   // Unlike the left hand under a two-hand sword, the second shoulder is shown as
                   // empty and stays choosable, which is why the next step can open it.
                   EXPECT_TRUE(rows[3].starts_with(u"----"));
                   EXPECT_FALSE(GUI::ListItemFlag[4]);
               }),
         TakePicture("intermission_item_cursed"), ChooseRow(4),
         Check("the left shoulder offers nothing that would push the cursed item off",
               [] {
                   // The shield would fit a shoulder by its kind, but the cannon holds both and
                   // cannot come off to make room.
                   EXPECT_EQ(RowWith(u"肩盾"), 0);
                   EXPECT_EQ(RowWith(u"呪砲"), 0);
               }),
         CancelList(), ChooseRowWith(u"▽装備解除▽"), ChooseRowWith(u"▽全て外す▽"),
         Check("the curse holds", [] { EXPECT_TRUE(Carries(u"装備機", u"呪砲")); }), CancelList(), CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

// 古兵 flies 飛行機, so the Equip line puts the only ブースター there. Choosing an item without a free copy
// opens a list of its holders instead of equipping at once, and the choice of a holder moves the
// item.
TEST(ItemExchangeFlow, WithNoFreeCopyTheHoldersAreListedAndOneGivesItsItemUp) {
    Playthrough game{ExchangeCampaign(u"Option アイテム交換\nItem ブースター\nEquip 古兵 ブースター\n")};
    const auto steps = Steps({
        {Choose(u"アイテム交換"), ChooseRowWith(u"量産機"), ChooseRow(1),
         Check("no free copy, one held", [] { EXPECT_NE(RowWith(u" 0/ 1"), 0); }), ChooseRowWith(u"ブースター"),
         TakePicture("intermission_item_holders"),
         Check("the holder is listed", [] { EXPECT_NE(RowWith(u"飛行機"), 0); }), CancelList(),
         Check("back on the item list, nothing moved",
               [] {
                   // Cancelling the holders goes back one level, to the item list and not to the
                   // slots, so the next step can choose the item again straight away.
                   EXPECT_NE(RowWith(u"ブースター"), 0);
                   EXPECT_TRUE(Carries(u"飛行機", u"ブースター"));
               }),
         ChooseRowWith(u"ブースター"), ChooseRowWith(u"飛行機"),
         Check("the item changed hands",
               [] {
                   EXPECT_TRUE(Carries(u"量産機", u"ブースター"));
                   // Both sides are looked at because the item has to move: a second copy on 量産機
                   // would pass the line above alone.
                   EXPECT_FALSE(Carries(u"飛行機", u"ブースター"));
               }),
         CancelList(), CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

// Asks UnitSlots() directly instead of going through the lists, for a unit loaded with more than
// it has room for. The check runs while the menu is open, as that is a list too and the army is
// already waiting.
TEST(ItemExchangeFlow, ItemsForcedOnAUnitStayWithinItsSlotsOrGetOneOfTheirOwn) {
    Playthrough game{ExchangeCampaign(u"Option アイテム交換\nItem 大型タンク\nItem 装甲板\nItem 大剣\n")};
    const auto steps = Steps({
        {Check("a two-slot tank, a body plate and a two-hand sword on a one-slot unit without hands",
               [] {
                   Unit& unit = UnitNamed(u"量産機");
                   // Puts the items on without the choice of a slot, which would not offer them
                   // all to this unit.
                   for (TextView name : {u"大型タンク", u"装甲板", u"大剣"}) unit.AddItem0(*Items::Item(name));
                   const std::vector<InterMission::ItemSlot> slots = InterMission::UnitSlots(unit, {});
                   // 量産機 has one item slot and neither 腕 nor 肩. The tank needs two slots but gets
                   // that one alone, the body plate is given an extra slot, and the sword adds no
                   // row: two slots in all.
                   ASSERT_EQ(slots.size(), 2u);
                   EXPECT_EQ(slots[0].kind, u"強化パーツ");
                   EXPECT_FALSE(slots[0].covered);
                   EXPECT_EQ(slots[1].kind, u"体");
                   EXPECT_EQ(slots[1].item, Items::Item(u"装甲板"));
                   // With a part named, the extra 体 slot is filtered out and the unit's item slot
                   // remains.
                   EXPECT_EQ(InterMission::UnitSlots(unit, u"強化パーツ").size(), 1u);
               })},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

TEST(ItemExchangeFlow, TheSlotListKeepsItsScrollWhenLeftByACancel) {
    // More slots than the list shows at once.
    constexpr TextView kRackUnit =
        u"\n倉庫機\n倉庫機, そうこき, 汎用, 1, 12\n陸, 4, M, 1000, 100\n特殊能力\n装備個所=腕 肩 体 頭\n"
        u"9000, 100, 800, 60\nAAAA, rack.bmp\n";
    // kArmy adds the menu entry; the unit with twelve item slots is created after it with the
    // pilot the other units leave free.
    Playthrough game{ExchangeCampaign(Concat(kArmy, u"Create 味方 倉庫機 0 砲手 1 7 3\n"), kRackUnit)};
    // Static so that the lambdas below, which capture nothing, can share it: one stores the
    // position and a later one compares it.
    static int scrolled = 0;
    const auto steps = Steps({
        {Choose(u"アイテム交換"), ChooseRowWith(u"倉庫機"),
         Step("scroll the slots down",
              [](const Question& question, Playthrough&) {
                  if (!IsListQuestion(question)) return Reply::NotMine;
                  // A negative step turns the wheel towards the end of the list.
                  Simulate::Wheel(*question.window, GUI::ListBoxRowPoint(1), -1);
                  return Reply::Answered;
              }),
         Step("cancel the scrolled slots",
              [](const Question& question, Playthrough&) {
                  if (!IsListQuestion(question)) return Reply::NotMine;
                  // Read before the click, because the right click closes this list and the
                  // position would then be that of another one.
                  scrolled = GUI::ListBoxTopIndex();
                  Simulate::Click(*question.window, {2, 2}, Key::RightButton);
                  return Reply::Answered;
              }),
         ChooseRowWith(u"倉庫機"),
         Check("the slots open where they were left",
               [] {
                   // Without this the test would pass on 0 == 0 if the wheel had not moved the
                   // list at all.
                   ASSERT_GT(scrolled, 0);
                   EXPECT_EQ(GUI::ListBoxTopIndex(), scrolled);
               }),
         CancelList(), CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

// A word for the part argument of ExchangeItem and the number of rows expected, the removal row
// included.
struct PartCase {
    const char16_t* part;
    std::size_t rows;
};

class ExchangeItemCommand : public testing::TestWithParam<PartCase> {};

// The command opens the slots of the pilot's unit from within the prologue, with no menu before
// it. Cancelling that list lets the script run on to Continue, and only then is there a menu to
// quit from.
TEST_P(ExchangeItemCommand, APartWordKeepsOnlyTheSlotsThatFitIt) {
    const PartCase c = GetParam();
    Playthrough game{ExchangeCampaign(Concat(u"ExchangeItem 整備士 ", c.part, u"\n"))};
    const auto steps =
        Steps({{Check("the slots of the part, then the removal row", [&] { EXPECT_EQ(ShownRows().size(), c.rows); }),
                CancelList()},
               QuitFromMenu()});
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

// 装備機 has two shoulders and two item slots, so 両肩 and アイテム each give 2 + 1 = 3 rows; its single
// hard point gives ミサイル 1 + 1 = 2.
INSTANTIATE_TEST_SUITE_P(Parts, ExchangeItemCommand,
                         testing::Values(PartCase{u"盾", 3}, PartCase{u"両肩", 3}, PartCase{u"アイテム", 3},
                                         PartCase{u"ミサイル", 2}));

TEST(ItemExchangeFlow, TheScriptCommandRejectsExtraArguments) {
    Playthrough game{ExchangeCampaign(u"ExchangeItem 整備士 盾 余分\n")};
    // The script stops there, and with it the stage: a second message says there is no start.
    game.Play(u"scenario\\start.eve", {CloseError(), CloseError()});
    // Must stop the test when there is no message, since front() needs one.
    ASSERT_FALSE(game.ErrorMessages().empty());
    EXPECT_TRUE(Contains(game.ErrorMessages().front(), u"ExchangeItemコマンドの引数の数が違います"));
}

}  // namespace
}  // namespace qel::intermission_tests
