// How the list windows look: each kind is drawn, checked where a fault would show, and kept as a
// picture in $QEL_PICTURES when that is set.
#include <gtest/gtest.h>

#include "harness/answers.h"
#include "harness/kept_pictures.h"
#include "harness/list_steps.h"
#include "platform/window.h"
#include "shell/list_box.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

using Step = ScriptedAnswers::Step;

// Looks at the window, then lets `then` answer it.
Step Look(const std::string& name, std::function<void(Window&)> check, std::function<void(Window&)> then) {
    // Everything is captured by copy, since the step is played after Look has returned. DoEvents
    // comes first so that painting still due from the step before is done when the window is
    // checked. The picture is kept before the answer, which may close the window.
    return [=](const Question& question) {
        ASSERT_NE(question.window, nullptr);
        DoEvents();
        check(*question.window);
        KeepPicture(*question.window, name);
        then(*question.window);
    };
}

// The point lies at the edge of the form, outside the rows, where the right button answers the
// list with 0.
void Cancel(Window& window) { Simulate::Click(window, {2, 2}, Key::RightButton); }
// True at the first matching pixel. The right and bottom edges are not part of the area, so an
// empty area gives false. Text and gauges are looked for this way because the test need not know
// which pixels they cover.
bool HasColour(const Surface& picture, Rect area, Colour colour) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (picture.At(x, y) == colour) return true;
        }
    }
    return false;
}

// The spaces line the columns up under the heading that the tests pass with these rows. The last
// row has no columns, as an entry that is not a weapon.
const std::vector<Text> kWeapons{
    Text{},
    u"ビームサーベル               1400    1  +10  -   5  +10 AAAA 格",
    u"ビームライフル               1800  2-5  +10  8   -   +0 AABA 射",
    u"ハイパーバズーカ             2200  2-4   +0  4   -  +10 AAAA 実",
    u"援護攻撃：使用する",
};

// The list window goes with each test, before the toolkit does.
class ListPictureTest : public OffscreenTest {
protected:
    ~ListPictureTest() override { GUI::UnloadListBoxes(); }
};

TEST_F(ListPictureTest, APlainListHighlightsTheRowUnderThePointer) {
    // The move is a step of its own, so the list has handled it before the second step looks at
    // the window.
    ScriptedAnswers answers{
        [](const Question& question) { Simulate::MouseMove(*question.window, GUI::ListBoxRowPoint(2)); },
        Look(
            "list_plain",
            [](Window& window) {
                const Surface shown = window.Presented();
                const Point row = GUI::ListBoxRowPoint(2);
                // Taken 30 pixels to the left of the row's point, to meet the background of the
                // row. The same spot on row 1 must have stayed white.
                EXPECT_EQ(shown.At(row.x - 30, row.y), Rgb(0, 0, 128)) << "the highlight";
                EXPECT_EQ(shown.At(row.x - 30, GUI::ListBoxRowPoint(1).y), Rgb(255, 255, 255));
            },
            Cancel)};
    std::vector<Text> items{Text{}, u"はい", u"いいえ", u"わからない"};
    GUI::ListBox(u"選択", items, u"行きますか？");
    // The highlight can still be read after the cancel has closed the list.
    EXPECT_EQ(GUI::ListBoxHighlightedRow(), 2);
}

TEST_F(ListPictureTest, MarkedRowsAndCommentsInBothWidths) {
    // Row 2 is greyed and the pointer goes to row 1, so one picture shows both a disabled row and
    // the comment of a usable one.
    GUI::ListItemFlag = {false, false, true, false, false};
    GUI::ListItemComment = {u"", u"近くの敵を斬る", u"弾切れ", u"", u""};
    for (const bool narrow : {false, true}) {
        // The width is kept from call to call, so the wide pass must come first, and the wide size
        // is put back after the loop.
        if (narrow) GUI::ReduceListBoxWidth();
        ScriptedAnswers answers{
            [](const Question& question) { Simulate::MouseMove(*question.window, GUI::ListBoxRowPoint(1)); },
            Look(
                narrow ? "list_weapons_narrow" : "list_weapons",
                [](Window& window) {
                    const Surface shown = window.Presented();
                    // Six pixels either way from the middle of row 2 stay within that row, so grey
                    // found here cannot come from a neighbour.
                    const Rect greyRow{8, GUI::ListBoxRowPoint(2).y - 6, 400, GUI::ListBoxRowPoint(2).y + 6};
                    EXPECT_TRUE(HasColour(shown, greyRow, Rgb(128, 128, 128))) << "a greyed row";
                    // The comment box takes up the bottom 40 pixels of the window. The 8 pixels
                    // left out at the sides and below keep the window's edge from counting as
                    // text.
                    const Rect comment{8, shown.height() - 40, shown.width() - 8, shown.height() - 8};
                    EXPECT_TRUE(HasColour(shown, comment, Rgb(0, 0, 0))) << "the comment";
                },
                Cancel)};
        GUI::ListBox(u"武器選択", kWeapons, u"名称                       攻撃 射程  命 弾  EN  CT 適応 分類",
                     u"コメント");
    }
    GUI::EnlargeListBoxWidth();
}

