// HP and EN as shares of their maxima, noted before a change that moves the maxima and given back
// after it.
#pragma once

#include "base/numbers.h"
#include "units/unit.h"

namespace qel::Commands {

/// A zero maximum has no share to keep: it gives 0.
struct KeptShares {
    double hp = 0;
    double en = 0;

    static KeptShares Of(const Unit& unit) {
        return {unit.MaxHP() > 0 ? 100.0 * unit.HP() / unit.MaxHP() : 0.0,
                unit.MaxEN() > 0 ? 100.0 * unit.EN() / unit.MaxEN() : 0.0};
    }
    /// Each rounded half to even.
    void GiveBack(Unit& unit) const {
        unit.SetHP(RoundToInt(unit.MaxHP() * hp / 100));
        unit.SetEN(RoundToInt(unit.MaxEN() * en / 100));
    }
};

}  // namespace qel::Commands
