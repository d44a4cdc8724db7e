// Split and combine on the map, with their questions and events, and on the status screens' list.
#include <gtest/gtest.h>

#include "forms_world.h"
#include "harness/script_run.h"
#include "platform/answering.h"
#include "script/ports.h"
#include "script/variables.h"
#include "shell/command_menus.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// The part pointers are null until Parts() has run, so a test that uses them calls it first, and
// again after each Reset().
class SplitCombineTest : public FormsWorld {
protected:
    // The three parts and what they combine into; the parts stand where each test puts them.
    void Parts(int lowerX, int lowerY, int wingX, int wingY) {
        upper = &Stand(u"上半身", u"アキ", 5, 5);
        lower = &Stand(u"下半身", u"ハル", lowerX, lowerY);
        wing = &Stand(u"翼", u"ナツ", wingX, wingY);
        Units::Add(u"合体機", 0, Side::Ally);
        Units::Add(u"三体機", 0, Side::Ally);
    }
    Unit* upper = nullptr;
    Unit* lower = nullptr;
    Unit* wing = nullptr;
};

// Returns the name of the form the unit has now, which differs from the name asked for once it has
// changed form. The name must be on the roster, since the lookup is dereferenced at once.
Text Current(TextView unitName) { return Units::Item(unitName)->CurrentForm().Name(); }

// 合体 counts itself before it looks at 止める, so a cancelled combination is counted too. Its label
// names the unit formed, that of 分離 the unit split.
constexpr TextView kEvents =
    u"プロローグ:\nGlobal 合体回数 分離回数 行動終了 止める\nSet 合体回数 0\nSet 分離回数 0\nSet 行動終了 0\n"
    u"Set 止める 0\nExit\n"
    u"合体 アキ 三体機:\nIncr 合体回数\nIf 止める = 1 Then\nCancel\nEndIf\nExit\n"
    u"分離 アキ 合体機:\nIncr 分離回数\nExit\n"
    u"行動終了 全:\nIncr 行動終了\nExit\n";

