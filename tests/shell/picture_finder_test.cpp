#include <gtest/gtest.h>
#include <unistd.h>

#include "data/terrain.h"
#include "harness/printers.h"
#include "harness/temp_folder.h"
#include "picture_fixture.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/picture_files.h"
#include "support/folders.h"

namespace qel {
namespace {

class PictureFinder : public PictureTest {
protected:
    PictureFinder() {
        const Text path = program_.Write(u"terrain.txt", u"0\n平地, plain\n陸, 1, 0, 0\n");
        Qel::TerrainList().Clear();
        Qel::TerrainList().Load(path);
    }
    ~PictureFinder() override { Qel::TerrainList().Clear(); }

    void Add(TextView relativePath) const { scenario_.Write(relativePath, u"x"); }
    /// Where the name is found, relative to the scenario folder; "missing" when nowhere.
    Text Find(Text& name) const {
        const auto folder = GUI::FindPictureFolder(name);
        if (!folder) return u"missing";
        return Text{Mid(*folder, Length(scenario_.path()) + 1)};
    }
    Text Find(TextView name) const {
        Text copy{name};
        return Find(copy);
    }
};

TEST_F(PictureFinder, TileNamesTryTheirSubFolderAndFourDigitsInOrder) {
    const TextView tries[] = {u"Bitmap\\Map\\plain\\plain3.bmp", u"Bitmap\\Map\\plain\\plain0003.bmp",
                              u"Bitmap\\Map\\plain0003.bmp", u"Bitmap\\Map\\plain3.bmp"};
    for (const TextView file : tries) Add(file);
    Text expected[] = {u"Bitmap\\Map\\plain\\", u"Bitmap\\Map\\plain\\", u"Bitmap\\Map\\", u"Bitmap\\Map\\"};
    Text renamed[] = {u"plain3.bmp", u"plain0003.bmp", u"plain0003.bmp", u"plain3.bmp"};
    for (int i = 0; i < 4; ++i) {
        GUI::ResetPictureFinder();
        Text name = u"plain3.bmp";
        EXPECT_EQ(Find(name), expected[i]) << i;
        EXPECT_EQ(name, renamed[i]) << i;
        RemoveFile(scenario_ / tries[i]);
    }
}

TEST_F(PictureFinder, MapNamesAreRenumberedOnlyInTheirOwnForm) {
    Add(u"Bitmap\\Map\\forest\\forest0012.bmp");
    Add(u"Bitmap\\Map\\Plain3.bmp");
    Text name = u"Map\\forest12.bmp";
    EXPECT_EQ(Find(name), u"Bitmap\\Map\\forest\\");
    EXPECT_EQ(name, u"forest0012.bmp");
    Text capital = u"Plain3.bmp";
    EXPECT_EQ(Find(capital), u"Bitmap\\Map\\");
    EXPECT_EQ(capital, u"Plain3.bmp");
}

TEST_F(PictureFinder, TheLastFolderIsTriedFirst) {
    Add(u"Bitmap\\Event\\a.bmp");
    Add(u"Bitmap\\Event\\b.bmp");
    Add(u"Bitmap\\b.bmp");
    EXPECT_EQ(Find(u"a.bmp"), u"Bitmap\\Event\\");
    EXPECT_EQ(Find(u"b.bmp"), u"Bitmap\\Event\\");  // ahead of Bitmap\ itself
}

// Without extra data folders, a picture beside wherever the program was started is not found.
TEST_F(PictureFinder, AnEmptyExtraDataPathIsNoRoot) {
    const TempFolder elsewhere;
    elsewhere.Write(u"Bitmap\\Pilot\\here.bmp", u"x");
    Qel::ExtDataPath.clear();
    Qel::ExtDataPath2.clear();
    const std::string previous = ToHostPath(FromHostPath("."));
    ASSERT_EQ(chdir(ToHostPath(elsewhere.path()).c_str()), 0);
    GUI::ResetPictureFinder();
    EXPECT_EQ(Find(u"here.bmp"), u"missing");
    ASSERT_EQ(chdir(previous.c_str()), 0);
}

TEST_F(PictureFinder, EachNameIsSearchedOnceARun) {
    Add(u"Bitmap\\Pilot\\p.bmp");
    EXPECT_EQ(Find(u"p.bmp"), u"Bitmap\\Pilot\\");
    EXPECT_EQ(Find(u"gone.bmp"), u"missing");
    EXPECT_TRUE(GUI::IsKnownMissing(u"gone.bmp"));
    Add(u"Bitmap\\gone.bmp");
    Add(u"Bitmap\\p.bmp");
    EXPECT_EQ(Find(u"GONE.BMP"), u"missing");
    EXPECT_EQ(Find(u"P.bmp"), u"Bitmap\\Pilot\\");
    // A name with a drive is used as it stands.
    Text drive = u"C:\\pics\\a.bmp";
    EXPECT_EQ(GUI::FindPictureFolder(drive), Text{});
}

TEST_F(PictureFinder, EffectsComeFromTheAnimationFolders) {
    Add(u"Bitmap\\Anime\\Common\\EFFECT_Hit.bmp");
    Add(u"Bitmap\\Common\\EFFECT_Hit.bmp");
    EXPECT_EQ(Find(u"Common\\EFFECT_Hit.bmp"), u"Bitmap\\Anime\\");
}

// Only a drive letter makes a name a path to use as it stands; one that begins with a separator
// is searched for like any other, and is missing when nothing matches it.
TEST_F(PictureFinder, ANameBeginningWithASeparatorIsSearchedLikeAnyOther) {
    Add(u"Bitmap\\Event\\there.bmp");
    EXPECT_EQ(Find(u"\\Event\\there.bmp"), u"Bitmap\\");
    EXPECT_EQ(Find(u"\\Event\\gone.bmp"), u"missing");
    EXPECT_EQ(Find(u"/Event/gone.bmp"), u"missing");
}

}  // namespace
}  // namespace qel
