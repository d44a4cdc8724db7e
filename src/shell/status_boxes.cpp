/*
 * Holds the canvases for the face and the pilot lines, the starting style of the wide panel, and
 * that panel's place and visibility. The canvases and the panel state are function statics, made
 * at first use and shared by later callers. Showing or hiding the panel changes the state first
 * and then calls RefreshView.
 */
#include "shell/status_boxes.h"

#include "shell/main_window.h"
#include "shell/view_pictures.h"

namespace qel::GUI {
namespace {

constexpr Colour kGrey = Rgb(192, 192, 192);

struct PanelState {
    Point at{400, 10};
    bool visible = false;
};
PanelState& Panel() {
    static PanelState panel;
    return panel;
}

// The colour fills the surface now and is also kept as the canvas's background.
Canvas MakeBox(Size size, Colour background) {
    Canvas canvas;
    canvas.surface = Surface{size.width, size.height, background};
    canvas.background = background;
    canvas.font = Font{u"ＭＳ 明朝", 9};
    return canvas;
}

}  // namespace

void ResetStatusWindowStyle() {
    Status::StatusWindowBackColor = kGrey;
    Status::StatusWindowFrameColor = kGrey;
    Status::StatusWindowFrameWidth = 1;
    Status::StatusWindowANameColor = Rgb(0, 0, 150);
    Status::StatusWindowEnableColor = Rgb(0, 0, 255);
    Status::StatusWindowDisableColor = Rgb(150, 0, 0);
    Status::StatusWindowStringColor = Rgb(0, 0, 0);
    UnitStatusPicture().background = kGrey;
}

Canvas& StatusFacePicture() {
    static Canvas face = MakeBox({64, 64}, kGrey);
    return face;
}

Canvas& PilotStatusPicture() {
    static Canvas box = MakeBox({155, 72}, kGrey);
    return box;
}

Point StatusPanelPosition() { return Panel().at; }
bool IsStatusPanelVisible() { return Panel().visible; }

void ShowStatusPanel(Point at) {
    Panel().at = at;
    Panel().visible = true;
    RefreshView();
}

// Does not repaint: a visible panel is not redrawn by this call.
void MoveStatusPanel(Point at) { Panel().at = at; }

void HideStatusPanel() {
    // A panel already hidden needs no repaint.
    if (!Panel().visible) return;
    Panel().visible = false;
    RefreshView();
}

void PresentStatus() { RefreshView(); }

}  // namespace qel::GUI