TEST_F(SplitCombineTest, CombiningOnTheMapCountsAnActionAndEndsItUnlessTheEventCancels) {
    // Started once, outside the loop: the prologue zeroes the counters, and 合体回数 has to add up
    // over both rounds.
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    for (const bool cancel : {false, true}) {
        Reset();
        Map::MapFileName = u"stage.map";
        Expression::SetVariableAsString(u"止める", cancel ? u"1" : u"0");
        Expression::SetVariableAsString(u"行動終了", u"0");
        Parts(6, 5, 5, 6);
        // The only combination of four words is taken without a list.
        ScriptedAnswers answers{ChooseItem(u"三体合体")};
        ClickSquare(5, 5);
        ASSERT_TRUE(answers.finished());
        // Cancel in the event does not undo the combination. In both rounds the whole is deployed
        // with one action used; only the 行動終了 event is left out.
        Unit& whole = Units::Item(u"三体機")->CurrentForm();
        SCOPED_TRACE(cancel ? "cancelled" : "carried out");
        EXPECT_EQ(whole.Status, UnitStatus::Deployed);
        EXPECT_EQ(Commands::SelectedUnit, &whole);
        EXPECT_EQ(whole.UsedAction, 1);
        EXPECT_EQ(run.Value(u"行動終了"), cancel ? u"0" : u"1");
        EXPECT_EQ(Commands::CommandState, u"ユニット選択");
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
    EXPECT_EQ(run.Value(u"合体回数"), u"2");
}

TEST_F(SplitCombineTest, PartnersWithinTwoColumnsAndTwoRowsMayJoin) {
    struct Case {
        int wingX;
        int wingY;
        bool joins;
    };
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    // Counted from upper at (5, 5), a wing at (7, 7) is two columns and two rows off and joins;
    // one at (8, 5) shares the row but is three columns off and does not.
    for (const Case& c : {Case{7, 7, true}, Case{8, 5, false}}) {
        Reset();
        Map::MapFileName = u"stage.map";
        Parts(6, 5, c.wingX, c.wingY);
        Commands::SelectedUnit = upper;
        Commands::CommandState = u"コマンド選択";
        Commands::CombineCommand();
        SCOPED_TRACE(c.wingX);
        // Parts() puts 三体機 on the roster in both cases, so finding it there proves nothing. The
        // Deployed status shows that it was formed.
        EXPECT_EQ(Current(u"三体機") == u"三体機" && Units::Item(u"三体機")->Status == UnitStatus::Deployed, c.joins);
        EXPECT_EQ(upper->Status == UnitStatus::Deployed, !c.joins);
        EXPECT_EQ(Commands::CommandState, u"ユニット選択");
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
}

TEST_F(SplitCombineTest, WithoutAMapTheCombinationOfTwoIsOfferedTooAndClosingTheListCancels) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    Parts(6, 5, 5, 6);
    Map::MapFileName.clear();
    Commands::SelectedUnit = upper;
    Commands::CommandState = u"コマンド選択";
    std::vector<int> rows;
    ScriptedAnswers closed{[&](const Question& question) {
        // Both rows are looked up while the list is still open, then it is closed. Rows count from
        // 1, so {1, 2} means both were offered, in that order.
        rows = {FindListRow(u"合体機"), FindListRow(u"三体機")};
        CloseList()(question);
    }};
    Commands::CombineCommand();
    EXPECT_TRUE(closed.finished());
    EXPECT_EQ(rows, (std::vector<int>{1, 2}));
    EXPECT_EQ(upper->Status, UnitStatus::Deployed);

    Commands::CommandState = u"コマンド選択";
    ScriptedAnswers chosen{ChooseRow(u"合体機")};
    Commands::CombineCommand();
    EXPECT_TRUE(chosen.finished());
    EXPECT_EQ(Units::Item(u"合体機")->Status, UnitStatus::Deployed);
    // As an event command does: no staging, no event, no action.
    EXPECT_EQ(run.Value(u"合体回数"), u"0");
    EXPECT_EQ(Units::Item(u"合体機")->UsedAction, 0);
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

TEST_F(SplitCombineTest, SplittingAsksRaisesTheEventWithTheFormerNameAndSelectsTheFirstPart) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    Parts(6, 5, 5, 6);
    upper->Combine(u"合体機");
    Unit& whole = *Units::Item(u"合体機");
    ASSERT_EQ(whole.Status, UnitStatus::Deployed);

    MessageBoxQuestion seen;
    ScriptedAnswers refused{ChooseItem(u"分離"), scripted::AnswerBox(MessageAnswer::Cancel, &seen)};
    ClickSquare(whole.X, whole.Y);
    ASSERT_TRUE(refused.finished());
    EXPECT_EQ(seen.text, u"分離しますか？");
    EXPECT_EQ(whole.Status, UnitStatus::Deployed);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");

    ScriptedAnswers accepted{ChooseItem(u"分離"), scripted::AnswerBox(MessageAnswer::Ok)};
    ClickSquare(whole.X, whole.Y);
    ASSERT_TRUE(accepted.finished());
    EXPECT_EQ(upper->Status, UnitStatus::Deployed);
    EXPECT_EQ(lower->Status, UnitStatus::Deployed);
    EXPECT_EQ(Commands::SelectedUnit, upper);
    // The label ends in 合体機, so it is reached only if the event is raised with the name the unit
    // had before the split. A count of 1 after two attempts also shows that the refused one raised
    // nothing.
    EXPECT_EQ(run.Value(u"分離回数"), u"1");
    // A split uses no action.
    EXPECT_EQ(upper->UsedAction, 0);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

TEST_F(SplitCombineTest, PartsComeOffWhereTheBareFormMayStandAndJoinBackOnTheList) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    Unit& atSea = Stand(u"パーツ付き", u"アキ", 10, 5);
    Commands::SelectedUnit = &atSea;
    Commands::CommandState = u"コマンド選択";
    MessageBoxQuestion refusal;
    // The first answer agrees to the split, the second closes the refusal that follows, whose text
    // is kept for the check.
    ScriptedAnswers sea{scripted::AnswerBox(MessageAnswer::Ok), scripted::AnswerBox(MessageAnswer::Ok, &refusal)};
    Commands::SplitCommand();
    EXPECT_TRUE(sea.finished());
    EXPECT_EQ(refusal.text, u"この地形では分離できません");
    EXPECT_EQ(Current(u"パーツ付き"), u"パーツ付き");

    // Two units now carry the name パーツ付き, so this one is followed through its reference and
    // CurrentForm() instead of a lookup by name.
    Unit& ashore = Stand(u"パーツ付き", u"ハル", 3, 3);
    Commands::SelectedUnit = &ashore;
    Commands::CommandState = u"コマンド選択";
    ScriptedAnswers land{scripted::AnswerBox(MessageAnswer::Ok)};
    Commands::SplitCommand();
    EXPECT_TRUE(land.finished());
    EXPECT_EQ(ashore.CurrentForm().Name(), u"本体");
    EXPECT_EQ(Commands::SelectedUnit, &ashore.CurrentForm());

    Map::MapFileName.clear();
    Commands::CommandState = u"コマンド選択";
    // The command is called without opening the menu, so the test itself gives the entry its パーツ合体
    // caption beforehand. No answer is scripted for the join.
    GUI::UnitCommandItems()[12].caption = u"パーツ合体";
    Commands::CombineCommand();
    EXPECT_EQ(ashore.CurrentForm().Name(), u"パーツ付き");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

}  // namespace
}  // namespace qel
