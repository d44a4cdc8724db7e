// The single-choice list window, played through its own window on the virtual clock.
#include <gtest/gtest.h>

#include "harness/answers.h"
#include "harness/list_steps.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/window.h"
#include "shell/list_box.h"
#include "shell/list_form.h"
#include "shell/message_window.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

using Step = ScriptedAnswers::Step;

// The empty entry put in front makes an item's index its row number, so rows count from 1 and 0 is
// left free to mean that nothing was chosen. Items({u"a", u"b"}) holds three texts, with "b" at
// index 2. The flags, comments and IDs of a list are indexed the same way.
std::vector<Text> Items(std::initializer_list<TextView> texts) {
    std::vector<Text> items{Text{}};
    for (TextView t : texts) items.emplace_back(t);
    return items;
}

// Wraps an action on the list window into a step. The action is copied into the step, which runs
// long after this call has returned. A failed ASSERT_TRUE leaves only the step itself, so the
// action is never played on a window that is not the list, while the test goes on.
Step OnList(std::function<void(Window&)> action) {
    return [action](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question)) << question.Describe();
        action(*question.window);
    };
}

Step PressRow(int row) {
    return OnList([row](Window& list) { ChooseListRow(list, row); });
}

Step Key(int key) {
    return OnList([key](Window& list) { Simulate::PressKey(list, key); });
}

// Leaves the wait alone, so that time passes.
Step Nothing() {
    return [](const Question&) {};
}

// The list window goes with each test, before the toolkit does.
class ListBoxTest : public OffscreenTest {
protected:
    // A derived destructor runs before that of its base, which is what puts the unloading ahead of
    // whatever OffscreenTest takes down.
    ~ListBoxTest() override { GUI::UnloadListBoxes(); }
};

TEST_F(ListBoxTest, MarksDisabledRowsAndIgnoresPressesOnThem) {
    // Entry 0 belongs to the empty item, so the true at index 2 disables row 2, "b".
    GUI::ListItemFlag = {false, false, true, false, false};
    bool stillOpen = false;
    // The press on row 2 gives no answer, so the wait goes on to the second step. That step notes
    // that the window is still there before it ends the list with row 3.
    ScriptedAnswers answers{PressRow(2), OnList([&stillOpen](Window& list) {
                                stillOpen = list.IsVisible();
                                ChooseListRow(list, 3);
                            })};
    const int row = GUI::ListBox(u"選択", Items({u"a", u"b", u"c", u"d"}), u"どれ？");
    EXPECT_EQ(row, 3);
    EXPECT_TRUE(stillOpen);
    // The rows shown leave out the empty item 0. Once there are flags, a usable row is indented by
    // two spaces where a disabled one has its mark.
    EXPECT_EQ(GUI::ListBoxRows(), (std::vector<Text>{u"  a", u"×b", u"  c", u"  d"}));
    EXPECT_FALSE(GUI::IsListBoxVisible());
    EXPECT_EQ(Commands::SelectedListItem, 3);
    EXPECT_EQ(GUI::TopItem, 1);
}

TEST_F(ListBoxTest, RowsWithoutFlagsStandAsWritten) {
    // With no flags at all the rows get no indent either, unlike the usable rows of the test
    // above.
    GUI::ListItemFlag.clear();
    ScriptedAnswers answers{PressRow(1)};
    EXPECT_EQ(GUI::ListBox(u"選択", Items({u"はい", u"いいえ"}), u"どうする？"), 1);
    EXPECT_EQ(GUI::ListBoxRows(), (std::vector<Text>{u"はい", u"いいえ"}));
}

TEST_F(ListBoxTest, CancelsAnswerZero) {
    struct Case {
        const char* what;
        Step step;
    };
    const Case cases[] = {
        {"right button on the rows",
         OnList([](Window& list) { Simulate::Click(list, GUI::ListBoxRowPoint(1), Key::RightButton); })},
        {"right button on the form", OnList([](Window& list) {
             Simulate::Click(list, {2, 2}, Key::RightButton);
         })},
        {"escape", Key(Key::Escape)},
        {"backspace", Key(Key::Backspace)},
        {"delete", Key(Key::Delete)},
        {"close box", OnList([](Window& list) { Simulate::Close(list); })},
    };
    for (const Case& c : cases) {
        // Each case gets answers of its own. Since 0 is also what a list that never waited would
        // return, finished() shows that the step was really played.
        ScriptedAnswers answers{c.step};
        EXPECT_EQ(GUI::ListBox(u"選択", Items({u"a", u"b"}), u"どれ？"), 0) << c.what;
        EXPECT_TRUE(answers.finished()) << c.what;
    }
}

