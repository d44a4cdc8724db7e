// Steps of the scripted player for lists, questions and the main window's menus.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "harness/playthrough.h"

namespace qel {

/// Chooses a row of the list window by its number from 1.
Answer ChooseRow(int row);
/// Answers the message box that asks, with OK or Cancel.
Answer Confirm(bool ok = true);
/// Checks the state of the game while the list window waits, without answering it.
Answer Check(std::string description, std::function<void()> check);
/// Ends the program from the intermission menu.
std::vector<Answer> QuitFromMenu();
/// Opens the map command menu with a right click on an empty part of the main window's map.
Answer OpenMapMenu();
/// Chooses the item of the open pop-up menu that reads `caption`.
Answer ChooseMenuItem(TextView caption);
/// Takes a picture of the main window while it waits for the player.
Answer PictureOfMap(std::string name);

}  // namespace qel
