// Battle lines: how they are cut and what each part is, and their timing on the virtual clock.
#include <gtest/gtest.h>

#include "base/scope.h"
#include "harness/answers.h"
#include "harness/printers.h"
#include "harness/temp_folder.h"
#include "platform/clock.h"
#include "platform/images.h"
#include "shell/battle_message.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "support/folders.h"
#include "support/settings.h"
#include "support/transcript.h"

namespace qel {
namespace {

TEST(BattleMessage, SemicolonsCutPartsAndColonsContinueThem) {
    EXPECT_EQ(GUI::BattleMessageParts(u"a;b"), (std::vector<Text>{u"a", u"b"}));
    EXPECT_EQ(GUI::BattleMessageParts(u"a:b;c"), (std::vector<Text>{u"a:", u"ab", u"c"}));
    EXPECT_EQ(GUI::BattleMessageParts(u"a:b:c"), (std::vector<Text>{u"a:", u"ab:", u"abc"}));
    EXPECT_EQ(GUI::BattleMessageParts(u"10;"), (std::vector<Text>{u"10", u""}));
}

TEST(BattleMessage, TellsPartsByTheirFirstWord) {
    using enum GUI::BattlePartKind;
    const std::pair<TextView, GUI::BattlePartKind> cases[] = {
        {u"@face.BMP", Picture}, {u"cut[1-3].png 64 64", Picture},
        {u"hit.wav", Sound},     {u"boom.MP3", Sound},
        {u"@爆発", Animation},   {u"Clear", Clear},
        {u"keep", Keep},         {u"15", Pause},
        {u"1.5", Pause},         {u"", Empty},
        {u"いくぞ！", Text},     {u"keeper", Text},
    };
    for (const auto& [part, kind] : cases) EXPECT_EQ(GUI::KindOfBattlePart(part), kind) << ToUtf8(part);
}

// Width, height, x and y are each their own word: a number or "-" there gives it, anything else
// leaves it at -1000 (the picture's own size, the centre).
TEST(BattleMessage, APicturesSizeAndPlaceAreEachTakenOnTheirOwn) {
    struct Case {
        TextView part;
        GUI::PicturePlace place;
    };
    const Case cases[] = {
        {u"a.bmp", {-1000, -1000, -1000, -1000}},      {u"a.bmp 64", {64, -1000, -1000, -1000}},
        {u"a.bmp 64 48", {64, 48, -1000, -1000}},      {u"a.bmp 64 64 100", {64, 64, 100, -1000}},
        {u"a.bmp - 48 - 20", {-1000, 48, -1000, 20}},  {u"a.bmp 透過 48 10 20", {-1000, 48, 10, 20}},
        {u"@face.png 32 32 5 6 透過", {32, 32, 5, 6}},
    };
    for (const Case& c : cases) {
        const GUI::PicturePlace place = GUI::PlaceOfPicturePart(c.part);
        EXPECT_EQ(place.width, c.place.width) << ToUtf8(c.part);
        EXPECT_EQ(place.height, c.place.height) << ToUtf8(c.part);
        EXPECT_EQ(place.x, c.place.x) << ToUtf8(c.part);
        EXPECT_EQ(place.y, c.place.y) << ToUtf8(c.part);
    }
}

class BattleMessageTiming : public OffscreenTest {
protected:
    BattleMessageTiming() {
        GUI::MessageWait = 700;
        Transcript::Watch(true);
        GUI::OpenMessageForm();
    }
    ~BattleMessageTiming() override {
        GUI::CloseMessageForm();
        Transcript::Clear();
        Transcript::Watch(false);
    }

