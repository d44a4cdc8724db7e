// Starting a stage from its event file.
#pragma once

#include "base/text.h"

namespace qel::Qel {

/// Finds the event file (as given, or under the scenario or the program folder), loads it with
/// what it includes, checks it, runs its prologue and, unless the prologue ended the stage, its
/// start event and the first allied phase. A file that cannot be found ends the program.
void StartScenario(TextView fileName);

/// Runs one phase of a side ("味方", "敵", "中立", "ＮＰＣ").
void StartTurn(TextView side);

}  // namespace qel::Qel
