// The unit command スペシャルパワー: the pilot, the power (or, through a power that calls an
// ally's, any power an ally knows), and its use at once, on a clicked unit or on a revived ally.
// Using a power never spends the unit's action.
#include <algorithm>

#include "base/general_lib.h"
#include "battle/special_powers/special_powers.h"
#include "battle_fx/pilot_messages.h"
#include "data/pilot_data.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "platform/message_box.h"
#include "player/command_endings.h"
#include "player/commands.h"
#include "player/special_power_lists.h"
#include "script/event_outcome.h"
#include "script/expression.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// A pilot without data counts as having no SP, and the null test must stay in front of the read.
// The figure tested is the one in the pilot's data, not the current SP(), so a pilot who has spent
// everything still counts as having SP.
bool HasSP(const Pilot& pilot) { return pilot.Data != nullptr && pilot.Data->SP >= 1; }

// Seat 1 speaks for the unit's SP unless its main pilot has none of its own or sits further back.
Pilot* FirstSeatPilot(Unit& unit) {
    // Seat 1 is read at once, so the unit must have at least one pilot; PowerUsers checks that
    // before it calls.
    Pilot* main = unit.MainPilot();
    Pilot& first = unit.Pilot(1);
    if (unit.CountPilot() > 1 && main != nullptr && !HasSP(*main) && HasSP(first)) return &first;
    // A main pilot in seat 2 or later is added by PowerUsers' own loop over those seats. Answering
    // seat 1 here keeps that pilot from being listed twice: with the main pilot in seat 2 of
    // three, the candidates are seats 1, 2 and 3.
    for (int i = 2; i <= unit.CountPilot(); ++i) {
        if (&unit.Pilot(i) == main) return &first;
    }
    return main != nullptr ? main : &first;
}

// Collects the crew in the order of the rows: the pilot who speaks for seat 1, the later seats,
// the supports, then the additional support. The empty-handed are taken out at the end, so whoever
// is chosen has at least one power to list.
std::vector<Pilot*> PowerUsers(Unit& unit) {
    std::vector<Pilot*> candidates;
    if (unit.CountPilot() > 0) {
        candidates.push_back(FirstSeatPilot(unit));
        for (int i = 2; i <= unit.CountPilot(); ++i) candidates.push_back(&unit.Pilot(i));
    }
    for (int i = 1; i <= unit.CountSupport(); ++i) candidates.push_back(&unit.Support(i));
    if (unit.IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* additional = unit.AdditionalSupport()) candidates.push_back(additional);
    }
    std::erase_if(candidates, [](Pilot* pilot) { return pilot->CountSpecialPower() == 0; });
    return candidates;
}

Text SPColumn(Pilot& pilot, int width) { return RightPaddedString(Concat(pilot.SP(), u"/", pilot.MaxSP()), width); }

Text PilotRow(Pilot& pilot) {
    Text row = Concat(RightPaddedString(pilot.Nickname(), 17), SPColumn(pilot, 8));
    for (int i = 1; i <= pilot.CountSpecialPower(); ++i) {
        const Text name = pilot.SpecialPower(i);
        const SpecialPowerData* power = Qel::SpecialPowerDefList().Item(name);
        // Only powers the pilot can pay for now show their short name: with 30 SP left, one
        // costing 30 appears and one costing 40 does not. A name without a definition adds
        // nothing.
        if (power != nullptr && pilot.SP() >= pilot.SpecialPowerCost(name)) row += power->ShortName;
    }
    return row;
}

// Null for a cancel, or when nobody aboard has a power.
Pilot* ChoosePilot(Unit& unit, bool& listShown) {
    const std::vector<Pilot*> candidates = PowerUsers(unit);
    // Set before the early returns, so the caller can rely on it for every answer. A lone
    // candidate is taken without a list and leaves it false.
    listShown = candidates.size() >= 2;
    if (candidates.empty()) return nullptr;
    if (!listShown) return candidates.front();
    // Row 0 is a placeholder. The answers count from 1, so answer n belongs to candidates[n - 1].
    std::vector<Text> rows{Text{}};
    for (Pilot* pilot : candidates) rows.push_back(PilotRow(*pilot));
    const bool lifeSize = Expression::IsOptionDefined(u"等身大基準");
    const Text sp = Expression::Term(u"SP", &unit, 2);
    // Label and spaces fill 17 columns when a full-width letter counts as two (5 x 2 + 7, or 6 x 2
    // + 5), the width PilotRow gives the nickname. Change them together.
    const Text heading = Concat(lifeSize ? u"キャラクター     " : u"パイロット       ", sp, u"/Max", sp);
    GUI::ListItemFlag.clear();
    GUI::ListItemComment.clear();
    GUI::TopItem = 1;
    const int chosen =
        GUI::ListBox(lifeSize ? u"キャラクター選択" : u"パイロット選択", rows, heading, u"連続表示,カーソル移動");
    if (chosen < 1 || chosen > static_cast<int>(candidates.size())) return nullptr;
    return candidates[static_cast<std::size_t>(chosen - 1)];
}

