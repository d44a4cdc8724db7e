#include <gtest/gtest.h>

#include "harness/answers.h"
#include "picture_fixture.h"
#include "platform/answering.h"
#include "shell/draw_picture.h"
#include "shell/picture_cache.h"
#include "shell/view_pictures.h"
#include "support/settings.h"

namespace qel {
namespace {

using PictureCache = PictureTest;

int UsedSlots() {
    int used = 0;
    for (int i = 0; i < GUI::PicBufCount(); ++i) used += GUI::PicBuf(i).key.file.empty() ? 0 : 1;
    return used;
}

TEST_F(PictureCache, NeverUsedSlotsGoFirstThenTheLeastRecentlyUsed) {
    Qel::ImageBufferNum = 5;
    GUI::InitPicBuf();
    for (int expected = 0; expected < 5; ++expected) {
        const int slot = GUI::GetPicBuf(10);
        EXPECT_EQ(slot, expected);
        GUI::PicBuf(slot).key.file = u"p";
    }
    GUI::UpdatePicBufUsage(0);
    EXPECT_EQ(GUI::GetPicBuf(10), 1);
    GUI::ClearPicBuf(3);
    EXPECT_EQ(GUI::PicBuf(3).bytes, 0);
    EXPECT_EQ(GUI::PicBuf(3).picture.size(), (Size{32, 32}));
}

TEST_F(PictureCache, TheBudgetEvictsDownToFourUsedSlots) {
    Qel::MaxImageBufferSize = 1 << 20;
    // 512 × 512 at four bytes a pixel is exactly the budget.
    for (int i = 0; i < 8; ++i) AddPicture(Concat(u"Bitmap\\p", i, u".png"), Plain(512, 512, Rgb(0, 0, 255)));
    for (int i = 0; i < 8; ++i) {
        Text name = Concat(u"p", i, u".png");
        ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, 0, 0, u""));
        EXPECT_LE(UsedSlots(), 5);
    }
    EXPECT_EQ(UsedSlots(), 5);
    // The most recent ones stay.
    EXPECT_TRUE(GUI::FindPicBuf({u"p7.png"}).has_value());
    EXPECT_FALSE(GUI::FindPicBuf({u"p0.png"}).has_value());
}

// The slot is taken before the file is read, so a file that cannot be read still makes room in a
// full cache, and leaves its slot empty.
TEST_F(PictureCache, AFileThatCannotBeReadStillMakesRoomFirst) {
    Qel::MaxImageBufferSize = 1 << 20;
    for (int i = 0; i < 5; ++i) {
        AddPicture(Concat(u"Bitmap\\p", i, u".png"), Plain(512, 512, Rgb(0, 0, 255)));
        Text name = Concat(u"p", i, u".png");
        ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, 0, 0, u""));
    }
    ASSERT_EQ(UsedSlots(), 5);
    scenario_.WriteBytes(u"Bitmap\\broken.bmp", "BM not a picture");
    ScriptedAnswers answers{scripted::CloseErrorWindow()};
    SetAnswerer(&answers);
    Text broken = u"broken.bmp";
    EXPECT_FALSE(GUI::DrawPicture(broken, 0, 0, -1000, -1000, 0, 0, 0, 0, u""));
    SetAnswerer(nullptr);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(UsedSlots(), 4);
    EXPECT_FALSE(GUI::FindPicBuf({u"p0.png"}).has_value()) << "the least recently used went";
    EXPECT_FALSE(GUI::FindPicBuf({u"broken.bmp"}).has_value());
}

TEST_F(PictureCache, APictureReadFromItsFileMeetsTheBudgetAtTheNextAllocation) {
    Qel::MaxImageBufferSize = 1 << 20;
    // An eighth of the budget each: eight fit, the ninth is read beyond it, and the tenth makes
    // room for no more than the budget before it is read.
    for (int i = 0; i < 10; ++i) AddPicture(Concat(u"Bitmap\\q", i, u".png"), Plain(128, 256, Rgb(0, 128, 0)));
    const std::int64_t each = Qel::MaxImageBufferSize / 8;
    for (int i = 0; i < 10; ++i) {
        Text name = Concat(u"q", i, u".png");
        ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, 0, 0, u""));
        EXPECT_EQ(GUI::PicBufBytes(), std::min(i + 1, 9) * each) << "after picture " << i;
    }
    EXPECT_EQ(UsedSlots(), 9);
    EXPECT_FALSE(GUI::FindPicBuf({u"q0.png"}).has_value()) << "the least recently used went";
    EXPECT_TRUE(GUI::FindPicBuf({u"q1.png"}).has_value());
}

