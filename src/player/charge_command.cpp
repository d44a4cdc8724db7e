// Charge: the unit, and the partners of its combination charge weapon, prepare for a charged strike.
#include <vector>

#include "battle_fx/pilot_messages.h"
#include "battle_fx/unit_animations.h"
#include "platform/message_box.h"
#include "player/adjacent_target.h"
#include "player/command_endings.h"
#include "player/commands.h"
#include "rules/availability.h"
#include "rules/combination.h"
#include "rules/weapon_availability.h"
#include "script/event_outcome.h"
#include "shell/gui_lock.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "support/game_state.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

bool Confirmed() {
    return ShowMessageBox(u"チャージを開始しますか？", u"チャージ開始", MessageButtons::OkCancel,
                          MessageIcon::Question) == MessageAnswer::Ok;
}

// The event stopped the command: the flag is spent and the player has the map again.
bool Stopped(Qel::EventOutcome outcome) {
    if (outcome == Qel::EventOutcome::GoOn) return false;
    Qel::IsScenarioFinished = Qel::IsCanceled = false;
    CommandState = u"ユニット選択";
    return true;
}

void ShowTheCharge(Unit& unit) {
    if (IsMessageDefined(unit, u"チャージ")) {
        GUI::OpenMessageForm();
        PilotMessage(unit, u"チャージ");
        GUI::CloseMessageForm();
    }
    if (IsAnimationDefined(unit, u"チャージ"))
        PlayAnimation(unit, u"チャージ");
    else if (IsSpecialEffectDefined(unit, u"チャージ"))
        SpecialEffect(unit, u"チャージ");
    else
        Sound::PlayWave(u"Charge.wav");
}

// The partners of the first combination charge weapon, else of the first such ability.
std::vector<Unit*> ChargePartners(Unit& unit) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (!unit.IsWeaponClassifiedAs(w, u"Ｃ") || !unit.IsWeaponClassifiedAs(w, u"合")) continue;
        if (!IsWeaponAvailable(unit, w, u"チャージ")) continue;
        auto partners = CombinationPartner(unit, u"武装", w);
        if (!partners.empty()) return partners;
        break;
    }
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (!unit.IsAbilityClassifiedAs(a, u"Ｃ") || !unit.IsAbilityClassifiedAs(a, u"合")) continue;
        if (!IsAbilityAvailable(unit, a, u"チャージ")) continue;
        return CombinationPartner(unit, u"アビリティ", a);
    }
    return {};
}

}  // namespace

void ChargeCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    GUI::GUILocked lock;
    if (!Confirmed()) {
        CancelCommand();
        return;
    }
    if (Stopped(Qel::RaiseEvent(u"使用", {MainPilotID(*unit), u"チャージ"}))) return;
    // The event may have changed the unit's form.
    unit = &unit->CurrentForm();
    SelectedUnit = unit;
    ShowTheCharge(*unit);
    const std::vector<Unit*> partners = ChargePartners(*unit);
    unit->AddCondition(Symbol{u"チャージ"}, 1);
    for (Unit* partner : partners) {
        if (partner != nullptr) partner->AddCondition(Symbol{u"チャージ"}, 1);
    }
    if (Stopped(Qel::RaiseEvent(u"使用後", {MainPilotID(*unit), u"チャージ"}))) return;
    lock.Release();
    WaitCommand(false);
}

}  // namespace qel::Commands
