// Whom an ability may act on, whether it would change anything there, and whether a unit is within
// its range.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// The ability may act on `target` at all: attributes, immunity, the target's crew and 修理不可.
bool IsAbilityApplicable(Unit& unit, int ability, Unit& target);
/// `target` is on the right side, applicable, and some effect of the ability would change it.
bool IsAbilityEffective(Unit& unit, int ability, Unit& target);
/// The target's 修理不可 turns away the repairs named `device`: a plain word refuses that device, a
/// word with "!" admits only the device it names. The first word that refuses decides.
bool RefusesRepair(const Unit& target, TextView device);
/// Between the minimum and maximum range; a one-square combination ability also needs partners.
bool IsTargetWithinAbilityRange(Unit& unit, int ability, Unit& target);
/// Some square of the area that Map::MaskData marks lies within the ability's reach of `target`.
bool IsTargetReachableForAbility(Unit& unit, int ability, Unit& target);

/// The harmful conditions that a cure without a list removes, in the order it removes them; any
/// condition whose name ends in "属性使用不能" is curable too.
bool IsCurableCondition(TextView condition);
inline constexpr TextView kCurableConditions[] = {
    u"攻撃不能",
    u"移動不能",
    u"装甲劣化",
    u"混乱",
    u"恐怖",
    u"踊り",
    u"狂戦士",
    u"ゾンビ",
    u"回復不能",
    u"石化",
    u"凍結",
    u"麻痺",
    u"睡眠",
    u"毒",
    u"盲目",
    u"沈黙",
    u"魅了",
    u"憑依",
    u"オーラ使用不能",
    u"超能力使用不能",
    u"同調率使用不能",
    u"超感覚使用不能",
    u"知覚強化使用不能",
    u"霊力使用不能",
    u"術使用不能",
    u"技使用不能",
};
/// A seal of one attribute: longer than its ending "属性使用不能".
bool IsAttributeSeal(TextView condition);

}  // namespace qel
