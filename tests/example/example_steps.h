// Steps of a player of the example campaign: reading talk, pointing at squares and units of the
// map, the menus of a unit and of the map, and the end of a turn.
#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "harness/playthrough.h"

namespace qel::example {

/// Lays the staged example folder into the playthrough's installation, as "example\...".
void CopyExample(const Playthrough& game);

/// Rolls that hit on the player's side and miss on the computer's, and never anything else.
void FavourThePlayer();

/// Reads the messages that are shown, up to `most`, and strikes back when attacked; fewer are let
/// pass.
std::vector<Answer> ReadTalk(int most = 40);
/// Keeps a picture of the main window, and clicks it (a wait for a click).
Answer ClickThePicture(std::string name);
/// Left click (or right click) on a square of the map, which must be in view.
Answer ClickSquare(int x, int y, int button = 1);
/// Left click on the unit of that pilot, wherever it stands.
Answer ClickUnitOf(TextView pilot);
/// Left click on the square beside the unit of that pilot, `dx` and `dy` away.
Answer ClickBeside(TextView pilot, int dx, int dy);
/// Left click on the enemy nearest to the unit of that pilot.
Answer ClickNearestEnemy(TextView pilot);
/// Chooses the row of the list window that holds `text`.
Answer ChooseRowWith(TextView text);
/// Moves the unit of the pilot to the square; the menu after the move is left open.
std::vector<Answer> MoveTo(TextView pilot, int x, int y);
/// Attacks the nearest enemy with the weapon and reads what the battle says.
std::vector<Answer> Attack(TextView pilot, TextView weapon);
/// The same from the menu that follows a move.
std::vector<Answer> AttackAfterMove(TextView pilot, TextView weapon);
/// Opens the map menu and ends the turn, confirming it when units still could act.
std::vector<Answer> EndTurn();

/// The title, the opening and stage 1, won, with the row of the closing choice that holds `choice`;
/// the steps end at the intermission menu.
std::vector<Answer> StageOneFromTheTitle(TextView choice = u"補給してから");
/// In the intermission: the booster on カザハヤ, back at the menu.
std::vector<Answer> EquipTheBooster();
/// In the intermission: the game saved in the file of the installation folder.
std::vector<Answer> SaveInTheIntermission(TextView file);

/// Stage 2 from its first turn to the fall of the boss; the steps end in the ending's talk.
std::vector<Answer> StageTwo();

/// Appends steps.
void Add(std::vector<Answer>& steps, std::vector<Answer> more);
void Add(std::vector<Answer>& steps, Answer more);

}  // namespace qel::example
