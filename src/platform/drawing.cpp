/*
 * Draws lines, boxes, ellipses, arcs and polygons, and copies images plain, keyed or stretched,
 * straight into a Surface's pixel rows. Fills are cut into horizontal spans for FillSpan, which
 * clips them and applies the brush's pattern; outlines are made of dots from DrawDot, which lays
 * wide dots through FillSpan too. A shape with both is filled first, so that its outline lies on
 * top. Lines, boxes and ellipses limit their loops to the target widened by the pen, so a huge
 * shape costs no more than a large one. DrawLine leaves out its end point, and the functions that
 * join lines rely on that.
 */
#include "platform/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace qel {
namespace {

/// Wider pens draw this wide: no screen needs a wider line, and each dot stays cheap.
constexpr int kMaxPenWidth = 256;

/// Where the source's columns (or rows) land on the target's: the source coordinate under the
/// centre of each target pixel from `first` to `last` (exclusive).
std::vector<int> SampleMap(int first, int last, int toStart, std::int64_t toLength, int fromStart,
                           std::int64_t fromLength, bool mirrored) {
    std::vector<int> map;
    map.reserve(static_cast<std::size_t>(std::max(0, last - first)));
    for (int t = first; t < last; ++t) {
        std::int64_t offset = t - toStart;
        if (mirrored) offset = toLength - 1 - offset;
        // Doubling keeps the half pixel of the centre in whole numbers. Stretching 2 columns to 4
        // gives offsets 0 to 3 the quotients 2/8, 6/8, 10/8 and 14/8, so columns 0, 0, 1, 1. An
        // offset from 0 to toLength - 1 always stays inside the source length.
        map.push_back(fromStart + static_cast<int>((2 * offset + 1) * fromLength / (2 * toLength)));
    }
    return map;
}

// Rounds to the nearest whole number, with halves away from zero, for a denominator above 0: 3/2
// gives 2 and -3/2 gives -2. Working on the magnitude makes lines that go up and down mirror each
// other.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t half = denominator / 2;
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

// The limit of half the int range leaves room for small sums afterwards, such as the + 1 at the
// end of a span.
int Round(double value) {
    return static_cast<int>(std::clamp(std::lround(value), long{INT32_MIN / 2}, long{INT32_MAX / 2}));
}

/// The target widened by the pen, beyond which nothing a pen draws can show.
Rect Reach(const Surface& target, int penWidth) {
    const int w = std::clamp(penWidth, 1, kMaxPenWidth);
    return {-w, -w, target.width() + w, target.height() + w};
}

// `right` is exclusive. Callers may pass spans that lie partly or wholly outside the target; they
// are cut here.
void FillSpan(Surface& target, int y, int left, int right, const Brush& brush) {
    if (brush.style == FillStyle::Transparent || y < 0 || y >= target.height()) return;
    left = std::max(left, 0);
    right = std::min(right, target.width());
    if (left >= right) return;
    auto row = target.Row(y);
    if (brush.style == FillStyle::Solid) {
        std::fill(row.begin() + left, row.begin() + right, brush.colour);
        return;
    }
    for (int x = left; x < right; ++x) {
        // The pattern depends on target coordinates, not on the shape, so hatches of neighbouring
        // shapes line up.
        if (HatchCovers(brush.style, x, y)) row[static_cast<std::size_t>(x)] = brush.colour;
    }
}

struct DotRow {
    int dy;
    int left;
    int right;
};

/// The rows of a round dot `width` pixels across, as spans around its centre pixel.
const std::vector<DotRow>& DotShape(int width) {
    // Only the last width is kept, which suits a line that asks for the same dot at each step. The
    // returned reference holds its rows until a call with another width.
    static int cachedWidth = 0;
    static std::vector<DotRow> cached;
    if (width != cachedWidth) {
        cached.clear();
        // Width 4 has its centre at 1.5 and a limit of 4.25: the outer rows cover columns 1 to 2,
        // the inner ones 0 to 3. With a shift of 1 the rows run from -1 to 2, so an even dot
        // reaches one pixel further right and down than left and up.
        const double centre = (width - 1) / 2.0;
        const double limit = width * width / 4.0 + 0.25;
        const int shift = (width - 1) / 2;
        for (int j = 0; j < width; ++j) {
            const double dy = j - centre;
            const double half = std::sqrt(std::max(0.0, limit - dy * dy));
            const int left = static_cast<int>(std::ceil(centre - half - 1e-9));
            const int right = static_cast<int>(std::floor(centre + half + 1e-9));
            if (left <= right) cached.push_back({j - shift, left - shift, right - shift});
        }
        cachedWidth = width;
    }
    return cached;
}

/// The points of an arc, closely enough that joining them with lines leaves no gap.
std::vector<Point> ArcPoints(Point centre, double rx, double ry, double from, double to) {
    const double sweep = to - from;
    // About one step for each pixel of length at the larger radius: a quarter turn at radius 100
    // takes 158. The bounds keep tiny arcs from collapsing and huge ones from taking endless
    // steps.
    const double steps = std::clamp(std::ceil(std::abs(sweep) * std::max(rx, ry)), 4.0, 20000.0);
    const int count = static_cast<int>(steps);
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(count) + 1);
    for (int k = 0; k <= count; ++k) {
        const double t = from + sweep * k / count;
        // Rows count downwards, so subtracting the sine makes angles grow counterclockwise on
        // screen.
        const Point p{Round(centre.x + rx * std::cos(t)), Round(centre.y - ry * std::sin(t))};
        if (points.empty() || !(points.back() == p)) points.push_back(p);
    }
    return points;
}