// Answers the power's name, or empty text for a cancel. The caller judges by the definition it
// looks up for that name, not by the text.
Text ChoosePower(Unit& unit, Pilot& pilot) {
    std::vector<Text> names;
    std::vector<Text> rows{Text{}};
    // The flags and comments are globals of the list box. Starting each with one entry for the
    // placeholder row keeps flag i beside row i.
    GUI::ListItemFlag = {false};
    GUI::ListItemComment = {Text{}};
    for (int i = 1; i <= pilot.CountSpecialPower(); ++i) {
        const Text name = pilot.SpecialPower(i);
        const SpecialPowerData* power = Qel::SpecialPowerDefList().Item(name);
        const int cost = pilot.SpecialPowerCost(name);
        // Every power gets a name and a row, even one without a definition, because the answer is
        // used as an index into names. Skipping one here but not there would return the wrong
        // power.
        names.push_back(name);
        rows.push_back(Concat(RightPaddedString(name, 13), LeftPaddedString(ToText(cost), 3), u"  ",
                              power != nullptr ? TextView{power->Comment} : TextView{}));
        // True marks the row as unavailable. SP equal to the cost is enough; one point less is
        // not.
        GUI::ListItemFlag.push_back(pilot.SP() < cost || !pilot.IsSpecialPowerUseful(name));
    }
    const Text sp = Expression::Term(u"SP", &unit);
    const Text heading = Concat(u"名称         消費", sp, u"（", pilot.Nickname(), u" ", sp, u"=", pilot.SP(), u"/",
                                pilot.MaxSP(), u"）");
    GUI::TopItem = 1;
    const int chosen = GUI::ListBox(Concat(Expression::Term(u"スペシャルパワー", &unit), u"選択"), rows, heading,
                                    u"カーソル移動(行きのみ)");
    if (chosen < 1 || chosen > static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(chosen - 1)];
}

// Through a power that calls an ally's: any power an ally on the map knows, at twice its cost.
const SpecialPowerData* ChooseAllysPower(Pilot& pilot) {
    // Powers that themselves call an ally's are left out, so one call cannot lead to another.
    const std::vector<const SpecialPowerData*> powers = PowersByReading(false);
    std::vector<bool> unavailable;
    unavailable.reserve(powers.size());
    for (const SpecialPowerData* power : powers) {
        unavailable.push_back(!IsKnownByAllyOnTheMap(power->Name) ||
                              pilot.SP() < 2 * pilot.SpecialPowerCost(power->Name) ||
                              !pilot.IsSpecialPowerUseful(power->Name));
    }
    return ChooseFromPowerList(powers, unavailable);
}

void Narrate(Pilot& pilot, TextView power, TextView request) {
    GUI::OpenMessageForm();
    GUI::DisplaySysMessage(Concat(pilot.Nickname(), u"は", power, u"を使った。;", request));
    GUI::CloseMessageForm();
}

// Party and Party0 are weighed together. For 敵 only a unit that is Ally in both or Npc in both is
// refused, so one with Party Ally and Party0 Npc can still be picked. Other target types let every
// unit through.
bool PassesTargetFilter(TextView targetType, const Unit& unit) {
    if (targetType == u"味方") return IsAllySide(unit.Party()) || IsAllySide(unit.Party0());
    if (targetType == u"敵") {
        const bool bothAllies = unit.Party() == Side::Ally && unit.Party0() == Side::Ally;
        const bool bothNpcs = unit.Party() == Side::Npc && unit.Party0() == Side::Npc;
        return !bothAllies && !bothNpcs;
    }
    return true;
}

void AwaitTarget(const SpecialPowerData& power, Pilot& pilot) {
    Narrate(pilot, power.Name, u"ターゲットを選んでください。");
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            // Each square is shut first and opened only for a fitting unit, so empty squares and
            // marks from an earlier choice cannot stay selectable.
            Map::MaskData(x, y) = Map::kOutOfArea;
            Unit* unit = Map::UnitAtPoint(x, y);
            if (unit != nullptr && PassesTargetFilter(power.TargetType, *unit) &&
                SpecialPowers::Effective(power, pilot, *unit)) {
                Map::MaskData(x, y) = Map::kInArea;
            }
        }
    }
    GUI::MaskScreen();
    // The command pauses here. FinishSpecialPowerCommand goes on from SelectedPilot,
    // SelectedSpecialPower and IsAllySpecialPower, which must keep their values until then.
    CommandState = u"ターゲット選択";
}

