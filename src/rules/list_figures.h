// The figures by which unit and pilot lists are ordered and labelled.
#pragma once

#include <optional>

#include "base/text.h"

namespace qel {

class Unit;
class Pilot;

/// The greatest power (or, with `byPower` false, the longest range) among the weapons the unit can
/// really bring to bear: mastered, not disabled, and no combination attack. 0 when it has none.
int BestWeapon(Unit& unit, bool byPower);

/// A unit's figure for ランク ＨＰ ＥＮ 装甲 運動性 移動力 最大攻撃力 最長射程; none for any other word.
std::optional<double> UnitFigure(Unit& unit, TextView key);

/// A pilot's figure for ＳＰ (its maximum) 格闘 射撃 命中 回避 技量 反応; none for any other word.
std::optional<double> PilotFigure(const Pilot& pilot, TextView key);

}  // namespace qel
