// The attack command: the weapon list, the squares that the chosen weapon can hit, and the battle
// that a click on one of them starts, with the second move of a skirmisher after it.
#include "base/numbers.h"

#include "battle/sequence/battle_sequence.h"
#include "data/weapon_data.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "map/move_areas.h"
#include "map/movement_range.h"
#include "platform/input.h"
#include "player/command_endings.h"
#include "player/commands.h"
#include "rules/combination.h"
#include "rules/critical.h"
#include "rules/damage.h"
#include "rules/terrain_adaption.h"
#include "rules/weapon_availability.h"
#include "script/event_outcome.h"
#include "script/expression.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/sound.h"
#include "shell/view_pictures.h"
#include "shell/weapon_list.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

bool IsLargeMap() { return Expression::IsOptionDefined(u"大型マップ"); }

struct WeaponRange {
    int x;
    int y;
    int min;
    int max;
};

/// The squares the weapon reaches from the unit's square: the first class that names a shape
/// decides it.
void LayWeaponRange(Unit& unit, int w, const WeaponRange& r) {
    // Mind the argument order in the calls below: the cross shapes take the minimum range before
    // the maximum, AreaInRange the maximum before the minimum. All are plain ints, so the compiler
    // accepts a swap.
    if (unit.IsWeaponClassifiedAs(w, u"Ｍ直")) {
        Map::AreaInCross(r.x, r.y, r.min, r.max);
    } else if (unit.IsWeaponClassifiedAs(w, u"Ｍ拡")) {
        Map::AreaInWideCross(r.x, r.y, r.min, r.max);
    } else if (unit.IsWeaponClassifiedAs(w, u"Ｍ扇")) {
        Map::AreaInSectorCross(r.x, r.y, r.min, r.max, RoundToInt(unit.WeaponLevel(w, u"Ｍ扇")));
    } else if (unit.IsWeaponClassifiedAs(w, u"Ｍ全") || unit.IsWeaponClassifiedAs(w, u"Ｍ投") ||
               unit.IsWeaponClassifiedAs(w, u"Ｍ線")) {
        Map::AreaInRange(r.x, r.y, r.max, r.min, u"すべて");
    } else if (unit.IsWeaponClassifiedAs(w, u"Ｍ移")) {
        Map::AreaInReachablePoint(unit, r.max);
    } else {
        Map::AreaInRange(r.x, r.y, r.max, r.min, u"味方の敵");
    }
}

/// A combination weapon of range 1 hits only the neighbours for which a partner stands ready.
void MaskNeighboursWithoutPartners(Unit& unit, int w) {
    static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : kSteps) {
        const int x = unit.X + step[0];
        const int y = unit.Y + step[1];
        if (!Map::IsInside(x, y)) continue;
        Unit* other = Map::UnitAtPoint(x, y);
        // Squares without an enemy are left as the range laid them; only an enemy's square can be
        // taken out here.
        if (!other || !unit.IsEnemy(*other)) continue;
        if (CombinationPartner(unit, u"武装", w, x, y).empty()) Map::MaskData(x, y) = Map::kOutOfArea;
    }
}

bool HarmsNothing(Unit& unit, int w, Unit& target) {
    // A weapon of power 0 never counts as harmless here, and Damage is not asked for it. Callers
    // that care about power 0 test it themselves.
    return unit.Weapon(w).Power > 0 && Damage(unit, w, target, true, false) == 0;
}

/// The weapon can do something to the unit on that square.
bool CanAim(Unit& unit, int w, Unit& target) {
    if (WeaponAdaption(unit, w, ToWord(target.Area)) == 0) return false;
    // Both conditions must hold: a weapon with power must do damage, and the critical chance must
    // not be 0. With power 1000, damage 300 and chance 0 the target is refused; with power 0 and
    // chance 30 it passes this test.
    if (unit.IsWeaponClassifiedAs(w, u"封") &&
        (HarmsNothing(unit, w, target) || CriticalProbability(unit, w, target) == 0)) {
        return false;
    }
    // Unlike the class above, a weapon with power needs only damage here. The critical chance
    // decides only when the power is 0: power 1000 with damage 300 passes even at chance 0.
    if (unit.IsWeaponClassifiedAs(w, u"限")) {
        if (HarmsNothing(unit, w, target)) return false;
        if (unit.Weapon(w).Power == 0 && CriticalProbability(unit, w, target) == 0) return false;
    }
    if ((unit.IsWeaponClassifiedAs(w, u"識") || unit.IsUnderSpecialPowerEffect(u"識別攻撃")) && unit.IsAlly(target))
        return false;
    // Map weapons skip the range test, since their squares were already laid out by shape.
    return unit.IsWeaponClassifiedAs(w, u"Ｍ") || IsTargetWithinRange(unit, w, target);
}

// Works on the mask that LayWeaponRange has filled, so it must run after it. It only takes squares
// out, and leaves empty ones alone. For the two classes tested first, the range stays as laid,
// occupied squares included.
void MaskUnhittableUnits(Unit& unit, int w, int max) {
    if (unit.IsWeaponClassifiedAs(w, u"Ｍ投") || unit.IsWeaponClassifiedAs(w, u"Ｍ線")) return;
    // The box around the unit is cut to the map, whose squares count from 1. A unit at column 3
    // with range 5 on a map 20 wide gives columns 1 to 8.
    for (int x = std::max(1, unit.X - max); x <= std::min(Map::MapWidth, unit.X + max); ++x) {
        for (int y = std::max(1, unit.Y - max); y <= std::min(Map::MapHeight, unit.Y + max); ++y) {
            if (Map::MaskData(x, y) != Map::kInArea) continue;
            Unit* other = Map::UnitAtPoint(x, y);
            if (other && !CanAim(unit, w, *other)) Map::MaskData(x, y) = Map::kOutOfArea;
        }
    }
}

