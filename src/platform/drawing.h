// Copies, stretches and shapes on engine surfaces. Everything is clipped to the target, nothing is
// smoothed, and a size below 1 draws nothing.
#pragma once

#include <optional>
#include <span>

#include "platform/surface.h"

namespace qel {

/// Copies `from` of the source with its top left at `to`, leaving the target unchanged wherever
/// the source has the colour `key`.
void CopyKeyed(Surface& target, const Surface& source, Rect from, Point to, Colour key);

/// Stretches `from` of the source over `to` of the target, each target pixel taking the source
/// pixel under its centre. With a key, pixels of that colour leave the target unchanged. A
/// negative width or height of `to` mirrors, as when the corners are given the other way round.
void Stretch(Surface& target, Rect to, const Surface& source, Rect from, std::optional<Colour> key = {});

/// The eight ways of filling a closed shape: solid, none, and six hatches of 8-pixel period,
/// aligned with the surface's origin.
enum class FillStyle : std::uint8_t {
    Solid = 0,
    Transparent = 1,
    Horizontal = 2,
    Vertical = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

/// Whether a hatch covers the pixel; Solid covers all and Transparent none.
bool HatchCovers(FillStyle style, int x, int y);

struct Pen {
    Colour colour = Rgb(0, 0, 0);
    /// Lines and outlines are this many pixels across; below 1 counts as 1, above 256 as 256.
    int width = 1;
};

struct Brush {
    Colour colour = Rgb(255, 255, 255);
    FillStyle style = FillStyle::Transparent;
};

/// One dot: a single pixel, or a round dot as wide as the pen.
void DrawDot(Surface& target, Point at, const Pen& pen);
/// A line from `from` towards `to`; the pixel at `to` itself is left out, as lines are joined.
void DrawLine(Surface& target, Point from, Point to, const Pen& pen);
/// A box whose corners are both inside: the brush fills it, then the pen draws its edge.
void DrawBox(Surface& target, Point corner, Point opposite, const Pen& pen, const Brush& brush);
/// An ellipse of the given radii around the centre, filled by the brush.
void DrawEllipse(Surface& target, Point centre, double radiusX, double radiusY, const Pen& pen, const Brush& brush);

/// Angles in radians, counter-clockwise from the right. A negative angle also joins that end to
/// the centre; when both are negative the slice is closed and filled by the brush.
void DrawArc(Surface& target, Point centre, double radiusX, double radiusY, double start, double end, const Pen& pen,
             const Brush& brush);

/// A closed polygon filled by the brush with alternate filling (a pixel is inside when a ray
/// from it crosses the edges an odd number of times), then outlined by the pen.
void DrawPolygon(Surface& target, std::span<const Point> vertices, const Pen& pen, const Brush& brush);

}  // namespace qel
