// Transformation, hyper and normal mode, and the form exchange of the status screens' unit list.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/errors.h"
#include "base/general_lib.h"
#include "forms_world.h"
#include "harness/answers.h"
#include "harness/script_run.h"
#include "platform/answering.h"
#include "platform/files.h"
#include "platform/sample_sounds.h"
#include "player/command_menus_build.h"
#include "player/form_staging.h"
#include "script/ports.h"
#include "shell/command_menus.h"
#include "shell/list_box.h"
#include "shell/sound.h"
#include "units/units_roster.h"

namespace qel {
namespace {

using FormCommandsTest = FormsWorld;

// Each 変形 event counts, and leaves the name of the form it was raised for.
Text FormEvents() {
    Text script{
        u"プロローグ:\nGlobal 変形回数 変形後\nSet 変形回数 0\nSet 変形後 なし\nExit\n"
        u"変形 アキ 全:\nIncr 変形回数\nExit\n"};
    for (const TextView form : {u"飛行形態", u"陸戦形態", u"水上機", u"覚醒体", u"通常体"})
        script += Concat(u"*変形 アキ ", form, u":\nSet 変形後 ", form, u"\nExit\n");
    return script;
}

Text CurrentName(TextView unitName) { return Units::Item(unitName)->CurrentForm().Name(); }

TEST_F(FormCommandsTest, TransformOffersTheFormsInAListAndTakesTheChosenOne) {
    ScriptRun run{FormEvents()};
    ASSERT_TRUE(run.Run());
    Stand(u"変形機", u"アキ", 5, 5);
    std::vector<Text> rows;
    ScriptedAnswers answers{ChooseItem(u"変形"), ChooseRow(u"飛行形態", &rows, "transformation_list")};
    ClickSquare(5, 5);
    ASSERT_TRUE(answers.finished());
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(CurrentName(u"変形機"), u"飛行形態");
    EXPECT_EQ(Commands::SelectedUnit, &Units::Item(u"変形機")->CurrentForm());
    EXPECT_EQ(run.Value(u"変形回数"), u"1");
    EXPECT_EQ(run.Value(u"変形後"), u"飛行形態");
    EXPECT_EQ(Commands::SelectedUnit->UsedAction, 0);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// The music of a form is the file that the search finds, the first of the names written that
// exists.
TEST_F(FormCommandsTest, AFormsMusicIsTheFileThatTheSearchFinds) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Sound::FinalizeSound();
    ScriptRun run{u"プロローグ:\nExit\n"};
    run.folder().WriteBytes(u"Midi\\flight.mid", samples::ToneMidi());
    ASSERT_TRUE(run.Run());
    Sound::ResetMidiFolderCache();
    Unit& unit = Stand(u"変形機", u"アキ", 5, 5);
    unit.AddCondition(u"変形ＢＧＭ付加", -1, kDefaultLevel, u"飛行形態 missing.mid flight.mid");
    unit.Update();
    Commands::PlayFormMusic(unit, u"変形ＢＧＭ", u"飛行形態");
    EXPECT_EQ(FileNameOf(Sound::BGMFileName), u"flight.mid");
    Sound::FinalizeSound();
}

TEST_F(FormCommandsTest, AtSeaTheLandFormIsRefusedInTheListOrByAMessage) {
    ScriptRun run{FormEvents()};
    ASSERT_TRUE(run.Run());
    Unit& both = Stand(u"変形機", u"アキ", 10, 5);
    Commands::SelectedUnit = &both;
    Commands::CommandState = u"コマンド選択";
    // The refused row cannot be taken: the player closes the list.
    std::vector<bool> marks;
    ScriptedAnswers list{[&](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question));
        marks = GUI::ListItemFlag;
        Simulate::Click(*question.window, {2, 2}, Key::RightButton);
    }};
    Commands::TransformCommand();
    EXPECT_TRUE(list.finished());
    EXPECT_EQ(marks, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(CurrentName(u"変形機"), u"変形機");
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");

    Unit& single = Stand(u"水上機", u"ハル", 10, 7);
    Commands::SelectedUnit = &single;
    Commands::CommandState = u"コマンド選択";
    MessageBoxQuestion seen;
    ScriptedAnswers refusal{scripted::AnswerBox(MessageAnswer::Ok, &seen)};
    Commands::TransformCommand();
    EXPECT_TRUE(refusal.finished());
    EXPECT_EQ(seen.text, u"この地形では変形できません");
    EXPECT_EQ(CurrentName(u"水上機"), u"水上機");
    EXPECT_EQ(run.Value(u"変形回数"), u"0");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

TEST_F(FormCommandsTest, WithoutAMapASingleFormIsTakenAtOnceWhateverTheTerrain) {
    ScriptRun run{FormEvents()};
    ASSERT_TRUE(run.Run());
    Unit& single = Stand(u"水上機", u"アキ", 10, 5);
    Map::MapFileName.clear();
    Commands::SelectedUnit = &single;
    Commands::TransformCommand();
    EXPECT_EQ(CurrentName(u"水上機"), u"陸戦形態");
    // The list changes the form without staging or event.
    EXPECT_EQ(run.Value(u"変形回数"), u"0");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

TEST_F(FormCommandsTest, AFormWithoutActionsLeftIsConfirmedOrTakenBack) {
    ScriptRun run{FormEvents()};
    ASSERT_TRUE(run.Run());
    for (const MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
        Reset();
        Map::MapFileName = u"stage.map";
        Unit& unit = Stand(u"水上機", u"アキ", 5, 5);
        unit.UsedAction = unit.MaxAction();
        Commands::SelectedUnit = &unit;
        Commands::CommandState = u"コマンド選択";
        MessageBoxQuestion seen;
        ScriptedAnswers answers{scripted::AnswerBox(answer, &seen)};
        Commands::TransformCommand();
        EXPECT_TRUE(answers.finished());
        EXPECT_EQ(seen.text, u"この形態ではこれ以上の行動が出来ません。\r\nそれでも変形しますか？");
        const Text expected = answer == MessageAnswer::Ok ? u"陸戦形態" : u"水上機";
        EXPECT_EQ(CurrentName(u"水上機"), expected);
        // The event is raised for the form the unit ends in, also after taking the change back.
        EXPECT_EQ(run.Value(u"変形後"), expected);
        EXPECT_FALSE(Units::Item(u"水上機")->CurrentForm().IsConditionSatisfied(u"消耗"));
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
}

TEST_F(FormCommandsTest, HyperModeAndTheManualReturnRaiseTheFormEvent) {
    ScriptRun run{FormEvents()};
    ASSERT_TRUE(run.Run());
    // The player may start the hyper mode once the pilot's morale reaches 110.
    Stand(u"通常体", u"アキ", 5, 5).MainPilot()->SetMorale(110);
    ScriptedAnswers hyper{ChooseItem(u"覚醒")};
    ClickSquare(5, 5);
    ASSERT_TRUE(hyper.finished());
    EXPECT_EQ(CurrentName(u"通常体"), u"覚醒体");
    EXPECT_EQ(run.Value(u"変形後"), u"覚醒体");
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");

    // The question refused keeps the hyper form; accepted, the normal form comes back.
    MessageBoxQuestion seen;
    // The menu offers the return to a unit under ノーマルモード付加; its item is the same.
    Commands::SelectedUnit = &Units::Item(u"通常体")->CurrentForm();
    Commands::CommandState = u"コマンド選択";
    ScriptedAnswers refused{scripted::AnswerBox(MessageAnswer::Cancel, &seen)};
    Commands::UnitCommand(13);
    ASSERT_TRUE(refused.finished());
    EXPECT_EQ(seen.text, u"特殊モードを解除しますか？");
    EXPECT_EQ(seen.caption, u"特殊モード解除");
    EXPECT_EQ(CurrentName(u"通常体"), u"覚醒体");
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");

    Commands::SelectedUnit = &Units::Item(u"通常体")->CurrentForm();
    Commands::CommandState = u"コマンド選択";
    ScriptedAnswers accepted{scripted::AnswerBox(MessageAnswer::Ok)};
    Commands::UnitCommand(13);
    ASSERT_TRUE(accepted.finished());
    EXPECT_EQ(CurrentName(u"通常体"), u"通常体");
    EXPECT_EQ(run.Value(u"変形回数"), u"2");
    EXPECT_EQ(Units::Item(u"通常体")->CurrentForm().UsedAction, 0);
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// A hyper form that may be entered only once is left unable to act: the menu no longer offers it.
// The player's hyper mode, too, ends the program when the hyper form's additional pilot has no
// definition.
TEST_F(FormCommandsTest, AnUndefinedAdditionalPilotOfTheHyperFormEndsTheProgram) {
    static const bool loaded = [] {
        IgnoreWarnings warnings;
        Qel::UnitDefList().LoadText(
            u"phantom.txt",
            u"幻常体\n幻常体, げんじょうたい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
            u"ハイパーモード=覚醒 幻覚醒体\n2000, 100, 600, 60\nAAAA, normal.bmp\n\n"
            u"幻覚醒体\n幻覚醒体, げんかくせい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
            u"ノーマルモード=幻常体 手動解除, 追加パイロット=幽霊\n4000, 100, 600, 60\nAAAA, awake.bmp\n",
            warnings);
        return true;
    }();
    (void)loaded;
    ScriptRun run{FormEvents()};
    ASSERT_TRUE(run.Run());
    Unit& unit = Stand(u"幻常体", u"アキ", 5, 5);
    unit.MainPilot()->SetMorale(110);
    Commands::SelectedUnit = &unit;
    Commands::CommandState = u"コマンド選択";
    Text message;
    ScriptedAnswers answers{scripted::CloseErrorWindow(&message)};
    EXPECT_THROW(Commands::HyperModeCommand(), ProgramExit);
    EXPECT_EQ(message, u"幻覚醒体の追加パイロット「幽霊」のデータが見つかりません");
}

TEST_F(FormCommandsTest, AHyperFormThatCannotActIsNotOffered) {
    ScriptRun run{FormEvents()};
    ASSERT_TRUE(run.Run());
    Unit& unit = Stand(u"通常体", u"アキ", 5, 5);
    unit.MainPilot()->SetMorale(110);
    Commands::SelectedUnit = &unit;
    ASSERT_TRUE(Commands::BuildUnitCommandMenu());
    EXPECT_TRUE(GUI::UnitCommandItems()[13].visible);

    unit.OtherForm(u"覚醒体")->AddCondition(u"行動不能", UnitCondition::kPermanent);
    ASSERT_TRUE(Commands::BuildUnitCommandMenu());
    EXPECT_FALSE(GUI::UnitCommandItems()[13].visible);
}

TEST_F(FormCommandsTest, WithoutAMapTheHyperItemTakesTheHyperFormBack) {
    ScriptRun run{FormEvents()};
    ASSERT_TRUE(run.Run());
    Unit& unit = Stand(u"通常体", u"アキ", 5, 5);
    Map::MapFileName.clear();
    unit.Transform(u"覚醒体");
    Commands::SelectedUnit = &unit.CurrentForm();
    Commands::HyperModeCommand();
    EXPECT_EQ(CurrentName(u"通常体"), u"通常体");
}

TEST_F(FormCommandsTest, TheFormExchangeListsEachFormsValuesAndTakesTheChosenOne) {
    ScriptRun run{FormEvents()};
    ASSERT_TRUE(run.Run());
    Unit& unit = Stand(u"換装機", u"アキ", 5, 5);
    Map::MapFileName.clear();
    Commands::SelectedUnit = &unit;
    std::vector<Text> rows;
    std::vector<Text> comments;
    // Rows are found by their whole text: read them, then take the second.
    ScriptedAnswers pick{[&](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question));
        rows = GUI::ListBoxRows();
        comments = GUI::ListItemComment;
        SavePicture(*question.window, "form_exchange_list");
        ChooseListRow(*question.window, 2);
    }};
    Commands::ExchangeFormCommand();
    ASSERT_TRUE(pick.finished());
    ASSERT_EQ(rows.size(), 2u);
    // The cannon form shares the unit's nickname and is shown by its name; the fist form has
    // only a combination weapon, so power and range are 0.
    EXPECT_EQ(rows[0], Concat(RightPaddedString(u"砲撃装備", 27), u"  2200  150  650   55 AABA   1800    6"));
    EXPECT_EQ(rows[1], Concat(RightPaddedString(u"格闘装備", 27), u"  2100   90  700   70 AAAA      0    0"));
    EXPECT_EQ(CurrentName(u"換装機"), u"格闘装備");
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

TEST_F(FormCommandsTest, ClosingTheFormExchangeListChangesNothing) {
    ScriptRun run{FormEvents()};
    ASSERT_TRUE(run.Run());
    Unit& unit = Stand(u"換装機", u"アキ", 5, 5);
    Map::MapFileName.clear();
    Commands::SelectedUnit = &unit;
    Commands::CommandState = u"コマンド選択";
    ScriptedAnswers answers{CloseList()};
    Commands::ExchangeFormCommand();
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(CurrentName(u"換装機"), u"換装機");
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

}  // namespace
}  // namespace qel