void ShowTargets(Unit& unit, int w) {
    const int max = unit.WeaponMaxRange(w);
    LayWeaponRange(unit, w, {unit.X, unit.Y, unit.Weapon(w).MinRange, max});
    if (max == 1 && unit.IsWeaponClassifiedAs(w, u"合") && !unit.IsWeaponClassifiedAs(w, u"Ｍ"))
        MaskNeighboursWithoutPartners(unit, w);
    MaskUnhittableUnits(unit, w, max);
    // This comes after the filters because MaskUnhittableUnits also visits the unit's own square.
    Map::MarkOwnSquare(unit.X, unit.Y);
    if (!IsLargeMap()) GUI::Center(unit.X, unit.Y);
    GUI::MaskScreen();
}

// Squares are enough for comparing distances, so no root is taken. The products are formed in 64
// bits; offsets of 3 and -4 give 25.
std::int64_t SquaredDistance(const Unit& a, const Unit& b) {
    const std::int64_t dx = a.X - b.X;
    const std::int64_t dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

/// The weakest enemy in reach, the nearer among equals; the attacker when none.
Unit& WeakestTargetInSight(Unit& attacker) {
    Unit* best = nullptr;
    for (Unit* unit : Units::Snapshot()) {
        if (!IsDeployed(*unit) || (unit->Party() != Side::Enemy && unit->Party() != Side::Neutral)) continue;
        // The position is checked before the mask is read, so the mask is not indexed outside the
        // map. Only squares left by ShowTargets count.
        if (!Map::IsInside(unit->X, unit->Y) || Map::MaskData(unit->X, unit->Y) != Map::kInArea) continue;
        // HP decides first. Of two units with 500 HP, at offsets (3, 0) and (1, 1), the second
        // wins with 2 against 9. If the distance is equal too, the one met first in the snapshot
        // stays.
        if (!best || unit->HP() < best->HP() ||
            (unit->HP() == best->HP() && SquaredDistance(*unit, attacker) < SquaredDistance(*best, attacker))) {
            best = unit;
        }
    }
    return best ? *best : attacker;
}

void PointAtTarget(Unit& attacker) {
    if (!Qel::AutoMoveCursor) return;
    Unit& target = WeakestTargetInSight(attacker);
    GUI::MoveCursorPos(u"ユニット選択", &target);
    // WeakestTargetInSight returns the attacker itself when it finds nobody, so comparing
    // addresses tells whether there is a new unit to show.
    if (&target != &attacker) Status::DisplayUnitStatus(target);
}

}  // namespace

void StartAttackCommand() {
    GUI::GUILocked lock;
    if (!SelectedUnit) return;
    Unit& unit = *SelectedUnit;
    const Text music = AttackerMusic(unit, {}, false);
    UseSupportAttack = true;
    // Read before the list opens and used twice: for the list's mode, and for choosing the next
    // state, which must remember whether the unit has moved.
    const bool beforeMove = CommandState == u"コマンド選択";
    SelectedWeapon = GUI::WeaponListBox(unit, u"武器選択", beforeMove ? u"移動前" : u"移動後", music);
    // Weapons count from 1, so 0 means that none was chosen. The command state has not changed
    // yet, so CancelCommand steps back from the menu the command was given in.
    if (SelectedWeapon == 0) {
        if (Qel::AutoMoveCursor) GUI::RestoreCursorPos();
        CancelCommand();
        return;
    }
    const int w = SelectedWeapon;
    const Text weaponMusic = WeaponMusic(unit, unit.Weapon(w).Name);
    if (!weaponMusic.empty()) Sound::ChangeBGM(weaponMusic);
    // This word decides how the click is handled: TargetClick finds the map attack among the
    // commands that need only a square, the plain attack among those that need a unit there.
    SelectedCommand = unit.IsWeaponClassifiedAs(w, u"Ｍ") ? u"マップ攻撃" : u"攻撃";
    ShowTargets(unit, w);
    CommandState = beforeMove ? u"ターゲット選択" : u"移動後ターゲット選択";
    PointAtTarget(unit);
}

void FinishAttackCommand() {
    GUI::GUILocked lock;
    const bool moved = CommandState == u"移動後ターゲット選択";
    // Taken before the battle, while SelectedUnit and SelectedWeapon still describe the attack.
    // The bounds are tested first, so the class is not asked for a weapon number outside the list.
    const bool usableAfterMove = SelectedUnit && SelectedWeapon >= 1 && SelectedWeapon <= SelectedUnit->CountWeapon() &&
                                 SelectedUnit->IsWeaponClassifiedAs(SelectedWeapon, u"移動後攻撃可");
    switch (RunBattleSequence(PlayerBattlePolicy(), moved)) {
        // An event ended the stage or cancelled the rest: the state is the one it left.
        case BattleEnd::Stopped: return;
        case BattleEnd::StoppedLocked: lock.Keep(); return;
        case BattleEnd::Cancelled: WaitCommand(false); return;
        case BattleEnd::Completed: break;
    }
    // The attacker is looked up again because the battle may have left it in another form.
    Unit* attacker = SelectedUnit ? &SelectedUnit->CurrentForm() : nullptr;
    // Only NotOffered, or no attacker at all, ends the action here. Offered waits for the player's
    // move, and Stopped leaves things as the event left them.
    if (!attacker || OfferSecondMove(*attacker, usableAfterMove) == SecondMove::NotOffered) WaitCommand(false);
}

}  // namespace qel::Commands
