// The two unit panels above the list's heading: the selected unit on the left, its target on the right.
#include <array>

#include "base/numbers.h"
#include "map/map_grid.h"
#include "platform/drawing.h"
#include "platform/files.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "shell/list_form.h"
#include "shell/main_window.h"
#include "shell/picture_files.h"
#include "shell/view_pictures.h"
#include "support/folders.h"
#include "units/crew.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::GUI {
namespace {

constexpr int kGaugeWidth = 120;

// Tries the folders in order, scenario first and application last, and the first that holds the
// file wins. The grey square stays when no folder has it or the pilot names no bitmap.
Surface FaceOf(const Pilot& pilot) {
    Surface face{36, 36, Rgb(192, 192, 192)};
    const Text file = Concat(u"Bitmap\\Pilot\\", pilot.Bitmap());
    for (const Text* folder : std::array{&Qel::ScenarioPath, &Qel::ExtDataPath, &Qel::ExtDataPath2, &Qel::AppPath}) {
        if (folder->empty() || pilot.Bitmap().empty()) continue;
        const Text path = Concat(*folder, file);
        if (!FileExists(path)) continue;
        if (const std::optional<Surface> picture = LoadPictureFile(path)) {
            Stretch(face, face.bounds(), *picture, picture->bounds());
        }
        // Stops even when the picture failed to load, so a later folder's copy never stands in for
        // an unreadable one.
        break;
    }
    return face;
}

Surface UnitPictureOf(const Unit& unit) {
    Surface picture{32, 32, Rgb(192, 192, 192)};
    if (unit.BitmapID < 1) {
        // A unit without a bitmap of its own shows the ground it stands on. X and Y count from 1,
        // so the cell (3, 2) is cut out at pixel (64, 32).
        picture.Copy(BackPicture().surface, Rect::At({(unit.X - 1) * 32, (unit.Y - 1) * 32}, {32, 32}), {0, 0});
    } else if (const Surface* image = UnitPanelImage(unit)) {
        picture.Copy(*image, {0, 0});
    }
    return picture;
}

// The bar is taken to the nearest pixel before the division, as the gauges of the message window.
int Bar(int value, int max) {
    if (value <= 0 || max <= 0) return 0;
    const auto product = static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(kGaugeWidth - 4) * value));
    // A full gauge is 116 wide, and only a value above max goes past that, up to the cap: 50 of
    // 150 gives 5800 / 150 = 38, while 110 of 100 gives 127, cut to 120.
    return static_cast<int>(std::min<std::int64_t>(product / max, kGaugeWidth));
}

// The list's panels write each figure as it is, without padding.
Text FigureText(int value, int max, bool unknown, int limit) {
    const Text marks(limit == 99999 ? 5 : 3, u'?');
    if (unknown) return Concat(marks, u"/", marks);
    return Concat(value > limit ? marks : ToText(value), u"/", max > limit ? marks : ToText(max));
}

// Level and morale stay blank and the face stays grey for a unit without pilots, since MainPilot
// is dereferenced only once CountPilot is above 0.
ListPanel PanelOf(Unit& unit) {
    ListPanel panel;
    if (unit.CountPilot() > 0) {
        const Pilot& pilot = *unit.MainPilot();
        panel.face = FaceOf(pilot);
        panel.level = ToText(pilot.Level());
        panel.morale = ToText(pilot.Morale());
    }
    panel.unit = UnitPictureOf(unit);
    const bool unknown = unit.IsConditionSatisfied(u"データ不明");
    const Unit* termUnit = unknown ? nullptr : &unit;
    panel.hpLabel = Expression::Term(u"HP", termUnit);
    panel.enLabel = Expression::Term(u"EN", termUnit);
    panel.hpText = FigureText(unit.HP(), unit.MaxHP(), unknown, 99999);
    panel.enText = FigureText(unit.EN(), unit.MaxEN(), unknown, 999);
    panel.hpBar = Bar(unit.HP(), unit.MaxHP());
    panel.enBar = Bar(unit.EN(), unit.MaxEN());
    return panel;
}

}  // namespace

void AddPartsToListBox() {
    ListForm& form = TheListForm();
    form.withPanels = true;
    // Emptied first, so that a missing unit or target leaves a blank panel instead of the one from
    // an earlier call. The panels hold copied figures, which change only when this runs again.
    form.panels = {};
    if (Commands::SelectedUnit != nullptr) form.panels[0] = PanelOf(*Commands::SelectedUnit);
    if (Commands::SelectedTarget != nullptr) form.panels[1] = PanelOf(*Commands::SelectedTarget);
    if (form.window.IsVisible()) form.Refresh();
}

void RemovePartsOnListBox() {
    ListForm& form = TheListForm();
    // Only the flag falls; the old panels stay in the form until AddPartsToListBox replaces them.
    form.withPanels = false;
    if (form.window.IsVisible()) form.Refresh();
}

}  // namespace qel::GUI
