/*
 * Walks the unit's features in order and returns the first suitable 合体, looking up its second word
 * as the combined unit.
 */
#include "units/rank_sharing.h"

#include "base/lists.h"
#include "data/unit_data.h"
#include "units/unit.h"

namespace qel {

const UnitData* RankSharingCombination(const Unit& unit) {
    for (int i = 1; i <= unit.CountFeature(); ++i) {
        if (unit.FeatureAt(i) != u"合体") continue;
        const Text& data = unit.FeatureData(i);
        const UnitData* combined = Qel::UnitDefList().Item(LIndex(data, 2));
        if (combined == nullptr) continue;
        // Three words require 主形態 on the combined unit; any other count requires that 制限時間 be
        // absent.
        const bool shares =
            LLength(data) == 3 ? combined->IsFeatureAvailable(u"主形態") : !combined->IsFeatureAvailable(u"制限時間");
        if (shares) return combined;
    }
    return nullptr;
}

}  // namespace qel
