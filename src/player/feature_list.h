// The rows of the feature list: the pilot's skills and the unit's features, each once.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {
class Unit;
}

namespace qel::Commands {

struct FeatureListRow {
    Text text;
    /// A position as decimal text, a skill name, or the equipment-class row's own name.
    Text key;
    bool isSkill = false;
};

std::vector<FeatureListRow> FeatureListRows(Unit& unit);
/// Shows the explanation of the row's skill or feature.
void ShowFeatureListHelp(Unit& unit, const FeatureListRow& row);

}  // namespace qel::Commands
