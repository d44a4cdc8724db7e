// The settings dialog of the map command 設定変更: the player's preferences of play, edited in a form.
#pragma once

namespace qel {
class Window;
}

namespace qel::GUI {

/// Opens the dialog modally, centred across the screen with its top a third of the way down the free
/// height, and returns when the player has left it: OK applies and writes every choice, Cancel and
/// the close box put the volume back and change nothing else. The window is gone afterwards.
void ShowConfigurationForm();

/// The dialog while it is open; null otherwise.
Window* ConfigurationForm();

}  // namespace qel::GUI