TEST_F(ListBoxTest, ACancelButtonHeldSinceBeforeTheListCountsOnlyWhenPressedAgain) {
    // Another window of the program, which does nothing with its input.
    Window elsewhere{WindowStyle::FixedDialog, u"他", {100, 100}};
    elsewhere.Show();
    // The button goes down before the list opens, and DoEvents lets that press be handled first,
    // so the list starts with the button already held.
    Simulate::MouseDown(elsewhere, {10, 10}, Key::RightButton);
    DoEvents();
    std::vector<bool> heldThrough;
    const auto act = [&](std::function<void()> action) {
        return [&heldThrough, action](const Question&) {
            // Visibility is noted before the action is played. The second entry therefore tells
            // whether the list outlived the move with the button held, and the third whether it
            // outlived the release.
            heldThrough.push_back(GUI::IsListBoxVisible());
            action();
        };
    };
    ScriptedAnswers answers{act([&] {
                                Simulate::MouseMove(elsewhere, {20, 20});
                            }),
                            act([&] {
                                Simulate::MouseUp(elsewhere, {20, 20}, Key::RightButton);
                            }),
                            act([&] {
                                // Only this fresh press ends the list, though it lands on the
                                // other window and not on the list.
                                Simulate::MouseDown(elsewhere, {20, 20}, Key::RightButton);
                            })};
    EXPECT_EQ(GUI::ListBox(u"選択", Items({u"a", u"b"}), u"どれ？"), 0);
    EXPECT_EQ(heldThrough, std::vector<bool>(3, true));
    EXPECT_TRUE(answers.finished());
}

TEST_F(ListBoxTest, KeysMoveTheHighlightAndAnyOtherKeyChooses) {
    ScriptedAnswers answers{OnList([](Window& list) {
        // The pointer puts the highlight on row 1, then the arrows take it to 2, 3 and back to 2,
        // which Return chooses.
        Simulate::MouseMove(list, GUI::ListBoxRowPoint(1));
        Simulate::PressKey(list, Key::Down);
        Simulate::PressKey(list, Key::Down);
        Simulate::PressKey(list, Key::Up);
        Simulate::PressKey(list, Key::Return);
    })};
    EXPECT_EQ(GUI::ListBox(u"選択", Items({u"a", u"b", u"c"}), u"どれ？"), 2);
}

// A player whose pointer rests where the list appears can choose at once; elsewhere, nothing is
// highlighted, so a key chooses nothing until an arrow key has moved the highlight.
TEST_F(ListBoxTest, OpensWithTheRowUnderAStillPointerHighlighted) {
    const std::vector<Text> items = Items({u"a", u"b", u"c", u"d"});
    GUI::ListItemFlag = {false, true, false, false, false};
    SetPointerPosition({0, 0});
    // The first Return finds no highlight and does nothing. The arrows do stop on a disabled row:
    // the first Down reaches row 1 and the second row 2. Were row 1 skipped, the answer would be
    // 3.
    ScriptedAnswers byKey{Key(Key::Return), Key(Key::Down), Key(Key::Down), Key(Key::Return)};
    EXPECT_EQ(GUI::ListBox(u"選択", items, u"どれ？"), 2);

    // The window appears under a pointer that does not move.
    GUI::ListBox(u"選択", items, u"どれ？", u"表示のみ");
    // The display-only call returns without waiting and leaves the window up, so its place can be
    // measured. Adding the client origin to a row's point gives the screen position at which the
    // pointer must rest for the next opening.
    const Point origin = GUI::ListBoxWindow().ClientOrigin();
    const Point row = GUI::ListBoxRowPoint(3);
    GUI::HideListBox();
    SetPointerPosition({origin.x + row.x, origin.y + row.y});
    DoEvents();
    int highlighted = 0;
    ScriptedAnswers underPointer{OnList([&highlighted](Window& list) {
        // Read before the key is pressed, so this is the highlight that the window opened with.
        highlighted = GUI::ListBoxHighlightedRow();
        Simulate::PressKey(list, Key::Return);
    })};
    EXPECT_EQ(GUI::ListBox(u"選択", items, u"どれ？"), 3);
    EXPECT_EQ(highlighted, 3);
    SetPointerPosition({0, 0});
}

