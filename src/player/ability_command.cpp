// The unit commands アビリティ and アイテム: the ability list, its target range, and the use on
// the user at once or on the unit clicked.
#include "player/ability_command.h"

#include <array>

#include "base/lists.h"
#include "base/numbers.h"
#include "battle/abilities/ability.h"
#include "data/weapon_data.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "map/move_areas.h"
#include "player/command_endings.h"
#include "player/commands.h"
#include "rules/ability_targeting.h"
#include "rules/combination.h"
#include "script/event_outcome.h"
#include "script/expression.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "shell/view_pictures.h"
#include "shell/weapon_list.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {

// At a longest range of 1, the ability is usable after a move unless it is classed Ｑ without Ｐ; at
// any other range it needs Ｐ. With neither class, range 1 passes and range 3 does not.
bool IsAbilityUsableAfterMove(const Unit& unit, int a) {
    if (unit.AbilityMaxRange(a) == 1)
        return unit.IsAbilityClassifiedAs(a, u"Ｐ") || !unit.IsAbilityClassifiedAs(a, u"Ｑ");
    return unit.IsAbilityClassifiedAs(a, u"Ｐ");
}

namespace {

bool IsDestroyed(const Unit& unit) { return unit.Status == UnitStatus::Destroyed; }

// West, east, north, south.
constexpr std::array<std::array<int, 2>, 4> kNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// Each such feature holds an ability name, a blank and a music file name. The first entry for this
// ability settles the matter: when its file is not found, the music stays as it is and later
// entries are not tried.
void PlayAbilityMusic(Unit& unit, int a) {
    const TextView name = unit.Ability(a).Name;
    for (int i = unit.NextFeatureNamed(u"アビリティＢＧＭ", 0); i != 0;
         i = unit.NextFeatureNamed(u"アビリティＢＧＭ", i)) {
        const Text& data = unit.FeatureData(i);
        if (LIndex(data, 1) != name) continue;
        const std::size_t blank = data.find(u' ');
        const Text file = Sound::SearchMidiFile(blank == Text::npos ? TextView{} : TextView{data}.substr(blank + 1));
        if (!file.empty()) Sound::ChangeBGM(file);
        return;
    }
}

// The first class that matches decides the shape, so the order of the tests counts when an ability
// has several. Mind the last call: AreaInRange takes the longest range before the shortest, the
// other way round from the crosses.
void MarkAbilityRange(Unit& unit, int a) {
    const int x = unit.X;
    const int y = unit.Y;
    const int min = unit.AbilityMinRange(a);
    const int max = unit.AbilityMaxRange(a);
    if (unit.IsAbilityClassifiedAs(a, u"Ｍ直"))
        Map::AreaInCross(x, y, min, max);
    else if (unit.IsAbilityClassifiedAs(a, u"Ｍ拡"))
        Map::AreaInWideCross(x, y, min, max);
    else if (unit.IsAbilityClassifiedAs(a, u"Ｍ扇"))
        Map::AreaInSectorCross(x, y, min, max, RoundToInt(unit.AbilityLevel(a, u"Ｍ扇")));
    else if (unit.IsAbilityClassifiedAs(a, u"Ｍ移"))
        Map::AreaInReachablePoint(unit, max);
    else
        Map::AreaInRange(x, y, max, min, u"すべて");
}

// A one-square combination needs partners around the ally it is aimed at.
void MaskAlliesWithoutPartners(Unit& unit, int a) {
    if (unit.Ability(a).MaxRange != 1 || !unit.IsAbilityClassifiedAs(a, u"合") || unit.IsAbilityClassifiedAs(a, u"Ｍ"))
        return;
    for (const auto& [dx, dy] : kNeighbours) {
        const int x = unit.X + dx;
        const int y = unit.Y + dy;
        if (!Map::IsInside(x, y)) continue;
        Unit* other = Map::UnitAtPoint(x, y);
        // Squares that are empty or hold no ally keep the mark they have.
        if (other == nullptr || !unit.IsAlly(*other)) continue;
        if (CombinationPartner(unit, u"アビリティ", a, x, y).empty()) Map::MaskData(x, y) = Map::kOutOfArea;
    }
}

// Units on which the ability would change nothing cannot be chosen; empty squares keep their mark.
void MaskUnaffectedUnits(Unit& unit, int a) {
    // For these three classes the units standing in the area do not matter, and the mask stays as
    // marked.
    if (unit.IsAbilityClassifiedAs(a, u"Ｍ投") || unit.IsAbilityClassifiedAs(a, u"Ｍ線") ||
        unit.IsAbilityClassifiedAs(a, u"Ｍ移")) {
        return;
    }
    const int max = unit.AbilityMaxRange(a);
    // Scans the square around the user, cut to the map, whose coordinates start at 1: from column
    // 2 with range 3, columns 1 to 5 on a map that wide.
    for (int x = std::max(1, unit.X - max); x <= std::min(Map::MapWidth, unit.X + max); ++x) {
        for (int y = std::max(1, unit.Y - max); y <= std::min(Map::MapHeight, unit.Y + max); ++y) {
            // Squares already out of the area are skipped, so an ally ruled out for lack of
            // partners is not let back in here.
            if (Map::MaskData(x, y) != Map::kInArea) continue;
            Unit* target = Map::UnitAtPoint(x, y);
            if (target == nullptr) continue;
            Map::MaskData(x, y) = IsAbilityEffective(unit, a, *target) ? Map::kInArea : Map::kOutOfArea;
        }
    }
}

// The position is checked first because MaskData must not be asked about a square off the map.
bool IsUnmasked(const Unit& unit) {
    return Map::IsInside(unit.X, unit.Y) && Map::MaskData(unit.X, unit.Y) == Map::kInArea;
}

// Left squared, since it serves to compare distances: offsets of 3 and 4 give 25.
int SquaredDistance(const Unit& a, const Unit& b) { return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y); }

