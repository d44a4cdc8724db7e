// A unit on the map changes form by itself: into its hyper form when its pilot is fired up or the
// unit is badly hurt, back into its normal form when its square no longer suits the current one.
#include <vector>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "script/events.h"
#include "support/error_report.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

/// The first situation of the list that has a line, else empty.
Text FirstWithMessage(Unit& unit, const std::vector<Text>& situations) {
    for (const Text& situation : situations) {
        if (View().IsMessageDefined(unit, situation)) return situation;
    }
    return {};
}

void SpeakInWindow(Unit& unit, const Text& situation) {
    UnitView& view = View();
    view.Center(unit.X, unit.Y);
    view.RefreshScreen();
    view.OpenMessageForm();
    view.PilotMessage(unit, situation);
    view.CloseMessageForm();
}

/// The change is shown with the unit as the subject: its animation, else its effect.
void ShowChange(Unit& unit, const std::vector<Text>& situations, TextView fallback) {
    Commands::SelectionsSaved saved;
    Commands::SelectedUnit = &unit;
    Event::SelectedUnitForEvent = &unit;
    Commands::SelectedTarget = nullptr;
    Event::SelectedTargetForEvent = nullptr;
    UnitView& view = View();
    for (const Text& situation : situations) {
        if (view.IsAnimationDefined(unit, situation)) {
            view.PlayAnimation(unit, situation);
            return;
        }
    }
    for (const Text& situation : situations) {
        if (view.IsSpecialEffectDefined(unit, situation)) {
            view.SpecialEffect(unit, situation);
            return;
        }
    }
    view.SpecialEffect(unit, fallback);
}

void MakeAdditionalPilot(Unit& unit, TextView newForm) {
    EndUnlessAdditionalPilotIsKnown(newForm);
    if (!Qel::UnitDefList().IsDefined(newForm) || !unit.IsFeatureAvailable(u"追加パイロット")) return;
    const Text& name = unit.FeatureData(u"追加パイロット");
    if (Pilots::IsDefined(name)) return;
    const int level = unit.CountPilot() > 0 ? unit.Pilot(1).Level() : 1;
    Pilots::Add(name, level, unit.Party0());
}

/// Music named by a …ＢＧＭ feature for that form: word 1 the form, the rest the music.
void StartFormMusic(Unit& unit, Symbol feature, TextView newForm) {
    for (int position = 1; position <= unit.CountFeature(); ++position) {
        if (unit.Feature(position) != feature.text()) continue;
        const Text& data = unit.FeatureData(position);
        if (LIndex(data, 1) != newForm) continue;
        const std::size_t blank = data.find(u' ');
        View().StartBGM(blank == Text::npos ? TextView{} : TextView{data}.substr(blank + 1));
        View().Pause(500);
        return;
    }
}

void PointSelectionsAt(Unit& unit) {
    Unit& now = unit.CurrentForm();
    for (Unit** held : {&Commands::SelectedUnit, &Event::SelectedUnitForEvent, &Commands::SelectedTarget,
                        &Event::SelectedTargetForEvent}) {
        if (*held && (*held)->ID == unit.ID) *held = &now;
    }
}

void RaiseChangeEvent(Unit& unit) {
    Unit& now = unit.CurrentForm();
    Event::HandleEvent(u"変形", {MainPilotID(now), now.Name()});
}

bool MayStayOn(const Unit& form, int x, int y) {
    if (!Map::IsInside(x, y)) return false;
    const Text& terrainClass = Map::TerrainClass(x, y);
    if (terrainClass == u"空" && !form.IsTransAvailable(u"空")) return false;
    if (terrainClass == u"深水" && !form.IsTransAvailable(u"空") && !form.IsTransAvailable(u"水") &&
        !form.IsTransAvailable(u"水上"))
        return false;
    return form.IsAbleToEnter(x, y);
}

}  // namespace

void EndUnlessAdditionalPilotIsKnown(TextView form) {
    // Asked of the definition: a form that has not been in use yet has no features gathered.
    const UnitData* data = Qel::UnitDefList().Item(form);
    if (!data || !data->IsFeatureAvailable(u"追加パイロット")) return;
    const Text& name = data->FeatureData(u"追加パイロット");
    if (Pilots::IsDefined(name) || Qel::PilotDefList().IsDefined(name)) return;
    View().ErrorMessage(Concat(data->Name, u"の追加パイロット「", name, u"」のデータが見つかりません"));
    Qel::TerminateQel(ExitStatus::Failure);
}

void Unit::CheckAutoHyperMode() {
    if (Status != UnitStatus::Deployed || !IsFeatureAvailable(u"ハイパーモード")) return;
    const Text data = FeatureData(u"ハイパーモード");
    if (data.find(u"自動発動") == Text::npos) return;
    if (IsConditionSatisfied(u"ノーマルモード付加")) return;
    // Nobody aboard has morale to reach the threshold, and asking such a unit for its commander
    // would end the program: a unit left without its crew stays as it is.
    if (!HasCommander(*this)) return;
    const int morale = MainPilot()->Morale();
    const int threshold = 100 + RoundToInt(10 * FeatureLevel(u"ハイパーモード"));
    const bool byMoraleOnly = data.find(u"気力発動") != Text::npos;
    if (morale < threshold && (byMoraleOnly || 4 * static_cast<std::int64_t>(HP()) > MaxHP())) return;

    const Text newForm{LIndex(data, 2)};
    Unit* form = OtherForm(newForm);
    if (!form || !MayStayOn(*form, X, Y)) return;
    MakeAdditionalPilot(*this, newForm);
    StartFormMusic(*this, u"ハイパーモードＢＧＭ", newForm);

    const std::vector<Text> situations{
        Concat(u"ハイパーモード(", Name(), u"=>", newForm, u")"), Concat(u"ハイパーモード(", newForm, u")"),
        Concat(u"ハイパーモード(", FeatureName(u"ハイパーモード"), u")"), Text{u"ハイパーモード"}};
    if (const Text situation = FirstWithMessage(*this, situations); !situation.empty()) SpeakInWindow(*this, situation);
    ShowChange(*this, situations, u"ハイパーモード");
    Transform(newForm);
    PointSelectionsAt(*this);
    RaiseChangeEvent(*this);
}

bool Unit::CheckAutoNormalMode(bool withoutRedraw) {
    if (Status != UnitStatus::Deployed || !IsFeatureAvailable(u"ノーマルモード") || IsAbleToEnter(X, Y)) return false;
    const Text newForm{LIndex(FeatureData(u"ノーマルモード"), 1)};
    Unit* form = OtherForm(newForm);
    if (!form || !form->IsAbleToEnter(X, Y)) return false;
    MakeAdditionalPilot(*this, newForm);

    const std::vector<Text> situations{Concat(u"ノーマルモード(", Name(), u"=>", newForm, u")"),
                                       Concat(u"ノーマルモード(", newForm, u")"), Text{u"ノーマルモード"}};
    if (const Text situation = FirstWithMessage(*this, situations); !situation.empty()) {
        StartFormMusic(*this, u"ノーマルモードＢＧＭ", newForm);
        SpeakInWindow(*this, situation);
    }
    ShowChange(*this, situations, u"ノーマルモード");
    Transform(newForm);
    PointSelectionsAt(*this);
    const bool exhausted = CurrentForm().IsConditionSatisfied(u"消耗");
    if (exhausted && !withoutRedraw) View().RedrawScreen();
    RaiseChangeEvent(*this);
    return exhausted;
}

}  // namespace qel
