// The explanations of pilot skills, worked out at the pilot's own level and in the words of the
// unit that shows the pilot.
#pragma once

#include "base/text.h"

namespace qel {
class Pilot;
}

namespace qel::Help {

/// `skill` is the 1-based position of one of the pilot's skills, or a skill name, anything from
/// its first "Lv" on ignored. Empty when the skill kind has no explanation and no "解説" data.
/// A skill the pilot lacks is explained at level 0.
Text SkillHelpMessage(Pilot& pilot, TextView skill);
/// Shows that explanation under the skill's name; nothing when it is empty.
void SkillHelp(Pilot& pilot, TextView skill);

}  // namespace qel::Help
