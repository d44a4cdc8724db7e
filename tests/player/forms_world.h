// Machines with devices and forms for the commands that act without a battle: supply and repair
// vehicles, a unit that transforms, a hyper form, exchangeable forms and a machine of two parts, on
// the player's 10 × 10 map whose column 10 is sea. The player reaches them through the real main
// window and its menus.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include "data/terrain.h"
#include "harness/list_steps.h"
#include "player/commands.h"
#include "player_fixture.h"
#include "shell/command_menu_window.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"

namespace qel {

// Weapons: name, power, ranges, precision, bullets, EN, morale, adaption, critical, class.
inline constexpr TextView kFormsUnits =
    u"補給車\n補給車, ほきゅうしゃ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n補給装置=補給装置 20\n"
    u"2000, 100, 600, 60\nAAAA, supply.bmp\n"
    u"\n"
    u"修理車\n修理車, しゅうりしゃ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n修理装置Lv2=修理装置\n"
    u"2000, 100, 600, 60\nAAAA, repair.bmp\n"
    u"\n"
    u"頑固機\n頑固機, がんこき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n修理不可=修理不可 修理装置\n"
    u"2000, 100, 600, 60\nAAAA, stiff.bmp\n"
    u"\n"
    u"専用機\n専用機, せんようき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n修理不可=修理不可 !修理装置\n"
    u"2000, 100, 600, 60\nAAAA, own.bmp\n"
    u"\n"
    u"他専用機\n他専用機, たせんようき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n修理不可=修理不可 !工具\n"
    u"2000, 100, 600, 60\nAAAA, other.bmp\n"
    u"\n"
    u"弾持ち\n弾持ち, たまもち, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, gun.bmp\n"
    u"ミサイル, 1000, 1, 3, +0, 8, -, -, AAAA, +0, 実\n"
    u"\n"
    u"変形機\n変形機, へんけいき, 汎用, 1, 1\n空陸, 3, M, 1000, 100\n特殊能力\n変形=変形 陸戦形態 飛行形態\n"
    u"2000, 100, 600, 60\nAAAA, change.bmp\n"
    u"\n"
    u"陸戦形態\n陸戦形態, りくせん, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n変形=変形 変形機\n"
    u"2500, 80, 700, 50\nAA-A, land.bmp\n"
    u"ハンマー, 1500, 1, 1, +0, -, -, -, AAAA, +0, 突\n"
    u"\n"
    u"飛行形態\n飛行形態, ひこう, 汎用, 1, 1\n空陸, 5, M, 1000, 100\n特殊能力\n変形=変形 変形機\n"
    u"1800, 120, 500, 80\nAAAA, fly.bmp\n"
    u"\n"
    u"水上機\n水上機, すいじょうき, 汎用, 1, 1\n空陸, 3, M, 1000, 100\n特殊能力\n変形=変形 陸戦形態\n"
    u"2000, 100, 600, 60\nAAAA, sea.bmp\n"
    u"\n"
    u"通常体\n通常体, つうじょう, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"ハイパーモード=覚醒 覚醒体\n2000, 100, 600, 60\nAAAA, normal.bmp\n"
    u"\n"
    u"覚醒体\n覚醒体, かくせい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"ノーマルモード=通常体 手動解除\n4000, 100, 600, 60\nAAAA, awake.bmp\n"
    u"\n"
    u"換装機\n換装機, かんそう, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n換装=砲撃装備 格闘装備\n"
    u"2000, 100, 600, 60\nAAAA, base.bmp\n"
    u"\n"
    u"砲撃装備\n換装機, かんそう, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n換装=換装機 格闘装備\n"
    u"2200, 150, 650, 55\nAABA, cannon.bmp\n"
    u"ビーム砲, 1800, 2, 6, +0, -, 20, -, AAAA, +0, Ｂ\n"
    u"合体砲, 3000, 1, 8, +0, -, 50, -, AAAA, +0, 合\n"
    u"\n"
    u"格闘装備\n格闘装備, かくとう, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n換装=換装機 砲撃装備\n"
    u"2100, 90, 700, 70\nAAAA, fist.bmp\n"
    u"合体拳, 2500, 1, 1, +0, -, -, -, AAAA, +0, 合\n"
    u"\n"
    u"合体機\n合体機, がったいき, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\n分離=分離 上半身 下半身\n"
    u"6000, 200, 900, 60\nAAAA, whole.bmp\n"
    u"\n"
    u"上半身\n上半身, じょうはんしん, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"合体=合体 合体機 下半身\n合体=三体合体 三体機 下半身 翼\n2000, 100, 600, 60\nAAAA, top.bmp\n"
    u"\n"
    u"下半身\n下半身, かはんしん, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 合体機 上半身\n"
    u"2000, 100, 600, 60\nAAAA, bottom.bmp\n"
    u"\n"
    u"翼\n翼, つばさ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, wing.bmp\n"
    u"\n"
    u"溜め機\n溜め機, ためき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体技=溜め撃ち 相棒機\n"
    u"2000, 100, 600, 60\nAAAA, charge.bmp\n"
    u"溜め撃ち, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｃ合\n"
    u"\n"
    u"相棒機\n相棒機, あいぼうき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体技=溜め撃ち 溜め機\n"
    u"2000, 100, 600, 60\nAAAA, mate.bmp\n"
    u"溜め撃ち, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｃ合\n"
    u"\n"
    u"パーツ付き\nパーツ付き, ぱーつつき, 汎用, 1, 1\n空陸, 3, M, 1000, 100\n特殊能力\n"
    u"パーツ分離=パーツ分離 本体\n2000, 100, 600, 60\nAAAA, armed.bmp\n"
    u"\n"
    u"本体\n本体, ほんたい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nパーツ合体=パーツ付き\n"
    u"1500, 100, 600, 60\nAA-A, core.bmp\n"
    u"\n"
    u"三体機\n三体機, さんたいき, 汎用, 3, 1\n陸, 3, M, 1000, 100\n特殊能力\n分離=分離 上半身 下半身 翼\n"
    u"8000, 200, 900, 60\nAAAA, three.bmp\n";

// 技師 is the one pilot this world defines itself, for tests that need the skill 修理Lv2; the other
// pilots named to Stand must be defined already.
inline constexpr TextView kFormsPilots =
    u"技師\n技師, ぎし, 男性, 汎用, AAAA, 10\n特殊能力\n修理Lv2, 1\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nengineer.bmp, -\n";

// Each entry begins with its terrain number, 0 for 平地 and 2 for 海. The constructor writes that 2
// into the map, so the two must agree.
inline constexpr TextView kFormsTerrain = u"0\n平地, plain\n陸, 1, 0, 0\n\n2\n海, sea\n水, 1, 0, 0\n\n";

// The constructor prepares definitions, map and main window; Stand then puts units on squares, and
// ClickSquare starts a command as the player would. ChooseItem, ChooseRow and CloseList do nothing
// when called: they return steps that a ScriptedAnswers runs when a window asks. The answers must
// therefore be set up before the click or command that opens the windows.
class FormsWorld : public PlayerWorld {
protected:
    FormsWorld() {
        // A local static is initialised once in a process, so the texts are loaded for the first
        // test only and later tests rely on the definition lists still holding them.
        static const bool loaded = [] {
            IgnoreWarnings warnings;
            Qel::UnitDefList().LoadText(u"forms_unit.txt", Text{kFormsUnits}, warnings);
            Qel::PilotDefList().LoadText(u"forms_pilot.txt", Text{kFormsPilots}, warnings);
            Qel::TerrainList().LoadText(u"forms_terrain.txt", Text{kFormsTerrain}, warnings);
            return true;
        }();
        (void)loaded;
        // Squares are counted from 1. A unit stood on (10, 5) is thus at sea, while (5, 5) keeps
        // the terrain it had.
        for (int y = 1; y <= 10; ++y) Map::MapData(10, y).terrain = 2;
        // Commands take a different path when this name is empty. Tests of that path clear it
        // after standing their unit, and a test that calls Reset sets it again.
        Map::MapFileName = u"stage.map";
        GUI::CreateMainForm();
    }
    // The windows are global and would outlast the fixture, so they are taken down here, which
    // happens even when an ASSERT has ended the test early. The message window is closed and the
    // list hidden before each is unloaded, and the main window goes last.
    ~FormsWorld() override {
        GUI::CloseMessageForm();
        GUI::UnloadMessageForm();
        GUI::HideListBox();
        GUI::UnloadListBoxes();
        GUI::UnloadMainForm();
    }

