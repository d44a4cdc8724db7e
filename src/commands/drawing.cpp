// Color, FillColor, FillStyle, DrawWidth, DrawOption, PSet, Line, Circle, Oval, Arc, Polygon, Cls,
// ClearPicture, ClearImage, Refresh, Redraw, Show and Hide: what scripts draw on the map view.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/errors.h"
#include "commands/conventions.h"
#include "commands/drawing_state.h"
#include "commands/registry.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"

namespace qel::Commands {
namespace {

// Turns the degrees of a script into radians: 180 becomes about 3.1415926535.
constexpr double kDegree = 3.1415926535 / 180;

struct StyleWord {
    TextView word;
    FillStyle style;
};
// ExecFillStyle compares these words exactly. The ２ in 斜線２ is the full-width digit, so the word
// with a half-width 2 matches no row.
constexpr StyleWord kFillStyles[] = {
    {u"塗りつぶし", FillStyle::Solid}, {u"透明", FillStyle::Transparent},     {u"横線", FillStyle::Horizontal},
    {u"縦線", FillStyle::Vertical},    {u"斜線", FillStyle::UpwardDiagonal},  {u"斜線２", FillStyle::DownwardDiagonal},
    {u"クロス", FillStyle::Cross},     {u"網かけ", FillStyle::DiagonalCross},
};

// Far beyond any picture, yet far enough from the limits of int that sums of two stay exact.
constexpr std::int64_t kFarAway = 1 << 29;

// The sum is formed in 64 bits and clamped before the cast, so it cannot wrap: 2147483647 with a
// base of 100 becomes 536870912.
int Offset(std::int64_t value, int base) { return static_cast<int>(std::clamp(value + base, -kFarAway, kFarAway)); }
// Arguments are numbered with the keyword as 1, so a command's first operand is 2. Positions are
// relative to the base: 10 with a BaseX of 32 lands on 42.
int X(CmdData& line, int n) { return Offset(line.GetArgAsLong(n), Event::BaseX); }
int Y(CmdData& line, int n) { return Offset(line.GetArgAsLong(n), Event::BaseY); }
// A radius is a length, not a position, so no base is added, but it goes through the same clamp.
int Radius(CmdData& line, int n) { return Offset(line.GetArgAsLong(n), 0); }

/// The pictures a shape goes onto, chosen by the drawing option.
std::vector<Surface*> ShapeTargets() {
    // Only these two words are tested for. With any other option, the empty default included,
    // shapes go onto MainPicture(0) alone.
    if (Event::DrawOption == u"背景") {
        Map::IsMapDirty = true;
        return {&GUI::BackPicture().surface, &GUI::MaskedBackPicture().surface};
    }
    if (Event::DrawOption == u"保持") return {&GUI::MainPicture(0).surface, &GUI::MainPicture(1).surface};
    return {&GUI::MainPicture(0).surface};
}

// Chooses whether the painted area is capped at the size of the whole map or at that of the main
// picture.
enum class Limits { Map, View };

/// The view is saved, and unless the shape goes onto the background, marked as drawn on over
/// the shape's extent widened by the pen.
void PrepareView(Rect extent, Limits limits) {
    // Callers run this before DrawOnTargets, so the view is saved while the new shape is not yet
    // on it. It is saved for background shapes too.
    GUI::SaveScreen();
    if (Event::DrawOption == u"背景") return;
    GUI::IsPictureDrawn = true;
    // A pen of width 1 adds nothing. With width 3, a dot at (10, 10) marks 8 to 12 both ways.
    const int w = Event::DrawWidth - 1;
    const int limitX = (limits == Limits::Map ? GUI::MapPixelWidth : GUI::MainPixelWidth) - 1;
    const int limitY = (limits == Limits::Map ? GUI::MapPixelHeight : GUI::MainPixelHeight) - 1;
    // The corners are inclusive, so the far sides are capped at the size minus one and the near
    // sides are raised to 0.
    GUI::GrowPaintedArea(std::max(extent.left - w, 0), std::max(extent.top - w, 0), std::min(extent.right + w, limitX),
                         std::min(extent.bottom + w, limitY));
}

/// Corners inside, as the shape commands give them.
Rect Extent(Point a, Point b) {
    // Sorting the corners lets a script give them in any order: (50, 80) and (20, 90) become left
    // 20, top 80, right 50, bottom 90.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
// Centre and radius are both held within 2^29 by Offset, so these sums stay within 2^30 and fit an
// int.
Rect Around(Point centre, int radius) {
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

Pen ShapePen(Colour colour) { return {colour, Event::DrawWidth}; }
Brush ShapeBrush() { return {Event::FillColor, Event::FillStyle}; }

// The shape is called once for each target, up to two times, so it must draw the same thing each
// time. The executors read their script arguments before they build it.
template <typename Shape>
void DrawOnTargets(Shape shape) {
    for (Surface* target : ShapeTargets()) shape(*target);
}

/// Every argument from `first` on must be a colour; the last one counts.
Colour ColourOptions(CmdData& line, int first, CmdId id) {
    // Without colour words the loop does not run and the colour set by the Color command stands.
    Colour colour = Event::DrawColor;
    for (int n = first; n <= line.ArgNum(); ++n) {
        const Text word = line.GetArgAsString(n);
        // Tested here so that a stray word is reported with the command's name. A word that begins
        // with "#" but is no colour gets ColourArgument's error instead.
        if (!word.starts_with(u'#')) {
            throw ScriptError{
                Concat(CommandSpelling(id), u"コマンドに不正なオプション「", word, u"」が使われています")};
        }
        colour = ColourArgument(word);
    }
    return colour;
}

int ExecColor(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::Color);
    // ColourArgument throws before the assignment, so a bad colour leaves the current one as it
    // was.
    Event::DrawColor = ColourArgument(line.GetArgAsString(2));
    return NextLine(line);
}

int ExecFillColor(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::FillColor);
    Event::FillColor = ColourArgument(line.GetArgAsString(2));
    return NextLine(line);
}

int ExecFillStyle(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::FillStyle);
    const Text word = line.GetArgAsString(2);
    // The style changes only on a match. An unknown word reaches the throw with the old style
    // still in force.
    for (const StyleWord& row : kFillStyles) {
        if (row.word == word) {
            Event::FillStyle = row.style;
            return NextLine(line);
        }
    }
    throw ScriptError{u"背景描画方法の指定が不正です"};
}

int ExecDrawWidth(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::DrawWidth);
    Event::DrawWidth = line.GetArgAsLong(2);
    return NextLine(line);
}

