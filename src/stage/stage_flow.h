// Stages and saves.
#pragma once

#include "base/text.h"

namespace qel::Qel {

/// Starts the stage of an event file (as given, or under the scenario or the program folder):
/// loads it with what it includes, checks it, runs its prologue and, unless the prologue ended
/// the stage, its start event and the first allied phase. A file not found ends the program.
void StartScenario(TextView path);
/// Runs one phase of a side ("味方", "敵", "中立", "ＮＰＣ").
void StartTurn(TextView side);
/// Writes the suspend data of this moment.
void DumpData(TextView path);
/// Reads an intermission save.
void LoadData(TextView path);
/// Resumes the stage of suspend data.
void RestoreData(TextView path, bool isQuickLoad);

/// The game is cleared: the program ends.
void GameClear();
/// Runs the game-over script of the scenario or the program; the program ends without one.
void GameOver();
/// Runs the exit script and ends the program.
void ExitGame();

/// Drops the selections, the units on the map, the variables and the rosters of the game in play.
void ReleaseGameState();

}  // namespace qel::Qel
