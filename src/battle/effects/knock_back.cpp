// Knock-back: a hit that sends the target sliding in a straight line, hurting it more, and any unit
// it crashes into, when something stops the slide.
#include <algorithm>
#include <cstdlib>

#include "base/dice.h"
#include "base/numbers.h"
#include "battle/effects/effect_roll.h"
#include "battle/effects/hit_effects.h"
#include "battle_fx/unit_animations.h"
#include "data/terrain.h"
#include "data/vocabulary.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "script/expression.h"
#include "shell/sound.h"
#include "shell/unit_images.h"
#include "shell/view_text.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

struct Step {
    int dx;
    int dy;
};

/// Which targets an attacker of each size can move with Ｋ: up to the size given.
bool IsTooBigFor(const Unit& attacker, UnitSize target) {
    const auto size = ParseSize(attacker.Size());
    if (!size) return false;
    switch (*size) {
        case UnitSize::SS: return target > UnitSize::S;
        case UnitSize::S: return target == UnitSize::L || target == UnitSize::LL;
        case UnitSize::M: return target == UnitSize::LL;
        default: return false;
    }
}

bool IsImmuneToKnockBack(Unit& attacker, int w, Unit& target) {
    for (const TextView attribute : {u"吹", u"Ｋ"}) {
        if (attacker.IsWeaponClassifiedAs(w, attribute) && SpecialEffectImmune(target, attribute)) return true;
    }
    return false;
}

int Sign(bool positive) { return positive ? 1 : -1; }

/// Away from the origin along the axis on which the target is farther from it.
Step PushAway(int cx, int cy, int x0, int y0) {
    const int ax = std::abs(cx - x0);
    const int ay = std::abs(cy - y0);
    const bool alongX = ax > ay || (ax == ay && Dice(2) == 1);
    return alongX ? Step{Sign(x0 >= cx), 0} : Step{0, Sign(y0 >= cy)};
}