int ExecDrawOption(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::DrawOption);
    // Any text is accepted here. What it means is decided by ShapeTargets and PrepareView when a
    // shape is drawn.
    Event::DrawOption = line.GetArgAsString(2);
    return NextLine(line);
}

int ExecPSet(CmdData& line) {
    if (line.ArgNum() < 3) ThrowArgumentCount(CmdId::PSet);
    const Point at{X(line, 2), Y(line, 3)};
    // A dot outside the map ends the command before the view is saved or marked. Valid pixels run
    // from 0 to the size minus one.
    if (at.x < 0 || at.x >= GUI::MapPixelWidth || at.y < 0 || at.y >= GUI::MapPixelHeight) return NextLine(line);
    PrepareView(Extent(at, at), Limits::Map);
    const Colour colour = line.ArgNum() == 4 ? ColourArgument(line.GetArgAsString(4)) : Event::DrawColor;
    DrawOnTargets([&](Surface& target) { DrawDot(target, at, ShapePen(colour)); });
    return NextLine(line);
}

int ExecLine(CmdData& line) {
    if (line.ArgNum() < 5) ThrowArgumentCount(CmdId::Line);
    const Point from{X(line, 2), Y(line, 3)};
    const Point to{X(line, 4), Y(line, 5)};
    PrepareView(Extent(from, to), Limits::Map);
    enum class Kind { Line, Box, FilledBox } kind = Kind::Line;
    Colour colour = Event::DrawColor;
    // Options may come in any order and the last of each sort wins: "BF", "#ff0000", "B" gives an
    // unfilled-kind box in red.
    for (int n = 6; n <= line.ArgNum(); ++n) {
        const Text word = line.GetArgAsString(n);
        if (word.starts_with(u'#')) {
            colour = ColourArgument(word);
        } else if (word == u"B") {
            kind = Kind::Box;
        } else if (word == u"BF") {
            kind = Kind::FilledBox;
        } else {
            throw ScriptError{Concat(u"Lineコマンドに不正なオプション「", word, u"」が使われています")};
        }
    }
    DrawOnTargets([&](Surface& target) {
        switch (kind) {
            case Kind::Line: DrawLine(target, from, to, ShapePen(colour)); break;
            // B outlines with the line colour and fills with the current fill colour and style. BF
            // ignores both and fills solidly with the line colour.
            case Kind::Box: DrawBox(target, from, to, ShapePen(colour), ShapeBrush()); break;
            case Kind::FilledBox: DrawBox(target, from, to, ShapePen(colour), {colour, FillStyle::Solid}); break;
        }
    });
    return NextLine(line);
}

