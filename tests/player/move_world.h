// The world of the move, launch and order tests: units that jump, teleport, carry others or shoot,
// on a plain 10 × 10 map shown in the main window, and the player's clicks and menu choices.
#pragma once

#include <cstdlib>
#include <fstream>

#include "data/terrain.h"
#include "harness/list_steps.h"
#include "harness/script_run.h"
#include "map/terrain_images.h"
#include "platform/answering.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "player/commands.h"
#include "player_fixture.h"
#include "shell/command_menu_window.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"

namespace qel {

inline constexpr TextView kMovingUnits =
    u"跳躍機\n跳躍機, ちょうやくき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nジャンプLv1\n"
    u"2000, 100, 600, 60\nAAAA, jump.bmp\n\n"
    u"有料跳躍機\n有料跳躍機, ゆうりょうちょうやくき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"ジャンプLv1=跳躍 20\n2000, 100, 600, 60\nAAAA, jump.bmp\n\n"
    u"転移機\n転移機, てんいき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nテレポートLv1\n"
    u"2000, 100, 600, 60\nAAAA, warp.bmp\n\n"
    u"無料転移機\n無料転移機, むりょうてんいき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"テレポートLv1=転移 0\n2000, 100, 600, 60\nAAAA, warp.bmp\n\n"
    u"高価転移機\n高価転移機, こうかてんいき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"テレポートLv1=転移 130\n2000, 100, 600, 60\nAAAA, warp.bmp\n\n"
    u"固定転移機\n固定転移機, こていてんいき, 汎用, 1, 1\n陸, 0, M, 1000, 100\n特殊能力\n"
    u"テレポートLv2=転移 30\n2000, 100, 600, 60\nAAAA, warp.bmp\n\n"
    u"輸送艦\n輸送艦, ゆそうかん, 汎用, 1, 1\n陸, 3, L, 1000, 100\n特殊能力\n母艦\n"
    u"8000, 300, 900, 40\nAAAA, ship.bmp\n\n"
    u"狙撃機\n狙撃機, そげきき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, gun.bmp\n"
    u"ライフル, 1500, 1, 3, +10, -, -, -, AAAA, +5, 射\n"
    u"広域砲, 1500, 1, 6, +10, -, -, -, AAAA, +5, Ｍ全\n\n"
    u"合体後\n合体後, がったいご, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\n分離=分離 前パーツ 後パーツ\n"
    u"6000, 200, 900, 60\nAAAA, proto.bmp\n\n"
    u"前パーツ\n前パーツ, まえぱーつ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 合体後 後パーツ\n"
    u"2000, 100, 600, 60\nAAAA, proto.bmp\n\n"
    u"後パーツ\n後パーツ, うしろぱーつ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 合体後 前パーツ\n"
    u"2000, 100, 600, 60\nAAAA, proto.bmp\n\n"
    u"砲台\n砲台, ほうだい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, gun.bmp\n"
    u"広域砲, 1500, 1, 6, +10, -, -, -, AAAA, +5, Ｍ全\n";

/// A pilot of whom any number may be made.
inline constexpr TextView kSoldier =
    u"兵士(ザコ)\n兵士, へいし, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 0\nsoldier.bmp, -\n";
inline constexpr TextView kSoldierName = u"兵士(ザコ)";

class MoveWorld : public PlayerWorld {
protected:
    MoveWorld() {
        static const bool loaded = [] {
            IgnoreWarnings warnings;
            Qel::UnitDefList().LoadText(u"moving.txt", Text{kMovingUnits}, warnings);
            Qel::PilotDefList().LoadText(u"soldier.txt", Text{kSoldier}, warnings);
            Qel::TerrainList().LoadText(u"terrain.txt", u"0\n平地, plain\n陸, 1, 0, 0\n\n", warnings);
            return true;
        }();
        (void)loaded;
        EXPECT_TRUE(run_.Run());
        AddPictures();
        Map::MapFileName = u"stage.map";
        GUI::CreateMainForm();
        GUI::SetupBackground(u"", u"非同期");
        // The toolkit makes its per-thread records when the first shown window is taken down,
        // and takes them down at exit before the command menu, which lives to the end, unless
        // they were made before the menu: so a list window is shown and dropped first.
        GUI::ListBoxWindow().Show();
        GUI::UnloadListBoxes();
        (void)GUI::TheCommandMenuWindow();
        Commands::SelectedCommand.clear();
        Commands::SelectedUnitMoveCost = 0;
    }

    // The windows go before the toolkit does, as at the program's end.
    ~MoveWorld() override {
        GUI::UnloadListBoxes();
        GUI::UnloadMainForm();
    }

    /// Green plains and a square of its own colour for each kind of unit, so that a picture of the
    /// view shows the range.
    void AddPictures() const {
        Map::ForgetTerrainImageFolders();
        run_.folder().WriteBytes(u"Bitmap\\Map\\plain0.bmp", EncodePng(Surface{32, 32, Rgb(60, 170, 60)}));
        const struct {
            const char16_t* file;
            Colour colour;
        } units[] = {{u"proto.bmp", Rgb(200, 0, 0)},
                     {u"jump.bmp", Rgb(230, 140, 0)},
                     {u"warp.bmp", Rgb(150, 0, 200)},
                     {u"ship.bmp", Rgb(40, 40, 160)},
                     {u"gun.bmp", Rgb(90, 90, 90)}};
        for (const auto& unit : units) {
            Surface picture{32, 32, unit.colour};
            picture.Fill({8, 8, 24, 24}, Rgb(255, 255, 255));
            run_.folder().WriteBytes(Concat(u"Bitmap\\Unit\\", unit.file), EncodePng(picture));
        }
        GUI::ClearUnitBitmapStrip();
    }

