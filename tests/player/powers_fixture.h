// Units with abilities and map weapons, pilots with special powers, and the player's hand on the
// menus, the lists and the squares of the main window.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "battle/special_powers/special_powers.h"
#include "data/special_power.h"
#include "harness/answers.h"
#include "harness/deploy.h"
#include "harness/list_steps.h"
#include "platform/window.h"
#include "player/commands.h"
#include "player_fixture.h"
#include "shell/command_menu_window.h"
#include "shell/list_box.h"
#include "shell/list_form.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"

namespace qel {

// Abilities: name, effects, range, uses, EN, morale, attributes. Weapons: name, power, ranges,
// precision, bullets, EN, morale, adaption, critical, attributes.
inline constexpr TextView kPowerUnits =
    u"治療機\n治療機, ちりょうき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, heal.bmp\n"
    u"===\n修理装置, 回復Lv1, 1, -, -, -, -\n気合, 気力増加Lv10, 0, -, -, -, -\n援護修理, 回復Lv1, 1, -, -, -, 援\n"
    u"\n"
    u"砲撃機\n砲撃機, ほうげきき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, gun.bmp\n"
    u"投擲弾, 2000, 1, 4, +0, -, -, -, AAAA, +0, Ｍ投L1\n全周砲, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｍ全\n"
    u"===\n範囲修理, 回復Lv1, 3, -, -, -, Ｍ投L1\n"
    u"\n"
    u"突撃機\n突撃機, とつげきき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, charge.bmp\n"
    u"突撃, 2000, 1, 4, +0, -, -, -, AAAA, +0, Ｍ移\n貫通砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, Ｍ線\n";

// Short name, SP, target, duration, conditions, a sixth field, animation; effects; comment.
inline constexpr TextView kPowers =
    u"治療, ちりょう\n治, 10, 味方, 即効, -, -, -\nＨＰ回復Lv3\nＨＰを回復する\n\n"
    u"気迫, きはく\n迫, 10, 自分, 即効, -, -, -\n気力増加Lv1\n気力が上がる\n\n"
    u"奇跡, きせき\n奇, 50, 自分, 即効, -, -, -\n気力増加Lv1\n高くつく\n\n"
    u"応援, おうえん\n応, 10, 自分, 即効, -, -, -\n味方スペシャルパワー実行\n仲間の力を借りる\n\n"
    u"再起, さいき\n再, 10, 破壊味方, 即効, -, -, -\n復活\n倒れた味方を呼び戻す\n";

inline constexpr TextView kPowerPilots =
    u"ミオ\nミオ, みお, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40, 治療, 1, 気迫, 1, 奇跡, 1, 応援, 1\nmio.bmp, -\n"
    u"\n"
    u"リク\nリク, りく, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40, 気迫, 1\nriku.bmp, -\n"
    u"\n"
    u"ユイ\nユイ, ゆい, 女性, 汎用(サポート), AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40, 気迫, 1\nyui.bmp, -\n"
    u"\n"
    u"ソウ\nソウ, そう, 男性, 汎用, AAAA, 10\n特殊能力, 遊撃, 1\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40, 再起, 1\nsou.bmp, -\n";

// The definitions must load cleanly: a mistake in them would make a test pass for the wrong reason.
class LoudWarnings : public DataReporter {
public:
    void Warn(const DataProblem& problem) override { ADD_FAILURE() << ToUtf8(problem.message); }
};

class PowersWorld : public PlayerWorld {
protected:
    PowersWorld() {
        static const bool loaded = [] {
            LoudWarnings warnings;
            Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{kPowers}, warnings);
            Qel::UnitDefList().LoadText(u"units.txt", Text{kPowerUnits}, warnings);
            Qel::PilotDefList().LoadText(u"pilots.txt", Text{kPowerPilots}, warnings);
            return true;
        }();
        (void)loaded;
        SpecialPowers::InstallActions();
        Map::MapFileName = u"stage.map";
        GUI::CreateMainForm();
    }
    ~PowersWorld() override {
        GUI::UnloadListBoxes();
        GUI::UnloadMessageForm();
        GUI::UnloadMainForm();
    }

    /// After the prologue: map weapons are fired only in their own side's phase.
    static void StartAlliedPhase() { Qel::Phase = u"味方"; }

