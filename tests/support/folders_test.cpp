/*
 * Checks the order in which data folders are searched and which of them answers for a relative
 * path. The four roots are global paths, tried as scenario, first extra, second extra and program.
 * SearchRoots builds that list, FindInRoots takes the first root holding the path, and
 * FindInScenarioOrApp leaves the extra folders out.
 */
#include "support/folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/temp_folder.h"

namespace qel {
namespace {

using ::testing::ElementsAre;

// Every test starts with four distinct roots, because the constructor resets all the global paths
// a test may have changed.
class Folders : public ::testing::Test {
protected:
    Folders() {
        Qel::ScenarioPath = scenario.path();
        Qel::ExtDataPath = extra.path();
        Qel::ExtDataPath2 = extra2.path();
        Qel::AppPath = program.path();
    }

    TempFolder scenario, extra, extra2, program;
};

TEST_F(Folders, RootsComeInOrderWithoutEmptyOrRepeatedOnes) {
    EXPECT_THAT(Qel::SearchRoots(), ElementsAre(scenario.path(), extra.path(), extra2.path(), program.path()));
    Qel::ExtDataPath = u"";
    // Roots are compared without regard to letter case, so the upper-case spelling counts as a
    // repeat.
    Qel::ExtDataPath2 = ToUpper(scenario.path());
    EXPECT_THAT(Qel::SearchRoots(), ElementsAre(scenario.path(), program.path()));
    Qel::ScenarioPath = program.path();
    Qel::ExtDataPath2 = u"";
    EXPECT_THAT(Qel::SearchRoots(), ElementsAre(program.path()));
}

TEST_F(Folders, TheFirstRootThatHoldsAPathWins) {
    program.Write(u"Bitmap\\Pilot\\hero.bmp", u"");
    extra2.Write(u"Bitmap\\Pilot\\Hero.BMP", u"");
    program.Write(u"Data\\System\\sp.txt", u"");
    extra.Write(u"Data\\System\\item.txt", u"");
    // The result is the root joined with the name as it was asked for, not as it is spelled on
    // disk.
    EXPECT_EQ(Qel::FindInRoots(u"bitmap\\pilot\\hero.bmp"), extra2 / u"bitmap\\pilot\\hero.bmp");
    // Folders are found as well as files.
    EXPECT_EQ(Qel::FindInRoots(u"Data\\System"), extra / u"Data\\System");
    EXPECT_EQ(Qel::FindInRoots(u"Bitmap\\none.bmp"), u"");
    EXPECT_EQ(Qel::FindInScenarioOrApp(u"Data\\System\\item.txt"), u"");
    EXPECT_EQ(Qel::FindInScenarioOrApp(u"Data\\System\\SP.TXT"), program / u"Data\\System\\SP.TXT");
    // An empty extra folder is no root, so a relative name is never found in the working folder.
    Qel::ScenarioPath = Qel::ExtDataPath = Qel::ExtDataPath2 = Qel::AppPath = u"";
    EXPECT_EQ(Qel::FindInRoots(u"."), u"");
}

}  // namespace
}  // namespace qel
