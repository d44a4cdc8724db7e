// Talk, supply, repair and charge, played through the unit menu and a click on the neighbour.
#include <gtest/gtest.h>

#include "forms_world.h"
#include "harness/script_run.h"
#include "platform/answering.h"
#include "script/ports.h"
#include "script/variables.h"
#include "shell/view_text.h"
#include "status/status_panel.h"

namespace qel {
namespace {

using SupportCommandsTest = FormsWorld;

// Globals, so that they outlive the prologue that sets them.
constexpr TextView kCounters =
    u"プロローグ:\nGlobal 会話 使用 使用後 止める\nSet 会話 0\nSet 使用 0\nSet 使用後 0\nSet 止める 0\nExit\n";

// Two clicks make one talk: the first opens the menu, where the scripted answer picks 会話, and the
// command then waits for a target; the second click names the neighbour and runs the event.
TEST_F(SupportCommandsTest, TalkRunsTheConversationOfTheClickedNeighbourAndEndsTheAction) {
    ScriptRun run{Concat(kCounters, u"会話 アキ ハル:\nIncr 会話\nExit\n")};
    ASSERT_TRUE(run.Run());
    Unit& aki = Stand(u"試作機", u"アキ", 5, 5);
    Stand(u"試作機", u"ハル", 6, 5);
    Stand(u"試作機", u"ナツ", 5, 6);
    ScriptedAnswers answers{ChooseItem(u"会話")};
    ClickSquare(5, 5);
    ASSERT_TRUE(answers.finished());
    EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
    // Only the partner with a conversation, and the user, stay selectable.
    EXPECT_EQ(Map::MaskData(6, 5), Map::kInArea);
    // ナツ stands as close as ハル. What shuts her square is that the script has no 会話 label for アキ
    // and ナツ.
    EXPECT_EQ(Map::MaskData(5, 6), Map::kOutOfArea);

    ClickSquare(6, 5);
    EXPECT_EQ(run.Value(u"会話"), u"1");
    EXPECT_EQ(aki.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// The script here holds only the prologue, so no pair has a conversation. The command still enters
// target selection, with the user's own square open, and has to be left by cancelling.
TEST_F(SupportCommandsTest, WithoutAConversationEveryNeighbourIsMaskedAndARightClickStepsBack) {
    ScriptRun run{kCounters};
    ASSERT_TRUE(run.Run());
    Unit& aki = Stand(u"試作機", u"アキ", 5, 5);
    Stand(u"試作機", u"ハル", 6, 5);
    Commands::SelectedUnit = &aki;
    Commands::CommandState = u"コマンド選択";
    Commands::StartTalkCommand();
    EXPECT_EQ(Map::MaskData(6, 5), Map::kOutOfArea);
    EXPECT_EQ(Map::MaskData(5, 5), Map::kInArea);
    Commands::CancelCommand();
    EXPECT_EQ(Commands::CommandState, u"コマンド選択");
    EXPECT_EQ(aki.UsedAction, 0);
}

// A right click while the neighbour is chosen reopens the unit's menu.
TEST_F(SupportCommandsTest, ARightClickInsteadOfTheNeighbourGoesBackWithNothingSpent) {
    ScriptRun run{Concat(kCounters, u"会話 アキ ハル:\nIncr 会話\nExit\n")};
    ASSERT_TRUE(run.Run());
    for (const TextView unitName : {u"試作機", u"補給車", u"修理車"}) {
        Reset();
        Map::MapFileName = u"stage.map";
        Unit& user = Stand(unitName, u"アキ", 5, 5);
        Unit& partner = Stand(u"弾持ち", u"ハル", 6, 5);
        // Damage and an empty weapon make the partner worth a repair and a supply, so the
        // unchanged values at the end show that neither took place.
        partner.SetHP(100);
        partner.SetBullet(1, 0);
        // The entry follows from what the unit carries: 補給装置 is looked for first, then 修理装置, and a
        // unit with neither falls through to 会話.
        const Text item = user.IsFeatureAvailable(u"補給装置")   ? u"補給装置"
                          : user.IsFeatureAvailable(u"修理装置") ? u"修理装置"
                                                                 : u"会話";
        bool reopened = false;
        // The second answer stays unused until CancelCommand() opens the menu again, which is why
        // finished() is checked only after that call. It notes whether the window is the command
        // menu, then closes it with Escape.
        ScriptedAnswers answers{ChooseItem(item), [&](const Question& question) {
                                    reopened = question.window == &GUI::TheCommandMenuWindow().window;
                                    Simulate::PressKey(*question.window, Key::Escape);
                                }};
        ClickSquare(5, 5);
        SCOPED_TRACE(ToUtf8(item));
        EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
        // What the main window does with a right click in this state.
        Commands::CancelCommand();
        EXPECT_TRUE(answers.finished());
        EXPECT_TRUE(reopened);
        EXPECT_EQ(user.UsedAction, 0);
        EXPECT_EQ(partner.HP(), 100);
        EXPECT_EQ(partner.Bullet(1), 0);
        EXPECT_EQ(Commands::CommandState, u"コマンド選択");
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
    // The script does have a conversation for アキ and ハル, so zero means that stepping back never
    // started it.
    EXPECT_EQ(run.Value(u"会話"), u"0");
}

TEST_F(SupportCommandsTest, SupplyFillsTheNeighbourLowersItsMoraleAndCostsTheDevicesEN) {
    ScriptRun run{kCounters};
    ASSERT_TRUE(run.Run());
    Unit& truck = Stand(u"補給車", u"アキ", 5, 5);
    Unit& gunner = Stand(u"弾持ち", u"ハル", 6, 5);
    Unit& zombie = Stand(u"試作機", u"ナツ", 4, 5);
    // The low EN gives this neighbour something to refill, so its masking below comes from the
    // condition and not from a full tank.
    zombie.SetEN(10);
    zombie.AddCondition(Symbol{u"ゾンビ"}, -1);
    gunner.SetBullet(1, 7);
    // Read before the supply, because the expected morale is relative to it.
    const int morale = gunner.MainPilot()->Morale();

    ScriptedAnswers answers{ChooseItem(u"補給装置")};
    ClickSquare(5, 5);
    ASSERT_TRUE(answers.finished());
    // A full EN tank with one missing bullet is worth a supply; a zombie's EN is not.
    EXPECT_EQ(Map::MaskData(6, 5), Map::kInArea);
    EXPECT_EQ(Map::MaskData(4, 5), Map::kOutOfArea);

    ClickSquare(6, 5);
    // One bullet was missing, so 7 becomes 8. The price falls on both sides: the gunner loses 10
    // morale, the truck 20 EN and its action.
    EXPECT_EQ(gunner.Bullet(1), 8);
    EXPECT_EQ(gunner.MainPilot()->Morale(), morale - 10);
    EXPECT_EQ(truck.EN(), truck.MaxEN() - 20);
    EXPECT_EQ(truck.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

TEST_F(SupportCommandsTest, RepairRestoresTheShareOfTheDeviceAndTheSkill) {
    struct Case {
        const char16_t* pilot;
        int percent;
    };
    ScriptRun run{kCounters};
    ASSERT_TRUE(run.Run());
    // Level 2 gives 50 %, and each level of 修理 five more.
    for (const Case& c : {Case{u"アキ", 50}, Case{u"技師", 60}}) {
        Reset();
        Map::MapFileName = u"stage.map";
        Unit& mechanic = Stand(u"修理車", c.pilot, 5, 5);
        Unit& hurt = Stand(u"試作機", u"ハル", 5, 6);
        hurt.SetHP(100);
        ScriptedAnswers answers{ChooseItem(u"修理装置")};
        ClickSquare(5, 5);
        ASSERT_TRUE(answers.finished());
        ClickSquare(5, 6);
        SCOPED_TRACE(ToUtf8(c.pilot));
        // Multiplied before it is divided, since percent / 100 in integers would be 0. With a
        // MaxHP of 1000, アキ brings the unit from 100 to 600, and 技師, at 50 + 2 * 5 = 60 %, to 700.
        EXPECT_EQ(hurt.HP(), 100 + hurt.MaxHP() * c.percent / 100);
        EXPECT_EQ(mechanic.UsedAction, 1);
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
}

TEST_F(SupportCommandsTest, RepairIsRefusedByNameAndTheMostDamagedAllyIsPointedAt) {
    ScriptRun run{kCounters};
    ASSERT_TRUE(run.Run());
    Unit& mechanic = Stand(u"修理車", u"アキ", 5, 5);
    // A plain word refuses that device; "!" admits only the device it names.
    Unit& stiff = Stand(u"頑固機", u"ハル", 4, 5);
    Unit& own = Stand(u"専用機", u"ナツ", 6, 5);
    Unit& other = Stand(u"他専用機", u"技師", 5, 4);
    // All three start at 500 and own is then raised to 1000. The two refused units thus have less
    // HP left than the selectable one, and a pointer that ignored the mask would not settle on
    // own.
    for (Unit* unit : {&stiff, &own, &other}) unit->SetHP(500);
    own.SetHP(1000);
    Commands::SelectedUnit = &mechanic;
    // Starting from the state after a move must lead to the matching target state, 移動後ターゲット選択, and
    // not to the plain ターゲット選択.
    Commands::CommandState = u"移動後コマンド選択";
    Commands::StartRepairCommand();
    EXPECT_EQ(Map::MaskData(4, 5), Map::kOutOfArea);
    EXPECT_EQ(Map::MaskData(6, 5), Map::kInArea);
    EXPECT_EQ(Map::MaskData(5, 4), Map::kOutOfArea);
    EXPECT_EQ(Commands::CommandState, u"移動後ターゲット選択");
    // The pointer goes to the one missing most of the selectable units, not to a refused one.
    EXPECT_EQ(Status::DisplayedUnit, &own);
}

TEST_F(SupportCommandsTest, ChargeMarksTheUnitOrStopsAtTheQuestionOrTheEvent) {
    struct Case {
        MessageAnswer answer;
        const char16_t* stop;
        bool charged;
        int used;
        const char16_t* stateAfter;
    };
    // 使用 counts itself before it may cancel, and 使用後 counts only a charge that was carried
    // through, so the two totals together tell where each case stopped.
    ScriptRun run{Concat(kCounters, u"使用 アキ チャージ:\nIncr 使用\nIf 止める = 1 Then\nCancel\nEndIf\nExit\n",
                         u"使用後 アキ チャージ:\nIncr 使用後\nExit\n")};
    ASSERT_TRUE(run.Run());
    const Case cases[] = {
        {MessageAnswer::Ok, u"0", true, 1, u"ユニット選択"},
        // Cancelled at the question: back to where the menu was, nothing spent.
        {MessageAnswer::Cancel, u"0", false, 0, u"ユニット選択"},
        // Cancelled by 使用: the map again, the action kept.
        {MessageAnswer::Ok, u"1", false, 0, u"ユニット選択"},
    };
    for (const Case& c : cases) {
        Reset();
        Map::MapFileName = u"stage.map";
        // Set after the prologue has run, which zeroes 止める, and before the command, whose 使用 event
        // reads it.
        Expression::SetVariableAsString(u"止める", c.stop);
        Unit& aki = Stand(u"試作機", u"アキ", 5, 5);
        Commands::SelectedUnit = &aki;
        Commands::CommandState = u"コマンド選択";
        MessageBoxQuestion seen;
        ScriptedAnswers answers{scripted::AnswerBox(c.answer, &seen)};
        Commands::ChargeCommand();
        SCOPED_TRACE(ToUtf8(c.stop));
        EXPECT_TRUE(answers.finished());
        EXPECT_EQ(seen.text, u"チャージを開始しますか？");
        EXPECT_EQ(seen.caption, u"チャージ開始");
        EXPECT_EQ(aki.IsConditionSatisfied(u"チャージ"), c.charged);
        EXPECT_EQ(aki.UsedAction, c.used);
        EXPECT_EQ(Commands::CommandState, c.stateAfter);
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
    // The totals cover all three cases. The first and third reach 使用, which makes 2; the second
    // stops at the question. Only the first goes on to 使用後.
    EXPECT_EQ(run.Value(u"使用"), u"2");
    EXPECT_EQ(run.Value(u"使用後"), u"1");
}

TEST_F(SupportCommandsTest, TheReadyPartnersOfACombinationChargeWeaponAreChargedToo) {
    ScriptRun run{kCounters};
    ASSERT_TRUE(run.Run());
    Unit& charger = Stand(u"溜め機", u"アキ", 5, 5);
    Unit& mate = Stand(u"相棒機", u"ハル", 6, 5);
    // The bystander is next to the charger just as the mate is, so being a neighbour is not enough
    // to be charged along.
    Unit& bystander = Stand(u"試作機", u"ナツ", 5, 6);
    Commands::SelectedUnit = &charger;
    Commands::CommandState = u"コマンド選択";
    // One answer is scripted for the whole command, so the mate is charged without a question of
    // its own.
    ScriptedAnswers answers{scripted::AnswerBox(MessageAnswer::Ok)};
    Commands::ChargeCommand();
    EXPECT_TRUE(answers.finished());
    EXPECT_TRUE(charger.IsConditionSatisfied(u"チャージ"));
    EXPECT_TRUE(mate.IsConditionSatisfied(u"チャージ"));
    EXPECT_FALSE(bystander.IsConditionSatisfied(u"チャージ"));
    EXPECT_EQ(charger.UsedAction, 1);
    // The mate gets the condition but keeps its action; only the unit that gave the command pays.
    EXPECT_EQ(mate.UsedAction, 0);
}

}  // namespace
}  // namespace qel
