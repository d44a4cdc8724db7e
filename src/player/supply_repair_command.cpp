// Supply and repair: a neighbour's EN, bullets and uses, or its HP, put back by the user's device.
#include "base/lists.h"
#include "base/numbers.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/unit_animations.h"
#include "map/map_grid.h"
#include "platform/clock.h"
#include "player/adjacent_target.h"
#include "player/commands.h"
#include "rules/ability_targeting.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/gui_lock.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/view_text.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// The units the pointer may be taken to: deployed allies in unmasked squares, in roster order.
template <typename Visit>
void ForEachShownAlly(Unit& user, Visit visit) {
    for (Unit* unit : Units::Snapshot()) {
        // The user is left out, so a pointer that ends up on the user always means that no ally
        // was found.
        if (unit == &user || unit->Status != UnitStatus::Deployed || unit->Party() != Side::Ally) continue;
        // The position is tested before the mask is read at it.
        if (!Map::IsInside(unit->X, unit->Y) || Map::MaskData(unit->X, unit->Y) != Map::kInArea) continue;
        visit(*unit);
    }
}

bool NeedsSupply(Unit&, Unit& neighbour) {
    // ゾンビ rules out only the need for EN; such a neighbour still qualifies through missing bullets
    // or uses.
    if (neighbour.EN() < neighbour.MaxEN() && !neighbour.IsConditionSatisfied(u"ゾンビ")) return true;
    for (int w = 1; w <= neighbour.CountWeapon(); ++w) {
        if (neighbour.Bullet(w) < neighbour.MaxBullet(w)) return true;
    }
    for (int a = 1; a <= neighbour.CountAbility(); ++a) {
        if (neighbour.Stock(a) < neighbour.MaxStock(a)) return true;
    }
    return false;
}

bool NeedsRepair(Unit& user, Unit& neighbour) {
    if (neighbour.IsConditionSatisfied(u"ゾンビ") || neighbour.HP() >= neighbour.MaxHP()) return false;
    // 修理不可 does not bar every repair: the neighbour is turned away only if it refuses the user's
    // device by name.
    return !neighbour.IsFeatureAvailable(u"修理不可") || !RefusesRepair(neighbour, user.FeatureName0(u"修理装置"));
}

Unit* FirstAllyInNeed(Unit& user) {
    Unit* first = nullptr;
    ForEachShownAlly(user, [&](Unit& unit) {
        // The visit cannot be broken off, so the test keeps the first ally and lets the rest pass.
        if (first == nullptr) first = &unit;
    });
    return first != nullptr ? first : &user;
}

Unit* MostDamagedAlly(Unit& user) {
    Unit* chosen = nullptr;
    int most = 0;
    ForEachShownAlly(user, [&](Unit& unit) {
        const int missing = unit.MaxHP() - unit.HP();
        // The first ally is taken even when undamaged, and later ones only if they lack more. With
        // 300, 500 and 500 HP missing, the second is chosen.
        if (chosen == nullptr || missing > most) {
            chosen = &unit;
            most = missing;
        }
    });
    return chosen != nullptr ? chosen : &user;
}

// What varies between the two devices.
struct Device {
    // Serves as the key for the spoken line, the animation, the special effect and the experience.
    TextView situation;
    TextView feature;
    /// Carries the device's effect out and answers the second narration.
    Text (*effect)(Unit& user, Unit& target);
    // Settles whether the message window closes before the target is updated, as for repair, or
    // after it, as for supply.
    bool closesBeforeUpdate;
};

Text Supply(Unit&, Unit& target) {
    target.FullSupply();
    // Supply has a price for the one supplied: 10 points of morale.
    target.IncreaseMorale(-10);
    return Concat(target.Nickname(), u"の弾数と", Expression::Term(u"ＥＮ", &target), u"が全快した。");
}

