// Where the status panel draws. The classic layout has three boxes beside the map view: the face,
// the pilot lines and the unit lines. The wide layout has one panel that floats over the view,
// hidden until something is shown, on the half away from the pointer.
#pragma once

#include "platform/canvas.h"

namespace qel::Status {

// The style of the wide panel, which scripts may change and saves keep in variables.
inline Colour StatusWindowFrameColor = Rgb(192, 192, 192);
inline Colour StatusWindowBackColor = Rgb(192, 192, 192);
inline int StatusWindowFrameWidth = 1;
inline Colour StatusWindowStringColor = Rgb(0, 0, 0);
inline Colour StatusWindowANameColor = Rgb(0, 0, 150);
inline Colour StatusWindowEnableColor = Rgb(0, 0, 255);
inline Colour StatusWindowDisableColor = Rgb(150, 0, 0);

}  // namespace qel::Status

namespace qel::GUI {

/// The style the wide panel starts with, as the main window sets it up.
void ResetStatusWindowStyle();

/// The classic face box (64 × 64) and pilot box (155 × 72). The unit box, and in the wide layout
/// the panel, is UnitStatusPicture.
Canvas& StatusFacePicture();
Canvas& PilotStatusPicture();

/// The wide panel's top left over the view, and whether it is shown.
Point StatusPanelPosition();
bool IsStatusPanelVisible();
/// Moves the wide panel and shows it, or repaints it where it is.
void ShowStatusPanel(Point at);
/// Keeps the panel's place for the next show.
void MoveStatusPanel(Point at);
void HideStatusPanel();

/// Puts the boxes on the window as they are drawn now.
void PresentStatus();

}  // namespace qel::GUI
