// The conditions that seal a kind of power, and those that mark a weapon or ability charging.
#pragma once

#include "base/symbol.h"
#include "base/text.h"

namespace qel {

class Unit;

/// A condition that seals weapons and abilities of one attribute while it has turns left.
struct UseBan {
    Symbol condition;
    TextView attribute;
};

inline constexpr UseBan kUseBans[] = {
    {u"オーラ使用不能", u"オ"},   {u"超能力使用不能", u"超"}, {u"同調率使用不能", u"シ"}, {u"超感覚使用不能", u"サ"},
    {u"知覚強化使用不能", u"サ"}, {u"霊力使用不能", u"霊"},   {u"術使用不能", u"術"},     {u"技使用不能", u"技"},
};

/// The condition that stands while the weapon or ability of that nickname charges ("…充填中").
Symbol ChargingCondition(TextView nickname);

/// A weapon or ability of the unit that shares a charge of `level` ("共") is charging.
bool IsSharedChargeCharging(Unit& unit, int level);

}  // namespace qel
