// Saves of the example: one made in the intermission and a quick save in a stage, each resumed by
// a program started afresh, after the example was staged again over the folder that holds them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "example_steps.h"
#include "harness/menu_steps.h"
#include "platform/files.h"
#include "support/game_state.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::example {
namespace {

constexpr TextView kIntermissionSave = u"example\\第1話.qel";
// The test doesn't pass this name when it saves; the menu item alone writes the file, and the name
// must match the one the game gives it.
constexpr TextView kQuickSave = u"example\\_クイックセーブ.qel";

/// What the army holds between stages: funds, machines, pilots' experience and items.
Text Roster() {
    // All goes into one text, so that a single comparison covers it and a failure shows both sides
    // in full. Entries follow the order of the rosters, so a save that restored them in another
    // order would fail too.
    Text state = Concat(u"money ", Qel::Money, u"; ");
    for (int n = 1; n <= Units::Count(); ++n) {
        Unit& unit = Units::At(n);
        // Units in the status OtherForm are left out. Those that remain must have a main pilot, as
        // it is used without a test for null.
        if (unit.Party0() != Side::Ally || unit.Status == UnitStatus::OtherForm) continue;
        state += Concat(unit.Name(), u" HP ", unit.MaxHP(), u" crew ", unit.MainPilot()->Name(), u" exp ",
                        unit.MainPilot()->Exp(), u"; ");
    }
    for (int n = 1; n <= Items::Count(); ++n) {
        const Item& item = Items::At(n);
        // An item nobody wears is written with "-", so losing its wearer over a save shows as a
        // difference.
        state += Concat(item.Name(), u" on ", item.Unit ? item.Unit->Name() : Text{u"-"}, u"; ");
    }
    return state;
}

/// In a stage, also the turn and where each unit stands and how it fares.
Text Battlefield() {
    Text state = Concat(u"turn ", Qel::Turn, u"; ", Roster());
    for (int n = 1; n <= Units::Count(); ++n) {
        const Unit& unit = Units::At(n);
        // Units of every side are noted as long as they are deployed, which is how the enemy's
        // drones come into the text.
        if (unit.Status != UnitStatus::Deployed) continue;
        state += Concat(unit.Name(), u" ", unit.X, u",", unit.Y, u" HP ", unit.HP(), u"; ");
    }
    return state;
}

// Keeps a reference to the text and fills it when the step runs, so the text must outlive the
// play. The question itself is left for the next step.
Answer Note(Text& state, Text (*what)()) {
    return Step("note the game", [&state, what](const Question&, Playthrough&) {
        state = what();
        return Reply::Looked;
    });
}

TEST(CampaignSaves, TheIntermissionSaveAndAQuickSaveResumeAfterARestaging) {
    Text atIntermission;
    Text atQuickSave;
    Text intermissionSave;
    Text quickSave;
    {
        Playthrough first;
        CopyExample(first);
        FavourThePlayer();
        std::vector<Answer> steps = StageOneFromTheTitle();
        // Noted directly before the save, with no step between them that could change the army.
        Add(steps, Note(atIntermission, Roster));
        Add(steps, SaveInTheIntermission(kIntermissionSave));
        Add(steps, {Choose(u"次のステージへ"), Confirm()});
        Add(steps, ReadTalk());
        // The quick save comes first and the note directly after it, still in the same turn, so
        // both describe one moment.
        Add(steps, {OpenMapMenu(), ChooseMenuItem(u"クイックセーブ"), Note(atQuickSave, Battlefield)});
        Add(steps, QuitFromMainWindow());
        EXPECT_EQ(first.Play(u"example\\start.eve", std::move(steps)), ExitStatus::Success);
        intermissionSave = first.folder().Read(kIntermissionSave);
        quickSave = first.folder().Read(kQuickSave);
    }
    ASSERT_FALSE(intermissionSave.empty());
    ASSERT_FALSE(quickSave.empty());

    // Nothing but the two files passes from the first playthrough to this one.
    Playthrough second{{{Text{kIntermissionSave}, intermissionSave}, {Text{kQuickSave}, quickSave}}};
    CopyExample(second);
    const std::string source = QEL_SOURCE_FOLDER;
    // Each path stands in quotes, so that a space in it doesn't split the command.
    const std::string restage = "\"" QEL_PYTHON "\" \"" + source + "/tools/stage_files.py\" \"" + source +
                                "/example\" \"" + ToHostPath(second.folder() / u"example") + "\"";
    ASSERT_EQ(std::system(restage.c_str()), 0) << restage;
    // Compared before play starts, so that a save harmed by the staging is told apart from one the
    // game fails to resume.
    EXPECT_EQ(second.folder().Read(kIntermissionSave), intermissionSave);
    EXPECT_EQ(second.folder().Read(kQuickSave), quickSave);

    Text resumed;
    // The note is the first step, so it sees the game as loaded, before anything is answered.
    std::vector<Answer> steps{Note(resumed, Battlefield)};
    Add(steps, QuitFromMainWindow());
    EXPECT_EQ(second.Play(kQuickSave, std::move(steps)), ExitStatus::Success);
    EXPECT_TRUE(second.ErrorMessages().empty());
    EXPECT_EQ(resumed, atQuickSave);

    // The text still holds the battlefield, which begins with the turn. If this note never ran, it
    // couldn't match the roster, which begins with the money.
    steps = {Note(resumed, Roster)};
    Add(steps, QuitFromMenu());
    EXPECT_EQ(second.Play(kIntermissionSave, std::move(steps)), ExitStatus::Success);
    EXPECT_EQ(resumed, atIntermission);
    // Two texts that both lack the items or the enemies would also be equal. These checks make
    // sure that the comparisons above had something to compare.
    EXPECT_TRUE(Contains(atIntermission, u"灯台のお守り")) << ToUtf8(atIntermission);
    EXPECT_TRUE(Contains(atQuickSave, u"クロガネ・ドローン")) << ToUtf8(atQuickSave);
}

}  // namespace
}  // namespace qel::example
