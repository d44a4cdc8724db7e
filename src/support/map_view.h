// The size of the map view, the square at its centre and the size of the whole map in pixels: the
// one definition of each, shared by the map, which sets them when its size changes, and the main
// window, which draws by them.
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
/// The whole map in pixels, as the map sets it; the view's own size until a map is made.
inline int MapPixelWidth = 15 * kSquarePixels;
inline int MapPixelHeight = 15 * kSquarePixels;

}  // namespace qel::GUI