    static Millis TimeOf(TextView line, TextView options = {}) {
        const Millis start = Now();
        GUI::DisplayBattleMessage(u"システム", line, options);
        return Now() - start;
    }
};

TEST_F(BattleMessageTiming, TextWaitsByItsNewLinesAndPausesTimeTheNextPart) {
    EXPECT_EQ(TimeOf(u"一つ目;二つ目"), 1400);
    // 高速 halves the text's own pause but not a pause that a number gives.
    EXPECT_EQ(TimeOf(u"一つ目;二つ目", u"高速"), 700);
    EXPECT_EQ(TimeOf(u"20;一つ目", u"高速"), 2000);
    // A page that continues counts only the lines it adds.
    EXPECT_EQ(TimeOf(u"前:後"), 1400);
    // A pause left at the end is waited for.
    EXPECT_EQ(TimeOf(u"一つ目;5"), 1200);
}

TEST_F(BattleMessageTiming, APictureRunTimesItsFramesByThePause) {
    TempFolder scenario;
    Surface frame{64, 64, Rgb(0, 128, 255)};
    for (TextView name : {u"Bitmap\\face01.png", u"Bitmap\\face02.png", u"Bitmap\\face03.png"}) {
        scenario.WriteBytes(name, EncodePng(frame));
    }
    const ScopedValue<Text> path{Qel::ScenarioPath, scenario.path()};
    // Frame k stays until pause × k / (last − first): three frames end at one and a half pauses.
    EXPECT_EQ(TimeOf(u"10;@face[1-3].png"), 1500);
    EXPECT_EQ(GUI::LastFaceFile, u"face03.png");
    // A run of one picture holds it for the whole pause.
    EXPECT_EQ(TimeOf(u"10;@face[2-2].png"), 1000);
    EXPECT_EQ(GUI::LastFaceFile, u"face02.png");
    // Without a pause the pictures only flash by.
    EXPECT_EQ(TimeOf(u"@face[1-3].png"), 0);
}

TEST_F(BattleMessageTiming, ASpeechIsBracketedOnce) {
    GUI::DisplayBattleMessage(u"", u"「もう括弧がある」");
    GUI::DisplayBattleMessage(u"", u"(心の声)");
    const auto& said = Transcript::Entries();
    ASSERT_EQ(said.size(), 2U);
    EXPECT_EQ(said[0].text, u"「もう括弧がある」");
    // An unnamed text in half-width parentheses is no speech: it is printed as it stands.
    EXPECT_EQ(said[1].text, u"(心の声)");
}

// A message window that the player minimised shows no battle line or narration, and waits for
// none, until the next opening brings it back.
TEST_F(BattleMessageTiming, AMinimisedWindowSkipsItsMessagesUntilItOpensAgain) {
    Simulate::Minimize(GUI::MessageWindow());
    DoEvents();
    ASSERT_TRUE(GUI::IsMessageFormMinimized());
    EXPECT_EQ(TimeOf(u"一つ目;二つ目"), 0);
    const Millis start = Now();
    GUI::DisplaySysMessage(u"一行目;二行目");
    EXPECT_EQ(Now() - start, 0);
    EXPECT_TRUE(Transcript::Entries().empty());

    GUI::OpenMessageForm();
    EXPECT_FALSE(GUI::IsMessageFormMinimized());
    EXPECT_EQ(TimeOf(u"一つ目;二つ目"), 1400);
}

// Kept: the closing ">" of a tag is no place to break a line, since a break before it would print
// the rest of the tag as text. A line whose break falls on a tag that changes nothing shows just as
// the same line without it.
TEST_F(BattleMessageTiming, ALineBreaksAroundATagAsIfItWereNotThere) {
    Text head;
    while (GUI::MessageLen(head) <= 0.8 * GUI::kMessageTextWidth) head += u"あ";
    const Text tail(12, u'い');
    GUI::DisplayBattleMessage(u"システム", Concat(head, tail));
    const Surface plain = GUI::MessageCanvas().surface;
    GUI::DisplayBattleMessage(u"システム", Concat(head, u"<color=black>", tail));
    EXPECT_EQ(GUI::MessageCanvas().surface, plain);
}

}  // namespace
}  // namespace qel