    /// A unit of the kind with one pilot, standing on the square.
    static Unit& PlaceKind(TextView kind, TextView pilot, Side side, int x, int y) {
        Unit& unit = *Units::Add(kind, 0, side);
        Pilots::Add(pilot, 1, side)->Ride(unit);
        unit.Update();
        unit.FullRecover();
        unit.StandBy(x, y);
        return unit;
    }

    /// The player clicks the square of the map view with the left button.
    static void ClickSquare(int x, int y) {
        GUI::MouseX = GUI::MapToPixelX(x) + 16;
        GUI::MouseY = GUI::MapToPixelY(y) + 16;
        Commands::ProceedCommand(false);
    }

    /// The same click on the main window, for an engine that waits on it.
    static ScriptedAnswers::Step ClickOnMainWindow(int x, int y, std::string picture = {}) {
        return [x, y, picture](const Question& question) {
            Window* main = GUI::MainForm();
            ASSERT_EQ(question.window, main) << "the engine waits on the main window, not " << question.Describe();
            if (!picture.empty()) SavePicture(*main, picture);
            const Rect view = GUI::MainViewArea();
            const Point at{view.left + GUI::MapToPixelX(x) + 16, view.top + GUI::MapToPixelY(y) + 16};
            Simulate::MouseMove(*main, at);
            Simulate::Click(*main, at);
        };
    }

    /// Hides the main window, and moves the mouse so that its wait ends.
    static ScriptedAnswers::Step LeaveTheMainLoop() {
        return [](const Question& question) {
            ASSERT_EQ(question.window, GUI::MainForm());
            GUI::HideMainForm();
            Simulate::MouseMove(*question.window, {1, 1});
        };
    }

    /// Opens the unit's command menu as a click on it does; the answers choose from it.
    static void OpenMenuOf(Unit& unit) {
        GUI::MouseX = GUI::MapToPixelX(unit.X) + 16;
        GUI::MouseY = GUI::MapToPixelY(unit.Y) + 16;
        Commands::CommandState = u"ユニット選択";
        Commands::ProceedCommand(false);
    }

    static void SavePicture(const Window& window, const std::string& name) {
        const char* folder = std::getenv("QEL_PICTURES");
        if (folder == nullptr) return;
        std::ofstream{std::string{folder} + "/" + name + ".png", std::ios::binary} << window.Picture();
    }

    /// Chooses the menu item with the button; the right button makes the choice a cancel.
    static ScriptedAnswers::Step ChooseItem(TextView caption, int button = Key::LeftButton) {
        return [caption = Text{caption}, button](const Question& question) {
            GUI::CommandMenuWindow& menu = GUI::TheCommandMenuWindow();
            ASSERT_EQ(question.window, &menu.window) << "the command menu is open, not " << question.Describe();
            for (int row = 0; row < static_cast<int>(menu.rows().size()); ++row) {
                if (menu.rows()[static_cast<std::size_t>(row)].caption != caption) continue;
                Simulate::MouseMove(menu.window, menu.RowPoint(row));
                Simulate::Click(menu.window, menu.RowPoint(row), button);
                return;
            }
            ADD_FAILURE() << "no item " << ToUtf8(caption);
            Simulate::PressKey(menu.window, Key::Escape);
        };
    }

    /// Looks at the after-move menu, then cancels it: the move is taken back.
    static ScriptedAnswers::Step CancelAfterMove(std::function<void()> look = {}) {
        return [look](const Question& question) {
            if (look) look();
            ChooseItem(u"待機", Key::RightButton)(question);
        };
    }

    static ScriptedAnswers::Step CloseMenu() {
        return [](const Question& question) {
            ASSERT_EQ(question.window, &GUI::TheCommandMenuWindow().window) << "the command menu is open";
            Simulate::PressKey(*question.window, Key::Escape);
        };
    }

    static ScriptedAnswers::Step ChooseListItem(TextView row, std::function<void()> look = {}) {
        return [row = Text{row}, look](const Question& question) {
            ASSERT_TRUE(IsListQuestion(question)) << "a list is open";
            if (look) look();
            const int found = FindListRow(row);
            ASSERT_GT(found, 0) << "no row " << ToUtf8(row);
            ChooseListRow(*question.window, found);
        };
    }

    static ScriptedAnswers::Step CancelTheList(std::function<void()> look = {}) {
        return [look](const Question& question) {
            ASSERT_TRUE(IsListQuestion(question)) << "a list is open";
            if (look) look();
            Simulate::Click(*question.window, {2, 2}, Key::RightButton);
        };
    }

    /// The script's events, for the tests that count them.
    ScriptRun run_{
        u"プロローグ:\nGlobal 収納回数\nGlobal 合体回数\nExit\n"
        u"収納 アキ:\nIncr 収納回数\nExit\n"
        u"収納 ナツ:\nCancel\nExit\n"
        u"合体 アキ 合体後:\nIncr 合体回数\nExit\n"};
};

}  // namespace qel
