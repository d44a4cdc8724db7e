// The explanations that the skill kinds have of their own, before a scenario's "解説" data.
#pragma once

#include <optional>
#include <vector>

#include "base/text.h"

namespace qel {
class Pilot;
class Unit;
}  // namespace qel

namespace qel::Help {

/// One skill of one pilot, with everything its explanation reads.
struct SkillQuestion {
    Pilot& pilot;
    Text kind;
    /// 1 for a skill without a level, 0 for one the pilot lacks.
    double level = 0;
    Text data;
    Text nameWithLevel;
    Text name;
    bool levelGiven = false;
    /// The unit whose words and features the text uses; null for a pilot aboard none.
    const Unit* unit = nullptr;
};

/// Nothing for a kind without an explanation of its own.
std::optional<Text> SkillKindText(const SkillQuestion& q);

/// The skill kinds that have an explanation of their own.
std::vector<TextView> ExplainedSkillKinds();

}  // namespace qel::Help
