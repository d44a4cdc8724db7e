// A small world for the status panel: a plain and a crowded unit with their crews, a map with a
// few terrains, and the panel read back as the lines it wrote, or kept as a picture.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "data/vocabulary.h"
#include "platform/surface.h"
#include "units/ports.h"

namespace qel {
class Unit;
class Pilot;
}  // namespace qel

namespace qel::status_tests {

/// One line of a box: its pieces joined, and each piece with its colour.
struct PanelLine {
    int y;
    int x;
    Text text;
    std::vector<std::pair<Text, Colour>> pieces;
};

/// Error windows are kept rather than waited on.
class ErrorKeeper : public UnitView {
public:
    void ErrorMessage(TextView message) override { errors.emplace_back(message); }
    std::vector<Text> errors;
};

class StatusTest : public testing::Test {
protected:
    StatusTest();
    ~StatusTest() override;

    /// Terrains: '.' plain, 'f' forest (回避 15, 防御 10), 'b' base (ＨＰ回復 and ＥＮ回復),
    /// 'r' rough (摩擦 and 状態付加), 'w' wasteland (ＨＰ減少, ＥＮ増加).
    static void DrawMap(std::initializer_list<TextView> rows);
    /// A unit of that definition with a pilot of that definition aboard, on (x, y) when x > 0.
    static Unit& Place(TextView unitName, TextView pilotName, int x = 0, int y = 0, Side side = Side::Ally);
    static void UseLayout(bool wide);
    static void DefineOption(TextView name);
    /// One more unit definition, written as in the data files.
    static void DefineUnit(TextView definition);
    /// One more pilot definition, written as in the data files.
    static void DefinePilot(TextView definition);

    /// The lines the last status wrote on a box: the unit box (and the wide panel), or the pilot box.
    static std::vector<PanelLine> UnitLines();
    static std::vector<PanelLine> PilotLines();
    /// The first line that starts with the text; fails the test when there is none.
    static PanelLine LineStarting(TextView start);
    static bool HasLineContaining(TextView part);
    /// The colour of the first piece that is the text.
    static Colour ColourOf(TextView piece);

    /// Writes what the player sees of the panel to $QEL_PICTURES when that is set; answers it.
    static Surface Keep(const std::string& name);

    ErrorKeeper view;

private:
    ScopedUnitView installed_{view};
};

constexpr Colour kLabel = Rgb(0, 0, 150);
constexpr Colour kValue = Rgb(0, 0, 0);
constexpr Colour kUsable = Rgb(0, 0, 255);
constexpr Colour kUnusable = Rgb(150, 0, 0);

}  // namespace qel::status_tests
