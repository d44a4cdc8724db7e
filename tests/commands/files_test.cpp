/*
 * Runs short scenarios that open, print, write, read, copy, rename and remove files, then checks
 * the file text, the script variables and the error text they leave. Prologue wraps a test's lines
 * in a label that ends with Exit, and a ScriptRun plays the result in a folder of its own. Files
 * that a script expects to find are added before Run. Run returns true even when a command is
 * refused, so a refusal shows only in errors().
 */
#include "platform/files.h"
#include "harness/printers.h"
#include "harness/script_run.h"

namespace qel {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

Text Prologue(TextView lines) { return Concat(u"プロローグ:\n", lines, u"\nExit\n"); }

TEST(FileCommands, PrintWritesValuesAndContinuesLinesAfterASemicolon) {
    ScriptRun run{
        Prologue(u"a = 1\nb = 2\nOpen \"out.txt\" For 出力 As f\nPrint f $(a) $(b)\nPrint f x = $(a + b);\n"
                 u"Print f \"!\"\nPrint f `$(a)`\nPrint f $(a)\nPrint f\nClose f")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_THAT(run.errors(), IsEmpty());
    // The semicolon holds back the line end, so "x = 3" and "!" share a line. Backquotes keep $(a)
    // unexpanded, and a Print with no value still ends its line, which gives the last, empty one.
    EXPECT_EQ(run.folder().Read(u"out.txt"), u"1 2\r\nx = 3!\r\n$(a)\r\n1\r\n\r\n");
}

TEST(FileCommands, WriteQuotesEachValueAndReadTakesThemBack) {
    ScriptRun run{
        Prologue(u"Open \"data.txt\" For 出力 As f\nWrite f \"one\" 2\nClose f\n"
                 u"Open \"data.txt\" For 追加出力 As f\nPrint f last line\nClose f\n"
                 u"Open \"data.txt\" For 入力 As f\nRead f x\nLineRead f y\nLineRead f z\natEnd = Eof(f)\nClose f")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_THAT(run.errors(), IsEmpty());
    EXPECT_EQ(run.Value(u"x"), u"one");
    // Write put "one" and "2" on separate quoted lines. Read strips the quotes from its field, but
    // LineRead returns the line raw, so y keeps them.
    EXPECT_EQ(run.Value(u"y"), u"\"2\"");
    EXPECT_EQ(run.Value(u"z"), u"last line");
    EXPECT_EQ(run.Value(u"atEnd"), u"1");
}

// Print writes the rest of its line as written, blanks and all; Read fills each of its variables
// with the next field.
TEST(FileCommands, PrintKeepsItsBlanksAndReadTakesAFieldForEachVariable) {
    ScriptRun run{
        Prologue(u"Open \"o.txt\" For 出力 As f\nPrint f a   b\nWrite f x y\nClose f\n"
                 u"Open \"o.txt\" For 入力 As f\nLineRead f l\nRead f p q\nClose f\n"
                 u"CopyFile nowhere.txt got.txt")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_THAT(run.errors(), IsEmpty());
    EXPECT_EQ(run.folder().Read(u"o.txt"), u"a   b\r\n\"x\"\r\n\"y\"\r\n");
    EXPECT_EQ(run.Value(u"l"), u"a   b");
    EXPECT_EQ(run.Value(u"p"), u"x");
    EXPECT_EQ(run.Value(u"q"), u"y");
    // Copying a missing source is silent: it leaves no error and creates no target.
    EXPECT_FALSE(FileExists(run.folder() / u"got.txt"));
}

// Removing a missing file is no error, and RemoveFolder takes sub away although d.txt is still in
// it.
TEST(FileCommands, CopyRenameAndRemove) {
    ScriptRun run{
        Prologue(u"CopyFile a.txt b.txt\nRenameFile b.txt c.txt\nRemoveFile a.txt\nRemoveFile missing.txt\n"
                 u"CreateFolder sub\\\nCopyFile c.txt sub\\d.txt\nRemoveFolder sub")};
    run.AddFile(u"a.txt", u"content");
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_THAT(run.errors(), IsEmpty());
    EXPECT_EQ(run.folder().Read(u"c.txt"), u"content");
    EXPECT_FALSE(FileExists(run.folder() / u"a.txt"));
    EXPECT_FALSE(FileExists(run.folder() / u"sub"));
}

TEST(FileCommands, RefusalsComeBeforeAnythingHappens) {
    struct Case {
        TextView line;
        TextView message;
    };
    const Case cases[] = {
        {u"RemoveFolder ..", u"ファイル指定に「..\\」は使えません"},
        {u"RemoveFolder sub\\..\\..", u"ファイル指定に「..\\」は使えません"},
        {u"CopyFile keep.txt ../x.txt", u"ファイル指定に「../」は使えません"},
        {u"CreateFolder ..\\x", u"フォルダ指定に「..\\」は使えません"},
        {u"RemoveFolder \"\"", u"シナリオフォルダの中にありません"},
        {u"RemoveFolder .", u"シナリオフォルダの中にありません"},
        {u"Open \"none.txt\" For 入力 As f", u"none.txtというファイルは存在しません"},
        {u"Open \"x.txt\" For 読む As f", u"ファイルの入出力モードが不正です"},
        {u"RenameFile keep.txt keep.txt", u"既に「"},
        {u"RenameFile none.txt y.txt", u"元のファイル「"},
    };
    for (const Case& c : cases) {
        // Several cases share a message, so each gets a fresh run; otherwise an earlier refusal
        // could satisfy a later check.
        ScriptRun run{Prologue(c.line)};
        run.AddFile(u"keep.txt", u"kept");
        ASSERT_TRUE(run.Run()) << run.errors();
        EXPECT_THAT(run.errors(), HasSubstr(ToUtf8(c.message))) << ToUtf8(c.line);
        EXPECT_EQ(run.folder().Read(u"keep.txt"), u"kept");
    }
}

}  // namespace
}  // namespace qel
