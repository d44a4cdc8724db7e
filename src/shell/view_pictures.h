// The pictures behind the main window: the map view and its saved copy, the whole map plain and
// darkened, the face of the speaker and the status panel; the rectangle that temporary drawings
// covered, and the conversion between map squares and view pixels.
#pragma once

#include "platform/canvas.h"
#include "support/map_view.h"

namespace qel::GUI {

/// The view in pixels; its squares, its centre and the map's pixels are in support/map_view.h.
inline int MainPixelWidth = 480;
inline int MainPixelHeight = 480;

/// The saved copy holds the view as it was before temporary drawing.
inline bool IsScreenSaved = false;
/// Events have drawn over the view, so map redraws and unit animations keep off it.
inline bool IsPictureDrawn = false;
inline bool IsAnimationPictureDrawn = false;
inline bool IsCursorVisible = false;

/// Pixels of the view drawn on since the last restore, bounds inside; empty as
/// X1 = MainPixelWidth, Y1 = MainPixelHeight, X2 = Y2 = -1.
inline int PaintedAreaX1 = 480;
inline int PaintedAreaY1 = 480;
inline int PaintedAreaX2 = -1;
inline int PaintedAreaY2 = -1;

/// picMain(0) is the view, picMain(1) its saved copy; both have the view's size.
Canvas& MainPicture(int index);
/// The whole map, plain and darkened; sized to the map's pixels when asked for.
Canvas& BackPicture();
Canvas& MaskedBackPicture();
/// The speaker's face in the message window, and the status panel.
Canvas& FacePicture();
Canvas& UnitStatusPicture();

enum class UnitTile : std::uint8_t { Ally, Enemy, Neutral };
/// The 32 × 32 tile that marks a square of a side's unit.
Surface& UnitTilePicture(UnitTile tile);

/// The two 32 × 32 patterns that darken a square: AND with the first, then XOR with the second.
const Surface& SquareMask();
const Surface& SquareMask2();
/// Darkens every square of the masked background that the rectangle touches.
void DarkenSquares(Surface& picture, Rect area);

/// Sets the view and its copy to the view's pixel size with their colours and font.
void SizeViewPictures();

void EmptyPaintedArea();
bool IsPaintedAreaEmpty();
/// Grows the painted rectangle by the corners given, each clipped as the view's bookkeeping wants.
void GrowPaintedArea(int x1, int y1, int x2, int y2);

/// Copies the view into its saved copy unless it was saved already.
void SaveScreen();
/// Copies the painted rectangle back from the saved copy, when the view was saved.
void ClearPicture();
/// Copies x1..x2 × y1..y2 (bounds inside) back from the saved copy, when the view was saved.
void RestoreScreenRect(int x1, int y1, int x2, int y2);

int MapToPixelX(int x);
int MapToPixelY(int y);
int PixelToMapX(int px);
int PixelToMapY(int py);

}  // namespace qel::GUI
