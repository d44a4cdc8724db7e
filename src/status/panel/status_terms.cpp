// The small helpers that every block of the panel uses.
#include "base/lists.h"
#include "base/numbers.h"
#include "map/terrain_queries.h"
#include "script/expression.h"
#include "status/panel/status_context.h"
#include "units/unit.h"

namespace qel::Status {

Text UnitStatusContext::Term(TextView word, int width) const { return Expression::Term(word, &unit, width); }

Text Term0(TextView word, int width) { return Expression::Term(word, nullptr, width); }

Text ShortTerrainName(int x, int y) {
    // A name without a parenthesis comes back whole; otherwise the cut is at the first one, so
    // 森(深) gives 森.
    const Text& name = Map::TerrainName(x, y);
    const auto open = name.find(u'(');
    return open == Text::npos ? name : name.substr(0, open);
}

int WordAsNumber(TextView data, int position) {
    // The test on the word comes before the conversion, so a position holding text, such as "abc",
    // yields 0 just as an absent word does.
    const TextView word = LIndex(data, position);
    return IsNumber(word) ? StrToLng(word) : 0;
}

}  // namespace qel::Status
