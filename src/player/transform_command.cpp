// Transformation into one of the forms that the feature 変形 lists, and the manual hyper and normal
// modes. Without a map the change is made at once on the status screens' unit list.
#include <optional>
#include <vector>

#include "base/lists.h"
#include "battle_fx/unit_animations.h"
#include "map/map_grid.h"
#include "platform/message_box.h"
#include "player/commands.h"
#include "player/form_staging.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "stage/unit_list_layout.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// Changes the selected unit into another of its forms, by one path with a map loaded and a shorter
// one without. The three commands at the end take SelectedUnit, lock the screen and read the
// wanted form from the unit's feature data or from the player's choice. TransformationRows gathers
// the candidates, and ChooseForm turns a pick into an index into those same rows. After a change
// SelectedUnit is looked up again, because the forms are separate Unit objects and the old one no
// longer stands for the unit. On the map a form event follows the change; on the list the unit
// list is rebuilt instead.
struct FormRow {
    Text name;
    Text label;
    bool refused = false;
};

// Words 2 on of 変形 that name an available form; with a map, those that cannot stand here are refused.
std::vector<FormRow> TransformationRows(Unit& unit, bool onMap) {
    std::vector<FormRow> rows;
    const Text& data = unit.FeatureData(u"変形");
    // Word 1 is the caption that the refusal message quotes, so forms begin at word 2. With the
    // data "可変 A B" and B unavailable, the only row is A.
    for (int i = 2; i <= LLength(data); ++i) {
        const Text name{LIndex(data, i)};
        Unit* form = unit.OtherForm(name);
        if (form == nullptr || !form->IsAvailable()) continue;
        // A refused form keeps its row. Were it dropped here, a unit whose single form cannot
        // stand on this square would be cancelled without the message about the terrain.
        if (onMap)
            rows.push_back({name, form->Nickname0(), !form->IsAbleToEnter(unit.X, unit.Y)});
        else
            rows.push_back({name, form->Nickname(), false});
    }
    return rows;
}

// The row from 0 that the player takes; nothing when the list is closed.
std::optional<std::size_t> ChooseForm(const std::vector<FormRow>& rows, TextView caption, bool withMarks) {
    // The empty entry at 0 makes list positions count from 1, and the flags get the same extra
    // entry. Row 0 is thus item 1, a pick of 3 returns 2, and 0 or less means that nothing was
    // taken.
    std::vector<Text> items{Text{}};
    GUI::ListItemFlag.assign(withMarks ? rows.size() + 1 : 0, false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        items.push_back(rows[i].label);
        if (withMarks) GUI::ListItemFlag[i + 1] = rows[i].refused;
    }
    GUI::TopItem = 1;
    const int chosen = GUI::ListBox(caption, items, u"名前", u"カーソル移動");
    // The flags are shared state of the list box, so they are emptied before either return;
    // otherwise the marks would still be set for the next list.
    GUI::ListItemFlag.clear();
    if (chosen <= 0) return std::nullopt;
    return static_cast<std::size_t>(chosen - 1);
}

// The status screens' list shows the new form at once.
void ChangeOnTheList(Unit& unit, TextView form) {
    unit.Transform(form);
    // The new form is reached through CurrentForm, and SelectedUnit must hold it before the status
    // is drawn from it.
    SelectedUnit = &unit.CurrentForm();
    Event::MakeUnitList({});
    Status::DisplayUnitStatus(*SelectedUnit, 0);
    CommandState = u"ユニット選択";
}

// A single candidate is taken without asking; the list opens from two on. With no candidate, or a
// closed list, the command is cancelled and the unit stays as it is.
void TransformOnTheList(Unit& unit) {
    const std::vector<FormRow> rows = TransformationRows(unit, false);
    if (rows.empty()) {
        CancelCommand();
        return;
    }
    std::size_t chosen = 0;
    if (rows.size() >= 2) {
        const auto row = ChooseForm(rows, u"変形", false);
        if (!row) {
            CancelCommand();
            return;
        }
        chosen = *row;
    }
    ChangeOnTheList(unit, rows[chosen].name);
}

// Nothing comes back when there is no candidate, when the only one is refused, or when the list is
// closed; the caller cancels in all three cases. Only a single refused form gets a message box, as
// in a longer list the refusal is shown by the row's mark.
std::optional<Text> ChooseTransformationOnTheMap(Unit& unit) {
    const std::vector<FormRow> rows = TransformationRows(unit, true);
    if (rows.empty()) return std::nullopt;
    if (rows.size() == 1) {
        if (!rows[0].refused) return rows[0].name;
        const Text caption{LIndex(unit.FeatureData(u"変形"), 1)};
        ShowMessageBox(Concat(u"この地形では", caption, u"できません"), u"Qel", MessageButtons::Ok);
        return std::nullopt;
    }
    const auto row = ChooseForm(rows, unit.IsHero() ? u"変身先" : u"変形先", true);
    if (!row) return std::nullopt;
    return rows[*row].name;
}

bool StillWantedWithoutActions() {
    return ShowMessageBox(u"この形態ではこれ以上の行動が出来ません。\r\nそれでも変形しますか？", u"変形",
                          MessageButtons::OkCancel, MessageIcon::Question) == MessageAnswer::Ok;
}

// A form without actions left may be refused; the unit then takes its old form back, without the
// exhaustion that changing there and back would leave.
void ConfirmWhenNoActionIsLeft(TextView previousForm) {
    // Does nothing while the new form can still act. Otherwise SelectedUnit is read again after
    // changing back, since Transform has made the object it pointed to an old form.
    if (SelectedUnit->Action() != 0) return;
    if (!StillWantedWithoutActions()) {
        SelectedUnit->Transform(previousForm);
        SelectedUnit = &UnitOnItsSquare(*SelectedUnit);
        if (SelectedUnit->IsConditionSatisfied(u"消耗")) SelectedUnit->DeleteCondition(u"消耗");
    }
    GUI::RedrawScreen();
}

