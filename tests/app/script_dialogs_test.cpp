// The script functions that ask the player for a file, played through the real dialogs.
#include <gtest/gtest.h>

#include "harness/playthrough.h"
#include "harness/printers.h"
#include "platform/file_dialog.h"

namespace qel {
namespace {

TEST(ScriptDialogs, AFileChosenInASubfolderComesBackRelativeAndCancellingGivesNothing) {
    // The script prints both answers to a file, because its variables are gone once the run has
    // ended.
    Playthrough game{{{u"scenario\\start.eve",
                       u"スタート:\nchosen = LoadFileDialog(テキスト, txt, \"\", sub)\n"
                       u"none = SaveFileDialog(テキスト, txt, 既定.txt)\n"
                       u"Open \"out.txt\" For 出力 As f\nPrint f chosen: $(chosen) none: $(none)\nClose f\nQuit\n"},
                      {u"scenario\\sub\\a.txt", u"a"}}};
    FileDialog::Request asked;
    // Copies the request without answering it, so the same dialog is still open for PickFile.
    // Questions of other kinds are left to other steps.
    const auto look = Step("look at the dialog", [&asked](const Question& question, Playthrough&) {
        if (question.asked != Asked::FileDialog) return Reply::NotMine;
        asked = question.fileDialog->request;
        return Reply::Looked;
    });
    // The steps serve the dialogs in order: the first is looked at and answered, the second only
    // cancelled. The copied request is therefore that of LoadFileDialog.
    EXPECT_EQ(game.Play(u"scenario\\start.eve", {look, PickFile(u"scenario\\sub\\a.txt"), CancelDialog()}),
              ExitStatus::Success);
    EXPECT_EQ(asked.title, u"ファイルを開く");
    EXPECT_EQ(asked.folder, game.folder() / u"scenario\\sub\\");
    EXPECT_EQ(asked.filterIndex, 2);
    EXPECT_EQ(asked.typeName1, u"テキスト");
    EXPECT_EQ(asked.extension1, u"txt");
    // The path is relative to the scenario's folder, so scenario\sub\a.txt gives sub\a.txt. The
    // cancelled dialog gives an empty text, which leaves just the blank before the line end.
    EXPECT_EQ(game.folder().Read(u"scenario\\out.txt"), u"chosen: sub\\a.txt none: \r\n");
}

}  // namespace
}  // namespace qel
