// The map attack: the area and its targets, the opening events, one presentation for the whole
// attack, an exchange per target, the closing of the attack and the closing events.
#include <algorithm>

#include "base/lists.h"
#include "battle/attack.h"
#include "battle/forms_after_use.h"
#include "battle/map_attack.h"
#include "battle/map_attacks/map_area.h"
#include "battle/map_attacks/map_common.h"
#include "battle/map_attacks/map_narration.h"
#include "battle/map_attacks/partner_spending.h"
#include "battle/map_attacks/rewards.h"
#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/item_data.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "rules/combination.h"
#include "rules/terrain_adaption.h"
#include "rules/weapon_availability.h"
#include "rules/weapon_power.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/item.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/unit_items.h"
#include "units/units_roster.h"

namespace qel {
namespace {

/// A target with what it was just before the first exchange, so that the closing events can tell
/// what changed.
struct MapTarget {
    Unit* unit = nullptr;
    double hpRatio = 0;
    int x = 0;
    int y = 0;
};

double HPRatio(const Unit& unit) { return unit.MaxHP() > 0 ? static_cast<double>(unit.HP()) / unit.MaxHP() : 0; }

struct MapAttackState {
    Unit* user;
    const WeaponData* weapon;
    int w;
    int tx;
    int ty;
    bool isEvent;
    Text name;
    bool discriminating = false;
    std::vector<Unit*> partners;
    std::vector<MapTarget> targets;
    /// The form whose power was frozen, so that the same form is thawed.
    Unit* powered = nullptr;

    Unit& User() const { return *user; }
    /// Goes on with the user's current form and finds the weapon there again by its definition;
    /// false when that form no longer has it.
    bool Refind() {
        user = &user->CurrentForm();
        const int found = user->WeaponNumberOf(weapon, w);
        if (found == 0) return false;
        w = found;
        return true;
    }
    bool Has(TextView attribute) const { return user->IsWeaponClassifiedAs(w, attribute); }
    void Thaw() {
        if (powered) powered->lngMapAttackPower = 0;
        powered = nullptr;
    }
};

double AdaptionAgainst(MapAttackState& s, const Unit& target) {
    return WeaponAdaption(s.User(), s.w, ToWord(target.Area));
}

/// A discriminating attack spares the user's allies and whoever the weapon cannot reach.
void SpareAllies(MapAttackState& s) {
    Unit& user = s.User();
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Status != UnitStatus::Deployed || !Map::IsInside(unit->X, unit->Y)) continue;
        if (user.IsAlly(*unit) || AdaptionAgainst(s, *unit) == 0) Map::MaskData(unit->X, unit->Y) = Map::kOutOfArea;
    }
    Map::MarkOwnSquare(user.X, user.Y);
}

void ShowArea(MapAttackState& s) {
    if (s.Has(u"合")) {
        s.partners = CombinationPartner(s.User(), u"武装", s.w, 0, 0, false);
        std::erase(s.partners, nullptr);
        ShowAreaWithPartners(s.partners);
        return;
    }
    s.partners.clear();
    Commands::SelectedPartners.assign(1, nullptr);
    GUI::MaskScreen();
}

bool IsTarget(MapAttackState& s, Unit& unit) {
    if (AdaptionAgainst(s, unit) == 0) return false;
    if (s.discriminating && s.User().IsAlly(unit)) return false;
    return !unit.IsUnderSpecialPowerEffect(u"隠れ身");
}

void CollectTargets(MapAttackState& s) {
    std::vector<Unit*> found;
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            if (Map::MaskData(x, y) != Map::kInArea) continue;
            Unit* unit = Map::UnitGrid(x, y);
            if (unit && IsTarget(s, *unit)) found.push_back(unit);
        }
    }
    OrderMapTargets(found, MapBasePoint(s.User(), MapTool::Weapon, s.w, s.tx, s.ty));
    for (Unit* unit : found) s.targets.push_back({unit});
}

