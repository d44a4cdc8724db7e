// Who a special power reaches, whether it would change anything there, and its use on the map.
#include <algorithm>

#include "base/text.h"
#include "battle/special_powers/power_targets.h"
#include "battle/special_powers/special_powers.h"
#include "data/special_power.h"
#include "map/map_grid.h"
#include "platform/clock.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::SpecialPowers {
namespace {

// Pilots of the machine personality never count as lacking morale, whatever their value.
bool LacksMorale(Pilot& pilot) { return pilot.Personality() != u"機械" && pilot.Morale() < pilot.MaxMorale(); }

// Pilots, supports and, if the unit has the feature, the additional support are looked at in turn;
// one with SP below the maximum is enough.
bool SomeoneLacksSP(Unit& target) {
    for (int i = 1; i <= target.CountPilot(); ++i) {
        if (target.Pilot(i).SP() < target.Pilot(i).MaxSP()) return true;
    }
    for (int i = 1; i <= target.CountSupport(); ++i) {
        if (target.Support(i).SP() < target.Support(i).MaxSP()) return true;
    }
    if (target.IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* extra = target.AdditionalSupport(); extra && extra->SP() < extra->MaxSP()) return true;
    }
    return false;
}

bool LacksBullets(Unit& target) {
    for (int w = 1; w <= target.CountWeapon(); ++w) {
        if (target.Bullet(w) < target.MaxBullet(w)) return true;
    }
    return false;
}

// Whether one instant effect, as the list holds it, would act on the target.
bool WouldAct(const SpecialPowerEffect& effect, Unit& target) {
    const TextView word = effect.type.text();
    const double level = effect.level;
    const bool zombie = target.IsConditionSatisfied(u"ゾンビ");
    Pilot* main = target.CountPilot() > 0 ? target.MainPilot() : nullptr;
    const int actionsLeft = target.MaxAction() - target.UsedAction;
    // In these recovery effects a negative level is a loss and always counts as acting, even at
    // full HP or on a zombie. A recovery needs room below the maximum and a unit that is not a
    // zombie.
    if (IsOneOf(word, {u"ＨＰ回復", u"ＨＰ増加"})) return level < 0 || (!zombie && target.HP() < target.MaxHP());
    if (IsOneOf(word, {u"ＥＮ回復", u"ＥＮ増加"})) return level < 0 || (!zombie && target.EN() < target.MaxEN());
    if (IsOneOf(word, {u"霊力回復", u"霊力増加"})) {
        return level < 0 || (!zombie && main && main->Plana() < main->MaxPlana());
    }
    if (word == u"ＳＰ回復") return level < 0 || (!zombie && SomeoneLacksSP(target));
    if (word == u"状態回復") return !CurableConditions(target).empty();
    if (word == u"装填") return LacksBullets(target);
    // This one needs all actions spent: with a maximum of 1 and 1 used, 0 are left and it acts. A
    // unit whose maximum is 0 gains nothing from it.
    if (word == u"行動数回復") return actionsLeft <= 0 && target.MaxAction() >= 1;
    // An added action is accepted while at most 2 are left, so a unit that has not acted yet can
    // still receive it; with 3 left it is refused.
    if (word == u"行動数増加") return level < 0 || (actionsLeft <= 2 && target.MaxAction() >= 1);
    if (IsOneOf(word, {u"スペシャルパワー", u"精神コマンド"})) return !target.IsSpecialPowerInEffect(effect.data);
    if (word == u"気力増加") {
        // The main pilot is tested apart, and the loop then starts at pilot 2.
        if (main && LacksMorale(*main)) return true;
        for (int i = 2; i <= target.CountPilot(); ++i) {
            if (LacksMorale(target.Pilot(i))) return true;
        }
        return false;
    }
    if (word == u"気力低下") return main && main->Personality() != u"機械" && main->Morale() > main->MinMorale();
    if (IsOneOf(word, {u"ランダムダメージ", u"ＨＰ減少", u"ＥＮ減少"})) return !target.IsConditionSatisfied(u"無敵");
    // These act whatever the target's state; a word that no test knows does not act.
    return IsOneOf(word, {u"自爆", u"復活", u"偵察", u"味方スペシャルパワー実行", u"イベント"});
}

bool IsCandidate(const SpecialPowerData& power, Side userSide, Unit& unit) {
    const TextView type = power.TargetType;
    // Destroyed units are reached by this type alone, which is why it comes before the test for
    // deployed ones. It compares Party0 with the user's side exactly, without treating allied
    // sides as one.
    if (type == u"破壊味方") return unit.Status == UnitStatus::Destroyed && unit.Party0() == userSide;
    if (unit.Status != UnitStatus::Deployed) return false;
    if (IsOneOf(type, {u"味方", u"全味方"})) return IsFriendly(userSide, unit);
    if (IsOneOf(type, {u"敵", u"全敵"})) return IsHostileForUse(userSide, unit);
    return IsOneOf(type, {u"任意", u"全"});
}