double RepairPercent(Unit& user) {
    const double level = user.FeatureLevel(u"修理装置");
    // A user without a crew has no main pilot to ask and counts as skill 0.
    const double skill = user.CountPilot() > 0 ? user.MainPilot()->SkillLevel(Symbol{u"修理"}) : 0;
    // With skill 4, level 1 or -1 gives 30 + 12 = 42 percent and level 2 gives 50 + 20 = 70. Level
    // 3 gives 100 whatever the skill, and any other level gives 0, for which Repair restores
    // nothing.
    if (level == 1 || level == -1) return 30 + 3 * skill;
    if (level == 2) return 50 + 5 * skill;
    if (level == 3) return 100;
    return 0;
}

Text Repair(Unit& user, Unit& target) {
    const int before = target.HP();
    const double percent = RepairPercent(user);
    if (percent > 0) target.RecoverHP(percent);
    // The gain is measured from the HP itself, so the number shown is what the target really got,
    // not what the percentage promised.
    const int gained = target.HP() - before;
    GUI::DrawSysString(target.X, target.Y, Concat(u"+", ToText(gained)), false);
    return Concat(target.Nickname(), u"の", Expression::Term(u"ＨＰ", &target), u"が", ToText(gained), u"回復した。");
}

constexpr Device kSupply{u"補給", u"補給装置", Supply, false};
constexpr Device kRepair{u"修理", u"修理装置", Repair, true};

void ShowTheDeviceAtWork(const Device& device, Unit& user, TextView deviceName) {
    if (IsMessageDefined(user, device.situation)) PilotMessage(user, device.situation);
    // The special effect stands in only when no animation is defined for this situation and
    // device.
    if (IsAnimationDefined(user, device.situation, deviceName))
        PlayAnimation(user, device.situation, deviceName);
    else
        SpecialEffect(user, device.situation, deviceName);
}

void PayTheDevice(const Device& device, Unit& user) {
    const TextView cost = LIndex(user.FeatureData(device.feature), 2);
    // The cost is the second word of the feature's data; one that is not a number makes the device
    // free. The EN is widened to 64 bits first, so the subtraction cannot overflow an int.
    if (IsNumber(cost)) user.SetEN(static_cast<std::int64_t>(user.EN()) - StrToLng(cost));
}

void SettleTheTarget(Unit& target) {
    target.Update(false);
    target.CheckAutoHyperMode();
    // The check before may have changed the form, so the current form is asked for again.
    target.CurrentForm().CheckAutoNormalMode(false);
}

void UseDevice(const Device& device) {
    Unit* user = SelectedUnit;
    Unit* target = SelectedTarget;
    if (user == nullptr || target == nullptr) return;
    {
        GUI::GUILocked lock;
        GUI::OpenMessageForm(target, user);
        Event::SelectedUnitForEvent = user;
        Event::SelectedTargetForEvent = target;
        const Text deviceName = user->FeatureName(device.feature);
        ShowTheDeviceAtWork(device, *user, deviceName);
        GUI::DisplaySysMessage(Concat(user->Nickname(), u"は", target->Nickname(), u"に", deviceName, u"を使った。"));
        // The effect and the payment come before the window is updated, so that it can show the
        // new values; the text is kept until then.
        const Text result = device.effect(*user, *target);
        PayTheDevice(device, *user);
        GUI::UpdateMessageForm(target, user);
        GUI::DisplaySysMessage(result);
        user->GetExp(target, device.situation, {});
        // A wait set to 10000 or more skips the pause altogether.
        if (GUI::MessageWait < 10000) Sleep(Millis{GUI::MessageWait});
        if (device.closesBeforeUpdate) GUI::CloseMessageForm();
        SettleTheTarget(*target);
        if (!device.closesBeforeUpdate) GUI::CloseMessageForm();
    }
    // The inner block has ended, and with it the lock, before the user's action is closed.
    WaitCommand(false);
}

}  // namespace

// The need test picks who may be chosen, and the last function picks where the pointer starts: the
// first ally shown for supply, the most damaged for repair.
void StartSupplyCommand() { StartAdjacentTargetCommand({u"補給", u"味方", NeedsSupply, FirstAllyInNeed}); }

void StartRepairCommand() { StartAdjacentTargetCommand({u"修理", u"味方", NeedsRepair, MostDamagedAlly}); }

void FinishSupplyCommand() { UseDevice(kSupply); }
void FinishRepairCommand() { UseDevice(kRepair); }

}  // namespace qel::Commands
