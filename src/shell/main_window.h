// The main window: the map view, its menus and the lock that events take on it.
#pragma once

#include "base/text.h"
#include "platform/surface.h"

namespace qel {
class Unit;
class Window;
}  // namespace qel

namespace qel::GUI {

/// Always false: the main window without the Flash control is the one in use.
inline bool IsFlashAvailable = false;

/// The virtual-key codes of the cancel and the select buttons, as the player's mouse has them.
inline int RButtonID = 2;
inline int LButtonID = 1;

/// The button of the last press on the view (1 left, 2 right), and the pointer's last place on
/// it in pixels; scripts read them too.
inline int MouseButton = 0;
inline double MouseX = 0;
inline double MouseY = 0;

/// Creates the main window, still hidden.
void CreateMainForm();
/// Lays out the main window for the chosen view size and shows it.
void SetupMainForm();
void HideMainForm();
/// Destroys the main window, as the program's end does; CreateMainForm makes it again.
void UnloadMainForm();
/// Shows the main window when it is hidden, repaints it and lets pending events run once.
void ShowMainForm();
bool IsMainFormVisible();
/// Shown and not minimised: only then do other windows place themselves by it.
bool IsMainFormInSight();
/// The main window once it is made, else null.
Window* MainForm();
/// The unit's picture as the map shows it in its normal colours; null when it has none.
const Surface* UnitPanelImage(const Unit& unit);
/// The map view's place in the main window's client area, in pixels.
Rect MainViewArea();
void SetMainFormFullScreen(bool on);
/// The check mark of the map command 自動反撃モード.
void SetAutoDefenseMark(bool on);

void LockGUI();
void UnlockGUI();
/// Redraws the map view without the area mask; `withoutRefresh` leaves it off the screen.
void RedrawScreen(bool withoutRefresh = false);
/// Shows the view's picture on the screen now.
void RefreshView();

/// Puts the square at the centre of the view.
void Center(int x, int y);
/// Redraws the view around MapX, MapY; `late` leaves the screen until the next refresh.
void RefreshScreen(bool late = false);
/// The largest MapX and MapY that the scroll bars allow.
int HScrollMax();
int VScrollMax();
/// The hand over the view while it points at a hot point.
void SetViewPointerHand(bool hand);
bool IsViewPointerHand();

/// The caption of an item (from 0) of the unit command menu as it stands now.
Text UnitCommandItemCaption(int index);

/// Lets the player play until the game ends; what follows start-up.
void RunMainLoop();

}  // namespace qel::GUI