void PrepareArea(MapAttackState& s) {
    Unit& user = s.User();
    Commands::SelectedWeaponName = s.name;
    LayMapArea(user, MapTool::Weapon, s.w, s.tx, s.ty, {s.weapon->MinRange, user.WeaponMaxRange(s.w)});
    Map::MarkOwnSquare(user.X, user.Y);
    s.discriminating = s.Has(u"識") || user.IsUnderSpecialPowerEffect(u"識別攻撃");
    if (s.discriminating) SpareAllies(s);
    ShowArea(s);
    if (Map::IsInside(user.X, user.Y)) Map::MaskData(user.X, user.Y) = Map::kOutOfArea;
    CollectTargets(s);
    Commands::SupportAttackUnit = nullptr;
    Commands::SupportGuardUnit = nullptr;
    Commands::SupportGuardUnit2 = nullptr;
}

/// "使用" and "攻撃" for each target; false when the attack ends here.
bool RaiseOpeningEvents(MapAttackState& s) {
    if (RaiseAndCheck(u"使用", {PilotIDOf(s.User()), s.name})) {
        if (!Qel::IsScenarioFinished) Qel::IsCanceled = false;
        return false;
    }
    for (const MapTarget& target : s.targets) {
        const Commands::SelectionsSaved saved;
        Commands::SelectedTarget = target.unit;
        if (RaiseAndCheck(u"攻撃", {PilotIDOf(s.User().CurrentForm()), PilotIDOf(target.unit->CurrentForm())}))
            return false;
    }
    // The events may have changed the user.
    s.user = &s.user->CurrentForm();
    Unit& user = s.User();
    return user.Status == UnitStatus::Deployed && user.MaxAction(true) != 0 && !user.IsConditionSatisfied(u"攻撃不能");
}

void RecordTargets(MapAttackState& s) {
    for (MapTarget& target : s.targets) {
        target.unit = &target.unit->CurrentForm();
        target.hpRatio = HPRatio(*target.unit);
        target.x = target.unit->X;
        target.y = target.unit->Y;
    }
}

void PlayPreparation(MapAttackState& s) {
    Unit& user = s.User();
    const Text preparation = Concat(s.name, u"(準備)");
    if (IsAnimationDefined(user, preparation) ||
        (IsAnimationDefined(user, s.name) && !Expression::IsOptionDefined(u"武器準備アニメ非表示") &&
         Qel::WeaponAnimation)) {
        PlayAnimation(user, preparation);
    } else if (IsSpecialEffectDefined(user, preparation)) {
        SpecialEffect(user, preparation);
    }
}

void SayBattleCry(MapAttackState& s) {
    Unit& user = s.User();
    if (IsMessageDefined(user, s.name)) {
        const Text own = Concat(u"かけ声(", s.name, u")");
        PilotMessage(user, IsMessageDefined(user, own) ? TextView{own} : TextView{u"かけ声"});
    }
    PilotMessage(s.User(), s.name, u"攻撃");
}

void PlayStrike(MapAttackState& s) {
    // The preparation and the battle cry may have changed the user's form, and with it the number
    // of the weapon.
    const bool armed = s.Refind();
    Unit& user = s.User();
    if (IsAnimationDefined(user, Concat(s.name, u"(攻撃)")) || IsAnimationDefined(user, s.name)) {
        PlayAnimation(user, Concat(s.name, u"(攻撃)"));
    } else if (IsSpecialEffectDefined(user, s.name)) {
        SpecialEffect(user, s.name);
    } else if (armed) {
        Effect::AttackEffect(user, s.w);
    }
}

/// Every target is hit with the power of the moment the weapon fires, and the weapon is paid for.
void FreezePowerAndPay(MapAttackState& s) {
    Unit& user = s.User();
    user.lngMapAttackPower = 0;
    user.lngMapAttackPower = WeaponPower(user, s.w, kInitialPower);
    s.powered = &user;
    user.IsMapAttackStopped = false;
    UseWeapon(user, s.w);
    GUI::UpdateMessageForm(&user);
}