bool CanBeRevived(Unit& unit) {
    if (unit.Party0() != Side::Ally || unit.Status != UnitStatus::Destroyed) return false;
    // A wreck without pilots qualifies only if its data ask for none or it has no data. One that
    // needs two pilots and has nobody aboard is left out.
    return unit.CountPilot() > 0 || unit.Data == nullptr || unit.Data->PilotNum == 0;
}

Text RevivalRow(Unit& unit) {
    // The main pilot is asked for only when there is a crew; otherwise the name and level columns
    // are filled with blanks, so the rows stay aligned.
    Pilot* main = unit.CountPilot() > 0 ? unit.MainPilot() : nullptr;
    return Concat(RightPaddedString(unit.Nickname(), 28), RightPaddedString(main ? main->Nickname() : Text{}, 18),
                  LeftPaddedString(main ? ToText(main->Level()) : Text{}, 3));
}

// Null for a cancel.
Unit* ChooseUnitToRevive(const SpecialPowerData& power, Pilot& pilot) {
    Narrate(pilot, power.Name, u"復活させるユニットを選んでください。");
    std::vector<Unit*> wrecks;
    std::vector<Text> rows{Text{}};
    for (Unit* unit : Units::Snapshot()) {
        if (!CanBeRevived(*unit)) continue;
        // The unit and its row are added together, after the filter, so that the answer less one
        // finds the right wreck.
        wrecks.push_back(unit);
        rows.push_back(RevivalRow(*unit));
    }
    GUI::ListItemFlag.clear();
    GUI::ListItemComment.clear();
    GUI::TopItem = 1;
    const int chosen = GUI::ListBox(u"ユニット選択", rows, u"ユニット名                  パイロット     レベル");
    if (chosen < 1 || chosen > static_cast<int>(wrecks.size())) return nullptr;
    return wrecks[static_cast<std::size_t>(chosen - 1)];
}

bool ConfirmSelfDestruction() {
    return ShowMessageBox(u"自爆させますか？", u"自爆", MessageButtons::OkCancel, MessageIcon::Question) ==
           MessageAnswer::Ok;
}

// Goes through the power's own effects, which count from 1, and stops at the first 自爆.
bool HasOwnSelfDestruction(const SpecialPowerData& power) {
    for (int i = 1; i <= power.CountEffect(); ++i) {
        if (power.EffectType(i) == u"自爆") return true;
    }
    return false;
}

// 使用 lets the power go on; a stop leaves the state as the event left it.
bool UseIsAllowed(Unit& unit, TextView power) {
    // A unit that lost its crew raises no event of its pilot.
    if (unit.CountPilot() == 0) return true;
    // Both ways of stopping take their global flag back before the command ends, so that later
    // code does not mistake it for a new stop. Only GoOn returns from inside the switch.
    switch (Qel::RaiseEvent(u"使用", {MainPilotID(unit), Text{power}})) {
        case Qel::EventOutcome::Finished: Qel::IsScenarioFinished = false; break;
        case Qel::EventOutcome::Cancelled: Qel::IsCanceled = false; break;
        case Qel::EventOutcome::GoOn: return true;
    }
    StopCommandEarly();
    return false;
}

// A borrowed power is used with factor 2, a pilot's own with 1. IsAllySpecialPower must therefore
// be settled before any use.
void UsePower(Pilot& pilot, TextView power) { pilot.UseSpecialPower(power, IsAllySpecialPower ? 2 : 1); }

// The power has already worked, so the event's outcome is not looked at. Both flags are cleared
// even when no crew is left and no event was raised.
void RaiseAfterUse(Unit& unit, TextView power) {
    if (unit.CountPilot() > 0) Qel::RaiseEvent(u"使用後", {MainPilotID(unit), Text{power}});
    Qel::IsScenarioFinished = false;
    Qel::IsCanceled = false;
}

void UseWithoutClick(Unit& unit, const SpecialPowerData& power, Pilot& pilot) {
    // The player is asked before the 使用 event and before the power is used, so a refusal has no
    // effect on either.
    if (power.IsEffectAvailable(u"自爆") && !ConfirmSelfDestruction()) return;
    const Text name = power.Name;
    if (!UseIsAllowed(unit, name)) return;
    UsePower(pilot, name);
    // Using the power may have changed the unit's form. From here on the selection, the status
    // panel and the event all go by the current form, not by `unit`.
    Unit& user = unit.CurrentForm();
    SelectedUnit = &user;
    if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"ユニット選択", &user);
    Status::DisplayUnitStatus(user, 0);
    RaiseAfterUse(user, name);
    // The name stays selected through the 使用後 event and is cleared only afterwards.
    SelectedSpecialPower.clear();
    CommandState = u"ユニット選択";
}

}  // namespace

