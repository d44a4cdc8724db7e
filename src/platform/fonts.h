// Text drawn by the toolkit into engine surfaces. The ＭＳ fonts are used when installed, else the
// IPA fonts of the same kind. Sizes count at 96 dots per inch whatever the screen, and a fixed-pitch
// font is exactly one to two, because columns are padded with blanks.
#pragma once

#include <cstdint>

#include "base/text.h"
#include "platform/surface.h"

namespace qel {

struct Font {
    /// The name as authors write it: "ＭＳ ゴシック", "ＭＳ Ｐ明朝", "IPAGothic" and the like.
    Text name = u"ＭＳ Ｐ明朝";
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// Off draws hard edges, as when the desktop's smoothing is switched off for one string.
    bool smooth = true;

    friend bool operator==(const Font&, const Font&) = default;
};

/// True for the fixed-pitch families, where a half-width character is half the height wide.
bool IsFixedPitch(const Font& font);
/// The family that the toolkit will draw with.
Text InstalledFamily(const Font& font);
/// The pixel height of a line, the same on every screen.
int LineHeight(const Font& font);
int TextWidth(const Font& font, TextView text);

/// Draws one line with its top left at `at` and answers where the next piece would start.
/// Only `clip` (by default the whole surface) is touched.
Point DrawText(Surface& surface, Point at, TextView text, const Font& font, Colour colour);
Point DrawText(Surface& surface, Point at, TextView text, const Font& font, Colour colour, Rect clip);

/// A line drawn again over the same pixels is copied from the first drawing: how many were, so far.
std::int64_t LinesDrawnFromMemory();
/// The lines drawn from now on are shaped and blended anew.
void ForgetDrawnLines();

}  // namespace qel
