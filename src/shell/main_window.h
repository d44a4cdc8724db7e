// The main window: the map view, its menus and the lock that events take on it.
#pragma once

namespace qel::GUI {

/// Always false: the main window without the Flash control is the one in use.
inline bool IsFlashAvailable = false;

/// The virtual-key codes of the cancel and the select buttons, as the player's mouse has them.
inline int RButtonID = 2;
inline int LButtonID = 1;

/// Creates the main window, still hidden.
void CreateMainForm();
/// Lays out the main window for the chosen view size and shows it.
void SetupMainForm();
void HideMainForm();
/// Shows the main window when it is hidden, repaints it and lets pending events run once.
void ShowMainForm();
bool IsMainFormVisible();
void SetMainFormFullScreen(bool on);
/// The check mark of the map command 自動反撃モード.
void SetAutoDefenseMark(bool on);

void LockGUI();
void UnlockGUI();
/// Redraws the map view without the area mask; `withoutRefresh` leaves it off the screen.
void RedrawScreen(bool withoutRefresh = false);
/// Shows the view's picture on the screen now.
void RefreshView();

/// Lets the player play until the game ends; what follows start-up.
void RunMainLoop();

}  // namespace qel::GUI
