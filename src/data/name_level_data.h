// The notation shared by features, skills, alias entries and ability effects:
// name, optionally "Lv" and a level, optionally "=" and data, then optional requirements.
#pragma once

#include <optional>

#include "base/text.h"

namespace qel {

/// The parts of "nameLvlevel=data". A "Lv" after the first "=" belongs to the data.
struct NameLevelData {
    TextView name;
    std::optional<TextView> level;
    std::optional<TextView> data;
};
NameLevelData SplitNameLevelData(TextView text);

/// The trailing " <condition>" and " (skills)" of a definition, in that order.
struct Requirements {
    TextView rest;
    TextView skills;
    TextView condition;
};
/// Alias entries look for " <" in the whole line rather than in what the skills left.
enum class ConditionSearch { InRest, InWholeText };
Requirements SplitRequirements(TextView text, ConditionSearch search = ConditionSearch::InRest);

/// A level written after "Lv". RecordError when it is not a number.
double ReadLevel(TextView text);

/// Drops one pair of enclosing double quotes from a text of two characters or more.
TextView Unquoted(TextView text);

}  // namespace qel
