// The skill line of a pilot record: "特殊能力なし", "特殊能力, skill, level, …" or a block of such
// pairs on the lines after "特殊能力" alone.
#pragma once

#include "base/text.h"
#include "data/data_file.h"
#include "data/pilot_data.h"

namespace qel {

/// Reads the skills that start at `line` and answers the statistics line after them. The end of
/// the file inside a block is the fatal "特殊能力の設定が抜けています。".
Text ReadSkillLines(DataFile& file, TextView line, PilotData& pilot);

}  // namespace qel