void TransformOnTheMap(Unit& unit) {
    const auto form = ChooseTransformationOnTheMap(unit);
    if (!form) {
        CancelCommand();
        return;
    }
    // The pilot, music, line and animation all come before Transform, while the unit still has its
    // old name and feature data, from which the situations are built.
    BringAdditionalPilot(unit, *form);
    PlayFormMusic(unit, u"変形ＢＧＭ", *form);
    // The keys run from the most particular to the most general: for A turning into B, first
    // "変形(A=>B)", then "変形(B)", then the one with the feature's name.
    const std::vector<Text> situations{Concat(u"変形(", unit.Name(), u"=>", *form, u")"), Concat(u"変形(", *form, u")"),
                                       Concat(u"変形(", unit.FeatureName(u"変形"), u")")};
    SpeakFirstLine(unit, situations);
    ShowFirstAnimation(unit, situations);

    // Kept from before the change, as the name to go back to if the player declines a form without
    // actions.
    const Text previousForm = unit.Name();
    unit.Transform(*form);
    SelectedUnit = &UnitOnItsSquare(unit);
    ConfirmWhenNoActionIsLeft(previousForm);

    const Qel::EventOutcome outcome = RaiseFormEvent();
    // The automatic modes are left alone once the event has ended the stage. The first check may
    // itself change the form, so the second goes through CurrentForm again.
    if (outcome != Qel::EventOutcome::Finished) {
        Unit& current = SelectedUnit->CurrentForm();
        current.CheckAutoHyperMode();
        current.CurrentForm().CheckAutoNormalMode(false);
    }
    AfterFormEvent(outcome);
    CommandState = u"ユニット選択";
}

void HyperModeOnTheMap(Unit& unit, const Text& form) {
    Unit* hyper = unit.OtherForm(form);
    // A form without a definition has been reported already.
    if (hyper == nullptr) {
        CancelCommand();
        return;
    }
    // Tested before the pilot, music and lines, so that a refusal leaves no trace of a change that
    // did not happen.
    if (!hyper->IsAbleToEnter(unit.X, unit.Y)) {
        ShowMessageBox(u"この地形では変形できません", u"Qel", MessageButtons::Ok);
        CancelCommand();
        return;
    }
    BringAdditionalPilot(unit, form);
    PlayFormMusic(unit, u"ハイパーモードＢＧＭ", form);
    const std::vector<Text> situations{
        Concat(u"ハイパーモード(", unit.Name(), u"=>", form, u")"), Concat(u"ハイパーモード(", form, u")"),
        Concat(u"ハイパーモード(", unit.FeatureName(u"ハイパーモード"), u")"), Text{u"ハイパーモード"}};
    SpeakFirstLine(unit, situations);
    if (!ShowFirstAnimation(unit, situations)) SpecialEffect(unit, u"ハイパーモード");

    unit.Transform(form);
    Unit& current = unit.CurrentForm();
    // Here the automatic modes are checked before the event. SelectedUnit is looked up after them,
    // so that it holds whatever form they ended in.
    current.CheckAutoHyperMode();
    current.CurrentForm().CheckAutoNormalMode(false);
    SelectedUnit = &UnitOnItsSquare(unit);
    AfterFormEvent(RaiseFormEvent());
    CommandState = u"ユニット選択";
}

bool NormalModeWanted(Unit& unit) {
    const bool hero = unit.IsHero();
    return ShowMessageBox(hero ? u"変身を解除しますか？" : u"特殊モードを解除しますか？",
                          hero ? u"変身解除" : u"特殊モード解除", MessageButtons::OkCancel,
                          MessageIcon::Question) == MessageAnswer::Ok;
}

}  // namespace

void TransformCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    ClearStatusInNewLayout();
    GUI::GUILocked lock;
    if (IsMapLoaded())
        TransformOnTheMap(*unit);
    else
        TransformOnTheList(*unit);
}

void HyperModeCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    ClearStatusInNewLayout();
    GUI::GUILocked lock;
    Text form{LIndex(unit->FeatureData(u"ハイパーモード"), 2)};
    if (IsMapLoaded()) {
        HyperModeOnTheMap(*unit, form);
        return;
    }
    // On the list the same item takes a hyper form back to normal.
    if (!unit->IsFeatureAvailable(u"ハイパーモード")) form = Text{LIndex(unit->FeatureData(u"ノーマルモード"), 1)};
    ChangeOnTheList(*unit, form);
}

void NormalModeCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    ClearStatusInNewLayout();
    GUI::GUILocked lock;
    const Text form{LIndex(unit->FeatureData(u"ノーマルモード"), 1)};
    if (!IsMapLoaded()) {
        ChangeOnTheList(*unit, form);
        return;
    }
    if (!NormalModeWanted(*unit)) {
        // Released by hand, because the lock would otherwise last until the return and
        // CancelCommand would run under it.
        lock.Release();
        CancelCommand();
        return;
    }
    unit->Transform(form);
    SelectedUnit = &UnitOnItsSquare(*unit);
    if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"ユニット選択", SelectedUnit);
    Status::DisplayUnitStatus(*SelectedUnit, 0);
    GUI::RedrawScreen();
    RaiseFormEvent();
    // Whatever the event did, the player has the map again.
    Qel::IsScenarioFinished = Qel::IsCanceled = false;
    CommandState = u"ユニット選択";
}

}  // namespace qel::Commands
