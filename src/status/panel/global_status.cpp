// The global status: the turn, the funds and the square under the pointer with its terrain.
#include <cmath>

#include "base/numbers.h"
#include "data/terrain.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "shell/main_window.h"
#include "shell/status_boxes.h"
#include "shell/view_pictures.h"
#include "status/panel/panel_frame.h"
#include "status/panel/status_context.h"
#include "status/status_panel.h"
#include "support/game_state.h"

namespace qel::Status {
namespace {

// Draws the status box for the map square under the pointer, below the turn number and the funds.
// DisplayGlobalStatus clears the box, turns the mouse position into a square and, in the new GUI
// mode, draws a frame before any text. The frame's height comes from GlobalStatusHeight, which
// must therefore predict the lines WriteSquare will write; a line added to one needs its 16 pixels
// in the other. Off the map, only the turn and funds appear.
constexpr int kLine = 16;

// The printed amount is factor times the feature's level. With factor 10 and percentWithData,
// level 2 gives -20% followed by the feature's data in brackets; with factor 1000 it gives a plain
// 2000.
struct TerrainLine {
    TextView feature;
    TextView term;
    TextView sign;
    double factor;
    bool percentWithData;
};
// Three lines at most, each of an HP effect and its EN partner.
constexpr TerrainLine kTerrainLines[3][2] = {
    {{u"ＨＰ減少", u"ＨＰ", u" -", 10, true}, {u"ＥＮ減少", u"ＥＮ", u" -", 10, true}},
    {{u"ＨＰ増加", u"ＨＰ", u" +", 1000, false}, {u"ＥＮ増加", u"ＥＮ", u" +", 10, false}},
    {{u"ＨＰ低下", u"ＨＰ", u" -", 1000, false}, {u"ＥＮ低下", u"ＥＮ", u" -", 10, false}},
};

Text EffectText(const TerrainData& terrain, const TerrainLine& line) {
    const double level = terrain.FeatureLevel(line.feature);
    Text text = Concat(Term0(line.term), line.sign, FormatNum(line.factor * level));
    if (line.percentWithData) text += Concat(u"% (", terrain.FeatureData(line.feature), u")");
    return text + u"  ";
}

Text Signed(TextView label, int value) {
    // A negative number brings its own minus sign, while zero is written as +0%.
    return value < 0 ? Concat(label, u" ", ToText(value), u"%") : Concat(label, u" +", ToText(value), u"%");
}

void WriteSquare(StatusWriter& lines, int x, int y) {
    lines.EndLine();
    const int left = GUI::NewGUIMode ? 5 : 0;
    // Squares count from 1 and are 32 pixels wide, so square (3, 2) is copied from pixel (64, 32).
    lines.canvas().surface.Copy(GUI::BackPicture().surface, Rect::At({(x - 1) * 32, (y - 1) * 32}, {32, 32}),
                                {left, 48});
    // In the new GUI mode the picture ends at 5 + 32 = 37, just where the text begins.
    lines.SetPosition({37, 65});
    lines.Write(Concat(u"(", ToText(x), u",", ToText(y), u") ", ShortTerrainName(x, y)));
    lines.EndLine();
    lines.StartLine();
    lines.Write(Concat(Signed(u"回避", Map::TerrainHitMod(x, y)), u"  ", Signed(u"防御", Map::TerrainDamageMod(x, y))));
    lines.EndLine();
    const int hp = Map::TerrainHPRecovery(x, y);
    const int en = Map::TerrainENRecovery(x, y);
    lines.StartLine();
    if (hp > 0) lines.Write(Concat(Term0(u"ＨＰ"), u" +", ToText(hp), u"%  "));
    if (en > 0) lines.Write(Concat(Term0(u"ＥＮ"), u" +", ToText(en), u"%"));
    if (hp > 0 || en > 0) lines.EndLine();
    const TerrainData& terrain = Qel::TerrainList().Item(Map::EffectiveTerrain(x, y));
    for (const auto& pair : kTerrainLines) {
        bool written = false;
        lines.StartLine();
        for (const TerrainLine& line : pair) {
            if (!terrain.IsFeatureAvailable(line.feature)) continue;
            lines.Write(EffectText(terrain, line));
            written = true;
        }
        // The line is ended only if something was written, so a pair with neither effect takes no
        // room, matching GlobalStatusHeight.
        if (written) lines.EndLine();
    }
    if (terrain.IsFeatureAvailable(u"摩擦")) {
        lines.StartLine();
        lines.Write(Concat(u"摩擦Lv", FormatNum(terrain.FeatureLevel(u"摩擦"))));
        lines.EndLine();
    }
    if (terrain.IsFeatureAvailable(u"状態付加")) {
        lines.StartLine();
        lines.Write(Concat(terrain.FeatureData(u"状態付加"), u"状態付加"));
        lines.EndLine();
    }
}

}  // namespace

int GlobalStatusHeight(int x, int y) {
    // Off the map there is no square to describe, so the height covers just the turn and funds.
    if (!Map::IsInside(x, y)) return 42;
    // The recovery line accounts for the 16 pixels between 106 and 122. Recovery together with 摩擦
    // makes 122 + 16 = 138.
    int height = Map::TerrainHPRecovery(x, y) > 0 || Map::TerrainENRecovery(x, y) > 0 ? 122 : 106;
    const auto has = [&](TextView feature) { return Map::TerrainHasFeature(x, y, feature); };
    // Both effects of a pair share one line, so having both adds the height only once.
    if (has(u"ＨＰ減少") || has(u"ＥＮ減少")) height += kLine;
    if (has(u"ＨＰ増加") || has(u"ＥＮ増加")) height += kLine;
    if (has(u"ＨＰ低下") || has(u"ＥＮ低下")) height += kLine;
    // Each of these writes a line of its own.
    if (has(u"摩擦")) height += kLine;
    if (has(u"状態付加")) height += kLine;
    return height;
}

void DisplayGlobalStatus() {
    ClearUnitStatus();
    Canvas& box = GUI::UnitStatusPicture();
    const int x = GUI::PixelToMapX(RoundToInt(GUI::MouseX));
    const int y = GUI::PixelToMapY(RoundToInt(GUI::MouseY));
    StatusWriter lines{box, GUI::NewGUIMode ? 5 : 0};
    box.font = Font{u"ＭＳ 明朝", 12};
    box.textColour = CurrentPalette().value;
    box.printPosition = {0, 0};
    if (GUI::NewGUIMode) {
        UpdateStatusWindowStyle();
        DrawPanelFrame(box, GlobalStatusHeight(x, y));
        box.printPosition = {5, 5};
        // The palette is read again because the window style was updated after the first reading.
        box.textColour = CurrentPalette().value;
    }
    lines.StartLine();
    lines.Write(Concat(u"ターン数 ", ToText(Qel::Turn)));
    lines.EndLine();
    lines.StartLine();
    lines.Write(Concat(Term0(u"資金", 8), u" ", ToText(Qel::Money)));
    lines.EndLine();
    // WriteSquare reads the map at these coordinates, so they must lie inside it.
    if (Map::IsInside(x, y)) WriteSquare(lines, x, y);
    StatusWriter::Flush();
    // The box is shared, so the font size set here stays with it for whatever draws there next.
    box.font.points = 9;
    if (!GUI::NewGUIMode) GUI::PresentStatus();
}

}  // namespace qel::Status