void DrawPolyline(Surface& target, std::span<const Point> points, const Pen& pen) {
    for (std::size_t i = 1; i < points.size(); ++i) DrawLine(target, points[i - 1], points[i], pen);
    // The last line leaves its end out, so that point gets its own dot; a single point is drawn by
    // this alone.
    if (!points.empty()) DrawDot(target, points.back(), pen);
}

// Even-odd fill: each row is cut at the height of its pixel centres, and the space between each
// pair of sorted crossings is filled. Where a polygon overlaps itself twice, the area stays empty.
void FillPolygon(Surface& target, std::span<const Point> vertices, const Brush& brush) {
    if (brush.style == FillStyle::Transparent || vertices.size() < 3) return;
    int top = INT32_MAX;
    int bottom = INT32_MIN;
    for (const Point& p : vertices) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, target.height() - 1);
    std::vector<double> crossings;
    for (int y = top; y <= bottom; ++y) {
        const double yc = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Point a = vertices[i];
            const Point b = vertices[(i + 1) % vertices.size()];
            // An edge counts only when its ends lie on different sides of the row's centre. This
            // skips horizontal edges, whose height of 0 would be the divisor below, and counts a
            // corner shared by two edges consistently.
            if ((a.y <= yc) == (b.y <= yc)) continue;
            crossings.push_back(a.x + (yc - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel belongs to the span when its centre does: crossings at 2.0 and 5.0 give 2
            // and 5, so pixels 2, 3 and 4. Polygons that share an edge thus neither overlap nor
            // leave a gap. Clamping comes before the cast, as a far crossing might not fit an int.
            const double left = std::clamp(std::ceil(crossings[i] - 0.5), -1.0, target.width() + 1.0);
            const double right = std::clamp(std::ceil(crossings[i + 1] - 0.5), -1.0, target.width() + 1.0);
            FillSpan(target, y, static_cast<int>(left), static_cast<int>(right), brush);
        }
    }
}

double Normalised(double angle) {
    const double full = 2 * std::numbers::pi;
    angle = std::fmod(angle, full);
    // fmod keeps the sign of its argument, so a negative remainder is moved up by one turn into
    // the range from 0.
    return angle < 0 ? angle + full : angle;
}

}  // namespace

