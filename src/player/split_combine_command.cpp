// Split and combine: a machine sheds its parts or falls apart into its units, or joins partners
// standing close by. Without a map the change is made at once on the status screens' unit list.
#include <cstdlib>
#include <vector>

#include "base/lists.h"
#include "battle_fx/unit_animations.h"
#include "map/map_grid.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "player/adjacent_target.h"
#include "player/command_endings.h"
#include "player/commands.h"
#include "player/form_staging.h"
#include "script/event_outcome.h"
#include "shell/command_menus.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/sound.h"
#include "stage/unit_list_layout.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

void PlaySplitMusic(Unit& unit) {
    if (!unit.IsFeatureAvailable(u"分離ＢＧＭ")) return;
    const Text& music = unit.FeatureData(u"分離ＢＧＭ");
    // Music that cannot be found leaves the current tune playing and skips the pause.
    if (Sound::SearchMidiFile(music).empty()) return;
    Sound::StartBGM(music, true);
    Sleep(500);
}

// `feature` names the kind of split, whose display name is the second situation.
void StageTheSplit(Unit& unit, TextView feature) {
    PlaySplitMusic(unit);
    // The situations run from the most particular to the most general: the unit's own name, the
    // feature's display name, then plain 分離. The order must stay if a unit's own line or animation
    // is to win over the general one.
    const std::vector<Text> situations{Concat(u"分離(", unit.Name(), u")"),
                                       Concat(u"分離(", unit.FeatureName(feature), u")"), Text{u"分離"}};
    SpeakFirstLine(unit, situations);
    if (!ShowFirstAnimation(unit, situations)) SpecialEffect(unit, u"分離");
}

// The parts come off; false when the player or the terrain refuses.
bool SeparateParts(Unit& unit) {
    // The question, the form and the terrain are all settled before anything is staged or changed,
    // so a refusal leaves the unit whole.
    if (!AskOkCancel(u"パーツを分離しますか？", u"パーツ分離")) return false;
    // The second word of the feature's data names the form that remains.
    const Text form{LIndex(unit.FeatureData(u"パーツ分離"), 2)};
    Unit* parts = unit.OtherForm(form);
    // A form without a definition has been reported already.
    if (parts == nullptr) return false;
    if (!parts->IsAbleToEnter(unit.X, unit.Y)) {
        ShowMessageBox(u"この地形では分離できません", u"Qel", MessageButtons::Ok);
        return false;
    }
    // The staging needs the unit as it was before the split, with its name and features, so it
    // comes before Transform.
    StageTheSplit(unit, u"パーツ分離");
    unit.Transform(form);
    SelectedUnit = &UnitOnItsSquare(unit);
    return true;
}

bool FallApart(Unit& unit) {
    if (!AskOkCancel(u"分離しますか？", u"分離")) return false;
    StageTheSplit(unit, u"分離");
    // The name is copied out before Split, while the unit still has the feature that holds it.
    const Text firstPart{LIndex(unit.FeatureData(u"分離"), 2)};
    unit.Split();
    Unit* part = Units::Item(firstPart);
    // The first part is selected in whatever form it now has; if no unit goes by that name, the
    // selection falls back to the split unit's current form.
    SelectedUnit = part != nullptr ? &part->CurrentForm() : &unit.CurrentForm();
    return true;
}

void SplitOnTheMap(Unit& unit, GUI::GUILocked& lock) {
    // Kept from before the split, because the 分離 event is told the old name beside the new unit's
    // main pilot.
    const Text formerName = unit.Name();
    // A unit with both features sheds its parts; it falls apart only when it has no パーツ分離.
    const bool done = unit.IsFeatureAvailable(u"パーツ分離") ? SeparateParts(unit) : FallApart(unit);
    if (!done) {
        lock.Release();
        CancelCommand();
        return;
    }
    // Both kinds of split have set SelectedUnit by now, and the panel, the event and the pointer
    // rely on it.
    Status::DisplayUnitStatus(*SelectedUnit, 0);
    const auto outcome = Qel::RaiseEvent(u"分離", {MainPilotID(*SelectedUnit), formerName});
    if (outcome == Qel::EventOutcome::Finished) {
        Qel::IsScenarioFinished = false;
        Status::ClearUnitStatus();
        GUI::RedrawScreen();
    } else {
        // The split is done: a cancel has nothing left to stop.
        Qel::IsCanceled = false;
        if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"ユニット選択", SelectedUnit);
        Units::CheckAutoHyperMode();
        Units::CheckAutoNormalMode();
    }
    CommandState = u"ユニット選択";
}

// On the list there is no question, no terrain test, no staging and no event.
void SplitOnTheList(Unit& unit) {
    if (unit.IsFeatureAvailable(u"パーツ分離"))
        unit.Transform(LIndex(unit.FeatureData(u"パーツ分離"), 2));
    else
        unit.Split();
    Units::CheckAutoHyperMode();
    Units::CheckAutoNormalMode();
    // The automatic mode checks may change the form again, so the unit is selected only after them
    // and the list is rebuilt last.
    SelectedUnit = &UnitOnItsSquare(unit);
    Status::DisplayUnitStatus(*SelectedUnit, 0);
    Event::MakeUnitList({});
    CommandState = u"ユニット選択";
}

// Within two columns and two rows: a wider test than the menu's walking distance.
bool IsCloseBy(const Unit& unit, const Unit& partner) {
    // Each axis is measured alone: a partner two columns and two rows away is close, though four
    // steps off, while one three columns away in the same row is not.
    return std::abs(partner.X - unit.X) <= 2 && std::abs(partner.Y - unit.Y) <= 2;
}