TEST_F(PictureCache, KeysCoverEveryOptionSoAFilteredCopyNeverStandsInForThePlainOne) {
    AddPicture(u"Bitmap\\a.png", Plain(4, 4, Rgb(255, 0, 0)));
    Text name = u"a.png";
    ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, 0, 0, u"白黒"));
    EXPECT_EQ(GUI::MainPicture(0).surface.At(1, 1), Rgb(76, 76, 76));
    ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, 0, 0, u""));
    EXPECT_EQ(GUI::MainPicture(0).surface.At(1, 1), Rgb(255, 0, 0));
    ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, 0, 0, u"フィルタ 65280 100%"));
    EXPECT_EQ(GUI::MainPicture(0).surface.At(1, 1), Rgb(0, 255, 0));
    ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, 0, 0, u"フィルタ 16711680 100%"));
    EXPECT_EQ(GUI::MainPicture(0).surface.At(1, 1), Rgb(0, 0, 255));
    // A different see-through colour is a different picture too.
    ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, 0, 0, u"透過 ネガポジ反転"));
    EXPECT_EQ(GUI::MainPicture(0).surface.At(1, 1), Rgb(0, 255, 255));
    ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, 0, 0, u"透過 ネガポジ反転 65535"));
    EXPECT_EQ(GUI::MainPicture(0).surface.At(1, 1), Rgb(0, 255, 255));
    EXPECT_EQ(GUI::MainPicture(0).surface.At(0, 0), Rgb(0, 0, 0));
}

TEST_F(PictureCache, StretchedCopiesAreKeptOnlyWhenAskedAndSmall) {
    AddPicture(u"Bitmap\\a.png", Plain(4, 4, Rgb(255, 0, 0)));
    Text name = u"a.png";
    ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, 8, 8, 0, 0, 0, 0, u""));
    EXPECT_EQ(UsedSlots(), 1);
    Qel::KeepStretchedImage = true;
    ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, 8, 8, 0, 0, 0, 0, u"白黒"));
    EXPECT_EQ(UsedSlots(), 3);  // the file, its monotone copy and that copy stretched
    GUI::PictureKey stretched{u"a.png", u"白黒", u"", 8, 8};
    EXPECT_TRUE(GUI::FindPicBuf(stretched).has_value());
    // A copy that came from the cache at its own size is not kept at every size it is drawn.
    ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, 12, 12, 0, 0, 0, 0, u"白黒"));
    ASSERT_TRUE(GUI::DrawPicture(name, 0, 0, 600, 600, 0, 0, 0, 0, u""));
    EXPECT_EQ(UsedSlots(), 3);
    EXPECT_EQ(GUI::MainPicture(0).surface.At(479, 479), Rgb(255, 0, 0));
}

// A drawn size below one puts nothing on the target, yet the picture is still found, read and
// transformed into the cache, and a missing one still fails.
TEST_F(PictureCache, ASizeBelowOneDrawsNothingButReadsThePicture) {
    Qel::KeepStretchedImage = true;
    AddPicture(u"Bitmap\\a.png", Plain(4, 4, Rgb(255, 0, 0)));
    Text name = u"a.png";
    EXPECT_TRUE(GUI::DrawPicture(name, 0, 0, 0, 5, 0, 0, 0, 0, u""));
    EXPECT_TRUE(GUI::DrawPicture(name, 0, 0, 5, -3, 0, 0, 0, 0, u"白黒"));
    EXPECT_EQ(UsedSlots(), 2);  // the file and its monotone copy
    EXPECT_TRUE(GUI::FindPicBuf({u"a.png", u"白黒"}).has_value());
    EXPECT_EQ(GUI::MainPicture(0).surface.At(1, 1), Rgb(0, 0, 0));
    EXPECT_FALSE(GUI::IsPictureDrawn);
    Text missing = u"none.png";
    EXPECT_FALSE(GUI::DrawPicture(missing, 0, 0, 0, 0, 0, 0, 0, 0, u""));
}

TEST_F(PictureCache, AnAbsurdCutOutFails) {
    AddPicture(u"Bitmap\\a.png", Plain(4, 4, Rgb(255, 0, 0)));
    Text name = u"a.png";
    EXPECT_FALSE(GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, 100000, 100000, u""));
    EXPECT_FALSE(GUI::DrawPicture(name, 0, 0, -1000, -1000, 0, 0, -4, 2, u""));
    EXPECT_TRUE(GUI::DrawPicture(name, 0, 0, -1000, -1000, 2, 2, 2, 2, u""));
    EXPECT_EQ(GUI::MainPicture(0).surface.At(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(GUI::MainPicture(0).surface.At(2, 0), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace qel