void CopyKeyed(Surface& target, const Surface& source, Rect from, Point to, Colour key) {
    if (&target == &source) {
        // The source is the target: read from a copy that the writing cannot change.
        const Surface copy = source;  // NOLINT(performance-unnecessary-copy-initialization)
        // The copy is another object, so the call goes only one level deeper.
        CopyKeyed(target, copy, from, to, key);
        return;
    }
    from = Intersection(from, source.bounds());
    const Rect wanted = Rect::At(to, {from.width(), from.height()});
    const Rect clipped = Intersection(wanted, target.bounds());
    if (from.empty() || clipped.empty()) return;
    // Added to a target coordinate, these give the source one: with from.left 10 and wanted.left
    // 4, dx is 6 and column 4 reads column 10.
    const int dx = from.left - wanted.left;
    const int dy = from.top - wanted.top;
    const int width = clipped.width();
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        const Colour* in = source.Row(y + dy).data() + clipped.left + dx;
        Colour* out = target.Row(y).data() + clipped.left;
        // A select rather than a branch, so that the loop runs on whole vectors.
        for (int x = 0; x < width; ++x) out[x] = in[x] == key ? out[x] : in[x];
    }
}

void Stretch(Surface& target, Rect to, const Surface& source, Rect from, std::optional<Colour> key) {
    if (&target == &source) {
        const Surface copy = source;  // NOLINT(performance-unnecessary-copy-initialization): as above
        Stretch(target, to, copy, from, key);
        return;
    }
    // A target rectangle with its sides exchanged asks for a mirrored image. The sides are put in
    // order before clipping, and only the flags remember the direction.
    const bool mirrorX = to.right < to.left;
    const bool mirrorY = to.bottom < to.top;
    if (mirrorX) std::swap(to.left, to.right);
    if (mirrorY) std::swap(to.top, to.bottom);
    from = Intersection(from, source.bounds());
    const Rect clipped = Intersection(to, target.bounds());
    if (from.empty() || to.empty() || clipped.empty()) return;
    const std::int64_t toWidth = std::int64_t{to.right} - to.left;
    const std::int64_t toHeight = std::int64_t{to.bottom} - to.top;
    // The maps are built from the whole target rectangle but only for its visible part, so
    // clipping changes neither scale nor alignment. One column map serves every row.
    const std::vector<int> columns =
        SampleMap(clipped.left, clipped.right, to.left, toWidth, from.left, from.width(), mirrorX);
    const std::vector<int> rows =
        SampleMap(clipped.top, clipped.bottom, to.top, toHeight, from.top, from.height(), mirrorY);
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        const auto in = source.Row(rows[static_cast<std::size_t>(y - clipped.top)]);
        auto out = target.Row(y).subspan(static_cast<std::size_t>(clipped.left), columns.size());
        if (key) {
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const Colour c = in[static_cast<std::size_t>(columns[i])];
                if (c != *key) out[i] = c;
            }
        } else {
            for (std::size_t i = 0; i < columns.size(); ++i) out[i] = in[static_cast<std::size_t>(columns[i])];
        }
    }
}

// The patterns repeat every 8 pixels. Masking with 7 also works for the negative values of x - y:
// -3 & 7 is 5, so the diagonal goes on evenly across x = y. Pixel (3, 5) lies on an upward
// diagonal, as 3 + 5 is 8.
bool HatchCovers(FillStyle style, int x, int y) {
    switch (style) {
        case FillStyle::Solid: return true;
        case FillStyle::Transparent: return false;
        case FillStyle::Horizontal: return (y & 7) == 0;
        case FillStyle::Vertical: return (x & 7) == 0;
        case FillStyle::UpwardDiagonal: return ((x + y) & 7) == 0;
        case FillStyle::DownwardDiagonal: return ((x - y) & 7) == 0;
        case FillStyle::Cross: return (x & 7) == 0 || (y & 7) == 0;
        case FillStyle::DiagonalCross: return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
    }
    return false;
}