// The pointer goes to the nearest ally that can be chosen; roster order breaks ties.
void PointAtNearestAlly(Unit& user) {
    Unit* nearest = nullptr;
    for (Unit* unit : Units::Snapshot()) {
        if (unit == &user || unit->Status != UnitStatus::Deployed || unit->Party() != Side::Ally) continue;
        if (!IsUnmasked(*unit)) continue;
        if (nearest == nullptr || SquaredDistance(*unit, user) < SquaredDistance(*nearest, user)) nearest = unit;
    }
    // With no ally to choose, the pointer goes to the user, and the status display is left alone.
    Unit& shown = nearest != nullptr ? *nearest : user;
    GUI::MoveCursorPos(u"ユニット選択", &shown);
    if (&shown != &user) Status::DisplayUnitStatus(shown, 0);
}

// Marking must come first, because the later steps take squares out of the marked area, and the
// screen is masked once the marks are final. PointAtNearestAlly reads the same marks, so it comes
// last.
void ShowTargetRange(Unit& unit, int a, bool byItem) {
    const bool isMap = unit.IsAbilityClassifiedAs(a, u"Ｍ");
    SelectedCommand =
        isMap ? (byItem ? u"マップアイテム" : u"マップアビリティ") : (byItem ? u"アイテム" : u"アビリティ");
    MarkAbilityRange(unit, a);
    MaskAlliesWithoutPartners(unit, a);
    MaskUnaffectedUnits(unit, a);
    // An ability classed 援 cannot be aimed at its own user.
    if (IsUnmasked(unit) && unit.IsAbilityClassifiedAs(a, u"援")) Map::MaskData(unit.X, unit.Y) = Map::kOutOfArea;
    if (!Expression::IsOptionDefined(u"大型マップ")) GUI::Center(unit.X, unit.Y);
    GUI::MaskScreen();
    // The state records whether the unit has moved yet.
    CommandState = CommandState == u"コマンド選択" ? u"ターゲット選択" : u"移動後ターゲット選択";
    if (Qel::AutoMoveCursor) PointAtNearestAlly(unit);
}

