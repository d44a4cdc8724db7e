// The wording of the errors that end a label: wrong argument counts, forms and options of the
// event commands, each reported with its own keyword and leaving the rest of the label unrun.
#include "harness/printers.h"
#include "harness/script_run.h"

namespace qel {
namespace {

using ::testing::HasSubstr;

// Feeds malformed command lines to the script runner and checks the message each one gives.
// Prologue wraps the lines in a label, and ExpectEachEndsTheLabel adds an assignment after them
// that must never be reached. Each case gets a fresh run with its own file, so no case depends on
// another. The tests themselves are only tables of lines and messages, grouped by kind of command.
Text Prologue(TextView lines) { return Concat(u"プロローグ:\n", lines, u"\nExit\n"); }

// The body may span several lines, as block commands need their closing line; the message only has
// to occur somewhere in the error text.
struct Case {
    TextView body;
    TextView message;
};

void ExpectEachEndsTheLabel(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        ScriptRun run{Prologue(Concat(c.body, u"\nafter = 1"))};
        run.AddFile(u"keep.txt", u"kept");
        // The run as a whole still succeeds when a script error ends the label. A failed ASSERT
        // leaves this function, so the remaining cases of the table are skipped.
        ASSERT_TRUE(run.Run()) << run.errors();
        EXPECT_THAT(run.errors(), HasSubstr(ToUtf8(c.message))) << ToUtf8(c.body);
        // A variable that was never set reads as its own name: "after" means the assignment did
        // not run, while "1" would mean the label went on.
        EXPECT_EQ(run.Value(u"after"), u"after") << ToUtf8(c.body);
        // Catches a file command that reports its error but has already removed or renamed the
        // file.
        EXPECT_EQ(run.folder().Read(u"keep.txt"), u"kept") << ToUtf8(c.body);
    }
}

TEST(CommandErrors, LoopsAndTheirForms) {
    ExpectEachEndsTheLabel({
        {u"Skip", u"Skipコマンドがループの外で使われています"},
        {u"Do Foo 1\nLoop", u"Doコマンドの書式が間違っています"},
        {u"Do\nLoop Foo 1", u"Loop文の書式が間違っています"},
        {u"Do\nLoop While 1 2", u"Loop文の引数の数が違います"},
        {u"For i = 1 To\nNext", u"Forコマンドの引数の数が違います"},
    });
}

TEST(CommandErrors, FilesAndTheirPaths) {
    ExpectEachEndsTheLabel({
        {u"Open a.txt For 出力", u"Openコマンドの引数の数が違います"},
        {u"Close", u"Closeコマンドの引数の数が違います"},
        {u"Read 1", u"Readコマンドの引数の数が違います"},
        {u"LineRead 1 a b", u"LineReadコマンドの引数の数が違います"},
        {u"Write 1", u"Writeコマンドの引数の数が違います"},
        {u"Print", u"Printコマンドの引数の数が違います"},
        {u"CopyFile a", u"CopyFileコマンドの引数の数が違います"},
        {u"RenameFile a", u"RenameFileコマンドの引数の数が違います"},
        {u"RemoveFile", u"RemoveFileコマンドの引数の数が違います"},
        {u"CreateFolder", u"CreateFolderコマンドの引数の数が違います"},
        {u"RemoveFolder", u"RemoveFolderコマンドの引数の数が違います"},
        {u"CreateFolder a/../b", u"フォルダ指定に「../」は使えません"},
        {u"RemoveFile a/../keep.txt", u"ファイル指定に「../」は使えません"},
        {u"Open ..\\x.txt For 出力 As f", u"ファイル指定に「..\\」は使えません"},
        {u"RenameFile keep.txt ..\\y.txt", u"ファイル指定に「..\\」は使えません"},
    });
}

TEST(CommandErrors, DrawingAndScreenEffects) {
    // Option words are not counted as arguments: Center 非同期 fails just like Center alone. Polygon
    // without points complains of too few corners rather than of the count.
    ExpectEachEndsTheLabel({
        {u"Color #123456 1", u"Colorコマンドの引数の数が違います"},
        {u"FillColor", u"FillColorコマンドの引数の数が違います"},
        {u"FillStyle", u"FillStyleコマンドの引数の数が違います"},
        {u"DrawWidth", u"DrawWidthコマンドの引数の数が違います"},
        {u"DrawOption", u"DrawOptionコマンドの引数の数が違います"},
        {u"Line 1 2 3", u"Lineコマンドの引数の数が違います"},
        {u"Circle 1 2", u"Circleコマンドの引数の数が違います"},
        {u"Oval 1 2 3 1 X", u"Ovalコマンドに不正なオプション「X」が使われています"},
        {u"Arc 1 2 3 4", u"Arcコマンドの引数の数が違います"},
        {u"Polygon", u"頂点数が少なすぎます"},
        {u"FadeOut 1 2", u"FadeOutコマンドの引数の数が違います"},
        {u"WhiteIn 1 2", u"WhiteInコマンドの引数の数が違います"},
        {u"WhiteOut 1 2", u"WhiteOutコマンドの引数の数が違います"},
        {u"Night 昼", u"Nightコマンドに不正なオプション「昼」が使われています"},
        {u"Monotone 昼", u"Monotoneコマンドに不正なオプション「昼」が使われています"},
        {u"Sunset 非同期 昼", u"Sunsetコマンドに不正なオプション「昼」が使われています"},
        {u"Water 昼", u"Waterコマンドに不正なオプション「昼」が使われています"},
        {u"Noon 非同期 1", u"Noonコマンドの引数の数が違います"},
        {u"ColorFilter", u"ColorFilterコマンドの引数の数が違います"},
        {u"ColorFilter #0000FF 昼", u"ColorFilterコマンドに不正なオプション「昼」が使われています"},
        {u"Explode L 1", u"Explodeコマンドの引数の数が違います"},
        {u"Center", u"Centerコマンドの引数の数が違います"},
        {u"Center 非同期", u"Centerコマンドの引数の数が違います"},
        {u"ChangeLayer 1 1 平地", u"ChangeLayerコマンドの引数の数が違います"},
        {u"ChangeMap", u"ChangeMapコマンドの引数の数が違います"},
        {u"PaintSysString 1 1", u"PaintSysStringコマンドの引数の数が違います"},
        {u"PaintPicture a.bmp 1", u"PaintPictureコマンドの引数の数が違います"},
        {u"ShowImage 誰か", u"不正な画像ファイル名「誰か」が指定されています"},
    });
}

TEST(CommandErrors, UnitsAndBattles) {
    // MapWeapon and Mind are second names, and their errors carry the main keyword, MapAttack or
    // SpecialPower. Escape 誰 has an acceptable count, so it gets as far as the search for the
    // pilot and fails there.
    ExpectEachEndsTheLabel({
        {u"MapWeapon a b", u"MapAttackコマンドの引数の数が違います"},
        {u"MapAttack a b c d e 通常戦闘", u"MapAttackコマンドの引数の数が違います"},
        {u"Mind", u"SpecialPowerコマンドの引数の数が違います"},
        {u"Launch 1", u"Launchコマンドの引数の数が違います"},
        {u"Escape a b", u"Escapeコマンドの引数の数が違います"},
        {u"Escape 誰", u"「誰」というパイロットが見つかりません"},
        {u"Land", u"Landコマンドの引数の数が違います"},
        {u"ChangeArea", u"ChangeAreaコマンドの引数の数が違います"},
        {u"Ride", u"Rideコマンドの引数の数が違います"},
        {u"GetOff a b", u"GetOffコマンドの引数の数が違います"},
        {u"Select", u"Selectコマンドの引数の数が違います"},
        {u"SelectTarget", u"SelectTargetコマンドの引数の数が違います"},
        {u"AutoTalk システム a b c\nEnd", u"AutoTalkコマンドの引数の数が違います"},
    });
}

}  // namespace
}  // namespace qel