void DrawDot(Surface& target, Point at, const Pen& pen) {
    if (pen.width <= 1) {
        target.Set(at.x, at.y, pen.colour);
        return;
    }
    const int width = std::min(pen.width, kMaxPenWidth);
    // A dot centred out here cannot touch the target, so it is dropped before its rows are walked.
    if (!Reach(target, width).Contains(at)) return;
    const Brush ink{pen.colour, FillStyle::Solid};
    // DotRow holds inclusive ends and FillSpan an exclusive one, hence the + 1.
    for (const DotRow& row : DotShape(width))
        FillSpan(target, at.y + row.dy, at.x + row.left, at.x + row.right + 1, ink);
}

void DrawLine(Surface& target, Point from, Point to, const Pen& pen) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    // Stepping along the longer axis gives one dot per column or row, so the line has no gaps.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const std::int64_t major = alongX ? dx : dy;
    const std::int64_t minor = alongX ? dy : dx;
    // The longer distance is 0 only when both points are the same; such a line draws nothing.
    if (major == 0) return;
    const int step = major > 0 ? 1 : -1;
    // Walk only the part of the major axis that can reach the target.
    const Rect reach = Reach(target, pen.width);
    const std::int64_t low = alongX ? reach.left : reach.top;
    const std::int64_t high = alongX ? reach.right : reach.bottom;
    const std::int64_t start = alongX ? from.x : from.y;
    std::int64_t first = 0;
    // The end point is left out: (0, 0) to (5, 2) draws x from 0 to 4 at y 0, 0, 1, 1, 2.
    std::int64_t last = std::abs(major) - 1;
    if (step > 0) {
        // Clipping moves the range of steps, not the end points, so the visible dots are exactly
        // those of the whole line. From x -1000 with a reach that starts at -1, the first step is
        // 999.
        first = std::max(first, low - start);
        last = std::min(last, high - start);
    } else {
        first = std::max(first, start - high);
        last = std::min(last, start - low);
    }
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t along = start + step * i;
        const std::int64_t across = (alongX ? from.y : from.x) + RoundedQuotient(i * minor, std::abs(major));
        const Point p = alongX ? Point{static_cast<int>(along), static_cast<int>(across)}
                               : Point{static_cast<int>(across), static_cast<int>(along)};
        DrawDot(target, p, pen);
    }
}

void DrawBox(Surface& target, Point corner, Point opposite, const Pen& pen, const Brush& brush) {
    const Rect reach = Reach(target, pen.width);
    // The corners may come in either order, and both belong to the box. Limiting them to the reach
    // bounds the loops below.
    const int left = std::max(std::min(corner.x, opposite.x), reach.left);
    const int right = std::min(std::max(corner.x, opposite.x), reach.right);
    const int top = std::max(std::min(corner.y, opposite.y), reach.top);
    const int bottom = std::min(std::max(corner.y, opposite.y), reach.bottom);
    if (left > right || top > bottom) return;
    for (int y = top; y <= bottom; ++y) FillSpan(target, y, left, right + 1, brush);
    // A side that was moved by the limit is not a real side and must not be drawn. With corners at
    // x -500 and 50 and a pen of 1, left becomes -1 and the left side is skipped.
    const bool leftShows = left == std::min(corner.x, opposite.x);
    const bool rightShows = right == std::max(corner.x, opposite.x);
    const bool topShows = top == std::min(corner.y, opposite.y);
    const bool bottomShows = bottom == std::max(corner.y, opposite.y);
    for (int x = left; x <= right; ++x) {
        if (topShows) DrawDot(target, {x, top}, pen);
        if (bottomShows) DrawDot(target, {x, bottom}, pen);
    }
    for (int y = top; y <= bottom; ++y) {
        if (leftShows) DrawDot(target, {left, y}, pen);
        if (rightShows) DrawDot(target, {right, y}, pen);
    }
}

