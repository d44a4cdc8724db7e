/*
 * Checks path handling that works on the text alone, with no file or folder needed. Both kinds of
 * slash count as separators, and wildcards follow Windows habits instead of a plain reading of the
 * pattern.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(Paths, PiecesOfAPath) {
    EXPECT_EQ(FolderOf(u"Data\\Unit\\robot.txt"), u"Data\\Unit\\");
    EXPECT_EQ(FolderOf(u"robot.txt"), u"");
    EXPECT_EQ(FileNameOf(u"a/b\\c.eve"), u"c.eve");
    EXPECT_EQ(AsFolder(u"C:\\Qel"), u"C:\\Qel\\");
    EXPECT_EQ(AsFolder(u"\\home\\qel/"), u"\\home\\qel\\");
    // An empty folder stays empty; a backslash added to it would turn a relative path into one
    // from the root.
    EXPECT_EQ(AsFolder(u""), u"");
    EXPECT_TRUE(IsAbsolutePath(u"\\data"));
    EXPECT_TRUE(IsAbsolutePath(u"/data"));
    EXPECT_TRUE(IsAbsolutePath(u"d:\\data"));
    EXPECT_FALSE(IsAbsolutePath(u"Data\\x"));
    EXPECT_FALSE(IsAbsolutePath(u"1:\\x"));
    // A ".." that is a whole piece counts even when the path as a whole would not leave its start.
    // Dots within a longer piece do not.
    EXPECT_TRUE(ClimbsOut(u"a\\..\\b"));
    EXPECT_TRUE(ClimbsOut(u"../b"));
    EXPECT_TRUE(ClimbsOut(u".."));
    EXPECT_FALSE(ClimbsOut(u"a..b\\...\\c"));
}

TEST(Paths, WildcardsMatchAsOnWindows) {
    struct Case {
        TextView name, pattern;
        bool matches;
    };
    // "*.*" and "test.*" accept names without a dot, while "*." accepts nothing else. The long row
    // of stars would make simple backtracking try a huge number of splits before failing.
    const Case cases[] = {
        {u"unit.txt", u"*", true},
        {u"README", u"*.*", true},
        {u"a.b.c", u"*.*", true},
        {u"README", u"*.txt", false},
        {u"Unit.TXT", u"*.txt", true},
        {u"save1.qel", u"save?.QEL", true},
        {u"save10.qel", u"save?.qel", false},
        {u"test", u"test.*", true},
        {u"test.eve", u"test.*", true},
        {u"tester", u"test.*", false},
        {u"noext", u"*.", true},
        {u"has.ext", u"*.", false},
        {u"ｓａｖｅ.qel", u"ＳＡＶＥ.*", true},
        {u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", u"*a*a*a*a*a*a*a*a*c", false},
        {u"", u"*", true},
        {u"x", u"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches) << ToUtf8(c.name) << " ~ " << ToUtf8(c.pattern);
    }
}

}  // namespace
}  // namespace qel