void Narrate(MapAttackState& s) {
    Unit& user = s.User();
    if (IsSysMessageDefined(user, s.name)) {
        SysMessage(user, s.name);
    } else if (IsSysMessageDefined(user, u"攻撃")) {
        SysMessage(user, u"攻撃");
    } else {
        GUI::DisplaySysMessage(MapAttackSentence(user, s.w, s.partners));
    }
}

/// The one presentation of the attack; false when the weapon is gone from the user's form.
bool Present(MapAttackState& s) {
    if (!s.Refind()) return false;
    Unit& user = s.User();
    GUI::OpenMessageForm(&user);
    const Commands::SelectionsSaved saved;
    Commands::SelectedUnit = &user;
    Event::SelectedUnitForEvent = &user;
    Commands::SelectedWeapon = s.w;
    Commands::SelectedX = s.tx;
    Commands::SelectedY = s.ty;
    Commands::SelectedTarget = nullptr;
    Event::SelectedTargetForEvent = nullptr;
    PlayPreparation(s);
    SayBattleCry(s);
    PlayStrike(s);
    // What was said and shown may have run script.
    if (!s.Refind()) return false;
    FreezePowerAndPay(s);
    Narrate(s);
    if (!s.Refind()) return false;
    PilotMessage(s.User(), Concat(s.name, u"(命中)"));
    return s.Refind();
}

void ShowPanels(Unit& user, Unit& target) {
    const Side side = user.Party();
    if (side != Side::Ally && side != Side::Npc) {
        GUI::UpdateMessageForm(&user, &target);
    } else {
        GUI::UpdateMessageForm(&target, &user);
    }
}

/// One exchange per target; false when the series was broken off (the user fell, lost its crew or
/// its weapon, or the weapon was stopped), which skips the closing of the attack.
bool RunExchanges(MapAttackState& s) {
    Commands::SelectedTarget = &s.User();
    if (s.Has(u"Ｍ移")) s.User().Jump(s.tx, s.ty, true);
    for (MapTarget& entry : s.targets) {
        Unit& target = entry.unit->CurrentForm();
        if (target.Status != UnitStatus::Deployed) continue;
        ShowPanels(s.User(), target);
        // A guard of an earlier target must not stand in for this one.
        Commands::SupportGuardUnit = nullptr;
        Attack(s.User(), s.w, target, u"マップ攻撃", u"", s.isEvent);
        if (Unit* guard = Commands::SupportGuardUnit) {
            Unit& now = guard->CurrentForm();
            entry.unit = &now;
            entry.hpRatio = Commands::SupportGuardUnitHPRatio;
            entry.x = now.X;
            entry.y = now.Y;
        }
        const bool armed = s.Refind();
        Unit& user = s.User();
        if (!armed || user.Status != UnitStatus::Deployed || user.CountPilot() == 0 || user.IsMapAttackStopped) {
            GUI::CloseMessageForm();
            s.Thaw();
            return false;
        }
        GUI::ClearMessageForm();
    }
    return true;
}

void PlayFinish(MapAttackState& s) {
    Unit& user = s.User();
    const Text finish = Concat(s.name, u"(とどめ)");
    if (IsMessageDefined(user, finish)) PilotMessage(user, finish);
    if (IsAnimationDefined(user, finish)) {
        PlayAnimation(user, finish);
    } else if (IsSpecialEffectDefined(user, finish)) {
        SpecialEffect(user, finish);
    }
    if (GUI::IsPictureDrawn) {
        GUI::ClearPicture();
        GUI::RefreshView();
    }
    s.Thaw();
    Unit& now = s.User().CurrentForm();
    const Text closing = Concat(s.name, u"(終了)");
    if (IsAnimationDefined(now, closing)) {
        PlayAnimation(now, closing);
    } else if (IsAnimationDefined(now, u"終了")) {
        PlayAnimation(now, u"終了");
    }
}

