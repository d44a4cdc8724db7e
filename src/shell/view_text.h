// Text printed on the map view by scripts, and the short system texts under a square.
#pragma once

#include "base/text.h"

namespace qel::GUI {

/// Printed text is centred across or down the view.
inline bool HCentering = false;
inline bool VCentering = false;
/// Printed text goes onto the map background instead of the view.
inline bool PermanentStringMode = false;
/// Printed text also goes onto the view's saved copy.
inline bool KeepStringMode = false;

/// Prints at x, y (-1000 keeps the print position). `noNewLine` leaves the position after the
/// text; otherwise the next line starts at the same left edge.
void DrawString(const Text& text, int x, int y, bool noNewLine);
/// Prints a short text centred at the bottom of map square x, y when it is in view.
void DrawSysString(int x, int y, const Text& text, bool noRefresh);

/// The view's font, colour and string modes as at the start of a run.
void ResetStringSettings();

}  // namespace qel::GUI