int ExecCircle(CmdData& line) {
    if (line.ArgNum() < 4) ThrowArgumentCount(CmdId::Circle);
    const Point centre{X(line, 2), Y(line, 3)};
    const int radius = Radius(line, 4);
    PrepareView(Around(centre, radius), Limits::Map);
    const Colour colour = ColourOptions(line, 5, CmdId::Circle);
    DrawOnTargets(
        [&](Surface& target) { DrawEllipse(target, centre, radius, radius, ShapePen(colour), ShapeBrush()); });
    return NextLine(line);
}

int ExecOval(CmdData& line) {
    if (line.ArgNum() < 5) ThrowArgumentCount(CmdId::Oval);
    const Point centre{X(line, 2), Y(line, 3)};
    const int radius = Radius(line, 4);
    const double aspect = line.GetArgAsDouble(5);
    // For an aspect of 0 or more neither half-axis exceeds the radius, so the square around the
    // radius covers the whole ellipse.
    PrepareView(Around(centre, radius), Limits::Map);
    const Colour colour = ColourOptions(line, 6, CmdId::Oval);
    // The radius runs along the longer axis.
    const double rx = aspect > 1 ? radius / aspect : radius;
    // With radius 100, an aspect of 2 gives 50 wide by 100 high and 0.5 gives 100 by 50, so ry /
    // rx equals the aspect either way.
    const double ry = aspect > 1 ? radius : radius * aspect;
    DrawOnTargets([&](Surface& target) { DrawEllipse(target, centre, rx, ry, ShapePen(colour), ShapeBrush()); });
    return NextLine(line);
}

int ExecArc(CmdData& line) {
    if (line.ArgNum() < 6) ThrowArgumentCount(CmdId::Arc);
    const Point centre{X(line, 2), Y(line, 3)};
    const int radius = Radius(line, 4);
    double start = line.GetArgAsDouble(5) * kDegree;
    double end = line.GetArgAsDouble(6) * kDegree;
    // With the transparent style the angles keep the sign the script gave them.
    if (Event::FillStyle != FillStyle::Transparent) {
        // Negative angles close the arc into a slice, which the fill style then fills.
        start = start == 0 ? -0.000001 : -start;
        // Negating 0 gives -0.0, which does not compare as less than zero, so a tiny negative
        // angle takes its place.
        end = end == 0 ? -0.000001 : -end;
    }
    // Arc caps the painted area at the main picture, where the other shapes use the map's size.
    PrepareView(Around(centre, radius), Limits::View);
    const Colour colour = ColourOptions(line, 7, CmdId::Arc);
    DrawOnTargets(
        [&](Surface& target) { DrawArc(target, centre, radius, radius, start, end, ShapePen(colour), ShapeBrush()); });
    return NextLine(line);
}

int ExecPolygon(CmdData& line) {
    std::vector<Point> vertices;
    // Coordinates are taken in pairs and a last one without a partner is dropped: five numbers
    // give two vertices.
    for (int n = 2; n + 1 <= line.ArgNum(); n += 2) vertices.push_back({X(line, n), Y(line, n + 1)});
    if (vertices.empty()) throw ScriptError{u"頂点数が少なすぎます"};
    // Starts inside out, left and top at the far edges and right and bottom at 0, so that a vertex
    // within the main picture pulls every side to itself.
    Rect extent{GUI::MainPixelWidth, GUI::MainPixelHeight, 0, 0};
    for (const Point& p : vertices) {
        extent = {std::min(extent.left, p.x), std::min(extent.top, p.y), std::max(extent.right, p.x),
                  std::max(extent.bottom, p.y)};
    }
    PrepareView(extent, Limits::Map);
    DrawOnTargets([&](Surface& target) { DrawPolygon(target, vertices, ShapePen(Event::DrawColor), ShapeBrush()); });
    return NextLine(line);
}

