// File dialogs and message boxes, answered through the toolkit as a player would.
#include <gtest/gtest.h>

#include "harness/answers.h"
#include "harness/printers.h"
#include "harness/temp_folder.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace qel {
namespace {

using FileDialog::Request;

// The filter index counts from one and the selected entry from zero, so index 3 selects entry 2.
// An index of 0, or one past the list, selects entry 0, the entry for all files.
TEST(FileTypes, AllFilesFirstThenTheGivenTypes) {
    struct Case {
        Request request;
        std::vector<FileType> expected;
        int selected;
    };
    const FileType all{u"すべてのﾌｧｲﾙ (*.*)", u"*.*"};
    const FileType events{u"ｲﾍﾞﾝﾄﾃﾞｰﾀ (*.eve)", u"*.eve"};
    const FileType saves{u"ｾｰﾌﾞﾃﾞｰﾀ (*.qel)", u"*.qel"};
    const FileType texts{u"テキスト (*.txt)", u"*.txt"};
    // A label is the type's name followed by its pattern in brackets. In the fifth case the second
    // type has an extension but no name, so it is still listed, as " (*.qel)", and the third type
    // stays.
    const Case cases[] = {
        {{.filterIndex = 2, .typeName1 = u"ｾｰﾌﾞﾃﾞｰﾀ", .extension1 = u"qel"}, {all, saves}, 1},
        {{.filterIndex = 0,
          .typeName1 = u"ｲﾍﾞﾝﾄﾃﾞｰﾀ",
          .extension1 = u"eve",
          .typeName2 = u"ｾｰﾌﾞﾃﾞｰﾀ",
          .extension2 = u"qel"},
         {all, events, saves},
         0},
        {{.filterIndex = 3,
          .typeName1 = u"ｲﾍﾞﾝﾄﾃﾞｰﾀ",
          .extension1 = u"eve",
          .typeName2 = u"ｾｰﾌﾞﾃﾞｰﾀ",
          .extension2 = u"qel"},
         {all, events, saves},
         2},
        // A third type is listed only with its name; an empty second one drops the third.
        {{.filterIndex = 4,
          .typeName1 = u"ｲﾍﾞﾝﾄﾃﾞｰﾀ",
          .extension1 = u"eve",
          .typeName2 = u"ｾｰﾌﾞﾃﾞｰﾀ",
          .extension2 = u"qel",
          .typeName3 = u"テキスト",
          .extension3 = u"txt"},
         {all, events, saves, texts},
         3},
        {{.filterIndex = 1,
          .typeName1 = u"ｲﾍﾞﾝﾄﾃﾞｰﾀ",
          .extension1 = u"eve",
          .extension2 = u"qel",
          .typeName3 = u"テキスト",
          .extension3 = u"txt"},
         {all, events, {u" (*.qel)", u"*.qel"}, texts},
         0},
        // An index past the list falls back to the first entry.
        {{.filterIndex = 3, .typeName1 = u"ｾｰﾌﾞﾃﾞｰﾀ", .extension1 = u"qel"}, {all, saves}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileDialog::FileTypes(c.request), c.expected);
        EXPECT_EQ(FileDialog::SelectedType(c.request), c.selected);
    }
}

// Gives each test a folder of its own, so the dialogs can be pointed at files that are known to
// exist or to be missing.
class Dialogs : public OffscreenTest {
protected:
    TempFolder folder;
};

TEST_F(Dialogs, TheOpenDialogAnswersTheChosenFile) {
    const Text scenario = folder.Write(u"シナリオ\\test.eve", u"");
    // Declared before the answers, which keep its address and fill it in while the dialog is open.
    FileDialogQuestion seen;
    // The answers must be in place before the dialog is called, since that call returns only once
    // something has answered it.
    ScriptedAnswers answers{scripted::ChooseFile(scenario, &seen)};
    const Text chosen = FileDialog::LoadFileDialog(u"シナリオ／セーブファイルの指定", folder / u"シナリオ\\", u"", 2,
                                                   u"ｲﾍﾞﾝﾄﾃﾞｰﾀ", u"eve", u"ｾｰﾌﾞﾃﾞｰﾀ", u"qel");
    EXPECT_EQ(chosen, scenario);
    EXPECT_FALSE(seen.save);
    EXPECT_EQ(seen.request.title, u"シナリオ／セーブファイルの指定");
    EXPECT_EQ(seen.folder, folder / u"シナリオ\\");
    EXPECT_EQ(seen.typeLabels, (std::vector<Text>{u"すべてのﾌｧｲﾙ (*.*)", u"ｲﾍﾞﾝﾄﾃﾞｰﾀ (*.eve)", u"ｾｰﾌﾞﾃﾞｰﾀ (*.qel)"}));
    // Filter index 2 is entry 1, the event files, counting the entry for all files as 0.
    EXPECT_EQ(seen.shownType, 1);
}

TEST_F(Dialogs, CancellingAnswersNothing) {
    FileDialogQuestion seen;
    // An empty path stands for pressing cancel.
    ScriptedAnswers answers{scripted::ChooseFile(u"", &seen)};
    EXPECT_EQ(FileDialog::LoadFileDialog(u"選択", folder / u"どこにもない\\", u"", 0, u"ｲﾍﾞﾝﾄﾃﾞｰﾀ", u"eve"), u"");
    // Shows that the dialog really was asked and answered, as an empty result alone could also
    // come from a dialog that never opened.
    EXPECT_TRUE(answers.finished());
    // A folder that is not there leaves the dialog in one that is.
    EXPECT_TRUE(IsFolder(seen.folder)) << ToUtf8(seen.folder);
    EXPECT_EQ(seen.shownType, 0);
}

TEST_F(Dialogs, OnlyTheOpenDialogWantsAFileThatExists) {
    const Text missing = folder / u"新しい.qel";
    // Both paths are refused while the dialog stays open, so the script has to cancel at the end
    // or the call would not return.
    ScriptedAnswers refused{[&](const Question&) {
        EXPECT_FALSE(Simulate::AnswerFileDialog(missing));
        EXPECT_FALSE(Simulate::AnswerFileDialog(folder / u"どこにもない\\a.qel"));
        Simulate::AnswerFileDialog(u"");
    }};
    EXPECT_EQ(FileDialog::LoadFileDialog(u"ロード", folder.path(), u"", 2, u"ｾｰﾌﾞﾃﾞｰﾀ", u"qel"), u"");

    // The very path that the open dialog refused is accepted here, since a save may create its
    // file.
    ScriptedAnswers accepted{scripted::ChooseFile(missing)};
    EXPECT_EQ(FileDialog::SaveFileDialog(u"データセーブ", folder.path(), u"新しい.qel", 2, u"ｾｰﾌﾞﾃﾞｰﾀ", u"qel"),
              missing);
}

TEST_F(Dialogs, AMessageBoxAnswersTheButtonPressed) {
    const std::pair<MessageAnswer, MessageAnswer> presses[] = {
        {MessageAnswer::Yes, MessageAnswer::Yes},
        {MessageAnswer::No, MessageAnswer::No},
        // Closing without a button means no.
        {MessageAnswer::Cancel, MessageAnswer::No},
    };
    for (const auto& [pressed, expected] : presses) {
        // Made afresh for each press, so the text checked below cannot be left over from the box
        // before.
        MessageBoxQuestion seen;
        ScriptedAnswers answers{scripted::AnswerBox(pressed, &seen)};
        EXPECT_EQ(ShowMessageBox(u"Qelを終了しますか？", u"終了", MessageButtons::YesNo, MessageIcon::Question),
                  expected);
        EXPECT_EQ(seen.text, u"Qelを終了しますか？");
    }
}

TEST_F(Dialogs, ACriticalMessageAlsoGoesToStandardError) {
    std::string before;
    ScriptedAnswers answers{[&](const Question&) {
        // Taking the captured text inside the answer, while the box is still open, proves that the
        // message was written before the player pressed anything. A program that ends at this box
        // has then already left its message.
        before = testing::internal::GetCapturedStderr();
        Simulate::AnswerMessageBox(MessageAnswer::Ok);
    }};
    // Capturing has to start before the box is shown, because the answer above ends it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox(u"致命的\r\nです", u"Qel", MessageButtons::Ok, MessageIcon::Critical), MessageAnswer::Ok);
    // The line break of two characters becomes a single newline, and one more closes the message.
    EXPECT_EQ(before, "致命的\nです\n");
}

}  // namespace
}  // namespace qel
