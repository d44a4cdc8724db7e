#include <gtest/gtest.h>

#include <string>
#include "commands/drawing_state.h"

#include "harness/printers.h"
#include "harness/script_run.h"
#include "platform/images.h"
#include "shell/draw_picture.h"
#include "shell/view_pictures.h"
#include "shell/view_text.h"

namespace qel {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kRed = Rgb(255, 0, 0);

Text Prologue(TextView lines) { return Concat(u"プロローグ:\n", lines, u"\nExit\n"); }

class TextAndPictures : public testing::Test {
protected:
    TextAndPictures() {
        GUI::ResetPictureDrawing();
        GUI::SizeViewPictures();
        for (int i : {0, 1}) GUI::MainPicture(i).surface.Fill(kBlack);
        GUI::MainPicture(0).printPosition = {};
        GUI::IsScreenSaved = false;
        GUI::EmptyPaintedArea();
        GUI::HCentering = GUI::VCentering = false;
        Commands::ResetDrawingDefaults();
    }
    ~TextAndPictures() override {
        GUI::ResetPictureDrawing();
        Commands::ResetDrawingDefaults();
    }

    /// What the error windows showed, as UTF-8.
    std::string Run(TextView lines) {
        ScriptRun run{Prologue(lines)};
        // 8 × 4: red with a white column on the left.
        Surface picture{8, 4, kRed};
        picture.Fill({0, 0, 1, 4}, Rgb(255, 255, 255));
        run.folder().WriteBytes(u"Bitmap\\Event\\p.png", EncodePng(picture));
        EXPECT_TRUE(run.Run());
        return run.errors();
    }
    static Colour At(int x, int y) { return GUI::MainPicture(0).surface.At(x, y); }
};

TEST_F(TextAndPictures, PaintPictureSizesCutsAndPassesOptions) {
    EXPECT_TRUE(Run(u"PaintPicture p.png 0 0\nPaintPicture p.png 20 0 16 8\nPaintPicture p.png 40 0 - - 透過\n"
                    u"PaintPicture p.png 60 0 64 0\nPaintPicture p.png 80 0 - - 4 0 2 2\n"
                    u"PaintPicture p.png 100 0 - - #FFFFFF 透過")
                    .empty());
    EXPECT_EQ(At(0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(At(1, 0), kRed);
    EXPECT_EQ(At(21, 7), Rgb(255, 255, 255));  // doubled
    EXPECT_EQ(At(22, 7), kRed);
    EXPECT_EQ(At(40, 0), kBlack);  // see-through
    EXPECT_EQ(At(60, 0), kBlack);  // a height of 0 draws nothing
    EXPECT_EQ(At(80, 0), kRed);    // cut from the red part
    EXPECT_EQ(At(82, 0), kBlack);
    EXPECT_EQ(At(100, 0), kBlack);  // the white colour word was dropped, the see-through kept
}

TEST_F(TextAndPictures, PaintPictureRefusesUnknownWordsBeforeNames) {
    const std::string errors = Run(u"PaintPicture nobody 0 0 ぼかし");
    EXPECT_NE(errors.find(ToUtf8(u"PaintPictureコマンドの5番目のパラメータ「ぼかし」が不正です")), std::string::npos)
        << errors;
    for (const TextView line : {u"PaintPicture nobody 0 0", u"ShowImage nobody.txt"}) {
        const std::string names = Run(line);
        EXPECT_NE(names.find(ToUtf8(u"不正な画像ファイル名「nobody")), std::string::npos) << names;
    }
}

TEST_F(TextAndPictures, ShowImageCentres) {
    EXPECT_TRUE(Run(u"ShowImage p.png 16 8").empty());
    EXPECT_EQ(At(232, 236), Rgb(255, 255, 255));
    EXPECT_EQ(At(234, 236), kRed);
}

TEST_F(TextAndPictures, PaintStringKeepsItsPlaceAndCentres) {
    EXPECT_TRUE(
        Run(u"Font 12pt Regular #FF0000 ゴシック\nPaintString 10 20 ab;\nPaintString cd\nPaintString ef").empty());
    const Canvas& view = GUI::MainPicture(0);
    EXPECT_EQ(view.font.name, u"ＭＳ ゴシック");
    EXPECT_FALSE(view.font.bold);
    EXPECT_EQ(view.textColour, kRed);
    // "ab" and "cd" on one line; "ef" on the next, below "cd", where that line began.
    const int line = LineHeight(view.font);
    EXPECT_EQ(view.printPosition, (Point{10 + TextWidth(view.font, u"ab"), 20 + 2 * line}));
    EXPECT_TRUE(GUI::IsPictureDrawn);
    EXPECT_TRUE(Run(u"PaintString - 100 abc").empty());
    EXPECT_TRUE(GUI::HCentering);
    EXPECT_TRUE(Run(u"PaintString 5 5 abc\nFont 背景").empty());
    EXPECT_FALSE(GUI::HCentering);
    EXPECT_TRUE(GUI::PermanentStringMode);
    EXPECT_TRUE(Run(u"Font #GGGGGG").empty());
}

// A colour word whose digits are not hexadecimal changes nothing; "#" of another length names a
// font; Font alone puts every default back and ends both kinds of kept text.
TEST_F(TextAndPictures, FontReadsEachWordAndAloneRestoresTheDefaults) {
    EXPECT_EQ(Run(u"Font #FF0000 Italic 20pt\nFont #GG0000"), "");
    const Canvas& view = GUI::MainPicture(0);
    EXPECT_EQ(view.textColour, kRed);
    EXPECT_TRUE(view.font.italic);
    EXPECT_TRUE(view.font.bold);
    EXPECT_EQ(view.font.points, 20);
    EXPECT_EQ(Run(u"Font #12"), "");
    EXPECT_EQ(view.font.name, u"#12");
    // A size is taken as written, even one too small to read, and text still prints with it.
    EXPECT_EQ(Run(u"Font 0pt\nPaintString 5 5 abc"), "");
    EXPECT_EQ(view.font.points, 0);
    EXPECT_EQ(Run(u"Font 保持 Regular\nFont"), "");
    EXPECT_EQ(view.font.name, u"ＭＳ Ｐ明朝");
    EXPECT_EQ(view.font.points, 16);
    EXPECT_TRUE(view.font.bold);
    EXPECT_FALSE(view.font.italic);
    EXPECT_EQ(view.textColour, Rgb(255, 255, 255));
    EXPECT_FALSE(GUI::KeepStringMode);
}

// A share, an unreadable colour and a turn with its angle are options, not places; a size of 0 or
// less draws nothing; PaintSysString ignores a fifth word that is not 非同期.
TEST_F(TextAndPictures, PaintPictureOptionWordsAndSizes) {
    EXPECT_EQ(Run(u"PaintPicture p.png 0 0 50%\nPaintPicture p.png 0 0 #GG0000\n"
                  u"PaintPicture p.png 200 0 右回転 90\nPaintPicture p.png 100 100 -5 4\nPaintSysString 1 1 abc 何か"),
              "");
    EXPECT_EQ(At(100, 100), kBlack);
    int drawn = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 190; x < 215; ++x) drawn += At(x, y) != kBlack;
    EXPECT_GT(drawn, 0);
}

// Words that are no position print the whole text and leave the centring as it was.
TEST_F(TextAndPictures, AStringWithoutAPositionKeepsTheCentring) {
    EXPECT_EQ(Run(u"PaintString - 100 abc\nPaintString hello big world\nPaintString - - x"), "");
    EXPECT_TRUE(GUI::HCentering);
    EXPECT_TRUE(GUI::VCentering);
}

}  // namespace
}  // namespace qel
