// Hits that move the target without hurting it more: a draw pulls it next to the attacker, a
// teleport throws it to a random square at a fixed distance.
#include <cstdlib>
#include <optional>

#include "base/dice.h"
#include "base/numbers.h"
#include "base/square.h"
#include "battle/effects/effect_roll.h"
#include "battle/effects/hit_effects.h"
#include "map/map_grid.h"
#include "units/attribute_defences.h"
#include "units/unit.h"

namespace qel {
namespace {

using Point = Square;

bool IsEmpty(Point square) { return Map::UnitAtPoint(square.x, square.y) == nullptr; }

/// Where a drawn target lands when a unit stands on the origin itself: beside the origin, on the
/// target's side, along the axis on which the target is farther away.
Point BesideOrigin(Point origin, Point target) {
    const int sx = target.x >= origin.x ? 1 : -1;
    const int sy = target.y >= origin.y ? 1 : -1;
    const Point alongX{origin.x + sx, origin.y};
    const Point alongY{origin.x, origin.y + sy};
    const Point diagonal{origin.x + sx, origin.y + sy};
    const int ax = std::abs(origin.x - target.x);
    const int ay = std::abs(origin.y - target.y);
    const auto firstFree = [&](Point first, bool firstAnyway, Point second) {
        if (firstAnyway || IsEmpty(first)) return first;
        if (IsEmpty(second)) return second;
        if (IsEmpty(diagonal)) return diagonal;
        return first;
    };
    if (ay < ax) return firstFree(alongX, target.y == origin.y, alongY);
    if (ax < ay) return firstFree(alongY, target.x == origin.x, alongX);
    const bool xFirst = Dice(2) == 1;
    const Point first = xFirst ? alongX : alongY;
    const Point other = xFirst ? alongY : alongX;
    const Point chosen = IsEmpty(first) ? first : other;
    return IsEmpty(chosen) ? chosen : diagonal;
}

/// Puts the target on the square, or the nearest free one; true when it moved.
bool JumpTo(Unit& target, Point square) {
    const Point before{target.X, target.Y};
    target.Jump(square.x, square.y, true);
    return Point{target.X, target.Y} != before;
}

/// Up to ten tries for a point at exactly that distance that lies on the map.
std::optional<Point> TeleportPoint(const Unit& target, int distance) {
    for (int tries = 0; tries < 10; ++tries) {
        const int e = Dice(distance);
        const int x = target.X + (Dice(2) == 1 ? e : -e);
        const int y = target.Y + (Dice(2) == 1 ? distance - e : e - distance);
        if (Map::IsInside(x, y)) return Point{x, y};
    }
    return std::nullopt;
}

}  // namespace

bool CheckDrawAttack(Unit& attacker, int w, Unit& target, Text& msg, TextView defMode, Text& criticalType) {
    if (SpecialEffectImmune(target, u"引") || IsImmovable(attacker, target)) return false;
    if (std::abs(target.X - attacker.X) + std::abs(target.Y - attacker.Y) == 1) return false;
    if (!RollEffect(EffectRate(attacker, w, target, defMode))) return false;

    const Origin o = MoveOrigin(attacker, w);
    const Point origin{o.x, o.y};
    const Point own{target.X, target.Y};
    if (own == origin) return false;
    const Point destination = IsEmpty(origin) ? origin : BesideOrigin(origin, own);
    if (destination == own || !JumpTo(target, destination)) return false;

    msg = Concat(target.Nickname(), u"を引き寄せた。;", msg);
    criticalType += u" 引き寄せ";
    return true;
}

bool CheckTeleportAwayAttack(Unit& attacker, int w, Unit& target, Text& msg, TextView defMode, Text& criticalType) {
    if (SpecialEffectImmune(target, u"転") || IsImmovable(attacker, target)) return false;
    if (!RollEffect(EffectRate(attacker, w, target, defMode))) return false;

    const auto point = TeleportPoint(target, RoundToInt(attacker.WeaponLevel(w, u"転")));
    if (!point || !JumpTo(target, *point)) return false;

    msg = Concat(target.Nickname(), u"をテレポートさせた。;", msg);
    criticalType += u" 強制転移";
    return true;
}

}  // namespace qel
