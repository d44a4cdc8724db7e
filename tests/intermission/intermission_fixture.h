// A small army to take into the intermission: two units, two pilots and an item, defined in the
// scenario's data, and the player's steps that the intermission screens need.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "harness/playthrough.h"

namespace qel::intermission_tests {

inline constexpr TextView kUnits =
    u"量産機\n量産機, りょうさんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
    u"2000, 100, 600, 60\nAAAA, mass.bmp\n"
    u"\n"
    u"飛行機\n飛行機, ひこうき, 汎用, 1, 1\n空陸, 5, L, 1000, 100\n特殊能力なし\n"
    u"1800, 120, 500, 70\nAAAA, plane.bmp\n";

inline constexpr TextView kPilots =
    u"新兵\n新兵, しんぺい, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nrookie.bmp, -\n"
    u"\n"
    u"古兵\n古兵, こへい, 男性, 汎用, AAAA, 50\n特殊能力なし\n120, 110, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nveteran.bmp, -\n";

inline constexpr TextView kItems = u"ブースター\nブースター, 汎用, 強化パーツ\n特殊能力なし\n0, 0, 0, 0, 0\n";

/// A stage whose prologue brings the army, the funds and the lines given, then ends with Continue.
std::vector<ScenarioFile> Campaign(TextView prologue);

/// Chooses a row of the list window by its number from 1.
Answer ChooseRow(int row);
/// Answers the message box that asks, with OK or Cancel.
Answer Confirm(bool ok = true);
/// Checks the state of the game while the list window waits, without answering it.
Answer Check(std::string description, std::function<void()> check);
/// Leaves the menu and ends the program.
std::vector<Answer> QuitFromMenu();

}  // namespace qel::intermission_tests

namespace qel::intermission_tests {
/// Opens the map command menu with a right click on an empty part of the main window's map.
Answer OpenMapMenu();
/// Chooses the item of the open pop-up menu that reads `caption`.
Answer ChooseMenuItem(TextView caption);
/// Takes a picture of the main window while it waits for the player.
Answer PictureOfMap(std::string name);
}  // namespace qel::intermission_tests
