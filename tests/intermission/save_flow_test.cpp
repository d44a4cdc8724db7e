// A game saved in the intermission and opened again by a program started afresh.
#include <gtest/gtest.h>

#include <filesystem>

#include "intermission_fixture.h"
#include "platform/answering.h"
#include "platform/files.h"
#include "script/expression.h"
#include "script/variables.h"
#include "support/game_state.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::intermission_tests {
namespace {

/// Everything the save must carry, in one text to compare.
Text GameState() {
    // Labels and separators keep neighbouring values apart, so a mismatch shows which one differs.
    Text state = Concat(u"money ", Qel::Money, u"; ");
    for (int n = 1; n <= Units::Count(); ++n) {
        Unit& unit = Units::At(n);
        // IDs are written and not names, so units and pilots must come back under the same IDs and
        // in the same roster order.
        state += Concat(unit.ID, u" rank ", unit.Rank(), u" HP ", unit.HP(), u" crew ",
                        unit.CountPilot() > 0 ? unit.Pilot(1).ID : Text{}, u"; ");
    }
    for (int n = 1; n <= Pilots::Count(); ++n) {
        Pilot& pilot = Pilots::At(n);
        state += Concat(pilot.ID, u" Lv", pilot.Level(), u" exp ", pilot.Exp(), u"; ");
    }
    for (int n = 1; n <= Items::Count(); ++n) {
        Item& item = Items::At(n);
        // An item that nobody carries is written with a dash.
        state += Concat(item.ID, u" on ", item.Unit ? item.Unit->ID : Text{u"-"}, u"; ");
    }
    // Only these two variables are compared; another one set by the prologue has to be added here
    // to be covered.
    for (TextView name : {u"部隊名", u"次ステージ"}) {
        state += Concat(name, u"=", Expression::GetValueAsString(name), u"; ");
    }
    return state;
}

void ForgetTheGame() {
    // Both playthroughs run in one process and the rosters, variables and funds are global.
    // Without this the second could seem to restore what the first had merely left behind.
    Units::Clear();
    Pilots::Clear();
    Items::Clear();
    Event::GlobalVariableList.Clear();
    Qel::Money = 0;
}

TEST(SaveFlow, AnIntermissionSaveOpensWithTheSameArmyFundsAndVariables) {
    const TextView prologue =
        u"Money 43210\nGlobal 部隊名\nSet 部隊名 鷹の団\nGlobal 次ステージ\nSet 次ステージ stage2.eve\n"
        u"ExpUp 古兵 700\n";
    // Declared outside the block because the checks at the end still read it.
    Text saved;
    {
        Playthrough first{Campaign(prologue)};
        const std::vector<Answer> steps{
            Choose(u"データセーブ"),
            PickFile(u"scenario\\save.qel"),
            Check("what was saved", [&] { saved = GameState(); }),
            Choose(u"Qelを終了"),
            Confirm(),
        };
        EXPECT_EQ(first.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
        // Without the file there is nothing to copy, so the test stops here.
        ASSERT_TRUE(std::filesystem::exists(ToHostPath(first.folder() / u"scenario\\save.qel")));
        Playthrough second{Campaign(prologue)};
        // Through the engine, so that its listing of the folder knows of the copy.
        CopyFile(first.folder() / u"scenario\\save.qel", second.folder() / u"scenario\\save.qel");
        // This has to come before the second Play, which must fill the state from the file alone.
        ForgetTheGame();
        Text opened;
        const std::vector<Answer> again{
            Check("what was opened", [&] { opened = GameState(); }),
            Choose(u"Qelを終了"),
            Confirm(),
        };
        // The save file itself is played in place of start.eve. The first step already reads the
        // state and the next chooses from the menu, so the save opens there.
        EXPECT_EQ(second.Play(u"scenario\\save.qel", again), ExitStatus::Success);
        EXPECT_TRUE(second.ErrorMessages().empty());
        EXPECT_EQ(opened, saved);
    }
    // Two texts that both lacked a value would also be equal, so the name, the funds and the item
    // are looked for as well.
    EXPECT_NE(saved.find(u"鷹の団"), Text::npos);
    EXPECT_NE(saved.find(u"money 43210"), Text::npos);
    EXPECT_NE(saved.find(u"ブースター"), Text::npos);
}

// A save outside the scenario folder could not be loaded from the start-up dialog: it is written
// only when the player insists.
TEST(SaveFlow, ASaveOutsideTheScenarioFolderIsWrittenOnlyWhenThePlayerInsists) {
    std::vector<ScenarioFile> files = Campaign({});
    // The small file gives the installation a folder outside the scenario folder to save into.
    files.push_back({u"elsewhere\\readme.txt", u"x"});
    Playthrough game{files};
    std::vector<Text> asked;
    // Answers a message box with OK or Cancel and notes its text. The inner step outlives this
    // call, so it takes ok by value; asked is held by reference and has to last until Play is
    // done.
    const auto answer = [&asked](bool ok) {
        return Step(ok ? "insist" : "give way", [&asked, ok](const Question& question, Playthrough&) {
            if (question.asked != Asked::MessageBox) return Reply::NotMine;
            asked.push_back(question.messageBox->text);
            Simulate::AnswerMessageBox(ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
            return Reply::Answered;
        });
    };
    // Starts as true so that the test fails if the step that sets it is never reached.
    bool writtenAfterCancel = true;
    const std::vector<Answer> steps{
        Choose(u"データセーブ"),
        PickFile(u"elsewhere\\save.qel"),
        answer(false),
        Check("nothing written", [&] { writtenAfterCancel = IsFile(game.folder() / u"elsewhere\\save.qel"); }),
        Choose(u"データセーブ"),
        PickFile(u"elsewhere\\save.qel"),
        answer(true),
        Choose(u"Qelを終了"),
        Confirm(),
    };
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_FALSE(writtenAfterCancel);
    EXPECT_TRUE(IsFile(game.folder() / u"elsewhere\\save.qel"));
    const Text question = u"セーブファイルはシナリオフォルダにないと読み込めません。\r\nこのままセーブしますか？";
    // The question comes once for each attempt, so declining it the first time does not silence
    // it.
    EXPECT_EQ(asked, (std::vector<Text>{question, question}));
}

}  // namespace
}  // namespace qel::intermission_tests