// The event's answer, with its flag cleared: a finished stage or a cancel both stop the use.
Qel::EventOutcome Raise(TextView kind, const std::vector<Text>& parameters) {
    const auto outcome = Qel::RaiseEvent(kind, parameters);
    if (outcome == Qel::EventOutcome::Finished) Qel::IsScenarioFinished = false;
    if (outcome == Qel::EventOutcome::Cancelled) Qel::IsCanceled = false;
    return outcome;
}

bool HasTransformation(const AbilityData& ability) {
    for (int i = 1; i <= ability.CountEffect(); ++i) {
        if (ability.EffectType(i) == u"変身") return true;
    }
    return false;
}

// A transformation before moving leaves the new form free to act.
void KeepTheActionAfterTransformation(Unit& user) {
    // The new form may no longer be on the map, and then there is nothing to point at or display.
    if (user.Status != UnitStatus::Deployed) {
        Status::ClearUnitStatus();
    } else {
        if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"ユニット選択", &user);
        Status::DisplayUnitStatus(user, 0);
    }
    CommandState = u"ユニット選択";
}

// Runs the use without a target choice: the 使用 event, the ability, then the event for what became
// of the user. An event that finishes the stage or cancels after the use stops the command early;
// a cancel before it ends the action.
void UseOnTheUser(Unit& unit, int a, GUI::GUILocked& lock) {
    SelectedTarget = &unit;
    const AbilityData& ability = unit.Ability(a);
    // This and the name are read before the use, since afterwards the user may be another form
    // with other abilities.
    const bool transforms = HasTransformation(ability);
    const Text name = ability.Name;
    SelectedAbilityName = name;
    switch (Raise(u"使用", {MainPilotID(unit), name})) {
        case Qel::EventOutcome::Finished: StopCommandEarly(); return;
        case Qel::EventOutcome::Cancelled: EndTheAction(lock); return;
        case Qel::EventOutcome::GoOn: break;
    }
    Unit* target = &unit;
    ExecuteAbility(unit, a, target, false, false);
    // From here on the form that the ability left is meant, not `unit`.
    Unit& user = unit.CurrentForm();
    SelectedUnit = &user;
    GUI::CloseMessageForm();
    const bool hasPilot = user.CountPilot() > 0;
    if (!IsDestroyed(user)) {
        // The pilot is tested first, so MainPilotID is not called for a user left without one; no
        // event is raised then.
        if (hasPilot && Raise(u"使用後", {MainPilotID(user), name}) != Qel::EventOutcome::GoOn) {
            StopCommandEarly();
            return;
        }
        // Returning here skips EndTheAction. After a move the transformation does end the action.
        if (transforms && CommandState != u"移動後コマンド選択") {
            KeepTheActionAfterTransformation(user);
            return;
        }
    } else if (hasPilot && Raise(u"破壊", {MainPilotID(user)}) != Qel::EventOutcome::GoOn) {
        StopCommandEarly();
        return;
    }
    EndTheAction(lock);
}

}  // namespace

// Needs SelectedUnit to be set. The choice stays in SelectedAbility, where FinishAbilityCommand
// reads it once a target has been clicked.
void StartAbilityCommand(bool byItem) {
    GUI::GUILocked lock;
    Unit& unit = *SelectedUnit;
    const Text caption = byItem ? Text{u"アイテム選択"} : Concat(Expression::Term(u"アビリティ", &unit), u"選択");
    const TextView mode = CommandState == u"コマンド選択" ? u"移動前" : u"移動後";
    SelectedAbility = GUI::AbilityListBox(unit, caption, mode, byItem);
    const int a = SelectedAbility;
    // No ability was chosen, so the command is taken back.
    if (a == 0) {
        if (Qel::AutoMoveCursor) GUI::RestoreCursorPos();
        CancelCommand();
        return;
    }
    PlayAbilityMusic(unit, a);
    // Range 0 means the user itself, so there is no target to wait for.
    if (unit.Ability(a).MaxRange != 0)
        ShowTargetRange(unit, a, byItem);
    else
        UseOnTheUser(unit, a, lock);
}

