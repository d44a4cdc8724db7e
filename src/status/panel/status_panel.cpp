#include "status/status_panel.h"

#include <cmath>

#include "base/numbers.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "platform/input.h"
#include "script/expression.h"
#include "script/variables.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "status/panel/panel_frame.h"
#include "status/panel/status_context.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Status {
namespace {

struct StyleVariable {
    TextView name;
    Colour* colour;
    int* width;
};
// In this order; the background's variable is spelt as saves have always spelt it.
const StyleVariable kStyleVariables[] = {
    {u"StatusWindow(BackBolor)", &StatusWindowBackColor, nullptr},
    {u"StatusWindow(FrameColor)", &StatusWindowFrameColor, nullptr},
    {u"StatusWindow(FrameWidth)", nullptr, &StatusWindowFrameWidth},
    {u"StatusWindow(ANameColor)", &StatusWindowANameColor, nullptr},
    {u"StatusWindow(EnableColor)", &StatusWindowEnableColor, nullptr},
    {u"StatusWindow(DisableColor)", &StatusWindowDisableColor, nullptr},
    {u"StatusWindow(StringColor)", &StatusWindowStringColor, nullptr},
};

bool IsGone(const Unit& unit) { return unit.Status == UnitStatus::Destroyed || unit.Status == UnitStatus::Discarded; }

void ClearClassicBoxes() {
    GUI::StatusFacePicture().surface.Fill(GUI::StatusFacePicture().background);
    for (Canvas* box : {&GUI::PilotStatusPicture(), &GUI::UnitStatusPicture()}) {
        box->surface.Fill(box->background);
        box->printPosition = {};
    }
}

/// The pilot and unit boxes of the classic layout as the panel last left them.
struct ClassicBoxes {
    std::vector<Stroke> strokes;
    struct Box {
        std::uint64_t identity = 0;
        std::uint64_t writes = 0;
        Colour background = 0;
        Size size;
        friend bool operator==(const Box&, const Box&) = default;
    } pilot, unit;
};
ClassicBoxes& LastClassicBoxes() {
    static ClassicBoxes last;
    return last;
}

ClassicBoxes::Box StateOf(const Canvas& box) {
    return {box.surface.identity(), box.surface.writes(), box.background, box.surface.size()};
}

void DrawClassicBoxes(const std::vector<Stroke>& strokes) {
    for (Canvas* box : {&GUI::PilotStatusPicture(), &GUI::UnitStatusPicture()}) box->surface.Fill(box->background);
    for (const Stroke& stroke : strokes) Draw(stroke);
}

/// Where the strokes differ from the last ones on `box`: the pixels that either may have changed.
Rect ChangedOn(const Canvas& box, const std::vector<Stroke>& last, const std::vector<Stroke>& strokes) {
    Rect changed;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (strokes[i].canvas != &box || strokes[i] == last[i]) continue;
        changed = Union(changed, Union(Reach(last[i]), Reach(strokes[i])));
    }
    return changed;
}

/// Outside `area` the box already shows the strokes; inside, it is drawn again from its paper.
void RedrawArea(Canvas& box, Rect area, const std::vector<Stroke>& strokes) {
    if (area.empty()) return;
    box.surface.Fill(area, box.background);
    for (const Stroke& stroke : strokes) {
        if (stroke.canvas == &box) Draw(stroke, area);
    }
}

bool SameLayout(const std::vector<Stroke>& last, const std::vector<Stroke>& strokes) {
    if (last.size() != strokes.size()) return false;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (last[i].canvas != strokes[i].canvas) return false;
    }
    return true;
}

/// The panel follows the fighters at every strike, mostly showing the same unit with a few figures
/// moved: when nothing else has written on the boxes since, only what changed is drawn again.
void ShowClassicBoxes(std::vector<Stroke> strokes) {
    ClassicBoxes& last = LastClassicBoxes();
    Canvas& pilot = GUI::PilotStatusPicture();
    Canvas& unit = GUI::UnitStatusPicture();
    if (StateOf(pilot) == last.pilot && StateOf(unit) == last.unit && SameLayout(last.strokes, strokes)) {
        RedrawArea(pilot, ChangedOn(pilot, last.strokes, strokes), strokes);
        RedrawArea(unit, ChangedOn(unit, last.strokes, strokes), strokes);
    } else {
        DrawClassicBoxes(strokes);
    }
    last = {std::move(strokes), StateOf(pilot), StateOf(unit)};
}

void PrepareSurfaces() {
    ForgetWrittenPieces();
    if (!GUI::NewGUIMode) {
        // The boxes are cleared when what the writers keep is drawn.
        GUI::StatusFacePicture().surface.Fill(GUI::StatusFacePicture().background);
        for (Canvas* box : {&GUI::PilotStatusPicture(), &GUI::UnitStatusPicture()}) box->printPosition = {};
        HoldStrokes();
        return;
    }
    UpdateStatusWindowStyle();
    Canvas& panel = GUI::UnitStatusPicture();
    panel.surface.Resize(kPanelWidth, GUI::MainPixelHeight - 20);
    DrawPanelFrame(panel, GUI::MainPixelHeight - 20);
    panel.printPosition = {5, 5};
    panel.textColour = CurrentPalette().value;
    GUI::MoveStatusPanel({GUI::MainPixelWidth - 240, 10});
}

