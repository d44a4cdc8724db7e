// The information lists as a player meets them: units with weapons, abilities, features and skills
// on a map, the real list, menu and message windows, and the steps that answer them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "data/special_power.h"
#include "harness/list_steps.h"
#include "platform/answering.h"
#include "platform/window.h"
#include "player/commands.h"
#include "player_fixture.h"
#include "script/ports.h"
#include "script/variables.h"
#include "shell/command_menu_window.h"
#include "shell/list_box.h"
#include "shell/list_form.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"
#include "support/transcript.h"

namespace qel {

inline constexpr TextView kListUnits =
    u"観測機\n観測機, かんそくき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n格闘強化Lv0.5, ＥＮ強化Lv1 <念動力>, "
    u"シールド\n"
    u"2000, 100, 600, 60\nAAAA, scout.bmp\n"
    u"ビーム砲, 1200, 1, 4, +10, 8, -, -, AAAA, +5, ＢＭ投L2|武\n"
    u"剣, 1000, 1, 1, +0, -, -, -, AAAA, +0, 武\n"
    u"拳, 800, 1, 1, +0, -, -, -, AAAA, +0, -\n"
    u"===\n"
    u"修理装置, 回復Lv1, 1, 3, -, -, Ｐ\n"
    u"\n"
    u"人形\n人形, にんぎょう, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nダミーユニット=システム用非表示能力\n"
    u"1000, 100, 600, 60\nAAAA, doll.bmp\n"
    u"\n"
    u"盾機\n盾機, たてき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nシールド\n"
    u"1000, 100, 600, 60\nAAAA, shield.bmp\n"
    u"\n"
    u"母艦機\n母艦機, ぼかんき, 汎用, 1, 1\n陸, 3, L, 1000, 100\n特殊能力\n母艦\n"
    u"5000, 100, 600, 60\nAAAA, carrier.bmp\n";

inline constexpr TextView kListPilots =
    u"ナギ\nナギ, なぎ, 女性, 汎用, AAAA, 10\n特殊能力\n底力Lv2, 1\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40, 集中, 1, 鉄壁, 1\nnagi.bmp, -\n";

inline constexpr TextView kListPowers =
    u"集中, しゅうちゅう\n集中, 15, 自分, ターン, -, -\n回避率増加Lv30\n説明\n\n"
    u"鉄壁, てっぺき\n鉄, 200, 自分, 敵ターン, -, -\nダメージ低下Lv3\n説明\n";

class ListsWorld : public PlayerWorld {
protected:
    ListsWorld() {
        static const bool loaded = [] {
            IgnoreWarnings warnings;
            // A pilot's powers must be defined before the pilot is.
            Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{kListPowers}, warnings);
            Qel::UnitDefList().LoadText(u"unit.txt", Text{kListUnits}, warnings);
            Qel::PilotDefList().LoadText(u"pilot.txt", Text{kListPilots}, warnings);
            return true;
        }();
        (void)loaded;
        Event::GlobalVariableList.Clear();
        Map::MapFileName = u"stage.map";
        GUI::CreateMainForm();
        GUI::SetupMainForm();
        // Plain grass, darker where the area mask covers it.
        GUI::BackPicture().surface = Surface{Map::MapWidth * 32, Map::MapHeight * 32, Rgb(0, 160, 0)};
        GUI::MaskedBackPicture().surface = Surface{Map::MapWidth * 32, Map::MapHeight * 32, Rgb(0, 60, 0)};
        GUI::ShowMainForm();
        Transcript::Watch(true);
        Transcript::Clear();
    }
    ~ListsWorld() override {
        GUI::HideListBox();
        Transcript::Clear();
        Event::GlobalVariableList.Clear();
    }

    static Unit& PlaceUnit(TextView unitName, TextView pilot, Side side, int x, int y) {
        Unit& unit = *Units::Add(unitName, 0, side);
        if (!pilot.empty()) Pilots::Add(pilot, 1, side)->Ride(unit);
        unit.X = x;
        unit.Y = y;
        unit.Area = Area::Ground;
        unit.Status = UnitStatus::Deployed;
        Map::UnitGrid(x, y) = &unit;
        unit.Update();
        return unit;
    }

