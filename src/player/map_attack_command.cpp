// The click that fires a map weapon or uses a map ability: the kinds aimed at a point take a first
// click to aim and a second to confirm; the others act at once toward the clicked square.
#include "base/numbers.h"
#include "battle/map_attack.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "player/ability_command.h"
#include "player/command_endings.h"
#include "player/commands.h"
#include "rules/combination.h"
#include "script/event_outcome.h"
#include "shell/gui_lock.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/view_pictures.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// What the two map commands differ in.
struct MapAct {
    bool isAbility;
    Unit& unit;
    int number;

    bool Has(TextView attribute) const {
        return isAbility ? unit.IsAbilityClassifiedAs(number, attribute) : unit.IsWeaponClassifiedAs(number, attribute);
    }
    double Level(TextView attribute) const {
        return isAbility ? unit.AbilityLevel(number, attribute) : unit.WeaponLevel(number, attribute);
    }
    bool UsableAfterMove() const {
        return isAbility ? IsAbilityUsableAfterMove(unit, number) : unit.IsWeaponClassifiedAs(number, u"移動後攻撃可");
    }
    // A thrown ability helps allies; a thrown weapon spares them only when it tells friend from foe.
    TextView ThrownAreaParty() const {
        if (isAbility) return u"味方";
        if (Has(u"識") || unit.IsUnderSpecialPowerEffect(u"識別攻撃")) return u"味方の敵";
        return u"すべて";
    }
    TextView PartnerKind() const { return isAbility ? u"アビリティ" : u"武装"; }
};

bool IsAiming() { return CommandState == u"ターゲット選択" || CommandState == u"移動後ターゲット選択"; }

void AwaitConfirmation() {
    CommandState = CommandState == u"ターゲット選択" ? u"マップ攻撃使用" : u"移動後マップ攻撃使用";
}

// True when the click only aimed: the area is shown and the next click confirms.
bool Aim(const MapAct& act) {
    if (act.Has(u"Ｍ投")) {
        AwaitConfirmation();
        Map::AreaInRange(SelectedX, SelectedY, RoundToInt(act.Level(u"Ｍ投")), 1, act.ThrownAreaParty());
    } else if (act.Has(u"Ｍ移")) {
        // Only an empty square can be moved onto; a click on a unit aims at nothing.
        if (Map::UnitAtPoint(SelectedX, SelectedY) == nullptr) {
            AwaitConfirmation();
            Map::AreaInPointToPoint(act.unit.X, act.unit.Y, SelectedX, SelectedY);
        }
    } else if (act.Has(u"Ｍ線")) {
        AwaitConfirmation();
        Map::AreaInPointToPoint(act.unit.X, act.unit.Y, SelectedX, SelectedY);
    } else {
        return false;
    }
    GUI::MaskScreen();
    return true;
}

void TakePartners(const MapAct& act) {
    SelectedPartners = {nullptr};
    if (!act.Has(u"合")) return;
    const std::vector<Unit*> partners = CombinationPartner(act.unit, act.PartnerKind(), act.number, 0, 0);
    SelectedPartners.insert(SelectedPartners.end(), partners.begin(), partners.end());
}

void Carry(const MapAct& act) {
    const bool usableAfterMove = act.UsableAfterMove();
    TakePartners(act);
    if (GUI::NewGUIMode) Status::ClearUnitStatus();
    GUI::GUILocked lock;
    if (act.isAbility) {
        ExecuteMapAbility(act.unit, act.number, SelectedX, SelectedY, false);
    } else {
        SelectedTargetWeapon = 0;
        MapAttack(act.unit, act.number, SelectedX, SelectedY, false);
    }
    Unit& user = act.unit.CurrentForm();
    SelectedUnit = &user;
    SelectedTarget = nullptr;
    switch (Qel::CurrentOutcome()) {
        case Qel::EventOutcome::Finished:
            Qel::IsScenarioFinished = false;
            StopCommandEarly();
            return;
        case Qel::EventOutcome::Cancelled:
            Qel::IsCanceled = false;
            SelectedPartners = {nullptr};
            EndTheAction(lock);
            return;
        case Qel::EventOutcome::GoOn: break;
    }
    ChargePartnerActions();
    if (user.Status == UnitStatus::Deployed && OfferSecondMove(user, usableAfterMove) != SecondMove::NotOffered) return;
    EndTheAction(lock);
}

void Finish(const MapAct& act) {
    if (IsAiming() && Aim(act)) return;
    Carry(act);
}

}  // namespace

void FinishMapAttackCommand() { Finish({false, *SelectedUnit, SelectedWeapon}); }

void FinishMapAbilityCommand() { Finish({true, *SelectedUnit, SelectedAbility}); }

}  // namespace qel::Commands