void DropPictures(MapAttackState& s) {
    Unit& user = s.User().CurrentForm();
    DropPictureConditions(user, GUI::IsPictureDrawn ? TextView{u"リフレッシュ無し"} : TextView{});
    for (Unit* partner : s.partners) DropPictureConditions(partner->CurrentForm());
}

std::vector<Unit*> TargetUnits(const MapAttackState& s) {
    std::vector<Unit*> units;
    for (const MapTarget& target : s.targets) units.push_back(target.unit);
    return units;
}

void EndPowersAndConditions(MapAttackState& s, int lastMoney) {
    Unit& user = s.User();
    if (user.IsUnderSpecialPowerEffect(u"攻撃後消耗")) user.AddCondition(u"消耗", 1);
    user.RemoveSpecialPowerInEffect(u"攻撃");
    user.RemoveSpecialPowerInEffect(u"戦闘終了");
    if (lastMoney > 0) user.RemoveSpecialPowerInEffect(u"敵破壊");
    for (const MapTarget& entry : s.targets) {
        Unit& target = entry.unit->CurrentForm();
        target.RemoveSpecialPowerInEffect(u"戦闘終了");
        target.UpdateCondition(false);
    }
}

void EndStealth(MapAttackState& s) {
    Unit& user = s.User();
    if (!user.IsFeatureAvailable(u"ステルス")) return;
    if (s.Has(u"忍")) {
        const bool anyLeft = std::any_of(s.targets.begin(), s.targets.end(), [](const MapTarget& entry) {
            Unit& target = entry.unit->CurrentForm();
            return target.Status == UnitStatus::Deployed && target.MaxAction() > 0;
        });
        if (!anyLeft) return;
    }
    user.AddCondition(u"ステルス無効", 1);
}

/// The user destroyed by its own weapon; false when its event ended the stage.
bool FallByOwnWeapon(MapAttackState& s) {
    Unit& user = s.User();
    const Text pilotID = PilotIDOf(user);
    user.Die();
    GUI::CloseMessageForm();
    if (s.isEvent) return true;
    Event::HandleEvent(u"破壊", {pilotID});
    return !Qel::IsScenarioFinished;
}

/// What the weapon's attributes do to its user; false when an event ended the stage.
bool ApplyAfterEffects(MapAttackState& s) {
    Unit& user = s.User();
    if (s.Has(u"自")) {
        const Text definitionName = user.Name();
        const Text featureName = user.FeatureName(u"パーツ分離");
        const Text nickname = user.Nickname();
        if (SeparateBrokenParts(user)) {
            TellOfSeparation(user.CurrentForm(), definitionName, featureName, nickname);
            return true;
        }
        return FallByOwnWeapon(s);
    }
    // A cost of HP that leaves the user standing goes on to the next attribute.
    if (s.Has(u"失") && user.HP() == 0) return FallByOwnWeapon(s);
    if (s.Has(u"変")) {
        ChangeFormAfterUse(user, s.name, true);
        return true;
    }
    if (user.MaxBullet(s.w) >= 1 && user.Bullet(s.w) == 0 && s.weapon->IsItem()) {
        if (Item* item = ItemOfWeapon(user, s.w)) {
            item->Exist = false;
            user.DeleteItem(item->ID);
        }
    }
    return true;
}

/// Steps after the last exchange; false when an event ended the stage.
bool CloseAttack(MapAttackState& s, const RewardSnapshot& before) {
    PlayFinish(s);
    DropPictures(s);
    s.user = &s.user->CurrentForm();
    int lastMoney = 0;
    if (s.User().Party() == Side::Ally && !s.isEvent) {
        lastMoney = GiveMapAttackRewards(s.User(), TargetUnits(s), s.partners, before);
        if (Qel::IsScenarioFinished) return false;
    }
    const bool armed = s.Refind();
    EndPowersAndConditions(s, lastMoney);
    if (armed) EndStealth(s);
    if (armed) ChargeWeaponPartners(s.User(), s.w, s.name, s.partners);
    if (armed && s.Refind() && !ApplyAfterEffects(s)) return false;
    GUI::CloseMessageForm();
    return true;
}