    /// What the system said, each as "<b>title</b>;text".
    static std::vector<Text> SystemMessages() {
        std::vector<Text> said;
        for (const Transcript::Entry& entry : Transcript::Entries()) {
            if (entry.channel == Transcript::Channel::Said) said.push_back(entry.text);
        }
        return said;
    }
};

namespace list_steps {

inline Text TheListHeading() { return GUI::TheListForm().heading; }

inline void SavePicture(const Window& window, const std::string& name) {
    const char* folder = std::getenv("QEL_PICTURES");
    if (folder == nullptr) return;
    std::ofstream{std::string{folder} + "/" + name + ".png", std::ios::binary} << window.Picture();
}

/// Chooses the list row that reads `row`; with a name, first saves a picture of the list.
inline ScriptedAnswers::Step Choose(TextView row, std::string picture = {}) {
    return [row = Text{row}, picture](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question)) << question.Describe();
        if (!picture.empty()) SavePicture(*question.window, picture);
        const int found = FindListRow(row);
        ASSERT_NE(found, 0) << "no row " << ToUtf8(row);
        ChooseListRow(*question.window, found);
    };
}

/// Cancels the list with the right button.
inline ScriptedAnswers::Step CancelList() {
    return [](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question)) << question.Describe();
        Simulate::Click(*question.window, {2, 2}, Key::RightButton);
    };
}

/// Chooses the row by its number, from 1.
inline ScriptedAnswers::Step ChooseNumber(int row) {
    return [row](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question)) << question.Describe();
        ChooseListRow(*question.window, row);
    };
}

/// Chooses the first row that holds the text, as a weapon's name within its columns.
inline ScriptedAnswers::Step ChooseHolding(TextView text) {
    return [text = Text{text}](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question)) << question.Describe();
        const std::vector<Text>& rows = GUI::ListBoxRows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!Contains(rows[i], text)) continue;
            ChooseListRow(*question.window, static_cast<int>(i) + 1);
            return;
        }
        ADD_FAILURE() << "no row holds " << ToUtf8(text);
    };
}

/// What a list showed when the step answered it.
struct ShownList {
    Text caption;
    Text heading;
    std::vector<Text> rows;
    std::vector<Text> ids;
};

/// Notes what the list shows, and maybe saves its picture, before the step answers it.
inline ScriptedAnswers::Step Noting(ShownList& shown, ScriptedAnswers::Step step, std::string picture = {}) {
    return [&shown, step = std::move(step), picture](const Question& question) {
        ASSERT_TRUE(IsListQuestion(question)) << question.Describe();
        shown = {question.window->Title(), TheListHeading(), GUI::ListBoxRows(), GUI::ListItemID};
        if (!picture.empty()) SavePicture(*question.window, picture);
        step(question);
    };
}

inline ScriptedAnswers::Step ChooseMenuItem(TextView caption) {
    return [caption = Text{caption}](const Question& question) {
        GUI::CommandMenuWindow& menu = GUI::TheCommandMenuWindow();
        ASSERT_EQ(question.window, &menu.window) << question.Describe();
        for (int row = 0; row < static_cast<int>(menu.rows().size()); ++row) {
            if (menu.rows()[static_cast<std::size_t>(row)].caption != caption) continue;
            Simulate::MouseMove(menu.window, menu.RowPoint(row));
            Simulate::Click(menu.window, menu.RowPoint(row));
            return;
        }
        ADD_FAILURE() << "no menu item " << ToUtf8(caption);
    };
}

inline ScriptedAnswers::Step ReadMessage(std::string picture = {}) {
    return [picture](const Question& question) {
        ASSERT_NE(question.window, nullptr);
        ASSERT_TRUE(question.window->Title().starts_with(u"メッセージ")) << question.Describe();
        if (!picture.empty()) SavePicture(*question.window, picture);
        Simulate::Click(*question.window, {250, 40});
    };
}

/// A click on the map view while the engine waits on the main window.
inline ScriptedAnswers::Step ClickView(std::string picture = {}, int button = Key::LeftButton) {
    return [picture, button](const Question& question) {
        ASSERT_EQ(question.window, GUI::MainForm()) << question.Describe();
        if (!picture.empty()) SavePicture(*question.window, picture);
        const Rect view = GUI::MainViewArea();
        Simulate::Click(*question.window, {view.left + 20, view.top + 20}, button);
    };
}

}  // namespace list_steps
}  // namespace qel
