// What survives a change of form, a combination or a separation: HP and EN keep their share of the
// new maximum, and ammunition passes between weapons of the same name.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;

/// value ÷ oldMax of newMax, rounded half to even. A zero old maximum (a form without EN) has no
/// share to keep, and a division by it would give no number: it counts as full.
int ShareOf(int value, int oldMax, int newMax);

/// A unit's weapons and abilities by name, with what was left of them.
class AmmunitionRecord {
public:
    static AmmunitionRecord Of(const Unit& unit);
    /// Each weapon of `unit` with bullets takes the share left of the next unused weapon of the same
    /// name that had bullets; weapons without a match keep theirs. The same for abilities.
    void CarryOverByName(Unit& unit) const;

    struct Entry {
        Text name;
        int left = 0;
        int max = 0;
    };

private:
    std::vector<Entry> weapons_;
    std::vector<Entry> abilities_;
};

}  // namespace qel
