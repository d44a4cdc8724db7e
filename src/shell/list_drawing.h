// What the list windows share in their looks: colours, fonts, sunken frames and buttons.
#pragma once

#include "platform/fonts.h"
#include "platform/surface.h"

namespace qel::GUI::ListLook {

inline constexpr Colour kForm = Rgb(192, 192, 192);
inline constexpr Colour kShadow = Rgb(128, 128, 128);
inline constexpr Colour kLight = Rgb(255, 255, 255);
inline constexpr Colour kWhite = Rgb(255, 255, 255);
inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kNavy = Rgb(0, 0, 128);
inline constexpr Colour kGreyText = Rgb(128, 128, 128);

inline const Font kRowFont{u"ＭＳ 明朝", 12};

// A frame one pixel thick along the inside of the area. Bottom and right are drawn last, so the
// top right and bottom left corners take the second colour.
inline void Edge(Surface& surface, Rect area, Colour topLeft, Colour bottomRight) {
    surface.Fill({area.left, area.top, area.right, area.top + 1}, topLeft);
    surface.Fill({area.left, area.top, area.left + 1, area.bottom}, topLeft);
    surface.Fill({area.left, area.bottom - 1, area.right, area.bottom}, bottomRight);
    surface.Fill({area.right - 1, area.top, area.right, area.bottom}, bottomRight);
}
// Dark above and light below looks pressed in; Button uses the opposite order to look raised.
inline void Sunken(Surface& surface, Rect area) { Edge(surface, area, kShadow, kLight); }

// Inside({0, 0, 10, 10}, 2) is {2, 2, 8, 8}; `by` must not exceed half the shorter side, or the
// sides cross.
inline Rect Inside(Rect area, int by) { return {area.left + by, area.top + by, area.right - by, area.bottom - by}; }

/// A push button with its caption centred; a disabled one greys its caption.
inline void Button(Surface& surface, Rect area, TextView caption, bool enabled, const Font& font) {
    surface.Fill(area, kForm);
    Edge(surface, area, kLight, kBlack);
    Edge(surface, Inside(area, 1), kForm, kShadow);
    const int width = TextWidth(font, caption);
    const Point at{area.left + (area.width() - width) / 2, area.top + (area.height() - LineHeight(font)) / 2};
    // The light copy, one pixel down and right, must come first: the grey caption then covers most
    // of it and looks engraved.
    if (!enabled) DrawText(surface, {at.x + 1, at.y + 1}, caption, font, kLight, area);
    DrawText(surface, at, caption, font, enabled ? kBlack : kShadow, area);
}

}  // namespace qel::GUI::ListLook
