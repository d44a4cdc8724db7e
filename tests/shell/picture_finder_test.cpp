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
    for (const TextView file : {u"Bitmap\\Map\\forest\\forest0012.bmp", u"Bitmap\\Map\\plain\\plain0003.bmp",
                                u"Bitmap\\Map\\Plain3.bmp", u"Bitmap\\Map\\Map\\forest12.BMP"}) {
        Add(file);
    }
    const struct {
        TextView name, folder, renamed;
    } cases[] = {
        {u"Map\\forest12.bmp", u"Bitmap\\Map\\forest\\", u"forest0012.bmp"},
        // A capital first letter, or an ending not written ".bmp", keeps the name as it is.
        {u"Plain3.bmp", u"Bitmap\\Map\\", u"Plain3.bmp"},
        {u"plain3.BMP", u"Bitmap\\Map\\", u"plain3.BMP"},
        {u"Map\\forest12.BMP", u"Bitmap\\Map\\", u"Map\\forest12.BMP"},
    };
    for (const auto& c : cases) {
        GUI::ResetPictureFinder();
        Text name{c.name};
        EXPECT_EQ(Find(name), c.folder) << ToUtf8(c.name);
        EXPECT_EQ(name, c.renamed) << ToUtf8(c.name);
    }
}

TEST_F(PictureFinder, TheLastFolderIsTriedFirst) {
    Add(u"Bitmap\\Event\\a.bmp");
    Add(u"Bitmap\\Event\\b.bmp");
    Add(u"Bitmap\\b.bmp");
    EXPECT_EQ(Find(u"a.bmp"), u"Bitmap\\Event\\");
    EXPECT_EQ(Find(u"b.bmp"), u"Bitmap\\Event\\");  // ahead of Bitmap\ itself
}

// A root is used as it stands: an empty extra data path looks in the folder the program was started in.
TEST_F(PictureFinder, AnEmptyExtraDataPathLooksInTheWorkingFolder) {
    const TempFolder elsewhere;
    elsewhere.Write(u"Bitmap\\Pilot\\here.bmp", u"x");
    Qel::ExtDataPath.clear();
    Qel::ExtDataPath2.clear();
    const std::string previous = ToHostPath(FromHostPath("."));
    ASSERT_EQ(chdir(ToHostPath(elsewhere.path()).c_str()), 0);
    GUI::ResetPictureFinder();
    Text name = u"here.bmp";
    const std::optional<Text> folder = GUI::FindPictureFolder(name);
    ASSERT_EQ(chdir(previous.c_str()), 0);
    EXPECT_EQ(folder, Text{u"Bitmap\\Pilot\\"});
    EXPECT_EQ(ReadFileBytes(elsewhere / Concat(*folder, name)), "x");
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
