// A map view over a small world: a terrain table, a few unit definitions with their pictures in
// the scenario folder, a map of any size and units placed on it.
#pragma once

#include <initializer_list>

#include "picture_fixture.h"
#include "units/unit.h"

namespace qel {

class ViewTest : public PictureTest {
protected:
    ViewTest();
    ~ViewTest() override;

    /// Terrain numbers of the table: '.' plain 0, '~' sea 1, 'f' forest 2, 'm' moon 3.
    static constexpr int kPlain = 0;
    static constexpr int kSea = 1;
    static constexpr int kForest = 2;
    static constexpr int kMoon = 3;

    /// A map drawn row by row with the letters above; every terrain has chips 0 and 1.
    void DrawMap(std::initializer_list<TextView> rows);
    /// A chip of one colour under Bitmap\Map.
    void AddChip(TextView stem, int number, Colour colour);
    /// A unit of definition 歩兵 (own picture: solid red with white corners) or 戦車 (blue), on (x, y).
    Unit& Place(TextView unitName, int x, int y, Side side = Side::Ally);
    /// Switches between the 15 × 15 and the 20 × 15 layouts.
    static void UseLayout(bool wide);

    static Colour At(int x, int y) { return ViewSurface().At(x, y); }
    static const Surface& ViewSurface();
    /// The colour of each chip drawn by DrawMap.
    static Colour ChipColour(int terrain);
};

}  // namespace qel
