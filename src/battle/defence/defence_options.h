// The words of a defensive feature's data that give its chance, and the option words at its end
// that switch it off in some situations or strengthen it by a skill of the crew.
#pragma once

#include "base/symbol.h"
#include "base/text.h"

namespace qel {

class Unit;

/// A chance in percent: a number as written, else a skill of the owner's crew whose level (with a
/// "+n" or "-n" after its name added) gives level × 100 / 16.
int ChanceWordValue(Unit& owner, TextView word);

/// The feature being weighed and where it stands. The stopping features (阻止, 当て身技, 反射) stop
/// reading at the first option that switches them off; the barrier family reads every word.
struct DefenceOptionQuery {
    Unit& attacker;
    int w;
    Unit& defender;
    /// The defender's square.
    int tx;
    int ty;
    TextView defMode;
    /// 阻止, 当て身技, 反射, or one of the barrier family.
    Symbol feature;
    TextView data;
    /// The data word at which the options begin.
    int firstOption;
    /// The name that the line of an offset defence shows.
    TextView offsetName;
    /// Receives that line.
    Text& msg;
};

/// What the options leave of the feature.
struct DefenceOptionResult {
    bool off = false;
    /// The level that limits the damage the feature can take, lowered by "中和".
    double limitLevel = 0;
    /// Added to the limit; the last bonus option decides it.
    double bonus = 0;
};

/// Reads the options. `alreadyOff` is a stopping feature whose chance is 0 before its options.
DefenceOptionResult ReadDefenceOptions(const DefenceOptionQuery& query, double limitLevel, bool alreadyOff = false);

}  // namespace qel