    /// A unit of that definition with that pilot aboard, standing on (x, y).
    static Unit& Stand(TextView unitName, TextView pilot, int x, int y, Side side = Side::Ally) {
        // Both Add results are dereferenced at once, so the unit and pilot names must have
        // definitions. The reference returned stays with the form created here: after a
        // transformation the unit in play is another object, reached through CurrentForm().
        Unit& unit = *Units::Add(unitName, 0, side);
        Pilots::Add(pilot, 1, side)->Ride(unit);
        unit.FullRecover();
        unit.StandBy(x, y);
        return unit;
    }

    /// The pointer rests on the square, as before a click.
    static void PointAt(int x, int y) {
        // Eight pixels are added both ways so that the pointer falls within the square and not on
        // its edge.
        GUI::MouseX = GUI::MapToPixelX(x) + 8;
        GUI::MouseY = GUI::MapToPixelY(y) + 8;
    }

    /// A left click on the square, in whatever state the machine is in.
    static void ClickSquare(int x, int y) {
        PointAt(x, y);
        // The call returns only after the windows it opens have been answered. What the click does
        // depends on CommandState: on a unit it may open the menu, in a targeting state it picks
        // the square.
        Commands::ProceedCommand(false);
    }

    /// The step that takes the item of the unit command menu.
    static ScriptedAnswers::Step ChooseItem(Text caption) {
        // The caption is captured by value because the step runs long after ChooseItem has
        // returned.
        return [caption](const Question& question) {
            GUI::CommandMenuWindow& menu = GUI::TheCommandMenuWindow();
            // A failed ASSERT leaves only this lambda and the test goes on, which is why callers
            // also check finished().
            ASSERT_EQ(question.window, &menu.window) << "expected the command menu";
            for (int row = 0; row < static_cast<int>(menu.rows().size()); ++row) {
                if (menu.rows()[static_cast<std::size_t>(row)].caption != caption) continue;
                Simulate::MouseMove(menu.window, menu.RowPoint(row));
                Simulate::Click(menu.window, menu.RowPoint(row));
                // Leaving right after the click keeps the loop from reading the rows of a menu
                // that the click has dealt with, and from reaching the failure below.
                return;
            }
            ADD_FAILURE() << "the menu has no item " << ToUtf8(caption);
        };
    }