TEST_F(ListPictureTest, UnitPanelsAboveTheHeading) {
    // Each unit has one full gauge and one that is not: the attacker has 3000 of 4500 HP, the
    // target 20 of 80 EN. That gives both the green and the dark red looked for below.
    Unit attacker;
    attacker.StoredMaxHP = 4500;
    attacker.StoredMaxEN = 150;
    attacker.SetHPRaw(3000);
    attacker.SetENRaw(150);
    Unit target;
    target.StoredMaxHP = 123456;
    target.StoredMaxEN = 80;
    target.SetHPRaw(123456);
    target.SetENRaw(20);
    Commands::SelectedUnit = &attacker;
    Commands::SelectedTarget = &target;
    // The panels take their figures from the two selected units, so both must be set before this
    // call, and the call must come before the list is opened.
    GUI::AddPartsToListBox();
    ScriptedAnswers answers{Look(
        "list_panels",
        [](Window& window) {
            const Surface shown = window.Presented();
            // The gauges: green for what is left, dark red for what is lost, above the heading.
            EXPECT_TRUE(HasColour(shown, {0, 0, shown.width(), 42}, Rgb(0, 192, 0)));
            EXPECT_TRUE(HasColour(shown, {0, 0, shown.width(), 42}, Rgb(192, 0, 0)));
            EXPECT_GT(GUI::ListBoxRowPoint(1).y, 69);
        },
        Cancel)};
    GUI::ListBox(u"武器選択", kWeapons, u"名称                       攻撃 射程  命 弾  EN  CT 適応 分類");
    GUI::RemovePartsOnListBox();
    // Both units are locals of this test, and the selection outlives them, so it must not go on
    // pointing at them.
    Commands::SelectedUnit = nullptr;
    Commands::SelectedTarget = nullptr;
}

TEST_F(ListPictureTest, ATallListWithAScrollBar) {
    std::vector<Text> items{Text{}};
    // 24 rows against the 16 that the enlarged list shows, so some are out of view and the scroll
    // bar is needed.
    for (int i = 1; i <= 24; ++i) items.push_back(Concat(u"選択肢その", ToText(i)));
    GUI::EnlargeListBoxHeight();
    ScriptedAnswers answers{Look(
        "list_tall",
        [](Window& window) {
            const Surface shown = window.Presented();
            EXPECT_EQ(GUI::ListBoxVisibleRows(), 16);
            // The last visible row lies wholly inside the list's frame.
            EXPECT_LE(GUI::ListBoxRowPoint(16).y + 8, shown.height() - 6);
        },
        Cancel)};
    // Opening at the first row makes row 16 the last one in view, the row whose lower edge is
    // checked above.
    GUI::TopItem = 1;
    GUI::ListBox(u"選択", items, u"どれにする？");
    GUI::ReduceListBoxHeight();
}

TEST_F(ListPictureTest, ATimedListShowsItsBar) {
    int ticks = 0;
    ScriptedAnswers answers;
    // These steps give no input, so each lets one tick pass. After four of the ten the bar is two
    // fifths full: coloured near its left end, still white near its right.
    for (int i = 0; i < 4; ++i) answers.Then([&ticks](const Question&) { ++ticks; });
    answers.Then(Look(
        "list_timed",
        [](Window& window) {
            const Surface shown = window.Presented();
            const int barY = shown.height() - 6 - 7;
            EXPECT_EQ(shown.At(10, barY), Rgb(0, 0, 128)) << "the filled part";
            EXPECT_EQ(shown.At(shown.width() - 20, barY), Rgb(255, 255, 255)) << "the rest";
        },
        [](Window& window) { ChooseListRow(window, 1); }));
    const std::vector<Text> items{Text{}, u"戦う", u"逃げる"};
    EXPECT_EQ(GUI::TimedListBox(u"選択", items, u"急げ！", 10), 1);
}

TEST_F(ListPictureTest, MultiSelectAndFourColumnLists) {
    std::vector<Text> units{Text{}};
    for (const TextView name : {u"アオイ", u"ミドリ", u"アカネ", u"シロウ", u"クロエ"}) {
        units.push_back(Concat(name, u"            Lv 12"));
    }
    GUI::ListItemFlag.assign(units.size(), false);
    ScriptedAnswers answers{[](const Question& question) {
                                // The button that chooses from the end takes the last three of the
                                // five units, the maximum allowed. The pointer then rests on row
                                // 1, which is not chosen, so the picture shows the highlight apart
                                // from the chosen rows.
                                Simulate::Click(*question.window, {248, 277});
                                Simulate::MouseMove(*question.window, {100, 34 + 8});
                            },
                            Look(
                                "list_multi_select", [](Window&) {},
                                [](Window& window) {
                                    Simulate::Click(window, {340, 309});
                                })};
    EXPECT_EQ(GUI::MultiSelectListBox(u"出撃選択", units, u"出撃するユニットを選んでください", 3), 3);

    std::vector<Text> powers{Text{}};
    // Starts again with the entry for item 0 alone; the loop adds one flag for each item and greys
    // every seventh, 7 to 35.
    GUI::ListItemFlag.assign(1, false);
    for (int i = 1; i <= 40; ++i) {
        powers.push_back(Concat(u"精神コマンド", ToText(i)));
        GUI::ListItemFlag.push_back(i % 7 == 0);
        GUI::ListItemComment.push_back(Concat(u"効果の説明", ToText(i)));
    }
    // The loop adds comments without an entry for item 0. Inserting one in front moves them all up
    // by one, so that comment 1 stands at index 1, as long as the list was empty before the loop.
    GUI::ListItemComment.insert(GUI::ListItemComment.begin(), Text{});
    ScriptedAnswers columns{[](const Question& question) {
                                Simulate::MouseMove(*question.window, {200, 20});
                            },
                            Look(
                                "list_multi_column", [](Window&) {}, Cancel)};
    EXPECT_EQ(GUI::MultiColumnListBox(u"スペシャルパワー検索", powers, false), 0);
}

}  // namespace
}  // namespace qel