bool PartnerIsReady(Unit& unit, TextView name, bool onMap) {
    Unit* found = Units::Item(name);
    // A partner that does not exist or is not operational spoils the combination.
    if (found == nullptr || !found->IsOperational()) return false;
    Unit& partner = found->CurrentForm();
    // Partners off the map may join too, unless their current form has 合体制限.
    if (partner.Status != UnitStatus::Deployed && partner.IsFeatureAvailable(u"合体制限")) return false;
    return !onMap || IsCloseBy(unit, partner);
}

// The combined units that every partner of one 合体 feature is ready for, in feature order. On the
// map a feature of three words is joined by moving onto the partner instead.
std::vector<Text> CombinationRows(Unit& unit, bool onMap) {
    std::vector<Text> rows;
    for (int position = 1; position <= unit.CountFeature(); ++position) {
        if (unit.Feature(position) != u"合体") continue;
        const Text& data = unit.FeatureData(position);
        const int words = LLength(data);
        // Word 2 is the combined unit and the partners start at word 3. Four words mean two
        // partners, three mean one, which is passed over on the map but allowed on the list.
        if (onMap && words < 4) continue;
        const Text combined{LIndex(data, 2)};
        if (!Units::IsDefined(combined)) continue;
        bool ready = true;
        // Stops at the first partner who is not ready, since one is enough to drop the row.
        for (int i = 3; i <= words && ready; ++i) ready = PartnerIsReady(unit, LIndex(data, i), onMap);
        if (ready) rows.push_back(combined);
    }
    return rows;
}

std::optional<Text> ChooseCombination(Unit& unit, bool onMap) {
    const std::vector<Text> rows = CombinationRows(unit, onMap);
    if (rows.empty()) return std::nullopt;
    // A single possibility is taken without asking, so the list opens only for a real choice.
    if (rows.size() == 1) return rows.front();
    std::vector<Text> items{Text{}};
    items.insert(items.end(), rows.begin(), rows.end());
    // One flag more than there are combinations, for the placeholder row; three combinations need
    // four. The flags are cleared after the list so that they do not mark the rows of the next
    // one.
    GUI::ListItemFlag.assign(rows.size() + 1, false);
    GUI::TopItem = 1;
    const int chosen = GUI::ListBox(u"合体後の形態", items, u"名前");
    GUI::ListItemFlag.clear();
    if (chosen <= 0 || chosen > static_cast<int>(rows.size())) return std::nullopt;
    return rows[static_cast<std::size_t>(chosen - 1)];
}

void CombineOnTheMap(Unit& unit, const Text& combined, GUI::GUILocked& lock) {
    // Noted before combining, as the square is how the resulting unit is found afterwards.
    const int x = unit.X;
    const int y = unit.Y;
    unit.Combine(combined, false);
    Units::CheckAutoHyperMode();
    Units::CheckAutoNormalMode();
    // The square is looked up only inside the map. If nobody stands there, the unit's current form
    // is selected.
    Unit* standing = Map::IsInside(x, y) ? Map::UnitAtPoint(x, y) : nullptr;
    SelectedUnit = standing != nullptr ? standing : &unit.CurrentForm();
    // The action is spent before the event is raised, so an event that cancels does not give it
    // back.
    SelectedUnit->UseAction();
    if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"ユニット選択", SelectedUnit);
    Status::DisplayUnitStatus(*SelectedUnit, 0);
    switch (Qel::RaiseEvent(u"合体", {MainPilotID(*SelectedUnit), SelectedUnit->Name()})) {
        case Qel::EventOutcome::Finished: Qel::IsScenarioFinished = false; return;
        case Qel::EventOutcome::Cancelled:
            // The combination stays; only the end of the action is skipped.
            Qel::IsCanceled = false;
            Status::ClearUnitStatus();
            GUI::RedrawScreen();
            CommandState = u"ユニット選択";
            return;
        case Qel::EventOutcome::GoOn: break;
    }
    lock.Release();
    WaitCommand(true);
}

void JoinPartsOnTheList(Unit& unit) {
    // Here the whole of the feature's data is the form's name, not its second word as with パーツ分離.
    unit.Transform(unit.FeatureData(u"パーツ合体"));
    Unit& joined = UnitOnItsSquare(unit);
    SelectedUnit = &joined;
    Status::DisplayUnitStatus(joined, 0);
    joined.CheckAutoHyperMode();
    joined.CurrentForm().CheckAutoNormalMode(false);
}

}  // namespace

void SplitCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    ClearStatusInNewLayout();
    GUI::GUILocked lock;
    // The lock is handed on by reference, because a refused split has to release it before
    // cancelling.
    if (IsMapLoaded())
        SplitOnTheMap(*unit, lock);
    else
        SplitOnTheList(*unit);
}

void CombineCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    ClearStatusInNewLayout();
    GUI::GUILocked lock;
    const bool onMap = IsMapLoaded();
    // A unit may have both ways of joining, so the caption of the menu item decides which was
    // meant. On the map this way is not open.
    if (!onMap && unit->IsFeatureAvailable(u"パーツ合体") && GUI::UnitCommandItemCaption(12) == u"パーツ合体") {
        JoinPartsOnTheList(*unit);
    } else {
        const auto combined = ChooseCombination(*unit, onMap);
        if (!combined) {
            CancelCommand();
            return;
        }
        // The map branch sets the state or ends the turn itself and returns, so the list is
        // rebuilt only for the changes made without a map.
        if (onMap) {
            CombineOnTheMap(*unit, *combined, lock);
            return;
        }
        unit->Combine(*combined, true);
        Units::CheckAutoHyperMode();
        Units::CheckAutoNormalMode();
        SelectedUnit = &UnitOnItsSquare(*unit);
    }
    Event::MakeUnitList({});
    CommandState = u"ユニット選択";
}

}  // namespace qel::Commands