/// A charge along a line throws the target to one side of it.
Step PushAside(int cx, int cy, int x0, int y0) {
    const int ax = std::abs(cx - x0);
    const int ay = std::abs(cy - y0);
    if (ax > ay) return {0, Sign(Dice(2) == 1)};
    if (ax < ay) return {Sign(Dice(2) == 1), 0};
    if (ax == 0) {
        constexpr Step kFourWays[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        return kFourWays[Dice(4) - 1];
    }
    return Dice(2) == 1 ? Step{Sign(x0 < cx), 0} : Step{0, Sign(y0 < cy)};
}

/// The friction that slows a unit sliding over the square: only on the ground of land, or under
/// water; 0 elsewhere.
double Friction(const Unit& target, int x, int y) {
    if (!Map::IsInside(x, y)) return 0;
    const TextView terrainClass = Map::TerrainClass(x, y);
    const bool onLand =
        target.Area == Area::Ground && (terrainClass == u"陸" || terrainClass == u"屋内" || terrainClass == u"月面");
    const bool underWater = target.Area == Area::Underwater && (terrainClass == u"水" || terrainClass == u"深水");
    if (!onLand && !underWater) return 0;
    const TerrainData& terrain = Qel::TerrainList().Item(Map::EffectiveTerrain(x, y));
    return terrain.IsFeatureAvailable(u"摩擦") ? terrain.FeatureLevel(u"摩擦") : 0;
}

struct Slide {
    int x;
    int y;
    bool crashed = false;
    Unit* crashedInto = nullptr;
};

Slide SlideAway(Unit& target, Step step, double distance) {
    Slide slide{target.X, target.Y};
    for (int i = 1; i <= distance; ++i) {
        // Friction eats into the distance, but the step of this pass is still taken.
        if (const double friction = Friction(target, slide.x, slide.y); friction != 0) {
            i = RoundToInt(i + friction);
        }
        const int nx = slide.x + step.dx;
        const int ny = slide.y + step.dy;
        if (!Map::IsInside(nx, ny)) break;
        if (Unit* other = Map::UnitAtPoint(nx, ny); other || !target.IsAbleToEnter(nx, ny)) {
            slide.crashed = true;
            slide.crashedInto = other;
            break;
        }
        // A wall hurts in passing, and the slide goes on.
        if (target.Area != Area::Air && Map::TerrainHasCollision(nx, ny)) slide.crashed = true;
        slide.x = nx;
        slide.y = ny;
    }
    return slide;
}

void ShowSlide(Unit& attacker, Unit& target, const Slide& slide) {
    const int x0 = target.X;
    const int y0 = target.Y;
    GUI::EraseUnitBitmap(x0, y0, true);
    if (IsAnimationDefined(attacker, u"吹き飛ばし")) {
        PlayAnimation(attacker, u"吹き飛ばし");
    } else {
        GUI::MoveUnitBitmap2(target, x0, y0, slide.x, slide.y, 20, 2);
    }
    target.Jump(slide.x, slide.y, false);
}

int MoraleOf(Unit& unit) {
    const Pilot* pilot = CommanderOf(unit);
    return pilot ? pilot->Morale() : 100;
}

/// Half of what the blow has left after the unit's armour, which its pilot's morale scales.
int HalfBeyondArmour(Unit& unit, int damage) { return (damage - unit.Armor() * MoraleOf(unit) / 100) / 2; }

/// The unit that the target was thrown against.
void HurtCrashedUnit(Unit& attacker, int w, Unit& unit, int damage, TextView attackMode) {
    int amount = std::max(HalfBeyondArmour(unit, damage), 10);
    if (unit.IsConditionSatisfied(u"無敵")) amount = 0;
    // A crash never destroys: it leaves at least 10 HP.
    amount = std::clamp(amount, 0, std::max(unit.HP() - 10, 0));
    if (amount > 0) unit.SetHP(unit.HP() - amount);
    if (!Expression::IsOptionDefined(u"ダメージ表示無効") || attackMode == u"マップ攻撃") {
        GUI::DrawSysString(unit.X, unit.Y, ToText(amount), true);
    }
    if (unit.IsFeatureAvailable(u"不安定") && unit.HP() <= unit.MaxHP() / 4 && !unit.IsConditionSatisfied(u"暴走")) {
        unit.AddCondition(u"暴走", UnitCondition::kPermanent);
        unit.Update();
    }
    if (unit.IsConditionSatisfied(u"睡眠") && !attacker.IsWeaponClassifiedAs(w, u"眠")) unit.DeleteCondition(u"睡眠");
}

}  // namespace

bool CheckBlowAttack(Unit& attacker, int w, Unit& target, int& dmg, Text& msg, TextView attackMode, TextView defMode,
                     Text& criticalType) {
    if (IsImmuneToKnockBack(attacker, w, target)) return false;
    double distance = std::max(attacker.WeaponLevel(w, u"吹"), attacker.WeaponLevel(w, u"Ｋ"));
    const bool critical = RollEffect(EffectRate(attacker, w, target, defMode));
    if (critical) distance += 1;
    if (distance == 0) return false;

    const auto size = ParseSize(target.Size());
    if (size == UnitSize::XL) return false;
    if (attacker.IsWeaponClassifiedAs(w, u"Ｋ") && size && IsTooBigFor(attacker, *size)) return false;
    if (IsImmovable(attacker, target)) return false;

    const Origin origin = MoveOrigin(attacker, w);
    const Step step = attacker.IsWeaponClassifiedAs(w, u"Ｍ移") ? PushAside(origin.x, origin.y, target.X, target.Y)
                                                                : PushAway(origin.x, origin.y, target.X, target.Y);
    const Slide slide = SlideAway(target, step, distance);
    if (slide.x != target.X || slide.y != target.Y) ShowSlide(attacker, target, slide);

    if (slide.crashed) {
        const int before = dmg;
        dmg = before + std::max(HalfBeyondArmour(target, before), 0);
        dmg = std::max(dmg, defMode == u"防御" ? 5 : 10);
        Sound::PlayWave(u"Crash.wav");
        if (slide.crashedInto && slide.crashedInto != &target) {
            HurtCrashedUnit(attacker, w, *slide.crashedInto, before, attackMode);
        }
    }

    msg = Concat(critical ? u"クリティカル！ " : u"", target.Nickname(), u"を吹き飛ばした。;", msg);
    criticalType += u" 吹き飛ばし";
    return true;
}

}  // namespace qel