// Needs a selected unit, since the pointer is used unchecked. The pilot and power chosen go into
// the shared selection, and then the command either uses the power at once or leaves the rest to
// FinishSpecialPowerCommand.
void SpecialPowerCommand() {
    GUI::GUILocked lock;
    SelectedCommand = u"スペシャルパワー";
    Unit& unit = *SelectedUnit;

    bool pilotListShown = false;
    Pilot* pilot = ChoosePilot(unit, pilotListShown);
    if (pilot == nullptr) {
        GUI::HideListBox();
        if (Qel::AutoMoveCursor) GUI::RestoreCursorPos();
        lock.Release();
        CancelCommand();
        return;
    }
    SelectedPilot = pilot;
    if (pilotListShown) Status::DisplayPilotStatus(*pilot);

    SelectedSpecialPower = ChoosePower(unit, *pilot);
    const SpecialPowerData* power = Qel::SpecialPowerDefList().Item(SelectedSpecialPower);
    // This covers a cancelled list as well as a power that has no definition.
    if (power == nullptr) {
        SelectedSpecialPower.clear();
        Status::DisplayUnitStatus(unit, 0);
        if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"ユニット選択", &unit);
        lock.Release();
        CancelCommand();
        return;
    }
    // Reset on every run before the test below; a value left by an earlier borrowed power would
    // double the factor for a pilot's own.
    IsAllySpecialPower = false;
    if (IsAllyPowerCall(*power)) {
        const SpecialPowerData* borrowed = ChooseAllysPower(*pilot);
        if (borrowed == nullptr) {
            SelectedSpecialPower.clear();
            CancelCommand();
            return;
        }
        // The line spoken belongs to the calling power, so it has to come before `power` is
        // replaced.
        if (IsMessageDefined(unit, power->Name)) {
            GUI::OpenMessageForm();
            PilotMessage(unit, power->Name);
            GUI::CloseMessageForm();
        }
        // From here the borrowed power alone counts: its target type, its effects and its name
        // decide what follows.
        power = borrowed;
        SelectedSpecialPower = power->Name;
        IsAllySpecialPower = true;
    }

    const TextView targetType = power->TargetType;
    // These three types need a click on the map, so the command returns without using anything.
    if (targetType == u"味方" || targetType == u"敵" || targetType == u"任意") {
        AwaitTarget(*power, *pilot);
        return;
    }
    if (targetType == u"破壊味方") {
        Unit* wreck = ChooseUnitToRevive(*power, *pilot);
        if (wreck == nullptr) {
            lock.Release();
            CancelCommand();
            return;
        }
        // The use is handed only the pilot, the name and the factor, so the wreck is stored in the
        // shared selection beforehand.
        SelectedTarget = wreck;
    }
    UseWithoutClick(unit, *power, *pilot);
}

void FinishSpecialPowerCommand() {
    GUI::GUILocked lock;
    Unit& unit = *SelectedUnit;
    Pilot* pilot = SelectedPilot;
    // Only the power's name was kept across the click, so its definition is looked up again.
    const SpecialPowerData* power = Qel::SpecialPowerDefList().Item(SelectedSpecialPower);
    // A click on a target waits for the next unit whatever stops the power.
    const auto waitForTheNextUnit = [] {
        CommandState = u"ユニット選択";
        GUI::RedrawScreen();
    };
    if (pilot == nullptr || power == nullptr) {
        StopCommandEarly();
        waitForTheNextUnit();
        return;
    }
    const Text name = power->Name;
    if (HasOwnSelfDestruction(*power) && !ConfirmSelfDestruction()) {
        CommandState = u"ユニット選択";
        return;
    }
    // UseIsAllowed has already ended the command early; what remains is the state and the darkened
    // squares.
    if (!UseIsAllowed(unit, name)) {
        waitForTheNextUnit();
        return;
    }
    UsePower(*pilot, name);
    Unit& user = unit.CurrentForm();
    SelectedUnit = &user;
    if (SelectedTarget != nullptr) {
        Unit& target = SelectedTarget->CurrentForm();
        // The power may have changed the target's form or taken it off the map, so its current
        // form is shown only while it is deployed.
        if (target.Status == UnitStatus::Deployed) Status::DisplayUnitStatus(target, 0);
    }
    RaiseAfterUse(user, name);
    SelectedSpecialPower.clear();
    // The targets' squares were darkened for the choice.
    GUI::RedrawScreen();
    CommandState = u"ユニット選択";
}

}  // namespace qel::Commands
