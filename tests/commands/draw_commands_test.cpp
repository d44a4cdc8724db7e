#include <gtest/gtest.h>

#include <string>
#include "commands/drawing_state.h"

#include "harness/printers.h"
#include "harness/script_run.h"
#include "map/map_grid.h"
#include "shell/view_pictures.h"

namespace qel {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kGreen = Rgb(0, 255, 0);

Text Prologue(TextView lines) { return Concat(u"プロローグ:\n", lines, u"\nExit\n"); }

/// Runs the lines on a black view and a black map background, with the drawing state as new.
class DrawCommands : public testing::Test {
protected:
    DrawCommands() {
        GUI::SizeViewPictures();
        for (int i : {0, 1}) GUI::MainPicture(i).surface.Fill(kBlack);
        GUI::BackPicture().surface.Fill(kBlack);
        GUI::IsScreenSaved = false;
        GUI::IsPictureDrawn = false;
        GUI::EmptyPaintedArea();
        Commands::ResetDrawingDefaults();
    }
    ~DrawCommands() override { Commands::ResetDrawingDefaults(); }

    /// What the error windows showed, as UTF-8.
    std::string Run(TextView lines) {
        ScriptRun run{Prologue(lines)};
        EXPECT_TRUE(run.Run());
        return run.errors();
    }
    static Colour At(int x, int y) { return GUI::MainPicture(0).surface.At(x, y); }
};

TEST_F(DrawCommands, BoxesLinesAndPoints) {
    EXPECT_TRUE(
        Run(u"Line 0 0 100 50 BF #00FF00\nColor #FF0000\nLine 200 0 210 0\nPSet 300 300\nPSet 301 300 #0000FF x\n"
            u"Line 0 100 20 120 B")
            .empty());
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(100, 50), kGreen);
    EXPECT_EQ(At(101, 50), kBlack);
    EXPECT_EQ(At(209, 0), Rgb(255, 0, 0));
    EXPECT_EQ(At(210, 0), kBlack);  // a line leaves its end out
    EXPECT_EQ(At(300, 300), Rgb(255, 0, 0));
    EXPECT_EQ(At(301, 300), Rgb(255, 0, 0));  // a colour is read only as the fourth word
    EXPECT_EQ(At(20, 120), Rgb(255, 0, 0));
    EXPECT_EQ(At(10, 110), kBlack);  // the default fill is none
}

TEST_F(DrawCommands, OvalsFollowTheirAspectAndPolygonsTheirPairs) {
    EXPECT_TRUE(
        Run(u"Oval 100 100 50 0.5\nOval 300 200 50 2\nFillStyle 塗りつぶし\nPolygon 0 300 100 300 50 380 7").empty());
    EXPECT_EQ(At(50, 100), kWhite);
    EXPECT_EQ(At(100, 75), kWhite);
    EXPECT_EQ(At(100, 74), kBlack);
    EXPECT_EQ(At(275, 200), kWhite);
    EXPECT_EQ(At(300, 150), kWhite);
    EXPECT_EQ(At(274, 200), kBlack);
    EXPECT_EQ(At(50, 330), kWhite);  // filled with the fill colour
}

TEST_F(DrawCommands, ArcsBecomeSlicesWhenFilled) {
    EXPECT_TRUE(Run(u"Arc 100 100 40 0 90\nFillStyle 塗りつぶし\nFillColor #00FF00\nArc 300 100 40 0 90").empty());
    EXPECT_EQ(At(140, 100), kWhite);
    EXPECT_EQ(At(115, 85), kBlack);
    EXPECT_EQ(At(315, 85), kGreen);
    EXPECT_EQ(At(285, 115), kBlack);
}

TEST_F(DrawCommands, OffsetsWidthsAndTargets) {
    EXPECT_TRUE(Run(u"BaseX = 10\nBaseY = 20\nDrawOption 保持\nDrawWidth 5\nPSet 0 0\nDrawWidth 1\nPSet 100 0\n"
                    u"DrawOption 背景\nCircle 200 200 10\nDrawOption \"\"\nPSet 0 100\nClearPicture")
                    .empty());
    EXPECT_EQ(At(12, 20), kWhite);   // a dot five pixels across
    EXPECT_EQ(At(110, 20), kWhite);  // kept through ClearPicture
    EXPECT_EQ(At(10, 120), kBlack);  // taken away by it
    EXPECT_EQ(At(220, 220), kBlack);
    EXPECT_EQ(GUI::BackPicture().surface.At(220, 220), kWhite);
    EXPECT_TRUE(Map::IsMapDirty);
}

