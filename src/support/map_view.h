// The size of the map view and the square at its centre. The main window draws by them; the map
// sets them whenever its size changes.
#pragma once

namespace qel::GUI {

/// Squares shown across and down: 15 × 15, or 20 × 15 in the newer layout.
inline int MainWidth = 15;
inline int MainHeight = 15;
inline bool NewGUIMode = false;

/// The square at the centre of the view.
inline int MapX = 8;
inline int MapY = 8;

inline constexpr int kSquarePixels = 32;
inline int MapPixelWidth = MainWidth * kSquarePixels;
inline int MapPixelHeight = MainHeight * kSquarePixels;

}  // namespace qel::GUI
