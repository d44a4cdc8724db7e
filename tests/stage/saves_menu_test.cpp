// The map commands that end the turn and suspend the game.
#include <gtest/gtest.h>

#include "base/errors.h"
#include "harness/answers.h"
#include "harness/temp_folder.h"
#include "platform/answering.h"
#include "platform/files.h"
#include "player/turn_and_saves.h"
#include "saves_fixture.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel::saves_tests {
namespace {

TEST_F(SavesTest, SuspendProposesItsNameAndAsksBeforeSavingElsewhere) {
    ASSERT_EQ(Play(kBattleScene), "");
    // A copy of the scenario folder's files is still another folder.
    const TempFolder other;
    // With the stage's files present in the other folder too, the question below must come from
    // the folder's path and not from a file that is lacking.
    for (const Text& name : ListFolder(Qel::ScenarioPath)) CopyFile(Concat(Qel::ScenarioPath, name), other / name);
    ASSERT_FALSE(ListFolder(other.path()).empty());
    FileDialogQuestion dialog;
    MessageBoxQuestion elsewhere;
    // The steps answer in this order: the first box, the file dialog, then the warning about the
    // folder. Cancelling the warning makes the command return without a save, so no ProgramExit is
    // expected here.
    ScriptedAnswers answers{scripted::AnswerBox(MessageAnswer::Ok),
                            scripted::ChooseFile(Concat(other.path(), u"x.qel"), &dialog),
                            scripted::AnswerBox(MessageAnswer::Cancel, &elsewhere)};
    Commands::SuspendCommand();
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(dialog.request.fileName, u"storyを中断.qel");
    EXPECT_EQ(dialog.request.title, u"データセーブ");
    EXPECT_TRUE(Contains(elsewhere.text, u"セーブファイルはシナリオフォルダにないと読み込めません。"));
    EXPECT_FALSE(IsFile(Concat(other.path(), u"x.qel")));
}

TEST_F(SavesTest, SuspendWritesTheFileAndEndsTheGame) {
    ASSERT_EQ(Play(kBattleScene), "");
    const Text path = InScenario(u"storyを中断.qel");
    // The chosen path lies in the scenario folder, so no third answer is needed for a warning.
    ScriptedAnswers answers{scripted::AnswerBox(MessageAnswer::Ok), scripted::ChooseFile(path)};
    EXPECT_THROW(Commands::SuspendCommand(), ProgramExit);
    EXPECT_TRUE(IsFile(path));
    EXPECT_EQ(Qel::LastSaveDataFileName, path);
}

TEST_F(SavesTest, ASuspendThatCannotBeWrittenGoesOnPlaying) {
    ASSERT_EQ(Play(kBattleScene), "");
    // A folder in the way of the file: the write fails at its last step.
    const Text path = InScenario(u"blocked.qel");
    CreateFolder(path);
    Text shown;
    ScriptedAnswers answers{scripted::AnswerBox(MessageAnswer::Ok), scripted::ChooseFile(path),
                            scripted::CloseErrorWindow(&shown)};
    EXPECT_NO_THROW(Commands::SuspendCommand());
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(shown, u"セーブ中にエラーが発生しました");
    EXPECT_TRUE(Qel::LastSaveDataFileName.empty());
}

TEST_F(SavesTest, EndTurnAsksWhileUnitsCanStillAct) {
    ASSERT_EQ(Play(kBattleScene), "");
    MessageBoxQuestion asked;
    {
        // The block removes these answers before the second set is made below.
        ScriptedAnswers answers{scripted::AnswerBox(MessageAnswer::Cancel, &asked)};
        Commands::EndTurnCommand();
        EXPECT_TRUE(answers.finished());
    }
    // The scene deploys two allies and one enemy, so a count of 2 shows that the enemy is left
    // out.
    EXPECT_EQ(asked.text, u"行動していないユニットが2体あります\rこのターンを終了しますか？");
    EXPECT_EQ(asked.caption, u"終了");
    for (const char16_t* pilot : {u"新兵", u"古兵"}) Pilots::Item(pilot)->Unit->UseAction();
    // Holds no steps but records what is asked. Once both allies have used their action, the turn
    // must end without a question.
    ScriptedAnswers none;
    Commands::EndTurnCommand();
    EXPECT_TRUE(none.asked().empty());
}

}  // namespace
}  // namespace qel::saves_tests
