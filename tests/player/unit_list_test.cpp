// The map command 部隊表: who is listed, how each row reads, the sorts, and choosing a unit.
#include "player/unit_list.h"
#include "lists_fixture.h"
#include "script/expression.h"
#include "script/variables.h"
#include "shell/list_form.h"
#include "status/status_panel.h"

namespace qel {
namespace {

using namespace list_steps;
using Commands::UnitListRow;
using Commands::UnitSortKey;

// Row 1 of a shown list is the options row, not a unit, so the first unit is ChooseNumber(2).
constexpr TextView kRow1 = Commands::kOptionsRow;

class UnitListTest : public ListsWorld {
protected:
    // Reads the rows as CollectUnitListRows leaves them, without SortUnitListRows, so the tests
    // that use it see units in collected order.
    static std::vector<Text> UnitRowTexts(Side side, UnitSortKey key = UnitSortKey::Level) {
        Commands::UnitListRows list = Commands::CollectUnitListRows(side, key);
        std::vector<Text> texts;
        // Index 0 holds the options row, so the units begin at 1. A side with nobody listed gives
        // an empty vector.
        for (std::size_t i = 1; i < list.rows.size(); ++i) texts.push_back(list.rows[i].text);
        return texts;
    }
    static Text Blanks(int count) { return Text(static_cast<std::size_t>(count), u' '); }
    // The map menu from a right click on an empty square, and its 部隊表.
    static void OpenUnitList() {
        GUI::MouseX = GUI::MouseY = 1;
        Commands::ProceedCommand(true);
    }
};

// Wide characters fill two columns. The name takes 6 + 17 = 23, the pilot 4 + 7 = 11, the level 2
// and a blank 1, so the HP field starts after column 37 in each row.
TEST_F(UnitListTest, RowsPadTheirColumnsAndMarkActedAndCarriedUnits) {
    Unit& aki = Place(u"アキ", Side::Ally, 2, 2);
    Unit& haru = Place(u"ハル", Side::Ally, 3, 3);
    // An action count at its maximum gives the mark 済 and the Stored status gives 格; a unit with
    // both shows them in that order.
    haru.UsedAction = haru.MaxAction();
    haru.Status = UnitStatus::Stored;
    Unit& natsu = Place(u"ナツ", Side::Ally, 4, 4);
    natsu.AddCondition(u"データ不明", -1);
    PlaceUnit(u"試作機", u"ナギ", Side::Enemy, 6, 6);

    const Text values = u" 2000/ 2000 100/100";
    const auto row = [&](TextView pilot) { return Concat(u"試作機", Blanks(17), pilot, Blanks(7), u" 1", Blanks(1)); };
    EXPECT_EQ(UnitRowTexts(Side::Ally), (std::vector<Text>{row(u"アキ") + values, row(u"ハル") + values + u"済格",
                                                           row(u"ナツ") + u"????\?/????\? ??\?/???"}));
    (void)aki;

    // With this option the row has no pilot name and the level takes three places: 6 + 27 + 3 + 1
    // is again 37, so the values stay in their columns.
    Expression::DefineGlobalVariable(u"Option(等身大基準)");
    EXPECT_EQ(UnitRowTexts(Side::Ally).front(), Concat(u"試作機", Blanks(27), u"  1 ", values));
}

// The option hides an enemy unless it carries 識別済み, while an ally stays listed. An ally drops out
// through a condition of the same name as the option, added here while the option is still set.
TEST_F(UnitListTest, HiddenUnitsAreLeftOutOfTheirSide) {
    Unit& ally = Place(u"アキ", Side::Ally, 2, 2);
    Place(u"ハル", Side::Enemy, 3, 3);
    Unit& known = Place(u"ナツ", Side::Enemy, 4, 4);
    known.AddCondition(u"識別済み", -1);
    EXPECT_EQ(UnitRowTexts(Side::Enemy).size(), 2u);

    Expression::DefineGlobalVariable(u"Option(ユニット情報隠蔽)");
    // ASSERT rather than EXPECT, since front() on an empty vector below would be undefined.
    ASSERT_EQ(UnitRowTexts(Side::Enemy).size(), 1u);
    EXPECT_TRUE(Contains(UnitRowTexts(Side::Enemy).front(), u"ナツ"));
    EXPECT_EQ(UnitRowTexts(Side::Ally).size(), 1u);
    ally.AddCondition(u"ユニット情報隠蔽", -1);
    EXPECT_TRUE(UnitRowTexts(Side::Ally).empty());
}

// Haru keeps level 1, and each unit starts with 2000 HP and 100 EN, so every value key has one
// clear extreme. Level, HP and EN put the highest first; the pilot name runs upwards.
TEST_F(UnitListTest, EachKeySortsItsWayAndTiesMayChangePlaces) {
    Unit& aki = Place(u"アキ", Side::Ally, 2, 2);
    Unit& haru = Place(u"ハル", Side::Ally, 3, 3);
    Unit& natsu = Place(u"ナツ", Side::Ally, 4, 4);
    aki.MainPilot()->SetLevel(3);
    natsu.MainPilot()->SetLevel(5);
    haru.SetHP(500);
    natsu.SetEN(10);
    // Names are read through each row's unit and not cut from its text, so the result doesn't
    // depend on the column layout.
    const auto order = [](UnitSortKey key) {
        Commands::UnitListRows list = Commands::CollectUnitListRows(Side::Ally, key);
        Commands::SortUnitListRows(list.rows, key);
        std::vector<Text> pilots;
        for (std::size_t i = 1; i < list.rows.size(); ++i) pilots.push_back(list.rows[i].unit->MainPilot()->Name());
        return pilots;
    };
    using Names = std::vector<Text>;
    EXPECT_EQ(order(UnitSortKey::Level), (Names{u"ナツ", u"アキ", u"ハル"}));
    EXPECT_EQ(order(UnitSortKey::PilotName), (Names{u"アキ", u"ナツ", u"ハル"}));
    EXPECT_EQ(order(UnitSortKey::HP), (Names{u"アキ", u"ナツ", u"ハル"}));
    EXPECT_EQ(order(UnitSortKey::EN), (Names{u"アキ", u"ハル", u"ナツ"}));

    // A selection sort: the 9 is swapped into the first place and carries the first 5 behind the
    // second one.
    std::vector<UnitListRow> rows{
        {u"row1"}, {u"a", nullptr, 5}, {u"b", nullptr, 1}, {u"c", nullptr, 5}, {u"d", nullptr, 9}};
    // After the 9 is swapped in, the order is d b c a; c then takes the second place, giving d c b
    // a, and the last swap gives d c a b. The heading row1 has no value of its own and still stays
    // in front, because the sort leaves index 0 alone.
    Commands::SortUnitListRows(rows, UnitSortKey::HP);
    std::vector<Text> texts;
    for (const UnitListRow& row : rows) texts.push_back(row.text);
    EXPECT_EQ(texts, (Names{u"row1", u"d", u"c", u"a", u"b"}));
}

// The state after a list closes by choice or by cancel: the ids are cut back to the one blank
// entry at index 0, the screen is unlocked and the next click selects a unit.
void ExpectBackOnTheMap() {
    EXPECT_FALSE(GUI::IsListBoxVisible());
    EXPECT_EQ(GUI::ListItemID, (std::vector<Text>{u""}));
    EXPECT_FALSE(Script::Screen().IsGUILocked());
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
}

// On a 40 × 40 map the square 20, 25 is far from every edge, so the view can be centred on it
// exactly.
TEST_F(UnitListTest, ChoosingAUnitCentresTheViewAndShowsIt) {
    Map::SetMapSize(40, 40);
    Unit& aki = Place(u"アキ", Side::Ally, 2, 2);
    Unit& haru = Place(u"ハル", Side::Ally, 20, 25);
    // Level 9 puts Haru above Aki although she is placed later, so number 2 is her row.
    haru.MainPilot()->SetLevel(9);
    ShownList shown;
    ScriptedAnswers answers{ChooseMenuItem(u"部隊表"), Noting(shown, ChooseNumber(2), "unit_list")};
    OpenUnitList();
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(shown.caption, u"味方ユニット一覧");
    EXPECT_EQ(shown.heading, u"ユニット               パイロット Lv     ＨＰ    ＥＮ");
    // Ids are counted from 1: index 0 is unused and index 1 belongs to the options row, which has
    // no unit.
    EXPECT_EQ(shown.ids, (std::vector<Text>{u"", u"", haru.ID, aki.ID}));
    EXPECT_EQ(GUI::MapX, 20);
    EXPECT_EQ(GUI::MapY, 25);
    EXPECT_EQ(Status::DisplayedUnit, &haru);
    ExpectBackOnTheMap();
}

// The unit was placed at 2, 2 before it landed, so a view centred on 30, 20 shows that the
// carrier's position is used. The panel still shows the carried unit, not the carrier.
TEST_F(UnitListTest, ACarriedUnitIsFoundAtItsCarriersSquare) {
    Map::SetMapSize(40, 40);
    Unit& carrier = PlaceUnit(u"母艦機", u"アキ", Side::Ally, 30, 20);
    Unit& aboard = Place(u"ハル", Side::Ally, 2, 2);
    aboard.MainPilot()->SetLevel(9);
    aboard.Land(carrier, false, true);
    ASSERT_EQ(aboard.Status, UnitStatus::Stored);
    ShownList shown;
    ScriptedAnswers answers{ChooseMenuItem(u"部隊表"), Noting(shown, ChooseNumber(2))};
    OpenUnitList();
    EXPECT_TRUE(answers.finished());
    // The options row and two units. These rows count from 0, so the carried unit, first by level,
    // is rows[1].
    ASSERT_EQ(shown.rows.size(), 3u);
    EXPECT_TRUE(shown.rows[1].ends_with(u"格"));
    EXPECT_EQ(GUI::MapX, 30);
    EXPECT_EQ(GUI::MapY, 20);
    EXPECT_EQ(Status::DisplayedUnit, &aboard);
    ExpectBackOnTheMap();
}

// Each choice in the options reopens the list with the new side or sort, and the side holds when
// the sort changes. Of the two cancels at the end, the first leaves the options for the list and
// the second leaves the list.
TEST_F(UnitListTest, TheOptionsSwitchTheSideAndTheSortAndCancelsStepBack) {
    Unit& aki = Place(u"アキ", Side::Ally, 2, 2);
    Place(u"ハル", Side::Enemy, 5, 5);
    Unit& natsu = Place(u"ナツ", Side::Enemy, 6, 6);
    natsu.SetHP(100);
    natsu.MainPilot()->SetLevel(4);
    ShownList options;
    ShownList enemies;
    ShownList byHP;
    ScriptedAnswers answers{ChooseMenuItem(u"部隊表"),
                            Choose(kRow1),
                            Noting(options, Choose(u"敵一覧"), "unit_list_options"),
                            Noting(enemies, Choose(kRow1)),
                            Choose(u"ＨＰで並べ替え"),
                            Noting(byHP, Choose(kRow1)),
                            CancelList(),
                            CancelList()};
    OpenUnitList();
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(options.caption, u"選択");
    EXPECT_EQ(options.heading, u"一覧表示方法");
    EXPECT_EQ(options.ids, (std::vector<Text>{u""})) << "no unit behind an option";
    EXPECT_EQ(options.rows, (std::vector<Text>{u"味方一覧", u"ＮＰＣ一覧", u"敵一覧", u"中立一覧", u"ＨＰで並べ替え",
                                               u"ＥＮで並べ替え", u"パイロットレベルで並べ替え",
                                               u"ユニット名称で並べ替え", u"パイロット名称で並べ替え"}));
    EXPECT_EQ(enemies.caption, u"敵ユニット一覧");
    ASSERT_EQ(enemies.rows.size(), 3u);
    // Natsu has level 4 and 100 HP against level 1 and 2000 HP, so the two sorts must give
    // opposite orders.
    EXPECT_TRUE(Contains(enemies.rows[1], u"ナツ")) << "the higher level first";
    ASSERT_EQ(byHP.rows.size(), 3u);
    EXPECT_TRUE(Contains(byHP.rows[1], u"ハル"));
    EXPECT_NE(Status::DisplayedUnit, &aki);
    ExpectBackOnTheMap();
}

// One unit of this kind turns its side's whole list into a pilot list with seven options of its
// own. Choosing the enemy side brings back the unit list, which the nine options confirm.
TEST_F(UnitListTest, ASideWithADummyUnitListsPilotsUntilAnotherSideIsShown) {
    Unit& doll = PlaceUnit(u"人形", u"ナギ", Side::Ally, 2, 2);
    Place(u"アキ", Side::Enemy, 5, 5);
    Pilot& nagi = *doll.MainPilot();
    ShownList pilots;
    ShownList pilotOptions;
    ShownList units;
    ShownList unitOptions;
    ScriptedAnswers answers{ChooseMenuItem(u"部隊表"),
                            Noting(pilots, Choose(kRow1), "pilot_list"),
                            Noting(pilotOptions, Choose(u"敵一覧")),
                            Noting(units, Choose(kRow1)),
                            Noting(unitOptions, CancelList()),
                            CancelList()};
    OpenUnitList();
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(pilots.caption, u"味方パイロット一覧");
    EXPECT_EQ(pilots.heading, u"パイロット名       レベル    ＳＰ  スペシャルパワー");
    // SP is taken from the pilot, not written out. The row right-aligns it in nine places, so a
    // text of five characters gets four blanks before it.
    const Text sp = Concat(nagi.SP(), u"/", nagi.MaxSP());
    ASSERT_EQ(pilots.rows.size(), 2u);
    // Only the power that the SP pays for is listed, by its short name.
    EXPECT_EQ(pilots.rows[1], Concat(u"ナギ", Blanks(17), u"  1", Blanks(9 - Length(sp)), sp, u"  集中"));
    EXPECT_EQ(pilotOptions.rows,
              (std::vector<Text>{u"味方一覧", u"ＮＰＣ一覧", u"敵一覧", u"中立一覧", u"パイロット名称で並べ替え",
                                 u"レベルで並べ替え", u"ＳＰで並べ替え"}));
    EXPECT_EQ(units.caption, u"敵ユニット一覧");
    EXPECT_EQ(unitOptions.rows.size(), 9u);
    ExpectBackOnTheMap();
}

// The options row stays even when the side is empty, so the player can still switch to another
// side.
TEST_F(UnitListTest, AnEmptySideShowsOnlyTheOptionsRowAndAPilotlessUnitHasBlankPilotColumns) {
    // This unit is added without a pilot, so its square, status and place in the grid are set by
    // hand.
    Unit& empty = *Units::Add(u"試作機", 0, Side::Neutral);
    empty.X = empty.Y = 3;
    empty.Status = UnitStatus::Deployed;
    Map::UnitGrid(3, 3) = &empty;
    ShownList allies;
    ScriptedAnswers answers{ChooseMenuItem(u"部隊表"), Noting(allies, CancelList())};
    OpenUnitList();
    EXPECT_EQ(allies.rows, (std::vector<Text>{Text{kRow1}}));
    // The name and 31 blanks reach column 37, where HP starts in a crewed row too. Without a pilot
    // the unit is marked 済 although it has used no action.
    EXPECT_EQ(UnitRowTexts(Side::Neutral),
              (std::vector<Text>{Concat(u"試作機", Blanks(31), u" 2000/ 2000 100/100済")}));
    ExpectBackOnTheMap();
}

}  // namespace
}  // namespace qel