    /// The step that takes the row of the list window that reads `row`.
    static ScriptedAnswers::Step ChooseRow(Text row, std::vector<Text>* shown = nullptr, std::string picture = {}) {
        // The row text and picture name are copied into the step, but `shown` is only a pointer,
        // so the caller's vector must live until the step has run.
        return [row, shown, picture](const Question& question) {
            ASSERT_TRUE(IsListQuestion(question)) << "expected a list, got " << question.Describe();
            // The rows are copied before the search, so a caller can still inspect them when the
            // wanted row is absent.
            if (shown != nullptr) *shown = GUI::ListBoxRows();
            if (!picture.empty()) SavePicture(*question.window, picture);
            const int found = FindListRow(row);
            // Rows are numbered from 1, so 0 or less means that nothing matched.
            ASSERT_GT(found, 0) << "the list has no row " << ToUtf8(row);
            ChooseListRow(*question.window, found);
        };
    }

    /// A picture of the window for the eye, when QEL_PICTURES names a folder.
    static void SavePicture(const Window& window, const std::string& name) {
        const char* folder = std::getenv("QEL_PICTURES");
        // Needed before the name is built, since a std::string cannot be made from a null pointer.
        if (folder == nullptr) return;
        // Binary mode keeps the PNG bytes from being altered by newline translation.
        std::ofstream{std::string{folder} + "/" + name + ".png", std::ios::binary} << window.Picture();
    }

    // Closes the list without a choice by a right click near the window's corner; the command then
    // ends as refused, and the unit keeps its form.
    static ScriptedAnswers::Step CloseList(std::vector<Text>* shown = nullptr) {
        return [shown](const Question& question) {
            ASSERT_TRUE(IsListQuestion(question)) << "expected a list, got " << question.Describe();
            if (shown != nullptr) *shown = GUI::ListBoxRows();
            Simulate::Click(*question.window, {2, 2}, Key::RightButton);
        };
    }
};

}  // namespace qel
