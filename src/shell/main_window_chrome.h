// The parts of the main window around the map view: its layout, its scroll bars (models that the
// window only shows) and the pointer.
#pragma once

#include "platform/surface.h"

namespace qel::GUI {

/// A scroll bar as the engine keeps it; the window draws it and reports clicks on it.
struct ScrollBarModel {
    int min = 1;
    int max = 1;
    int value = 1;
    int largeChange = 4;
    bool enabled = false;
    bool visible = true;
};
ScrollBarModel& HScroll();
ScrollBarModel& VScroll();

/// Switches to the wide layout when the script option 新ＧＵＩ has been defined since.
void CheckNewGUI();

/// When the GUI is free and a scroll bar lags behind the view's centre, moves it, which redraws the
/// view through its change handler; true when that happened.
bool FollowScrollBars();
/// Puts the pointer where it is, so that the view hears of a move and updates what it hovers over.
void NudgePointer();
/// The map has a new size: background black at the map's pixels, scroll bars to the new bounds.
void ResizeMapPictures();
/// Where the window's client area shows the status panel and the face, in the classic layout.
Rect UnitStatusArea();
/// The face box of the classic layout's status panel; empty in the wide layout, which hides it.
Rect StatusFaceArea();
/// Where the wide layout's status panel floats over the view, in the client area; empty while it
/// is hidden and in the classic layout.
Rect FloatingPanelArea();

}  // namespace qel::GUI