    static Unit& PlaceAs(TextView unitName, TextView pilot, Side side, int x, int y) {
        Unit& unit = DeployOnGround(unitName, pilot, side, x, y);
        unit.Update();
        return unit;
    }

    static void PointAt(int x, int y) {
        GUI::MouseX = GUI::MapToPixelX(x) + 16;
        GUI::MouseY = GUI::MapToPixelY(y) + 16;
    }
    /// A left click on the square of the main window's map; a question that the test did not
    /// answer fails it.
    static void ClickSquare(int x, int y) {
        PointAt(x, y);
        try {
            Commands::ProceedCommand(false);
        } catch (const UnansweredQuestion& question) {
            ADD_FAILURE() << "nothing answered " << question.description;
        }
    }
};

/// Saves the window as a PNG in $QEL_PICTURES, when that is set.
inline void SavePowersPicture(const Window& window, const std::string& name) {
    const char* folder = std::getenv("QEL_PICTURES");
    if (folder == nullptr) return;
    std::ofstream{std::string{folder} + "/" + name + ".png", std::ios::binary} << window.Picture();
}

/// The row of the list window that starts with `text`, its mark left aside; 0 for none.
inline int ListRowStartingWith(TextView text) {
    const std::vector<Text>& rows = GUI::ListBoxRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t mark = rows[i].starts_with(u"×") ? 1 : rows[i].starts_with(u"  ") ? 2 : 0;
        const TextView row = TextView{rows[i]}.substr(mark);
        if (row.starts_with(text)) return static_cast<int>(i) + 1;
    }
    return 0;
}

namespace power_steps {

/// Chooses the item of the unit or map command menu.
inline ScriptedAnswers::Step Menu(TextView caption) {
    return [caption = Text{caption}](const Question& question) {
        GUI::CommandMenuWindow& menu = GUI::TheCommandMenuWindow();
        ASSERT_EQ(question.window, &menu.window) << "expected the menu for " << ToUtf8(caption);
        for (int row = 0; row < static_cast<int>(menu.rows().size()); ++row) {
            if (menu.rows()[static_cast<std::size_t>(row)].caption != caption) continue;
            Simulate::MouseMove(menu.window, menu.RowPoint(row));
            Simulate::Click(menu.window, menu.RowPoint(row));
            return;
        }
        std::string shown;
        for (const auto& row : menu.rows()) shown += " " + ToUtf8(row.caption);
        ADD_FAILURE() << "the menu has no " << ToUtf8(caption) << ", only" << shown;
    };
}

/// Chooses the row of the list window that starts with `text`; with a name, a picture first.
inline ScriptedAnswers::Step Row(TextView text, std::string picture = {}) {
    return [text = Text{text}, picture](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question)) << "expected a list for " << ToUtf8(text);
        if (!picture.empty()) SavePowersPicture(*question.window, picture);
        const int row = ListRowStartingWith(text);
        ASSERT_NE(row, 0) << "the list has no row " << ToUtf8(text);
        ChooseListRow(*question.window, row);
    };
}

/// The right button on the list window.
inline ScriptedAnswers::Step CancelList(std::vector<Text>* rows = nullptr) {
    return [rows](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question));
        if (rows != nullptr) *rows = GUI::ListBoxRows();
        Simulate::Click(*question.window, {2, 2}, Key::RightButton);
    };
}

/// Item `item` (from 1) of the four-column list, which holds `count` items.
inline ScriptedAnswers::Step Column(int item, int count, std::string picture = {}) {
    return [item, count, picture](const Question& question) {
        ASSERT_NE(question.window, nullptr);
        if (!picture.empty()) SavePowersPicture(*question.window, picture);
        const int rows = GUI::MultiColumnRows(count);
        const int column = (item - 1) / rows;
        const int row = (item - 1) % rows;
        const Point at{10 + column * (654 / 4) + 20, 10 + row * GUI::kListRowHeight + GUI::kListRowHeight / 2};
        Simulate::MouseMove(*question.window, at);
        Simulate::Click(*question.window, at);
    };
}

inline ScriptedAnswers::Step CancelColumns() {
    return [](const Question& question) {
        ASSERT_NE(question.window, nullptr);
        Simulate::Click(*question.window, {100, 100}, Key::RightButton);
    };
}

}  // namespace power_steps
}  // namespace qel
