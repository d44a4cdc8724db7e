/*
 * Checks the decisions that come before a game is loaded: which file a command line names, which
 * filter the dialog starts on, which folder a chosen file belongs to and whether a save is an
 * intermission or a suspended stage. The tests lay out small files in a temporary folder where the
 * answer depends on them, and compare the plain values that come back.
 */
#include "app/scenario_choice.h"

#include <gtest/gtest.h>

#include "harness/printers.h"
#include "harness/temp_folder.h"
#include "platform/files.h"

namespace qel::Qel {
namespace {

// None of the files is ever written, so the choice goes by the name alone and not by whether the
// file exists.
TEST(FileFromCommandLine, TakesOnlyEventFilesAndSaves) {
    TempFolder folder;
    const std::string host = ToHostPath(folder.path());
    struct Case {
        std::string commandLine;
        Text expected;
    };
    // The extension matches in either letter case and the name keeps its spelling. Only the last
    // extension counts, which is why start.eve.bak gives an empty text.
    const Case cases[] = {
        {host + "start.eve", folder / u"start.eve"},
        {host + "Save.QEL", folder / u"Save.QEL"},
        {"\"" + host + "with blank.eve\"", folder / u"with blank.eve"},
        // The closing quote goes whatever it is, as it always has.
        {"\"" + host + "odd.eveX", folder / u"odd.eve"},
        {host + "data.txt", u""},
        {host + "start.eve.bak", u""},
        {"", u""},
        {"\"\"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileFromCommandLine(FromUtf8(c.commandLine)), c.expected) << c.commandLine;
    }
}

TEST(FileFromCommandLine, ResolvesARelativePathFromTheWorkingFolder) {
    const Text path = FileFromCommandLine(u"scenario/start.eve");
    EXPECT_TRUE(IsAbsolutePath(path));
    // The forward slash of the command line comes back as a backslash.
    EXPECT_TRUE(EndsWithIgnoringCase(path, u"\\scenario\\start.eve"));
}

TEST(StartupDialogFilter, PrefersEventFilesInTestFoldersOverSaves) {
    TempFolder root;
    root.Write(u"plain\\a.eve", u"");
    root.Write(u"saves\\a.qel", u"");
    root.Write(u"both\\a.qel", u"");
    root.Write(u"both\\test.eve", u"");
    root.Write(u"テストデータ\\a.qel", u"");
    root.Write(u"戦闘アニメテスト\\x.eve", u"");
    struct Case {
        TextView folder;
        int filter;
    };
    // Events alone give 0, saves alone 3, and a save beside test.eve gives 2. The last two folders
    // get 2 from their names: by their contents they would be like "saves" and "plain".
    for (const Case& c : {Case{u"plain", 0}, Case{u"saves", 3}, Case{u"both", 2}, Case{u"テストデータ", 2},
                          Case{u"戦闘アニメテスト", 2}}) {
        EXPECT_EQ(StartupDialogFilter(root / c.folder), c.filter) << ToUtf8(c.folder);
    }
}

TEST(FolderOfChosenFile, IsTheFileFolderOrElseTheProgramFolder) {
    TempFolder folder;
    EXPECT_EQ(FolderOfChosenFile(folder / u"Sub\\start.eve", u"C:\\Qel\\"), folder / u"Sub\\");
    // A bare file name has no folder of its own, so the second argument is returned.
    EXPECT_EQ(FolderOfChosenFile(u"start.eve", u"C:\\Qel\\"), u"C:\\Qel\\");
}

TEST(KindOfSave, ReadsPastTheVersionNumberOfNewerSaves) {
    TempFolder folder;
    struct Case {
        TextView content;
        SaveKind kind;
    };
    // The first line is skipped only if it is high enough to be a version: 20400 is, 10000 is not.
    // The line then reached decides, a bare number meaning an intermission and a quoted phase a
    // suspended stage.
    const Case cases[] = {
        {u"20400\r\n3\r\n", SaveKind::Intermission},      // version, then the stage number
        {u"3\r\n\"x\"\r\n", SaveKind::Intermission},      // an old save, without a version
        {u"20400\r\n\"味方\"\r\n", SaveKind::Suspended},  // version, then the phase
        {u"\"味方\",1\r\n", SaveKind::Suspended},
        {u"10000\r\n\"味方\"\r\n", SaveKind::Intermission},  // no version number: a stage number
        {u"", SaveKind::Suspended},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KindOfSave(folder.Write(u"save.qel", c.content)), c.kind) << ToUtf8(c.content);
    }
}

}  // namespace
}  // namespace qel::Qel
