// The narration of a unit's battle moments: its "(解説)" entries in the message data.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// A narration entry exists for the unit ("-" counts).
bool IsSysMessageDefined(Unit& unit, TextView mainSituation, TextView subSituation = {});

/// Shows the narration entry, with `addMsg` appended (the hit-rate line of an attack, say).
void SysMessage(Unit& unit, TextView mainSituation, TextView subSituation = {}, TextView addMsg = {});

}  // namespace qel
