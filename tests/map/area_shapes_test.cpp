/*
 * Checks the shapes that area commands draw into the map's shared mask, read back as a list of
 * squares or a picture. The fixture gives each test a fresh nine by nine plain, so clipping at the
 * edges and the shape rule alone decide what is marked. A call replaces the mask of the one
 * before, unless a sector is asked to keep it.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "map_fixture.h"

namespace qel {
namespace {

using namespace map_tests;
using testing::ElementsAre;

class AreaShapes : public testing::Test {
protected:
    void SetUp() override {
        LoadTestTerrain();
        OpenMap(9, 9);
    }
};

TEST_F(AreaShapes, LinesKeepToTheMap) {
    Map::AreaInLine(5, 2, 1, 5, u"N");
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{5, 1}, Square{5, 2}));
    // Unknown directions and kinds draw no arm, but the centre is still marked.
    Map::AreaInLine(5, 2, 1, 5, u"NE");  // no direction: the centre alone
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{5, 2}));
    // The cross spans distances 2 to 3. The arms to the left and above fall off the map, and
    // distance 1 stays empty.
    Map::AreaInCross(1, 1, 2, 3);
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{1, 1}, Square{1, 3}, Square{1, 4}, Square{3, 1}, Square{4, 1}));
}

TEST_F(AreaShapes, WideLinesWidenAllButTheirEnds) {
    Map::AreaInWideLine(5, 5, 1, 2, u"E");
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{5, 5}, Square{6, 5}, Square{7, 5}));
    // Distances 1 and 4 are the ends and stay one square wide. Distances 2 and 3, in columns 3 and
    // 2, also take the rows above and below.
    Map::AreaInWideLine(5, 5, 1, 4, u"W");
    EXPECT_THAT(MaskPicture(), ElementsAre(u".........", u".........", u".........", u".oo......", u"ooooo....",
                                           u".oo......", u".........", u".........", u"........."));
    Map::AreaInWideCross(1, 5, 1, 3);
    EXPECT_THAT(MaskPicture(), ElementsAre(u".........", u"o........", u"oo.......", u"o.o......", u"oooo.....",
                                           u"o.o......", u"oo.......", u"o........", u"........."));
}

TEST_F(AreaShapes, SectorsWidenWithTheirKind) {
    // The fan reaches half the distance, rounded down, to each side: 0, 1, 1 and 2 squares at
    // distances 1 to 4.
    Map::AreaInSector(5, 5, 1, 4, u"S", 2);
    EXPECT_THAT(MaskPicture(), ElementsAre(u".........", u".........", u".........", u".........", u"....o....",
                                           u"....o....", u"...ooo...", u"...ooo...", u"..ooooo.."));
    Map::AreaInSector(5, 3, 1, 8, u"N", 4);
    EXPECT_THAT(MaskPicture(), ElementsAre(u"..ooooo..", u"...ooo...", u"....o....", u".........", u".........",
                                           u".........", u".........", u".........", u"........."));
    Map::AreaInSector(5, 5, 1, 3, u"E", 7);  // no such kind
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{5, 5}));
}

TEST_F(AreaShapes, ASectorCrossAddsTheFourFansAndOneSectorMayKeepTheMask) {
    Map::AreaInSectorCross(5, 5, 1, 2, 1);
    EXPECT_THAT(MaskPicture(), ElementsAre(u".........", u".........", u"....o....", u"....o....", u"..ooooo..",
                                           u"....o....", u"....o....", u".........", u"........."));
    // The last argument keeps the cross drawn just before, so (2,1) is added while (5,4) stays
    // marked.
    Map::AreaInSector(1, 1, 1, 1, u"E", 1, true);
    EXPECT_EQ(Map::MaskData(2, 1), Map::kInArea);
    EXPECT_EQ(Map::MaskData(5, 4), Map::kInArea);
}

TEST_F(AreaShapes, PointToPointStepsAlongTheLongerAxis) {
    // Each step first marks the new column in the old row, then the new row if it changed. At
    // column 3 the row is 1.67, rounded to 2, so both (3,1) and (3,2) are in.
    Map::AreaInPointToPoint(1, 1, 4, 2);
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{1, 1}, Square{2, 1}, Square{3, 1}, Square{3, 2}, Square{4, 2}));
    Map::AreaInPointToPoint(2, 2, 4, 4);  // equal steps go along the rows
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{2, 2}, Square{2, 3}, Square{3, 3}, Square{3, 4}, Square{4, 4}));
    Map::AreaInPointToPoint(1, 2, 3, 3);  // the row halfway, 2.5, goes to the even 2
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{1, 2}, Square{2, 2}, Square{3, 2}, Square{3, 3}));
    Map::AreaInPointToPoint(6, 6, 6, 6);
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{6, 6}));
}

}  // namespace
}  // namespace qel
