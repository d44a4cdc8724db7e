// The areas of map weapons by their shape and aim, and the order in which their units are hit.
#include <algorithm>

#include "battle/map_attacks/map_area.h"
#include "data/weapon_data.h"
#include "map_attack_fixture.h"

namespace qel::map_attack_tests {
namespace {

using Squares = std::vector<std::pair<int, int>>;

class MapArea : public MapAttackTest {
protected:
    MapArea() : gunner(Make(u"広域機", 5, 5, Side::Ally)) {}

    Squares Lay(int w, int tx, int ty) {
        LayMapArea(gunner, MapTool::Weapon, w, tx, ty, {gunner.Weapon(w).MinRange, gunner.WeaponMaxRange(w)});
        return AreaSquares();
    }
    static bool Inside(const Squares& squares, int x, int y) {
        return std::find(squares.begin(), squares.end(), std::make_pair(x, y)) != squares.end();
    }

    Unit& gunner;
};

struct Aim {
    Weapon weapon;
    int tx;
    int ty;
    /// A square that only the expected direction opens.
    int x;
    int y;
    const char* what;
};

TEST_F(MapArea, TheAimChoosesTheDirectionOfLinesAndFans) {
    const Aim aims[] = {
        {Line, 5, 2, 5, 3, "a line aimed straight up goes north"},
        {Line, 2, 5, 3, 5, "a line aimed along the row to the left goes west"},
        {Line, 5, 5, 7, 5, "a line aimed at the user itself goes east"},
        {WideLine, 3, 3, 7, 5, "a widening line aimed on the diagonal goes east"},
        {WideLine, 4, 2, 5, 3, "a widening line aimed three up and one left goes north"},
        {Sector, 3, 3, 5, 3, "a fan aimed on the diagonal goes north"},
    };
    for (const Aim& aim : aims) {
        const Squares squares = Lay(aim.weapon, aim.tx, aim.ty);
        EXPECT_TRUE(Inside(squares, aim.x, aim.y)) << aim.what;
        EXPECT_TRUE(Inside(squares, 5, 5)) << aim.what;
    }
    // The line holds its three squares and the centre, nothing beside it.
    EXPECT_EQ(Lay(Line, 5, 2), (Squares{{5, 2}, {5, 3}, {5, 4}, {5, 5}}));
}

TEST_F(MapArea, AThrownBlastOpensAroundItsPointWhateverTheRange) {
    const Squares squares = Lay(Thrown, 8, 5);
    EXPECT_EQ(squares.size(), 13U);
    EXPECT_TRUE(Inside(squares, 8, 5));
    EXPECT_TRUE(Inside(squares, 10, 5));
    EXPECT_FALSE(Inside(squares, 5, 5));
    // At the edge of the map the blast loses what falls off it.
    EXPECT_EQ(Lay(Thrown, 1, 1).size(), 6U);
}

TEST_F(MapArea, AllAroundAndPointToPointAreas) {
    EXPECT_EQ(Lay(AllAround, 1, 1).size(), 13U);
    EXPECT_EQ(Lay(PointLine, 8, 7).size(), 6U);
}

TEST_F(MapArea, TargetsGoNearestFirstBySwappingNotByAStableSort) {
    Unit& first = Make(u"的機", 5, 7);
    Unit& second = Make(u"的機", 7, 5);
    Unit& third = Make(u"的機", 6, 5);
    std::vector<Unit*> targets{&first, &second, &third};
    OrderMapTargets(targets, {5, 5});
    EXPECT_EQ(targets, (std::vector<Unit*>{&third, &second, &first}));
    // A thrown blast counts from its point.
    targets = {&first, &second, &third};
    OrderMapTargets(targets, {5, 8});
    EXPECT_EQ(targets.front(), &first);
}

}  // namespace
}  // namespace qel::map_attack_tests