namespace {

// Takes every deployed unit's square out of the area, then puts back those of the partners, the
// user and the target. The order matters, as these are usually among the deployed units.
void ShowTheUseOnTheMap(Unit& user, Unit& target, const std::vector<Unit*>& partners) {
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Status == UnitStatus::Deployed && Map::IsInside(unit->X, unit->Y))
            Map::MaskData(unit->X, unit->Y) = Map::kOutOfArea;
    }
    const auto unmask = [](const Unit& unit) {
        if (Map::IsInside(unit.X, unit.Y)) Map::MaskData(unit.X, unit.Y) = Map::kInArea;
    };
    for (const Unit* partner : partners) {
        if (partner != nullptr) unmask(*partner);
    }
    unmask(user);
    unmask(target);
    // With battle animation on, the marks are set but the screen is not masked here.
    if (!Qel::BattleAnimation) GUI::MaskScreen();
}

}  // namespace

// Carries out the use that StartAbilityCommand prepared; SelectedUnit, SelectedAbility and
// SelectedTarget must all be set, as they are used unchecked.
void FinishAbilityCommand() {
    if (GUI::NewGUIMode) Status::ClearUnitStatus();
    GUI::GUILocked lock;
    Unit& unit = *SelectedUnit;
    const int a = SelectedAbility;
    Unit& target = *SelectedTarget;
    std::vector<Unit*> partners;
    if (unit.IsAbilityClassifiedAs(a, u"合")) {
        // At range 1 the partners are sought around the target, otherwise with 0, 0 in place of a
        // square.
        const bool adjacent = unit.AbilityMaxRange(a) == 1;
        partners = CombinationPartner(unit, u"アビリティ", a, adjacent ? target.X : 0, adjacent ? target.Y : 0);
    }
    // Slot 0 stays null, so partners count from 1: two partners make a list of three. An empty
    // selection is the null slot alone.
    SelectedPartners = {nullptr};
    SelectedPartners.insert(SelectedPartners.end(), partners.begin(), partners.end());
    const Text name = unit.Ability(a).Name;
    SelectedAbilityName = name;
    // Worked out before the use, while `a` still numbers an ability of this form; the offer of a
    // second move needs it at the end.
    const bool usableAfterMove = IsAbilityUsableAfterMove(unit, a);

    switch (Raise(u"使用", {MainPilotID(unit), name})) {
        case Qel::EventOutcome::Finished: StopCommandEarly(); return;
        case Qel::EventOutcome::Cancelled:
            SelectedPartners = {nullptr};
            EndTheAction(lock);
            return;
        case Qel::EventOutcome::GoOn: break;
    }
    // Waits for the event's answer, so a cancelled use leaves the mask untouched.
    ShowTheUseOnTheMap(unit, target, partners);
    ExecuteAbility(unit, a, SelectedTarget, false, false);
    Unit& user = unit.CurrentForm();
    SelectedUnit = &user;
    GUI::CloseMessageForm();
    Status::ClearUnitStatus();

    const bool hasPilot = user.CountPilot() > 0;
    // A destroyed user charges no partner actions and is offered no second move.
    if (IsDestroyed(user)) {
        if (hasPilot && Raise(u"破壊", {MainPilotID(user)}) != Qel::EventOutcome::GoOn) {
            StopCommandEarly();
            return;
        }
        SelectedPartners = {nullptr};
        EndTheAction(lock);
        return;
    }
    if (hasPilot && Raise(u"使用後", {MainPilotID(user), name}) != Qel::EventOutcome::GoOn) {
        StopCommandEarly();
        return;
    }
    ChargePartnerActions();
    // Any answer but NotOffered leaves the action open, so EndTheAction must not run.
    if (user.Status == UnitStatus::Deployed && OfferSecondMove(user, usableAfterMove) != SecondMove::NotOffered) return;
    EndTheAction(lock);
}

}  // namespace qel::Commands
