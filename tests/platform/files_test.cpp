/*
 * Tests the file layer, which takes paths with backslashes and in any letter case and maps them
 * onto a host where case matters. Each test works in a temporary folder, partly through the
 * engine's own functions and partly straight on the host, to set up what the engine itself would
 * not make. Lookups go through listings that are cached for a while, so the order of looking and
 * changing matters in several tests. Others cover replacing files by way of a temporary, links,
 * and what must throw.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "base/errors.h"
#include "harness/temp_folder.h"

namespace qel {
namespace {

using ::testing::ElementsAre;

// Changes made behind the engine's back, straight on the host.
void WriteOnHost(const std::string& hostPath, std::string_view bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file when this returns.
    std::ofstream{hostPath, std::ios::binary} << bytes;
}

class Files : public ::testing::Test {
protected:
    // Goes through the engine's lookup, so parts that exist come back in the spelling they have on
    // the host.
    std::string Host(TextView relativePath) const { return ToHostPath(folder / relativePath); }

    TempFolder folder;
};

TEST_F(Files, FindsNamesWhateverTheirCaseAndSeparators) {
    folder.Write(u"Data\\System\\Unit.TXT", u"ユニット");
    EXPECT_TRUE(FileExists(folder / u"data\\SYSTEM\\unit.txt"));
    EXPECT_TRUE(IsFile(folder / u"DATA/system/UNIT.txt"));
    EXPECT_TRUE(IsFolder(folder / u"data\\system"));
    EXPECT_FALSE(IsFolder(folder / u"data\\system\\unit.txt"));
    // The name exists one folder further down, which must not count.
    EXPECT_FALSE(FileExists(folder / u"data\\unit.txt"));
    EXPECT_EQ(SpelledFileName(folder / u"DATA\\SYSTEM\\UNIT.TXT"), u"Unit.TXT");
    EXPECT_EQ(SpelledFileName(folder / u"data\\missing.txt"), u"");
    EXPECT_EQ(ReadTextFile(folder / u"data\\system\\unit.txt"), u"ユニット");
    // Bitmap does not exist, yet the path works: "Bitmap\.." cancels out in the path before
    // anything is looked up.
    EXPECT_EQ(ReadTextFile(folder / u".\\Data\\Bitmap\\..\\System\\unit.txt"), u"ユニット");
    EXPECT_EQ(ReadTextFile(folder / u"data\\none.txt"), std::nullopt);
    // Spaces and dots at the end of a part are ignored, as on Windows.
    EXPECT_TRUE(IsFile(folder / u"data \\system.\\unit.txt. "));
    // What exists keeps its spelling; the rest is taken as written.
    EXPECT_EQ(Host(u"DATA\\system\\New\\Pilot.txt"), ToHostPath(folder.path()) + "Data/System/New/Pilot.txt");
}

TEST_F(Files, ANameSpelledExactlyWinsOverItsTwin) {
    // The names are added after Host has answered. Passed through it, "map.txt" would be found as
    // the existing "Map.txt" and the second write would land in the first file.
    WriteOnHost(Host(u"") + "Map.txt", "upper");
    WriteOnHost(Host(u"") + "map.txt", "lower");
    EXPECT_EQ(ReadFileBytes(folder / u"map.txt"), "lower");
    EXPECT_EQ(ReadFileBytes(folder / u"Map.txt"), "upper");
    // Matches neither spelling exactly, so either file will do.
    EXPECT_TRUE(FileExists(folder / u"MAP.TXT"));
}

// Two folders whose names differ only in case are one folder to the engine: both are looked in,
// the spelling asked for first, then the others in listing order ("DATA" before "Data" before "data").
TEST_F(Files, EverySpellingOfAFolderIsLookedIn) {
    // The order matters, since mkdir does not create parents: DATA has to be there before the
    // folder inside it.
    for (const char* sub : {"Data", "DATA", "DATA/共有"}) ASSERT_EQ(mkdir((Host(u"") + sub).c_str(), 0777), 0);
    WriteOnHost(Host(u"") + "Data/own.txt", "own");
    WriteOnHost(Host(u"") + "Data/same.txt", "Data");
    WriteOnHost(Host(u"") + "DATA/same.txt", "DATA");
    WriteOnHost(Host(u"") + "DATA/共有/unit.txt", "shared");
    // The folder spelled "Data" holds no 共有, so the search has to go on to "DATA" instead of
    // stopping at the first match.
    EXPECT_TRUE(IsFolder(folder / u"Data\\共有"));
    EXPECT_EQ(ReadFileBytes(folder / u"data\\共有\\UNIT.txt"), "shared");
    EXPECT_EQ(ReadFileBytes(folder / u"Data\\same.txt"), "Data");
    EXPECT_EQ(ReadFileBytes(folder / u"DATA\\same.txt"), "DATA");
    // No folder is spelled "data", so the listing order decides and DATA is asked first.
    EXPECT_EQ(ReadFileBytes(folder / u"data\\same.txt"), "DATA");
    // DATA has no own.txt, so the file is found in Data.
    EXPECT_EQ(ReadFileBytes(folder / u"DATA\\own.txt"), "own");
    // The listing joins both folders, and same.txt, which is in both, appears once.
    EXPECT_THAT(ListFolder(folder / u"data", u"*", Listing::Both), ElementsAre(u"own.txt", u"same.txt", u"共有"));
    // A new file goes into the deepest folder that exists, whichever spelling holds it.
    folder.Write(u"Data\\共有\\new.txt", u"");
    EXPECT_EQ(Host(u"Data\\共有\\new.txt"), Host(u"") + "DATA/共有/new.txt");
    EXPECT_THAT(ListFolder(folder / u"data\\共有"), ElementsAre(u"new.txt", u"unit.txt"));
}

TEST_F(Files, ListsSortedByKindAndPattern) {
    for (const TextView name : {u"b.TXT", u"a.txt", u"README", u"_c.txt", u"Sub\\x.txt", u"sub2\\y.txt"}) {
        folder.Write(name, u"");
    }
    // "*.*" also matches README, which has no dot. The underscore sorts after the letters, as it
    // does when they compare as capitals: '_' is 0x5F and 'Z' is 0x5A, while 'a' is 0x61.
    EXPECT_THAT(ListFolder(folder.path(), u"*.*"), ElementsAre(u"a.txt", u"b.TXT", u"README", u"_c.txt"));
    EXPECT_THAT(ListFolder(folder.path(), u"*.txt"), ElementsAre(u"a.txt", u"b.TXT", u"_c.txt"));
    EXPECT_THAT(ListFolder(folder.path(), u"*", Listing::Folders), ElementsAre(u"Sub", u"sub2"));
    EXPECT_THAT(ListFolder(folder / u"SUB", u"*", Listing::Both), ElementsAre(u"x.txt"));
    // A folder that does not exist gives an empty list and does not throw.
    EXPECT_TRUE(ListFolder(folder / u"none").empty());
}

TEST_F(Files, OwnChangesShowAtOnce) {
    folder.Write(u"Save\\keep.qel", u"");
    // Listing the folder first gives the engine something to remember, which each change below
    // must then bring up to date without any waiting.
    EXPECT_THAT(ListFolder(folder / u"save"), ElementsAre(u"keep.qel"));
    folder.Write(u"save\\new.qel", u"1");
    EXPECT_THAT(ListFolder(folder / u"save"), ElementsAre(u"keep.qel", u"new.qel"));
    // The old name is matched in any case, while the new one is kept just as written.
    RenameFile(folder / u"SAVE\\NEW.qel", folder / u"save\\Renamed.qel");
    EXPECT_THAT(ListFolder(folder / u"save"), ElementsAre(u"keep.qel", u"Renamed.qel"));
    CopyFile(folder / u"save\\renamed.qel", folder / u"save\\copy.qel");
    RemoveFile(folder / u"save\\keep.qel");
    EXPECT_THAT(ListFolder(folder / u"save"), ElementsAre(u"copy.qel", u"Renamed.qel"));
    EXPECT_EQ(ReadFileBytes(folder / u"save\\copy.qel"), "1");
    // The folder still holds two files, so removing it takes its contents along.
    RemoveFolder(folder / u"SAVE");
    EXPECT_FALSE(FileExists(folder / u"save"));
    EXPECT_FALSE(FileExists(folder / u"save\\copy.qel"));
    // The parent was removed above, so this has to create both levels.
    CreateFolder(folder / u"save\\deeper");
    EXPECT_TRUE(IsFolder(folder / u"Save\\Deeper"));
    folder.Write(u"save\\deeper\\f.txt", u"");
    RenameFile(folder / u"SAVE", folder / u"Moved");
    // Moving a folder must also drop what was remembered about the folders inside it.
    EXPECT_FALSE(FileExists(folder / u"save\\deeper\\f.txt"));
    EXPECT_TRUE(IsFile(folder / u"moved\\DEEPER\\F.TXT"));
}

TEST_F(Files, ChangesFromOutsideShowWithinASecond) {
    folder.Write(u"Data\\old.txt", u"");
    // This lookup makes the engine remember the folder before it is changed from outside. Without
    // it the test would pass even if listings were never refreshed.
    EXPECT_FALSE(FileExists(folder / u"data\\NEW.txt"));
    WriteOnHost(Host(u"Data\\") + "new.txt", "x");
    unlink((Host(u"Data\\old.txt")).c_str());
    // A little more than the one second for which an old listing may still be used.
    std::this_thread::sleep_for(std::chrono::milliseconds{1100});
    EXPECT_TRUE(FileExists(folder / u"data\\NEW.txt"));
    EXPECT_FALSE(FileExists(folder / u"data\\old.txt"));
}

TEST_F(Files, AReplacedFileKeepsItsPermissionsAndLeavesNothingBeside) {
    const Text path = folder.Write(u"game.qel", u"old");
    // An unusual mode, so that a newly created file with default permissions would be noticed.
    chmod(ToHostPath(path).c_str(), 0640);
    // Written under another spelling, the file must keep its name as well as its mode, and no
    // second file may appear.
    WriteTextFile(folder / u"GAME.QEL", u"新しい");
    struct stat info {};
    ASSERT_EQ(stat(ToHostPath(path).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640);
    EXPECT_EQ(folder.Read(u"game.qel"), u"新しい");
    EXPECT_THAT(ListFolder(folder.path(), u"*", Listing::Both), ElementsAre(u"game.qel"));
}

/// Writes a file in a child process that the file-size limit kills half way, as a kill in the
/// middle of a save would.
void WriteKilledHalfWay(TextView path) {
    const pid_t child = fork();
    // The limit and the signal setting are made in the child, so the test program keeps its own.
    if (child == 0) {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // With the default action the signal kills the process. If it were ignored, the write
        // would fail with an error and the engine could still tidy up.
        signal(SIGXFSZ, SIG_DFL);
        // 1,048,576 bytes against a limit of 4096, so the kill comes in the middle of the data.
        WriteFileBytes(path, std::string(1 << 20, 'x'));
        // Reached only if the kill did not come. _exit skips the exit handlers and buffers that
        // the child shares with the test program, and the status check below then fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
}

TEST_F(Files, WhatAKilledWriteLeftGoesWithTheNextWriteOfTheSameFile) {
    folder.Write(u"game.qel", u"whole");
    // Two kills on one file and one on another leave two leftovers, not three.
    WriteKilledHalfWay(folder / u"game.qel");
    WriteKilledHalfWay(folder / u"game.qel");
    WriteKilledHalfWay(folder / u"other.qel");
    // The unfinished data went to a temporary beside the file, so the old contents are untouched.
    EXPECT_EQ(folder.Read(u"game.qel"), u"whole");
    // The second kill's write took the first one's leftover before it began.
    EXPECT_EQ(ListFolder(folder.path(), u".qel-write-*", Listing::Files).size(), 2u);

    WriteTextFile(folder / u"GAME.QEL", u"next");
    EXPECT_EQ(folder.Read(u"game.qel"), u"next");
    // The other file's leftover is its own next write's to take.
    EXPECT_EQ(ListFolder(folder.path(), u".qel-write-*", Listing::Files).size(), 1u);
    WriteTextFile(folder / u"other.qel", u"its own");
    EXPECT_THAT(ListFolder(folder.path(), u"*", Listing::Both), ElementsAre(u"game.qel", u"other.qel"));
}

// The open file's temporary looks much like a leftover of a killed write, and the write in between
// must not take it away.
TEST_F(Files, AnOutputFileStillOpenKeepsItsTemporaryWhileTheSameFileIsWritten) {
    OutputFile open{folder / u"log.txt", OutputFile::Mode::Replace};
    open.Write(u"first");
    WriteTextFile(folder / u"log.txt", u"second");
    // Closing puts the temporary in place after the other write, so the text written first ends up
    // in the file.
    open.Close();
    EXPECT_EQ(folder.Read(u"log.txt"), u"first");
    EXPECT_THAT(ListFolder(folder.path(), u"*", Listing::Both), ElementsAre(u"log.txt"));
}

// Each failure must throw and leave the folder as it was; the listing at the end also shows that
// no temporary and no half-made copy stayed behind.
TEST_F(Files, FailuresThrowAndKeepWhatWasThere) {
    folder.Write(u"Folder\\inside.txt", u"kept");
    EXPECT_THROW(WriteFileBytes(folder / u"missing\\file.txt", "x"), FileError);
    // The name belongs to a folder, which must not be replaced by a file.
    EXPECT_THROW(WriteFileBytes(folder / u"folder", "x"), FileError);
    EXPECT_TRUE(IsFolder(folder / u"folder"));
    EXPECT_THROW(RemoveFile(folder / u"folder"), FileError);
    EXPECT_THROW(RemoveFile(folder / u"none.txt"), FileError);
    EXPECT_THROW(RemoveFolder(folder / u"none"), FileError);
    EXPECT_THROW(RemoveFolder(folder / u"folder\\inside.txt"), FileError);
    EXPECT_THROW(CopyFile(folder / u"none.txt", folder / u"copy.txt"), FileError);
    // A file stands where a parent folder would be needed.
    EXPECT_THROW(CreateFolder(folder / u"folder\\inside.txt\\sub"), FileError);
    // Creating a folder that is already there is no failure, in whatever spelling.
    EXPECT_NO_THROW(CreateFolder(folder / u"FOLDER"));
    folder.Write(u"other.txt", u"other");
    // A rename does not overwrite another file.
    EXPECT_THROW(RenameFile(folder / u"other.txt", folder / u"folder\\inside.txt"), FileError);
    EXPECT_EQ(folder.Read(u"folder\\inside.txt"), u"kept");
    EXPECT_THAT(ListFolder(folder.path(), u"*", Listing::Both), ElementsAre(u"Folder", u"other.txt"));
}

TEST_F(Files, ALetterCaseChangeIsARename) {
    folder.Write(u"pilot.txt", u"p");
    // Ignoring case, the new name already exists, but it is the file itself, so this must not be
    // refused like a rename onto another file.
    RenameFile(folder / u"pilot.txt", folder / u"Pilot.TXT");
    EXPECT_EQ(SpelledFileName(folder / u"pilot.txt"), u"Pilot.TXT");
    EXPECT_EQ(folder.Read(u"pilot.txt"), u"p");
}

TEST_F(Files, RemovingAFolderTakesItsLinksNotWhatTheyLeadTo) {
    const TempFolder outside;
    outside.Write(u"precious.txt", u"x");
    folder.Write(u"Trash\\a.txt", u"");
    // The link leads out of the folder being removed, and following it would delete the other
    // folder's contents.
    symlink(ToHostPath(outside.path()).c_str(), Host(u"Trash\\link").c_str());
    RemoveFolder(folder / u"trash");
    EXPECT_FALSE(FileExists(folder / u"trash"));
    EXPECT_TRUE(FileExists(outside / u"precious.txt"));
}

TEST_F(Files, InsideAFolderMeansInsideWithEveryLinkFollowed) {
    const TempFolder outside;
    // Laid out on the host before the engine has looked, so that no listing is cached yet.
    const std::string scenario = ToHostPath(folder.path()) + "Scenario/";
    mkdir(scenario.c_str(), 0777);
    mkdir((scenario + "Data").c_str(), 0777);
    WriteOnHost(scenario + "Data/unit.txt", "");
    // Three links that differ in where they lead: out of the scenario, to an outside file that
    // does not exist, and back inside.
    symlink(ToHostPath(outside.path()).c_str(), (scenario + "out").c_str());
    symlink(ToHostPath(outside / u"not-yet.txt").c_str(), (scenario + "dangling").c_str());
    symlink((scenario + "Data").c_str(), (scenario + "in").c_str());
    const Text root = folder / u"scenario";
    struct Case {
        TextView path;
        bool inside;
    };
    // The folder itself does not count as inside. From data, two steps up leave the scenario. The
    // dangling link is judged by where it points, although nothing is there, because a write
    // through it would create the file outside.
    const Case cases[] = {
        {u"data\\unit.txt", true},
        {u"data\\new\\file.txt", true},
        {u"in\\unit.txt", true},
        {u"", false},
        {u"data\\..\\..\\escape.txt", false},
        {u"out\\file.txt", false},
        {u"OUT", false},
        {u"dangling", false},
        {u"missing\\..\\out\\file.txt", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsInsideFolder(Concat(root, u"\\", c.path), root), c.inside) << ToUtf8(c.path);
    }
    EXPECT_TRUE(IsSamePath(root, folder / u"SCENARIO\\"));
    // The link and the folder it leads to are one place, however they are reached.
    EXPECT_TRUE(IsSamePath(folder / u"scenario\\in", folder / u"scenario\\data"));
    EXPECT_FALSE(IsSamePath(folder / u"scenario\\in", root));
}

TEST_F(Files, HostPathsMayBeRelative) {
    folder.Write(u"Sub\\x.eve", u"");
    // Kept as an absolute path, because the working folder belongs to the whole process and the
    // tests that follow need it back.
    const std::string previous = ToHostPath(FromHostPath("."));
    ASSERT_EQ(chdir(ToHostPath(folder.path()).c_str()), 0);
    EXPECT_TRUE(EqualsIgnoringCase(FromHostPath("Sub/x.eve"), folder / u"Sub\\x.eve"));
    EXPECT_TRUE(IsFile(u"sub\\X.EVE"));
    EXPECT_TRUE(IsFile(FromHostPath("./Sub/../Sub/x.eve")));
    ASSERT_EQ(chdir(previous.c_str()), 0);
    // The program's folder has to be absolute, so that changing the working folder cannot move it.
    EXPECT_TRUE(IsAbsolutePath(ProgramFolder()));
    EXPECT_TRUE(IsFolder(ProgramFolder()));
}

TEST_F(Files, NamesThatAreNotUtf8AreReadInTheCodePage) {
    // The byte 0x83 cannot begin a character in UTF-8, so the name is read in the Japanese code
    // page and can then be found in either letter case.
    WriteOnHost(Host(u"") + "\x83\x65\x83\x58\x83\x67.txt", "cp932");
    EXPECT_THAT(ListFolder(folder.path()), ElementsAre(u"テスト.txt"));
    EXPECT_EQ(ReadFileBytes(folder / u"テスト.TXT"), "cp932");
}

TEST_F(Files, AReplacedOutputFileAppearsWhenClosed) {
    folder.Write(u"log.txt", u"old");
    {
        OutputFile out{folder / u"LOG.txt", OutputFile::Mode::Replace};
        out.Write(u"新");
        // Flushing does not publish the text: readers see the old file until the new one is
        // closed.
        out.Flush();
        EXPECT_EQ(folder.Read(u"log.txt"), u"old");
    }
    EXPECT_EQ(folder.Read(u"log.txt"), u"新");
    {
        // Append adds to the present contents, so 新 and しい come together as 新しい.
        OutputFile out{folder / u"log.txt", OutputFile::Mode::Append};
        out.Write(u"しい");
    }
    EXPECT_EQ(folder.Read(u"log.txt"), u"新しい");
    EXPECT_THAT(ListFolder(folder.path(), u"*", Listing::Both), ElementsAre(u"log.txt"));
    // The missing folder is reported when the file is opened, not at the first write. The extra
    // brackets keep the macro from splitting its argument at the comma.
    EXPECT_THROW((OutputFile{folder / u"none\\x.txt", OutputFile::Mode::Replace}), FileError);
}

}  // namespace
}  // namespace qel