/// The wide panel lies on the half of the view away from the pointer.
void ShowResult() {
    StatusWriter::Flush();
    if (!GUI::NewGUIMode) {
        ShowClassicBoxes(TakeStrokes());
        GUI::PresentStatus();
        return;
    }
    const bool pointerOnLeft = GUI::MouseX < GUI::MainPixelWidth / 2.0;
    GUI::ShowStatusPanel({pointerOnLeft ? GUI::MainPixelWidth - 240 : 5, 10});
}

void DrawStatus(Unit& unit, int pilotIndex) {
    Canvas& unitBox = GUI::UnitStatusPicture();
    Canvas& pilotBox = GUI::NewGUIMode ? unitBox : GUI::PilotStatusPicture();
    StatusWriter pilotLines{pilotBox, GUI::NewGUIMode ? 68 : 0};
    StatusWriter unitLines{unitBox, GUI::NewGUIMode ? 5 : 0};
    UnitStatusContext status{unit,       nullptr,  AreValuesHidden(unit), !Map::MapFileName.empty(), CurrentPalette(),
                             pilotLines, unitLines};
    for (Canvas* box : {&pilotBox, &unitBox}) {
        box->font = Font{u"ＭＳ 明朝", 9};
        box->textColour = status.colours.value;
    }
    // Only seated pilots make a unit manned: one commanded by an additional pilot alone shows empty labels.
    status.pilot = unit.CountPilot() > 0 ? ChoosePilot(unit, pilotIndex) : nullptr;
    if (!DrawPilotBlock(status)) {
        if (!GUI::NewGUIMode) DrawClassicBoxes(DropHeldText());
        ForgetWrittenPieces();
        return;
    }
    if (!unit.IsFeatureAvailable(u"ダミーユニット")) {
        DrawUnitValues(status);
        if (!status.hidden) {
            DrawFeaturesAndItems(status);
            DrawPrediction(status);
            DrawWeaponsAndAbilities(status);
        }
    }
    ShowResult();
}

}  // namespace

void UpdateStatusWindowStyle() {
    for (const StyleVariable& style : kStyleVariables) {
        if (!Expression::IsGlobalVariableDefined(style.name)) continue;
        const int value = Expression::GetValueAsLong(style.name);
        if (style.colour) *style.colour = static_cast<Colour>(value);
        if (style.width) *style.width = value;
    }
}

void ClearUnitStatus() {
    ForgetWrittenPieces();
    if (GUI::NewGUIMode) {
        GUI::HideStatusPanel();
        GUI::UnitStatusPicture().surface.Fill(GUI::UnitStatusPicture().background);
        IsStatusWindowLocked = true;
        DoEvents();
        IsStatusWindowLocked = false;
    } else {
        ClearClassicBoxes();
        GUI::PresentStatus();
    }
    DisplayedUnit = nullptr;
}

void DisplayUnitStatus(Unit& unit, int pilotIndex) {
    if (IsStatusWindowLocked || IsGone(unit)) return;
    DisplayedUnit = &unit;
    DisplayedPilotIndex = pilotIndex;
    PrepareSurfaces();
    // Every value below is read as it stands now; a changed picture is repainted on the map.
    unit.Update(false);
    DrawStatus(unit, pilotIndex);
}

void DisplayPilotStatus(Pilot& pilot) {
    if (pilot.Unit == nullptr) return;
    Unit& unit = *pilot.Unit;
    DisplayedUnit = &unit;
    if (unit.CountPilot() > 0 && unit.MainPilot() == &pilot) return DisplayUnitStatus(unit, 0);
    for (int seat = 1; seat <= unit.CountPilot(); ++seat) {
        if (&unit.Pilot(seat) == &pilot) return DisplayUnitStatus(unit, seat);
    }
    for (int support = 1; support <= unit.CountSupport(); ++support) {
        if (&unit.Support(support) == &pilot) return DisplayUnitStatus(unit, unit.CountPilot() + support);
    }
    if (unit.IsFeatureAvailable(u"追加サポート")) {
        DisplayUnitStatus(unit, unit.CountPilot() + unit.CountSupport() + 1);
    }
}

void InstantUnitStatusDisplay(int x, int y) {
    if (!Map::IsInside(x, y)) return;
    Unit* unit = Map::UnitGrid(x, y);
    if (unit == nullptr) return;
    // While a unit is launched, its carrier's square shows the unit going out.
    if (Commands::CommandState == u"ターゲット選択" && Commands::SelectedCommand == u"発進" &&
        unit == Commands::SelectedUnit) {
        unit = Commands::SelectedTarget;
        if (unit == nullptr) return;
    }
    if (DisplayedUnit == unit) return;
    DisplayUnitStatus(*unit, 0);
}

}  // namespace qel::Status
