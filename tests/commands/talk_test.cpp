// Talk and AutoTalk as a player sees them: speakers, faces, pages and the message speed.
#include <gtest/gtest.h>

#include "data/data_file.h"
#include "data/non_pilot_data.h"
#include "harness/playthrough.h"
#include "harness/printers.h"
#include "harness/script_run.h"
#include "platform/window.h"
#include "shell/message_window.h"
#include "support/settings.h"

namespace qel {
namespace {

// A question may come without a window, so that is checked before the title is read. Matching the
// start of the title lets a longer caption count too.
bool IsMessageWindow(const Question& question) {
    return question.window != nullptr && question.window->Title().starts_with(u"メッセージ");
}

// Any other question is handed back as NotMine before anything is clicked, so an error box is
// never dismissed by a step meant for a message.
Answer ReadMessage() {
    return Step("click the message window", [](const Question& question, Playthrough&) {
        if (!IsMessageWindow(question)) return Reply::NotMine;
        Simulate::Click(*question.window, {250, 40});
        return Reply::Answered;
    });
}

// Looked means the window was seen but not answered, so the next step still has to click the same
// message away. That is why one picture and three reads cover three messages in the first test.
// The name is captured by value because the step runs after this function has returned.
Answer PictureOfMessage(std::string name) {
    return Step("take a picture of the message window " + name, [name](const Question& question, Playthrough& game) {
        if (!IsMessageWindow(question)) return Reply::NotMine;
        game.SavePicture(*question.window, name);
        return Reply::Looked;
    });
}

// Turns a warning about the inline character data into a test failure, so that a slip in that text
// shows up at its source and not as a missing face later.
struct NoWarnings : DataReporter {
    void Warn(const DataProblem& problem) override { ADD_FAILURE() << ToUtf8(problem.message); }
};

// A 24-bit picture file, rows from the bottom.
std::string Bitmap(const Surface& picture) {
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
    // 16, while a width of 64 needs 192 and takes no padding. The padding stays zero because the
    // whole file is filled with zeros first.
    const int rowBytes = (picture.width() * 3 + 3) / 4 * 4;
    // The pixels follow a 14-byte file header and a 40-byte info header. A 64 × 64 picture gives
    // 54 + 192 × 64 = 12342 bytes.
    const int size = 54 + rowBytes * picture.height();
    std::string file(static_cast<std::size_t>(size), '\0');
    // Writes a number with its lowest byte first, as the format wants. The size 12342 is 0x3036
    // and becomes 36 30 00 00.
    const auto put = [&](int at, int value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file[static_cast<std::size_t>(at + i)] = static_cast<char>(value >> (8 * i) & 0xFF);
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, picture.width(), 4);
    put(22, picture.height(), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Colour c = picture.At(x, picture.height() - 1 - y);
            const int at = 54 + y * rowBytes + x * 3;
            // Each pixel is stored blue, green, red.
            put(at, BlueOf(c), 1);
            put(at + 1, GreenOf(c), 1);
            put(at + 2, RedOf(c), 1);
        }
    }
    return file;
}

// A character with a face: a 64 × 64 picture with a red frame.
void AddCharacter(Playthrough& game) {
    Surface face{64, 64, Rgb(255, 220, 180)};
    face.Fill({0, 0, 64, 4}, Rgb(200, 0, 0));
    face.Fill({20, 20, 28, 28}, Rgb(0, 0, 0));
    face.Fill({36, 20, 44, 28}, Rgb(0, 0, 0));
    // The file name must match the one in the data below, and the folder must lie beside the stage
    // for the face to be found.
    game.folder().WriteBytes(u"scenario\\Bitmap\\Pilot\\aoi.bmp", Bitmap(face));
    NoWarnings reporter;
    Qel::NonPilotDefList().LoadText(u"non_pilot.txt", u"アオイ\nアオイ, aoi.bmp\nナレーター\n語り手, -.bmp\n",
                                    reporter);
}

TEST(Talk, ShowsEachLineForTheSpeakerAndClosesAtEnd) {
    Playthrough game{u"プロローグ:\nTalk アオイ\nこんにちは\nSet x 1\nTalk\n地の文です\nEnd\nQuit\n"};
    AddCharacter(game);
    const ExitStatus status =
        game.Play(u"scenario\\start.eve", {PictureOfMessage("talk_face"), ReadMessage(), ReadMessage(), ReadMessage()});
    EXPECT_EQ(status, ExitStatus::Success);
    const std::vector<Text> said = game.Said();
    ASSERT_EQ(said.size(), 3U);
    EXPECT_EQ(said[0], u"こんにちは");
    // A line that begins with a command keyword is a message too.
    EXPECT_EQ(said[1], u"Set x 1");
    EXPECT_EQ(said[2], u"地の文です");
    // A bare Talk drops the speaker of the block before it, so the third entry has an empty name.
    EXPECT_EQ(game.TranscriptEntries()[2].who, u"");
    EXPECT_FALSE(GUI::IsMessageFormVisible());
}

TEST(Talk, APageContinuesTheTextBeforeIt) {
    // The colon splits the line into two pages, each needing its own click, yet the transcript
    // keeps it as one entry. Three reads therefore leave two entries. Suspend ends the first
    // block, and the next Talk carries on from it.
    Playthrough game{u"プロローグ:\nTalk アオイ\n前半:後半\nSuspend\nTalk\n続き\nEnd\nQuit\n"};
    AddCharacter(game);
    EXPECT_EQ(game.Play(u"scenario\\start.eve",
                        {ReadMessage(), PictureOfMessage("talk_second_page"), ReadMessage(), ReadMessage()}),
              ExitStatus::Success);
    EXPECT_EQ(game.Said(), (std::vector<Text>{u"前半:後半", u"続き"}));
}

TEST(Talk, OutsideHangsTheWindowUntilTheBlockEnds) {
    for (const auto& [close, out] : {std::pair{u"Suspend", true}, std::pair{u"End", false}}) {
        Playthrough game{Concat(u"プロローグ:\nTalk システム 枠外\nやあ\n", close, u"\nQuit\n")};
        EXPECT_EQ(game.Play(u"scenario\\start.eve", {ReadMessage()}), ExitStatus::Success);
        EXPECT_EQ(GUI::IsMessageWindowOut, out) << ToUtf8(close);
        // The flag is global and outlives the Playthrough. After Suspend it is still true, so it
        // is cleared here to keep it out of the next pass and later tests.
        GUI::IsMessageWindowOut = false;
    }
}

TEST(Talk, FaultsOfLaterLinesAreReportedAtThoseLines) {
    struct Case {
        TextView script;
        bool reads;
        TextView message;
    };
    const Case cases[] = {
        {u"プロローグ:\nTalk\nやあ\nTalk 誰か\nEnd\nQuit\n", true, u"「誰か」というパイロットが定義されていません"},
        {u"プロローグ:\nTalk\nEnd 1\nQuit\n", false, u"End部分の引数の数が違います"},
        {u"プロローグ:\nTalk\nSuspend x\nQuit\n", false, u"Suspend部分の引数の数が違います"},
        {u"プロローグ:\nTalk システム 1 2 3\nEnd\nQuit\n", false, u"Talkコマンドの引数の数が違います"},
    };
    for (const Case& c : cases) {
        Playthrough game{c.script};
        std::vector<Answer> steps;
        // Only the first script shows a message before its fault; in the others the fault comes
        // first, and a read step would find nothing to click.
        if (c.reads) steps.push_back(ReadMessage());
        // The error ends the prologue; the stage then has no start.
        steps.push_back(CloseError());
        steps.push_back(CloseError());
        game.Play(u"scenario\\start.eve", steps);
        ASSERT_FALSE(game.ErrorMessages().empty()) << ToUtf8(c.message);
        EXPECT_TRUE(Contains(game.ErrorMessages()[0], c.message)) << ToUtf8(game.ErrorMessages()[0]);
    }
}

// A filter colour is "#" and six hexadecimal digits; anything else is a fault of the line, and no
// message of the block is shown.
TEST(Talk, AFilterColourIsSixHexadecimalDigitsOrAFaultOfTheLine) {
    // A lenient number reader such as strtol would take part of each of these: it stops at the z,
    // accepts the minus sign, skips the blank and is content with five digits.
    for (TextView colour : {u"#1z0000", u"#-10000", u"# f0000", u"#00ff0"}) {
        Playthrough game{Concat(u"プロローグ:\nTalk システム フィルタ ", colour, u" 50\nやあ\nEnd\nQuit\n")};
        game.Play(u"scenario\\start.eve", {CloseError(), CloseError()});
        ASSERT_FALSE(game.ErrorMessages().empty()) << ToUtf8(colour);
        EXPECT_TRUE(Contains(game.ErrorMessages()[0], u"Talkコマンド実行中に不正な処理が行われました。"))
            << ToUtf8(game.ErrorMessages()[0]);
        EXPECT_TRUE(game.Said().empty()) << ToUtf8(colour);
    }
    // Upper and lower case digits may be mixed.
    Playthrough game{u"プロローグ:\nTalk システム フィルタ #Ff00aA 50\nやあ\nEnd\nQuit\n"};
    EXPECT_EQ(game.Play(u"scenario\\start.eve", {ReadMessage()}), ExitStatus::Success);
    EXPECT_EQ(game.Said(), std::vector<Text>{u"やあ"});
}

TEST(AutoTalk, PlaysAtItsOwnSpeedAndPutsTheSettingBackEvenAfterAFault) {
    // The wait is set to 200 in the settings file so that the last check has a known value to find
    // again after AutoTalk has used its own.
    Playthrough game{{{u"Qel.ini", u"[Option]\nMessageWait=200\n"},
                      {u"scenario\\start.eve", u"プロローグ:\nAutoTalk システム\n一行目\nAutoTalk 誰か\nEnd\nQuit\n"}}};
    // No read step is given, because an AutoTalk message goes on without a click; both answers are
    // for error boxes.
    game.Play(u"scenario\\start.eve", {CloseError(), CloseError()});
    EXPECT_EQ(game.Said(), std::vector<Text>{u"一行目"});
    ASSERT_EQ(game.ErrorMessages().size(), 2U);
    EXPECT_TRUE(Contains(game.ErrorMessages()[0], u"「誰か」というパイロットが定義されていません"));
    // The unknown speaker breaks off the block before End is reached, so the setting has to come
    // back on that path as well.
    EXPECT_EQ(GUI::MessageWait, 200);
}

TEST(AutoTalk, ABareSpeakerLineStillAsksTheRendererAndResetsTheCaption) {
    ScriptRun run{u"プロローグ:\nAutoTalk\nEnd\nExit\n"};
    // The automatic caption is put on beforehand; otherwise the check could not tell a reset from
    // a caption that was never changed.
    GUI::MessageWindow().SetTitle(GUI::kAutoMessageCaption);
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(GUI::MessageWindow().Title(), GUI::kMessageCaption);
}

}  // namespace
}  // namespace qel