TEST_F(ListBoxTest, OpensOnTheLastUsableRowWhenNoTopIsGiven) {
    std::vector<Text> items{Text{}};
    // 31 flags for 30 rows, because index 0 is taken by the empty item. Rows 26 to 30 are disabled
    // below, which leaves 25 as the last usable one.
    GUI::ListItemFlag.assign(31, false);
    for (int i = 1; i <= 30; ++i) {
        items.push_back(Concat(u"行", ToText(i)));
        if (i > 25) GUI::ListItemFlag[static_cast<std::size_t>(i)] = true;
    }
    GUI::TopItem = -1;
    EXPECT_EQ(GUI::ListBox(u"選択", items, u"どれ？", u"表示のみ"), 0);
    const int top = GUI::ListBoxTopIndex();
    // The top index counts from 0, so the rows in view are top + 1 to top + visible rows. Row 25
    // is among them when both checks hold; with six rows in view, that is a top of 19 to 24.
    EXPECT_LT(top, 25);
    EXPECT_GE(top + GUI::ListBoxVisibleRows(), 25);
    EXPECT_EQ(GUI::ListBoxHighlightedRow(), 0);
    EXPECT_TRUE(GUI::IsListBoxVisible());

    // A given top row is restored, within the rows.
    for (const auto& [given, shown] : {std::pair{5, 4}, std::pair{1, 0}}) {
        // TopItem counts from 1 and the top index from 0, so 5 is shown as 4 and 1 as 0.
        GUI::TopItem = given;
        GUI::ListBox(u"選択", items, u"どれ？", u"表示のみ");
        EXPECT_EQ(GUI::ListBoxTopIndex(), shown) << given;
    }
    GUI::HideListBox();
    EXPECT_FALSE(GUI::IsListBoxVisible());
}

TEST_F(ListBoxTest, KeptShownAfterTheChoiceWithContinuousDisplay) {
    std::vector<Point> placed;
    const auto choose = [&placed](int row) {
        return OnList([&placed, row](Window& list) {
            // The position is noted before the row is chosen, while the window stands where this
            // call has put it.
            placed.push_back(list.Position());
            ChooseListRow(list, row);
        });
    };
    // One step for each of the four calls below. The second and third also record where the window
    // stood, before and after the test moves it away.
    ScriptedAnswers answers{PressRow(2), choose(1), choose(2), PressRow(1)};
    EXPECT_EQ(GUI::ListBox(u"選択", Items({u"a", u"b"}), u"どれ？", u"連続表示"), 2);
    EXPECT_TRUE(GUI::IsListBoxVisible());
    EXPECT_EQ(GUI::ListBox(u"選択", Items({u"a", u"b"}), u"どれ？", u"連続表示"), 1);
    // Still on screen, the window is placed again for the next call.
    const Point shown = GUI::ListBoxWindow().Position();
    GUI::ListBoxWindow().MoveTo({shown.x + 50, shown.y + 50});
    EXPECT_EQ(GUI::ListBox(u"選択", Items({u"a", u"b"}), u"どれ？", u"連続表示"), 2);
    ASSERT_EQ(placed.size(), 2U);
    EXPECT_EQ(placed[1], placed[0]);
    // Without the continuous option the same window is hidden again once a row is chosen.
    EXPECT_EQ(GUI::ListBox(u"選択", Items({u"a", u"b"}), u"どれ？"), 1);
    EXPECT_FALSE(GUI::IsListBoxVisible());
}

TEST_F(ListBoxTest, RowsBeyondTheViewAreReachedByScrolling) {
    std::vector<Text> items{Text{}};
    for (int i = 1; i <= 12; ++i) items.push_back(Concat(u"行", ToText(i)));
    ScriptedAnswers answers{OnList([](Window& list) {
                                // One notch down moves the view by three rows. From a top index of
                                // 0 it goes to 3, which brings rows 4 to 9 into view, so row 9 can
                                // be clicked in the next step.
                                Simulate::Wheel(list, GUI::ListBoxRowPoint(1), -1);
                                Simulate::MouseMove(list, GUI::ListBoxRowPoint(1));
                            }),
                            OnList([](Window& list) {
                                EXPECT_EQ(GUI::ListBoxTopIndex(), 3);
                                Simulate::Click(list, GUI::ListBoxRowPoint(9));
                            })};
    // Fixes the starting view at the first row, on which the index of 3 expected above depends.
    GUI::TopItem = 1;
    EXPECT_EQ(GUI::ListBox(u"選択", items, u"どれ？"), 9);
}

