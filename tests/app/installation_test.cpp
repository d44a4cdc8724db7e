// Each broken installation is refused with a message of its own, and the program fails.
#include "app/installation.h"

#include <gtest/gtest.h>

#include <functional>

#include "harness/playthrough.h"
#include "harness/printers.h"
#include "platform/files.h"

namespace qel {
namespace {

// The path is joined to the playthrough's own folder, so the damage stays within that one
// installation.
void RemoveAll(const Playthrough& game, TextView relative) { RemoveFolder(game.folder() / relative); }

void MakeFolder(const Playthrough& game, TextView relative) { CreateFolder(game.folder() / relative); }

/// Leaves Bitmap\Map with the given files only.
void KeepOnlyMapFiles(const Playthrough& game, std::initializer_list<TextView> files) {
    // Removing the whole folder first gets rid of the tiles that the playthrough came with. With
    // an empty list, an empty Bitmap\Map is left. The two letters written to each file are enough,
    // since the check accepts a plain tile with no more in it than that.
    RemoveAll(game, u"Bitmap\\Map");
    MakeFolder(game, u"Bitmap\\Map");
    for (const TextView file : files) game.folder().Write(Concat(u"Bitmap\\Map\\", file), u"BM");
}

// One way to spoil a complete installation, with the message it must bring. The first field only
// names the row in the trace of a failure.
struct Breakage {
    const char* what;
    std::function<void(const Playthrough&)> apply;
    /// The message, with the installation folder written as "%".
    TextView message;
};

const Breakage kBreakages[] = {
    {"no Bitmap folder", [](auto& g) { RemoveAll(g, u"Bitmap"); },
     u"Bitmapフォルダがありません。\r\nQel.exeと同じフォルダに汎用グラフィック集をインストールしてください。"},
    {"a full-width Bitmap folder too", [](auto& g) { MakeFolder(g, u"Ｂｉｔｍａｐ"); },
     u"Bitmapフォルダのフォルダ名が全角文字になっています。\r\n%"
     u"Ｂｉｔｍａｐ\r\nフォルダ名を半角文字に直してください。"},
    {"Bitmap inside Bitmap", [](auto& g) { MakeFolder(g, u"Bitmap\\Bitmap"); },
     u"Bitmapフォルダ内にさらにBitmapフォルダが存在します。\r\n%Bitmap\\Bitmap\r\nフォルダ構造を直してください。"},
    {"no Bitmap\\Event", [](auto& g) { RemoveAll(g, u"Bitmap\\Event"); },
     u"Bitmap\\Eventフォルダが見つかりません。\r\n汎用グラフィック集が正しくインストールされていないと思われます。"},
    {"no Bitmap\\Map", [](auto& g) { RemoveAll(g, u"Bitmap\\Map"); },
     u"Bitmap\\Mapフォルダがありません。\r\n汎用グラフィック集が正しくインストールされていないと思われます。"},
    {"Map inside Map",
     [](auto& g) {
         // The outer folder has no plain tile at a place where one is accepted, yet the message
         // must be about the nesting, so that fault takes precedence over the missing tile.
         KeepOnlyMapFiles(g, {});
         g.folder().Write(u"Bitmap\\Map\\Map\\plain\\plain0000.bmp", u"BM");
     },
     u"Bitmap\\Mapフォルダ内にさらにMapフォルダが存在します。\r\n%Bitmap\\Map\\Map\r\nフォルダ構造を直してください。"},
    {"an empty Bitmap\\Map",
     [](auto& g) {
         // A sub-folder without files still counts as empty: files are what matters, not folders.
         KeepOnlyMapFiles(g, {});
         MakeFolder(g, u"Bitmap\\Map\\plain");
     },
     u"Bitmap\\Mapフォルダ内にファイルがありません。\r\n汎用グラフィック集が正しくインストールされていないと思われます"
     u"。"},
    {"some tiles but no plain one", [](auto& g) { KeepOnlyMapFiles(g, {u"sea\\sea0000.bmp"}); },
     u"Bitmap\\Mapフォルダ内にplain0000.bmpがありません。\r\n"
     u"一部のマップ画像ファイルしかインストールされていない恐れがあります。\r\n"
     u"新規インストールのファイルを使って汎用グラフィック集をインストールしてください。"},
    {"no Sound folder", [](auto& g) { RemoveAll(g, u"Sound"); },
     u"Soundフォルダがありません。\r\nQel.exeと同じフォルダに効果音集をインストールしてください。"},
    {"a full-width Sound folder too", [](auto& g) { MakeFolder(g, u"Ｓｏｕｎｄ"); },
     u"Soundフォルダのフォルダ名が全角文字になっています。\r\n%Ｓｏｕｎｄ\r\nフォルダ名を半角文字に直してください。"},
    {"Sound inside Sound", [](auto& g) { MakeFolder(g, u"Sound\\Sound"); },
     u"Soundフォルダ内にさらにSoundフォルダが存在します。\r\n%Sound\\Sound\r\nフォルダ構造を直してください。"},
    {"sounds only in a sub-folder",
     [](auto& g) {
         // A file one level down doesn't count for Sound, whereas in Bitmap\Map a tile in the
         // plain sub-folder does.
         RemoveAll(g, u"Sound");
         g.folder().Write(u"Sound\\Extra\\Beam.wav", u"RIFF");
     },
     u"Soundフォルダ内にファイルがありません。\r\nSoundフォルダ内に効果音集をインストールしてください。"},
};

// Asks for each fault twice: directly through InstallationFault, then through a whole run, which
// must show the same text and fail.
TEST(Installation, EachFaultHasItsOwnMessageAndFailsTheProgram) {
    for (const Breakage& breakage : kBreakages) {
        SCOPED_TRACE(breakage.what);
        // Made anew for each row, so that no fault builds on the one before it.
        Playthrough game{u"スタート:\nQuit\n"};
        breakage.apply(game);
        // The folder path already ends in a backslash, so the messages put the name right after
        // the "%". With a folder C:\G\, "%Sound\Sound" becomes "C:\G\Sound\Sound".
        const Text expected = Replaced(breakage.message, u"%", game.folder().path());
        EXPECT_EQ(Qel::InstallationFault(game.folder().path()), expected);

        EXPECT_EQ(game.Play(u"scenario\\start.eve", {CloseError()}), ExitStatus::Failure);
        // Asserted rather than expected, because the next line reads the first message and there
        // must be one.
        ASSERT_EQ(game.ErrorMessages().size(), 1U);
        EXPECT_EQ(game.ErrorMessages()[0], expected);
    }
}

TEST(Installation, AcceptsEveryLayoutOfThePlainTile) {
    for (const TextView tile : {u"plain\\plain0000.bmp", u"plain0000.bmp", u"plain0.bmp"}) {
        Playthrough game;
        // The tile is the only file in the map folder, so each of the three places and names has
        // to be accepted by itself.
        KeepOnlyMapFiles(game, {tile});
        EXPECT_EQ(Qel::InstallationFault(game.folder().path()), u"") << ToUtf8(tile);
    }
}

TEST(Installation, FindsFoldersWhateverTheirLetterCase) {
    Playthrough game;
    // Where the file system tells letter case apart, opening "Sound" or "Bitmap" as spelt would
    // miss the renamed folders, so the check has to search for them.
    RenameFile(game.folder() / u"Sound", game.folder() / u"SOUND");
    RenameFile(game.folder() / u"Bitmap", game.folder() / u"bitmap");
    EXPECT_EQ(Qel::InstallationFault(game.folder().path()), u"");
}

}  // namespace
}  // namespace qel
