// The rows that list a weapon's or an ability's attributes with their names, and the squares its
// range covers.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {
class Unit;
}

namespace qel::Commands {

/// One attribute as the class string writes it: the code, and the level after "L" when it has one.
struct WrittenAttribute {
    Text code;
    Text level;
    bool hasLevel = false;

    /// The code as the help texts take it: with "L" and the level when there is one.
    Text CodeWithLevel() const { return hasLevel ? Concat(code, u"L", level) : code; }
};

/// The attributes in the order written, up to a "|", which hides the rest.
std::vector<WrittenAttribute> ReadAttributes(TextView classes);

struct AttributeRow {
    Text text;
    /// The code with its level; empty for the range row.
    Text code;
};

/// The row that shows the range on the map.
inline constexpr TextView kRangeRow = u"射程範囲";

/// The attribute rows of weapon or ability `index`, those without a name left out, and the range
/// row last when a map is loaded.
std::vector<AttributeRow> AttributeRows(Unit& unit, int index, bool isAbility);

/// Marks in the area mask the squares that weapon or ability `index` of the unit reaches from its
/// square.
void MarkRangeArea(Unit& unit, int index, bool isAbility);

}  // namespace qel::Commands