int ExecCls(CmdData& line) {
    if (line.ArgNum() != 1 && line.ArgNum() != 2) ThrowArgumentCount(CmdId::Cls);
    const Colour colour = line.ArgNum() == 2 ? ColourArgument(line.GetArgAsString(2)) : Rgb(0, 0, 0);
    // Both main pictures are filled whatever the drawing option is, since Cls does not go through
    // ShapeTargets.
    for (int i : {0, 1}) GUI::MainPicture(i).surface.Fill(colour);
    // PrepareView is not used either, so the saved and drawn marks are set here by hand and the
    // painted area starts again from nothing.
    GUI::IsScreenSaved = true;
    GUI::IsPictureDrawn = true;
    GUI::IsCursorVisible = false;
    GUI::EmptyPaintedArea();
    return NextLine(line);
}

int ExecClearPicture(CmdData& line) {
    if (line.ArgNum() == 1) {
        GUI::ClearPicture();
    } else if (line.ArgNum() == 5) {
        // The rectangle is shifted by the base like the coordinates of shapes, so a script can
        // clear with the numbers it drew with.
        GUI::RestoreScreenRect(X(line, 2), Y(line, 3), X(line, 4), Y(line, 5));
    } else {
        // This does not return, so the line below is reached only after one of the two valid
        // forms.
        ThrowArgumentCount(CmdId::ClearPicture);
    }
    return NextLine(line);
}

int ExecClearImage(CmdData& line) {
    GUI::ClearPicture();
    // Unlike ClearPicture without operands, this also refreshes the view at once.
    GUI::RefreshView();
    return NextLine(line);
}

int ExecRefresh(CmdData& line) {
    GUI::RefreshView();
    return NextLine(line);
}

int ExecRedraw(CmdData& line) {
    // Argument 2 is read only when it is there. Any other word or count asks for the redraw with
    // false.
    GUI::RedrawScreen(line.ArgNum() == 2 && line.GetArgAsString(2) == u"非同期");
    return NextLine(line);
}

int ExecShow(CmdData& line) {
    if (!GUI::IsMainFormVisible()) GUI::ShowMainForm();
    // PrepareView and Cls set IsPictureDrawn, so a view that a script has drawn on is shown
    // without a redraw.
    if (!GUI::IsPictureDrawn) GUI::RedrawScreen(false);
    return NextLine(line);
}

int ExecHide(CmdData& line) {
    GUI::HideMainForm();
    return NextLine(line);
}

// RegisterCommands takes the row count from the array itself, so a new command needs only its
// executor and a row here.
constexpr Command kDrawingCommands[] = {
    {CmdId::Color, ExecColor},
    {CmdId::FillColor, ExecFillColor},
    {CmdId::FillStyle, ExecFillStyle},
    {CmdId::DrawWidth, ExecDrawWidth},
    {CmdId::DrawOption, ExecDrawOption},
    {CmdId::PSet, ExecPSet},
    {CmdId::Line, ExecLine},
    {CmdId::Circle, ExecCircle},
    {CmdId::Oval, ExecOval},
    {CmdId::Arc, ExecArc},
    {CmdId::Polygon, ExecPolygon},
    {CmdId::Cls, ExecCls},
    {CmdId::ClearPicture, ExecClearPicture},
    {CmdId::ClearImage, ExecClearImage},
    {CmdId::Refresh, ExecRefresh},
    {CmdId::Redraw, ExecRedraw},
    {CmdId::Show, ExecShow},
    {CmdId::Hide, ExecHide},
};

}  // namespace

void RegisterDrawingCommands() { RegisterCommands(kDrawingCommands); }

}  // namespace qel::Commands