// Calls `visit` on each candidate of the roster in its order until it answers true.
template <typename Visit>
void ForEachCandidate(const SpecialPowerData& power, Pilot& user, Visit visit) {
    if (power.TargetType == u"自分") {
        // The user's own unit is visited without the tests of IsCandidate, and without a unit
        // there is no visit.
        if (user.Unit) visit(*user.Unit);
        return;
    }
    static constexpr TextView kKnown[] = {u"味方", u"全味方", u"破壊味方", u"敵", u"全敵", u"任意", u"全"};
    // IsCandidate would refuse every unit for an unknown type, so this only spares the walk.
    if (std::find(std::begin(kKnown), std::end(kKnown), TextView{power.TargetType}) == std::end(kKnown)) return;
    for (int i = 1; i <= Units::Count(); ++i) {
        Unit& unit = Units::At(i);
        if (IsCandidate(power, user.Party, unit) && visit(unit)) return;
    }
}

// The map walk by columns, then rows, over the units that `wanted` accepts.
template <typename Wanted>
void ApplyAcrossMap(const SpecialPowerData& power, Pilot& user, bool isEvent, Wanted wanted) {
    // Coordinates start at 1, so a map of 2 by 2 is walked (1,1), (1,2), (2,1), (2,2).
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            Unit* unit = Map::UnitAtPoint(x, y);
            if (unit && wanted(*unit)) Apply(power, &user, *unit, isEvent, false);
        }
    }
    // One pause closes the whole walk, even if it reached no unit; the single-target branches of
    // Execute pause only when Apply answers true.
    if (!isEvent) Sleep(300);
}

}  // namespace

bool Effective(const SpecialPowerData& power, Pilot& user, Unit& target) {
    if (!MeetsUsageConditions(power, &user, target)) return false;
    // The nullifying conditions stop only these target types; powers for oneself or one's own side
    // pass through them.
    if (IsOneOf(power.TargetType, {u"敵", u"全敵", u"任意", u"全"}) &&
        target.HasAnyCondition({u"スペシャルパワー無効化", u"精神コマンド無効化"})) {
        return false;
    }
    if (power.Duration != u"即効") {
        // A lasting power is judged as a whole and not by its effects: it is refused while already
        // in effect. The substitute power, recognised by its first effect, also cannot go on the
        // user's own unit.
        if (target.IsSpecialPowerInEffect(power.Name)) return false;
        return !(power.CountEffect() > 0 && power.EffectType(1) == u"みがわり" && &target == user.Unit);
    }
    // One acting effect is enough: a power restoring HP and EN is effective on a unit with full HP
    // and missing EN. An instant power without effects is never effective.
    return std::any_of(power.effects.begin(), power.effects.end(),
                       [&](const SpecialPowerEffect& effect) { return WouldAct(effect, target); });
}

bool Useful(const SpecialPowerData& power, Pilot& user) {
    bool found = false;
    // The assignment is also the answer to the walk, which therefore stops at the first unit the
    // power would affect.
    ForEachCandidate(power, user, [&](Unit& unit) { return found = Effective(power, user, unit); });
    return found;
}

int CountTarget(const SpecialPowerData& power, Pilot& user) {
    int count = 0;
    ForEachCandidate(power, user, [&](Unit& unit) {
        if (Effective(power, user, unit)) ++count;
        // Answering false keeps the walk going, so that every candidate is counted.
        return false;
    });
    return std::min(count, 32767);
}

// Effective is not asked here; each unit picked goes straight to Apply. The area types walk the
// map, not the roster that Useful and CountTarget go through, so they reach units by the square
// they stand on.
void Execute(const SpecialPowerData& power, Pilot& user, bool isEvent) {
    const TextView type = power.TargetType;
    const Side side = user.Party;
    if (type == u"自分") {
        if (user.Unit && Apply(power, &user, *user.Unit, isEvent, false) && !isEvent) Sleep(300);
    } else if (type == u"全味方") {
        ApplyAcrossMap(power, user, isEvent, [&](Unit& unit) { return IsFriendly(side, unit); });
    } else if (type == u"全敵") {
        ApplyAcrossMap(power, user, isEvent, [&](Unit& unit) { return IsHostileForExecute(side, unit); });
    } else if (type == u"全") {
        ApplyAcrossMap(power, user, isEvent, [](Unit&) { return true; });
    } else if (Commands::SelectedTarget) {
        if (Apply(power, &user, *Commands::SelectedTarget, isEvent, false) && !isEvent) Sleep(300);
    }
    // Any window the reports opened is closed here, once after all targets, so it stays open from
    // one unit to the next.
    if (!isEvent) {
        GUI::CloseMessageForm();
        GUI::RedrawScreen();
    }
}

}  // namespace qel::SpecialPowers