/// The events of a target that fell, was hurt or was moved; true when the attack must stop.
bool RaiseTargetEvents(const MapTarget& entry) {
    Unit& target = entry.unit->CurrentForm();
    if (target.Status == UnitStatus::Destroyed) {
        const Commands::SelectionsSaved saved;
        Commands::SwapSelections();
        return RaiseAndCheck(u"マップ攻撃破壊", {PilotIDOf(target)});
    }
    if (target.Status != UnitStatus::Deployed) return false;
    if (HPRatio(target) < entry.hpRatio) {
        const Commands::SelectionsSaved saved;
        Commands::SwapSelections();
        const int lost = (target.MaxHP() - target.HP()) * 100 / target.MaxHP();
        if (RaiseAndCheck(u"損傷率", {PilotIDOf(target), ToText(lost)})) return true;
    }
    Unit& now = target.CurrentForm();
    if (now.Status == UnitStatus::Deployed && (now.X != entry.x || now.Y != entry.y)) {
        return RaiseAndCheck(u"進入", {PilotIDOf(now), ToText(now.X), ToText(now.Y)});
    }
    return false;
}

bool IsSideWipedOut(Side side) {
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Party0() == side && unit->Status == UnitStatus::Deployed && !unit->IsConditionSatisfied(u"憑依"))
            return false;
    }
    return true;
}

/// "全滅" for each side that lost its last unit on the map to the attack; true when it must stop.
bool RaiseAnnihilations(const MapAttackState& s) {
    for (const Side side : {Side::Ally, Side::Npc, Side::Enemy, Side::Neutral}) {
        const bool lostOne = std::any_of(s.targets.begin(), s.targets.end(), [side](const MapTarget& entry) {
            Unit& target = entry.unit->CurrentForm();
            return target.Party0() == side && target.Status != UnitStatus::Deployed;
        });
        if (lostOne && IsSideWipedOut(side) && RaiseAndCheck(u"全滅", {Text{ToWord(side)}})) return true;
    }
    return false;
}

void RaiseClosingEvents(MapAttackState& s) {
    for (const MapTarget& entry : s.targets) {
        if (RaiseTargetEvents(entry)) return;
    }
    if (RaiseAnnihilations(s)) return;
    Unit& user = s.User().CurrentForm();
    if (user.Status == UnitStatus::Deployed && RaiseAndCheck(u"使用後", {PilotIDOf(user), s.name})) return;
    Unit& still = s.User().CurrentForm();
    if (still.Status != UnitStatus::Deployed) return;
    const Commands::SelectionsSaved saved;
    for (const MapTarget& entry : s.targets) {
        Unit& target = entry.unit->CurrentForm();
        Commands::SelectedTarget = &target;
        if (target.Status != UnitStatus::Deployed) continue;
        Event::HandleEvent(u"攻撃後", {PilotIDOf(s.User().CurrentForm()), PilotIDOf(target)});
        if (Qel::IsScenarioFinished) return;
    }
}

}  // namespace

void MapAttack(Unit& unit, int w, int tx, int ty, bool isEvent) {
    MapAttackState s{&unit, &unit.Weapon(w), w, tx, ty, isEvent, unit.Weapon(w).Name};
    PrepareArea(s);
    if (!isEvent && !RaiseOpeningEvents(s)) return;
    RecordTargets(s);
    // A weapon that the presentation's script took away is never fired: as with a series broken
    // off, only the closing events follow.
    const bool armed = Present(s);
    const RewardSnapshot before = TakeRewardSnapshot(s.User());
    if (!armed) {
        GUI::CloseMessageForm();
        s.Thaw();
    }
    if (armed && RunExchanges(s) && !CloseAttack(s, before)) return;
    if (!isEvent) RaiseClosingEvents(s);
    if (Qel::IsScenarioFinished) return;
    Units::CheckAutoHyperMode();
    Units::CheckAutoNormalMode();
}

}  // namespace qel
