// Start-up and shut-down of a whole installation.
#include "app/startup.h"

#include <gtest/gtest.h>

#include "harness/playthrough.h"
#include "harness/printers.h"
#include "map/terrain_images.h"
#include "platform/answering.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/instance_lock.h"
#include "platform/window.h"
#include "script/variables.h"
#include "shell/picture_files.h"
#include "support/settings.h"

namespace qel {
namespace {

TEST(Startup, WritesTheSettingsTemplateAndReadsItBack) {
    Playthrough game{u"スタート:\nQuit\n"};
    const Text ini = game.folder() / u"Qel.ini";
    // Makes sure that the file found later was written by the run.
    ASSERT_FALSE(IsFile(ini));

    EXPECT_EQ(game.Play(u"scenario\\start.eve"), ExitStatus::Success);
    EXPECT_TRUE(OpenWindows().empty()) << "an orderly end closes every window";

    ASSERT_TRUE(IsFile(ini));
    EXPECT_EQ(ReadIniValue(ini, u"Option", u"MessageWait"), u"700");
    // Section and key are spelt in another letter case here on purpose, since reading must ignore
    // it.
    EXPECT_EQ(ReadIniValue(ini, u"option", u"autoMoveCursor"), u"On");
    EXPECT_EQ(ReadIniValue(ini, u"BGM", u"Opening"), u"Opening.mid");
    // Written after the choice of the file, and when the picture settings are first read.
    EXPECT_EQ(ReadIniValue(ini, u"Log", u"LastFolder"), game.folder() / u"scenario\\");
    // Either value will do, as long as the key was written.
    EXPECT_TRUE(IsOneOf(ReadIniValue(ini, u"Option", u"KeepStretchedImage"), {u"On", u"Off"}));
}

// Two runs in one process, each in its own installation: the second finds the pictures in its own.
TEST(Startup, ANewRunLooksForPicturesInItsOwnFolders) {
    // Makes a step that searches in the middle of a game, while the Talk message waits for the
    // player. The results go out through the references, so both variables have to outlive the
    // run.
    const auto lookUp = [](std::optional<Text>& tile, Text& picture) {
        return Step("look up a map tile", [&tile, &picture](const Question& question, Playthrough&) {
            if (question.window == nullptr) return Reply::NotMine;
            tile = Map::SearchTerrainImageFile(0, 0, 1, 1);
            Text name = u"plain0000.bmp";
            picture = GUI::FindPictureFolder(name).value_or(u"");
            // The click sends the message on. Without it the script would stay at its Talk, since
            // no other step answers it.
            Simulate::Click(*question.window, {250, 40});
            return Reply::Answered;
        });
    };
    constexpr TextView kScript = u"スタート:\nTalk システム\nやあ\nEnd\nQuit\n";
    std::optional<Text> tile;
    Text picture;
    {
        // This run gives the searches a chance to remember paths of the first installation. What
        // it finds isn't checked and is overwritten by the second run.
        Playthrough first{kScript};
        EXPECT_EQ(first.Play(u"scenario\\start.eve", {lookUp(tile, picture)}), ExitStatus::Success);
    }
    Playthrough second{kScript};
    EXPECT_EQ(second.Play(u"scenario\\start.eve", {lookUp(tile, picture)}), ExitStatus::Success);
    ASSERT_TRUE(tile.has_value());
    // Comparing the start of the path is enough to tell the two installations apart, since each
    // has its own folder.
    EXPECT_TRUE(tile->starts_with(second.folder().path())) << ToUtf8(*tile);
    EXPECT_TRUE(picture.starts_with(second.folder().path())) << ToUtf8(picture);
}

TEST(Startup, TheEndLeavesNoVariableForTheNextGame) {
    // 記録 is declared Global and 途中 is not, so that the run uses a variable of each sort before
    // both lists are checked.
    Playthrough game{u"スタート:\nGlobal 記録\nSet 記録 1\nSet 途中 2\nQuit\n"};
    EXPECT_EQ(game.Play(u"scenario\\start.eve"), ExitStatus::Success);
    EXPECT_EQ(Event::GlobalVariableList.Count(), 0);
    EXPECT_EQ(Event::LocalVariableList.Count(), 0);
}

TEST(Startup, KeepsThePlayersOwnSettings) {
    Playthrough game{
        {{u"Qel.ini", u";mine\n[Option]\nMessageWait=300\n"}, {u"scenario\\start.eve", u"スタート:\nQuit\n"}}};
    EXPECT_EQ(game.Play(u"scenario\\start.eve"), ExitStatus::Success);
    EXPECT_EQ(GUI::MessageWait, 300);
    const Text ini = game.folder().Read(u"Qel.ini");
    // The run adds entries of its own, such as the last folder, so only the beginning is compared.
    // The comment line and the player's value have to survive as they were.
    EXPECT_TRUE(ini.starts_with(u";mine\n[Option]\nMessageWait=300\n")) << ToUtf8(ini);
}

TEST(Startup, ChoosesTheFileInTheDialogWhenTheCommandLineNamesNone) {
    Playthrough game{u"スタート:\nQuit\n"};
    // Launch takes the command line itself, and an empty one leads to the dialog.
    EXPECT_EQ(game.Launch(u"", {PickFile(u"scenario\\start.eve")}), ExitStatus::Success);
    EXPECT_EQ(ReadIniValue(game.folder() / u"Qel.ini", u"Log", u"LastFolder"), game.folder() / u"scenario\\");
}

TEST(Startup, TheDialogOpensWhereTheLastFileWasChosen) {
    Playthrough game{{{u"tests\\test.eve", u"スタート:\nQuit\n"}, {u"tests\\old.qel", u"1\n"}}};
    // The folder is stored without a closing backslash, yet the dialog must be asked for it with
    // one.
    game.folder().Write(u"Qel.ini", Concat(u"[Log]\nLastFolder=", game.folder() / u"tests", u"\n"));
    FileDialog::Request asked;
    const auto look = Step("look at the dialog", [&asked](const Question& question, Playthrough&) {
        if (question.asked != Asked::FileDialog) return Reply::NotMine;
        asked = question.fileDialog->request;
        return Reply::Looked;
    });
    EXPECT_EQ(game.Launch(u"", {look, PickFile(u"tests\\test.eve")}), ExitStatus::Success);
    EXPECT_EQ(asked.title, u"シナリオ／セーブファイルの指定");
    EXPECT_EQ(asked.folder, game.folder() / u"tests\\");
    // A test folder opens on the event files, even where saves lie.
    EXPECT_EQ(asked.filterIndex, 2);
    EXPECT_EQ(asked.typeName1, u"ｲﾍﾞﾝﾄﾃﾞｰﾀ");
    EXPECT_EQ(asked.extension2, u"qel");
}

TEST(Startup, ACommandLineOfAnotherKindOpensTheDialog) {
    Playthrough game{u"スタート:\nQuit\n"};
    // The file doesn't exist, but no error comes of it: a name of another kind is passed over as
    // if none had been given.
    EXPECT_EQ(game.Launch(u"readme.txt", {PickFile(u"scenario\\start.eve")}), ExitStatus::Success);
}

TEST(Startup, CancellingTheDialogEndsInOrderWithoutAMessage) {
    Playthrough game{u"スタート:\nQuit\n"};
    // Cancelling counts as an orderly end, so the run succeeds although no game was played.
    EXPECT_EQ(game.Launch(u"", {CancelDialog()}), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
}

TEST(Startup, RefusesFilesOfOtherKindsAndMissingFiles) {
    Playthrough game{{{u"scenario\\notes.txt", u"x"}}};
    const Text notes = game.folder() / u"scenario\\notes.txt";
    // This file exists, so it can only be refused for its kind.
    EXPECT_EQ(game.Launch(u"", {PickFile(u"scenario\\notes.txt"), CloseError()}), ExitStatus::Failure);
    // This name has the right extension, so it gets past the check of its kind and fails because
    // there is no such file.
    EXPECT_EQ(game.Play(u"scenario\\missing.eve", {CloseError()}), ExitStatus::Failure);

    // Messages gather over both runs of the playthrough, in the order in which they were shown.
    ASSERT_EQ(game.ErrorMessages().size(), 2U);
    EXPECT_EQ(game.ErrorMessages()[0],
              Concat(u"「", notes, u"」はQel用のファイルではありません！\r\n", u"拡張子が「.eve」のイベントファイル、",
                     u"または拡張子が「.qel」のセーブデータファイルを指定して下さい。"));
    EXPECT_EQ(game.ErrorMessages()[1], u"指定したファイルが存在しません");
}

TEST(Startup, NeedsTheProgramsTerrainTableEvenWhenTheScenarioHasOne) {
    Playthrough game{{{u"scenario\\start.eve", u"スタート:\nQuit\n"},
                      {u"scenario\\Data\\System\\terrain.txt", u"0\n平地, plain\n陸, 1, 0, 0\n"}}};
    // Only the program's own table goes. The scenario's stays in place and must not stand in for
    // it.
    RemoveFile(game.folder() / u"Data\\System\\terrain.txt");
    EXPECT_EQ(game.Play(u"scenario\\start.eve", {CloseError()}), ExitStatus::Failure);
    ASSERT_EQ(game.ErrorMessages().size(), 1U);
    EXPECT_EQ(game.ErrorMessages()[0], u"地形データファイル「Data\\System\\terrain.txt」が見つかりません");
}

TEST(Startup, ARunningInstanceRefusesASecondOneSilently) {
    Playthrough game{u"スタート:\nQuit\n"};
    // The test plays the first instance by holding the lock of the folder. It has to be kept until
    // the run is over.
    const auto held = InstanceLock::Acquire(game.folder().path());
    ASSERT_TRUE(held);
    // No step is given to close an error, because none may appear.
    EXPECT_EQ(game.Play(u"scenario\\start.eve"), ExitStatus::Failure);
    EXPECT_TRUE(game.ErrorMessages().empty());
    // The missing settings file shows that the refusal comes before anything is written to the
    // installation.
    EXPECT_FALSE(IsFile(game.folder() / u"Qel.ini"));
}

}  // namespace
}  // namespace qel