TEST_F(ListBoxTest, SizesStepOnlyFromTheSizeTheyStartFrom) {
    GUI::ListBox(u"選択", Items({u"a"}), u"どれ？", u"表示のみ");
    EXPECT_EQ(GUI::ListBoxVisibleRows(), 6);
    // The second call changes nothing: the height goes from 6 rows to 16 and stays there, and a
    // single reduction brings it back to 6. Changing the height also hides a list that is on
    // screen.
    GUI::EnlargeListBoxHeight();
    GUI::EnlargeListBoxHeight();
    EXPECT_FALSE(GUI::IsListBoxVisible());
    EXPECT_EQ(GUI::ListBoxVisibleRows(), 16);
    GUI::ReduceListBoxHeight();
    EXPECT_EQ(GUI::ListBoxVisibleRows(), 6);
}

TEST_F(ListBoxTest, TheCommentBoxAddsToTheWindowWhileAsked) {
    GUI::ListBox(u"選択", Items({u"a"}), u"どれ？", u"表示のみ");
    const int plain = GUI::ListBoxWindow().ClientSize().height;
    // The comments stay set for the last call below, which still gets the plain height: it is the
    // option in the call, not the presence of comments, that adds the 40 pixels.
    GUI::ListItemComment = {u"", u"説明"};
    GUI::ListBox(u"選択", Items({u"a"}), u"どれ？", u"コメント,表示のみ");
    DoEvents();
    EXPECT_EQ(GUI::ListBoxWindow().ClientSize().height, plain + 40);
    GUI::ListBox(u"選択", Items({u"a"}), u"どれ？", u"表示のみ");
    DoEvents();
    EXPECT_EQ(GUI::ListBoxWindow().ClientSize().height, plain);
}

// --- The timed list -------------------------------------------------------------------------

struct Timed {
    // The chosen row, or 0 for a cancel or a time-out, which only the time taken can tell apart.
    int answer;
    Millis took;
};

// Plays the steps against a three-row timed list and measures the call on the virtual clock. The
// limit is in ticks of 100 ms, so 50 means 5000 ms. A step that gives input is followed by the
// next with no time passing, while Nothing() lets one tick go by.
Timed RunTimed(int limit, std::initializer_list<Step> steps) {
    ScriptedAnswers answers{steps};
    const Millis start = Now();
    const int answer = GUI::TimedListBox(u"選択", Items({u"a", u"b", u"c"}), u"急いで！", limit);
    EXPECT_FALSE(GUI::IsListBoxVisible());
    return {answer, Now() - start};
}

TEST_F(ListBoxTest, ATimedListRunsOutAtItsLimit) {
    const Timed plain = RunTimed(50, {});
    EXPECT_EQ(plain.answer, 0);
    EXPECT_EQ(plain.took, 5000);
    // A limit of 0 runs out at the first tick.
    const Timed none = RunTimed(0, {});
    EXPECT_EQ(none.answer, 0);
    EXPECT_EQ(none.took, 100);
    // The longest limit a script can write is still a limit, and a choice still ends it.
    const Timed longest = RunTimed(2147483647, {Nothing(), PressRow(2)});
    // The limit is the largest 32-bit int, which no longer fits in 32 bits once it is turned into
    // milliseconds.
    EXPECT_EQ(longest.answer, 2);
    EXPECT_EQ(longest.took, 100);
}

// Only a press once the time has begun closes a timed list; a key, a double click's second half
// or an early press records the row, which the next answer takes and a time-out overrides.
TEST_F(ListBoxTest, OnlyAPressAfterTheFirstTickClosesATimedListAtOnce) {
    struct Case {
        const char* what;
        // The arrays behind these lists live as long as the cases do only because Case is an
        // aggregate initialised with braces. With a constructor, the lists would refer to arrays
        // that are already gone.
        std::initializer_list<Step> steps;
        int answer;
        Millis took;
    };
    const Step doubleClick = OnList([](Window& list) { Simulate::DoubleClick(list, GUI::ListBoxRowPoint(2)); });
    const Case cases[] = {
        {"a press before the first tick", {PressRow(3)}, 0, 5000},
        {"a press before the first tick, then one after it", {PressRow(3), Nothing(), PressRow(1)}, 1, 100},
        {"a press after three ticks", {Nothing(), Nothing(), Nothing(), PressRow(2)}, 2, 300},
        {"a key on the first row, highlighted at the start", {Key(Key::Return)}, 0, 5000},
        {"two keys", {Key(Key::Return), Nothing(), Key(Key::Return)}, 1, 100},
        {"a double click, whose press came first", {doubleClick}, 2, 0},
    };
    for (const Case& c : cases) {
        const Timed timed = RunTimed(50, c.steps);
        EXPECT_EQ(timed.answer, c.answer) << c.what;
        EXPECT_EQ(timed.took, c.took) << c.what;
    }
}