void DrawEllipse(Surface& target, Point centre, double radiusX, double radiusY, const Pen& pen, const Brush& brush) {
    // Written as a negation so that NaN is refused along with zero and negative radii.
    if (!(radiusX > 0) || !(radiusY > 0)) return;
    const Rect reach = Reach(target, pen.width);
    const int top = std::max(Round(centre.y - radiusY), reach.top);
    const int bottom = std::min(Round(centre.y + radiusY), reach.bottom);
    const int left = std::max(Round(centre.x - radiusX), reach.left);
    const int right = std::min(Round(centre.x + radiusX), reach.right);
    // Half the ellipse's width at a row: radii 10 and 5 give 8 at 3 rows from the centre. Rounding
    // can put the first or last row just beyond the radius, where the root would be of a negative
    // number; the width is 0 there.
    const auto halfWidth = [&](int y) {
        const double t = (y - centre.y) / radiusY;
        return t * t >= 1 ? 0.0 : radiusX * std::sqrt(1 - t * t);
    };
    const auto halfHeight = [&](int x) {
        const double t = (x - centre.x) / radiusX;
        return t * t >= 1 ? 0.0 : radiusY * std::sqrt(1 - t * t);
    };
    for (int y = top; y <= bottom; ++y) {
        const double half = halfWidth(y);
        FillSpan(target, y, Round(centre.x - half), Round(centre.x + half) + 1, brush);
    }
    // Both the rows and the columns give outline points, so that steep and flat parts join.
    for (int y = top; y <= bottom; ++y) {
        const double half = halfWidth(y);
        DrawDot(target, {Round(centre.x - half), y}, pen);
        DrawDot(target, {Round(centre.x + half), y}, pen);
    }
    for (int x = left; x <= right; ++x) {
        const double half = halfHeight(x);
        DrawDot(target, {x, Round(centre.y - half)}, pen);
        DrawDot(target, {x, Round(centre.y + half)}, pen);
    }
}

void DrawArc(Surface& target, Point centre, double radiusX, double radiusY, double start, double end, const Pen& pen,
             const Brush& brush) {
    if (!(radiusX > 0) || !(radiusY > 0) || !std::isfinite(start) || !std::isfinite(end)) return;
    // The sign is a flag, not a direction: a negative angle asks for a line from the centre to
    // that end, and its magnitude is the angle. Zero cannot carry the flag.
    const bool joinStart = start < 0;
    const bool joinEnd = end < 0;
    const double from = Normalised(std::abs(start));
    double to = Normalised(std::abs(end));
    // Makes the arc run counterclockwise from start to end: 270 to 90 degrees becomes 270 to 450,
    // through 0. Equal angles give a full turn.
    if (to <= from) to += 2 * std::numbers::pi;
    const std::vector<Point> points = ArcPoints(centre, radiusX, radiusY, from, to);
    // Only an arc joined to the centre at both ends encloses a slice, so otherwise the brush is
    // not used.
    if (joinStart && joinEnd) {
        std::vector<Point> slice{centre};
        slice.insert(slice.end(), points.begin(), points.end());
        FillPolygon(target, slice, brush);
    }
    DrawPolyline(target, points, pen);
    // The line stops short of the arc's end, which the polyline has already drawn. ArcPoints
    // returns at least one point, so front and back exist.
    if (joinStart) DrawLine(target, centre, points.front(), pen);
    if (joinEnd) DrawLine(target, centre, points.back(), pen);
}

void DrawPolygon(Surface& target, std::span<const Point> vertices, const Pen& pen, const Brush& brush) {
    if (vertices.empty()) return;
    FillPolygon(target, vertices, brush);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The modulo joins the last vertex to the first. Each line leaves out its end, which the
        // next one draws as its start.
        DrawLine(target, vertices[i], vertices[(i + 1) % vertices.size()], pen);
    }
}

}  // namespace qel