// A point drawn after a clearing is taken away by the next one; a clearing of a rectangle, offset
// by the base point, takes away only what lies in it and leaves the view covered.
TEST_F(DrawCommands, ClearingsTakeAwayWhatWasDrawnSinceOrWithinTheirRectangle) {
    EXPECT_TRUE(Run(u"PSet 5 5\nClearPicture\nPSet 7 7\nClearPicture\n"
                    u"PSet 45 45\nPSet 80 80\nBaseX = 40\nBaseY = 40\nClearPicture 0 0 10 10")
                    .empty());
    EXPECT_EQ(At(7, 7), kBlack);
    EXPECT_EQ(At(45, 45), kBlack);
    EXPECT_EQ(At(80, 80), kWhite);
    EXPECT_TRUE(GUI::IsPictureDrawn);
}

TEST_F(DrawCommands, ClsCoversTheView) {
    EXPECT_TRUE(Run(u"Cls #0000FF\nPSet 600 0").empty());
    EXPECT_EQ(At(479, 479), Rgb(0, 0, 255));
    EXPECT_EQ(GUI::MainPicture(1).surface.At(0, 0), Rgb(0, 0, 255));
    EXPECT_TRUE(GUI::IsPictureDrawn);
    EXPECT_TRUE(GUI::IsPaintedAreaEmpty());  // the point outside drew nothing and marked nothing
}

TEST_F(DrawCommands, Errors) {
    struct Case {
        TextView line;
        TextView message;
    };
    const Case cases[] = {
        {u"Color #12345", u"色指定が不正です"},
        {u"Color #GG0000", u"色指定が不正です"},
        {u"Color", u"Colorコマンドの引数の数が違います"},
        {u"FillStyle 点線", u"背景描画方法の指定が不正です"},
        {u"Line 0 0 1 1 X", u"Lineコマンドに不正なオプション「X」が使われています"},
        {u"Circle 0 0 5 B", u"Circleコマンドに不正なオプション「B」が使われています"},
        {u"Oval 0 0 5", u"Ovalコマンドの引数の数が違います"},
        {u"Arc 0 0 5 1 2 red", u"Arcコマンドに不正なオプション「red」が使われています"},
        {u"Polygon 5", u"頂点数が少なすぎます"},
        {u"Cls 1 2", u"Clsコマンドの引数の数が違います"},
        {u"ClearPicture 1 2", u"ClearPictureコマンドの引数の数が違います"},
        {u"PSet 1", u"PSetコマンドの引数の数が違います"},
    };
    for (const Case& c : cases) {
        const std::string errors = Run(c.line);
        EXPECT_NE(errors.find(ToUtf8(c.message)), std::string::npos) << ToUtf8(c.line) << ": " << errors;
    }
}

TEST_F(DrawCommands, ExtremeNumbersAreClippedAway) {
    EXPECT_TRUE(Run(u"BaseX = 2000000000\nLine 2000000000 0 -2000000000 10\nCircle 2147483647 0 2147483647\n"
                    u"Oval 0 0 2147483647 0.000001\nArc 5 5 2147483647 -1e300 1e300\nPSet 2147483647 0\n"
                    u"BaseX = 0\nDrawWidth 9999\nPolygon 0 0 2147483647 0 0 2147483647\nDrawWidth 1\n"
                    u"PaintString 2147483647 2147483647 far\nPaintPicture p.png 2147483647 -2147483647 2147483647 2")
                    .empty());
}

TEST_F(DrawCommands, AnAnimationsDrawingStateIsPutBack) {
    Event::DrawColor = kGreen;
    Event::DrawOption = u"保持";
    {
        const Commands::KeptDrawingState kept;
        EXPECT_TRUE(Run(u"Color #FF0000\nDrawOption 背景\nFillStyle クロス").empty());
        EXPECT_EQ(Event::DrawColor, Rgb(255, 0, 0));
    }
    EXPECT_EQ(Event::DrawColor, kGreen);
    EXPECT_EQ(Event::DrawOption, u"保持");
    EXPECT_EQ(Event::FillStyle, FillStyle::Transparent);
}

// A box takes the fill style in the fill colour; of several colour words the last one counts.
TEST_F(DrawCommands, BoxesFillByTheStyleAndTheLastColourCounts) {
    EXPECT_TRUE(Run(u"FillStyle 塗りつぶし\nFillColor #0000FF\nColor #FF0000\nLine 0 0 20 20 B\n"
                    u"Line 0 30 10 30 #FF0000 #00FF00\nCircle 100 100 10 #FF0000 #00FF00")
                    .empty());
    EXPECT_EQ(At(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(At(10, 10), Rgb(0, 0, 255));
    EXPECT_EQ(At(5, 30), kGreen);
    EXPECT_EQ(At(110, 100), kGreen);
    // These take no count: extra words change nothing.
    EXPECT_TRUE(Run(u"Refresh 1\nRedraw 何か\nClearImage 1 2").empty());
}

}  // namespace
}  // namespace qel
