// Stages and saves.
#pragma once

#include "base/text.h"

namespace qel::Qel {

/// Starts the stage of an event file.
void StartScenario(TextView path);
/// Reads an intermission save.
void LoadData(TextView path);
/// Resumes the stage of suspend data.
void RestoreData(TextView path, bool isQuickLoad);

/// Drops the selections, variables and rosters of the game in play.
void ReleaseGameState();

}  // namespace qel::Qel