// Should the ticks ever stop, the wait still ends a little after the limit, with the cancel that
// the last tick would have answered, not the row that a key recorded.
TEST_F(ListBoxTest, ATimedListThatLostItsTicksStillAnswersACancel) {
    const Step stopTheTicks = OnList([](Window& list) {
        // The key is pressed on the row highlighted at the start, so row 1 is recorded when the
        // wait gives up. An answer of 1 would mean that the record had won over the cancel.
        GUI::TheListForm().timeBar.Stop();
        Simulate::PressKey(list, Key::Return);
    });
    const Timed timed = RunTimed(10, {stopTheTicks});
    EXPECT_EQ(timed.answer, 0);
    // The limit of 1000 ms and a further 200 ms, after which the wait stops relying on the ticks.
    EXPECT_EQ(timed.took, 1200);
}

TEST_F(ListBoxTest, ACancelClosesATimedListOnlyTheSecondTime) {
    const Timed once = RunTimed(10, {Key(Key::Escape)});
    EXPECT_EQ(once.answer, 0);
    EXPECT_EQ(once.took, 1000);
    const Timed twice = RunTimed(10, {Key(Key::Escape), Key(Key::Escape)});
    EXPECT_EQ(twice.answer, 0);
    // Both runs answer 0, so the time is what shows that the second cancel closed the list before
    // its limit.
    EXPECT_LT(twice.took, 1000);
}

TEST_F(ListBoxTest, TheTimeBarFillsWithTheTicks) {
    int half = -1;
    ScriptedAnswers answers{Nothing(), Nothing(), Nothing(), Nothing(), Nothing(), OnList([&half](Window& list) {
                                half = GUI::ListBoxBarFill();
                                ChooseListRow(list, 1);
                            })};
    EXPECT_EQ(GUI::TimedListBox(u"選択", Items({u"a"}), u"急いで！", 10), 1);
    // Five ticks have passed out of ten, and the bar is 643 pixels wide when full, so 321 are
    // filled after integer division.
    EXPECT_EQ(half, 643 * 5 / 10);
}

// The panels write each figure as it is, with no padding to the width of its maximum, and hide
// what is too long or unknown.
TEST_F(ListBoxTest, UnitPanelsWriteTheirFiguresUnpadded) {
    struct Case {
        int hp, maxHP, en, maxEN;
        bool unknown;
        TextView hpText, enText;
    };
    const Case cases[] = {
        {5, 4500, 7, 150, false, u"5/4500", u"7/150"},
        {123456, 123456, 1000, 1000, false, u"????\?/????\?", u"??\?/??\?"},
        {5, 123456, 7, 1500, false, u"5/????\?", u"7/??\?"},
        {5, 4500, 7, 150, true, u"????\?/????\?", u"??\?/??\?"},
    };
    for (const Case& c : cases) {
        Unit unit;
        unit.StoredMaxHP = c.maxHP;
        unit.StoredMaxEN = c.maxEN;
        unit.SetHPRaw(c.hp);
        unit.SetENRaw(c.en);
        if (c.unknown) unit.AddCondition(u"データ不明", -1);
        // The selection only borrows the unit, which ends with each pass of the loop. The panels
        // are filled from it here and removed before it goes.
        Commands::SelectedUnit = &unit;
        GUI::AddPartsToListBox();
        const GUI::ListPanel& panel = GUI::TheListForm().panels[0];
        EXPECT_EQ(panel.hpText, c.hpText) << c.hp << "/" << c.maxHP;
        EXPECT_EQ(panel.enText, c.enText) << c.en << "/" << c.maxEN;
        GUI::RemovePartsOnListBox();
    }
    Commands::SelectedUnit = nullptr;
}

}  // namespace
}  // namespace qel
