// The text of the message window: tags, line breaking and the reader's waits, on the virtual clock.
#include <gtest/gtest.h>

#include "harness/answers.h"
#include "harness/printers.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "support/settings.h"
#include "support/transcript.h"

namespace qel {
namespace {

// The second argument is the name that is shown for the speaker: アオイ comes out as 葵. Half-width
// parentheses, even at one end only, become full-width once the speech has a name, while システム
// leaves its text untouched and unnamed.
TEST(Speech, BracketsTheTextOnceAndFindsInlineNames) {
    struct Case {
        TextView speaker;
        TextView text;
        TextView shown;
        bool named;
    };
    const Case cases[] = {
        {u"アオイ", u"こんにちは", u"葵 「こんにちは」", true},
        {u"アオイ", u"(心の声)", u"葵 （心の声）", true},
        {u"アオイ", u"（心の声)", u"葵 （心の声）", true},
        {u"アオイ", u"『手紙』", u"葵 『手紙』", true},
        {u"システム", u"(そのまま)", u"(そのまま)", false},
        // Without a speaker a short name before the brackets names the speech.
        {u"", u"葵「やあ」", u"葵 「やあ」", true},
        {u"", u"葵 「やあ」", u"葵 「やあ」", true},
        {u"", u"とても長い前置きの文章「やあ」", u"とても長い前置きの文章「やあ」", false},
        {u"", u"「やあ」", u"「やあ」", false},
        {u"", u"ただの文", u"ただの文", false},
    };
    for (const Case& c : cases) {
        const GUI::Speech speech = GUI::SpeechOf(c.speaker, u"葵", Text{c.text});
        EXPECT_EQ(speech.text, c.shown) << ToUtf8(c.text);
        EXPECT_EQ(speech.named, c.named) << ToUtf8(c.text);
    }
}

// The tests share one global canvas, so the fixture clears it and sets the base style after
// opening the form. MessageWait is 700 because the expected times are worked out from it.
class MessageText : public OffscreenTest {
protected:
    MessageText() {
        GUI::MessageWait = 700;
        GUI::OpenMessageForm();
        GUI::ClearMessageText();
        GUI::SetBaseMessageStyle();
    }
    ~MessageText() override {
        // The scripted answers are locals of a test body and are already gone here, so the pointer
        // to them is dropped before the form is closed.
        SetAnswerer(nullptr);
        GUI::CloseMessageForm();
    }

    // Only exact matches count: a pixel blended with another colour is left out, so the tests ask
    // for a minimum and not for an exact number.
    static int CountPixels(Colour colour) {
        const Surface& text = GUI::MessageCanvas().surface;
        return static_cast<int>(std::count(text.pixels().begin(), text.pixels().end(), colour));
    }
};

TEST_F(MessageText, ColourTagsColourWhatFollowsAndUnknownValuesChangeNothing) {
    // The value "nothing" names no colour, so the text after it stays red, and the one closing tag
    // that follows leads back to black.
    GUI::PrintMessage(u"<color=#FF0000>赤い字<color=nothing>まだ赤い</color>黒", false);
    EXPECT_GT(CountPixels(Rgb(255, 0, 0)), 50);
    EXPECT_EQ(GUI::MessageCanvas().textColour, Rgb(0, 0, 0));

    GUI::ClearMessageText();
    GUI::PrintMessage(u"<color=blue>青", false);
    EXPECT_GT(CountPixels(Rgb(0, 0, 255)), 10);
}

TEST_F(MessageText, AFontSizeNeverFallsBelowOne) {
    GUI::PrintMessage(u"<size=0>小<small><small><small><small><small><small><small>さい", false);
    EXPECT_GE(GUI::MessageCanvas().font.points, 1.0);
    GUI::PrintMessage(u"<size=-5>負", false);
    EXPECT_GE(GUI::MessageCanvas().font.points, 1.0);
}

TEST_F(MessageText, UnknownTagsArePrintedAndLtGtGiveAngleBrackets) {
    // Tags add nothing to the measure, and bold characters count as wide as plain ones.
    const int plain = GUI::MessageLen(u"<b>太字</b>");
    EXPECT_EQ(plain, GUI::MessageLen(u"太字"));
    // A "<" with no ">" drops the rest from the measure.
    EXPECT_EQ(GUI::MessageLen(u"太字<途中"), GUI::MessageLen(u"太字"));
    GUI::PrintMessage(u"<lt>x<gt> <unknown>", false);
    EXPECT_GT(CountPixels(Rgb(0, 0, 0)), 0);
}

TEST_F(MessageText, NarrationBracketsHoldWordsTogetherAndAreNotPrinted) {
    GUI::PrintMessage(u"[あい]う", true);
    // The canvas is used again for the second text, so its picture is kept before the clearing.
    const Surface grouped = GUI::MessageCanvas().surface;
    GUI::ClearMessageText();
    GUI::PrintMessage(u"あいう", false);
    EXPECT_EQ(GUI::MessageCanvas().surface, grouped);
    // Inside brackets a "<" starts no tag, and a nested bracket is printed.
    GUI::ClearMessageText();
    GUI::PrintMessage(u"[<b>]", true);
    const Surface literal = GUI::MessageCanvas().surface;
    GUI::ClearMessageText();
    // The two tags spell out the same characters, so equal pictures prove that the bracketed tag
    // was printed as text and did not turn the type bold.
    GUI::PrintMessage(u"<lt>b<gt>", false);
    EXPECT_EQ(GUI::MessageCanvas().surface, literal);
}

TEST_F(MessageText, TheBigClosingBracketSitsOnTheBottomOfTheBigCharacters) {
    GUI::PrintMessage(u"「<big><big><big>大</big></big></big>」", false);
    // The next line starts below the big characters.
    EXPECT_GT(GUI::MessageCanvas().printPosition.y, 17 + 6);
}

TEST_F(MessageText, NarrationWaitsByItsLinesAndAQuickSpeedSkipsIt) {
    struct Case {
        int speed;
        bool shortWait;
        Millis waited;
    };
    // The short wait is exactly half of the full one, 805 of 1610, and a speed of 0 waits for
    // nothing.
    for (const Case& c : {Case{700, false, 1610}, Case{700, true, 805}, Case{0, false, 0}}) {
        GUI::MessageWait = c.speed;
        const Millis start = Now();
        GUI::DisplaySysMessage(u"一行目;二行目;三行目", c.shortWait);
        EXPECT_EQ(Now() - start, c.waited) << c.speed << " " << c.shortWait;
    }
}

TEST_F(MessageText, ASpeakersMessageWaitsForAClickOrTheTimeWhenPagingItself) {
    // The click lands to the right of the face. An answer that was used up shows that the message
    // did stop and wait.
    ScriptedAnswers answers{scripted::OnWindow([](Window& window) { Simulate::Click(window, {250, 40}); })};
    SetAnswerer(&answers);
    GUI::AutoMessageMode = false;
    GUI::DisplayMessage(u"", u"地の文");
    EXPECT_TRUE(answers.finished());

    // Paging by itself: (700 + 250) × (lines + 2).
    GUI::AutoMessageMode = true;
    const Millis start = Now();
    // One line gives 950 × 3 = 2850, and up to 100 more is accepted.
    GUI::DisplayMessage(u"", u"自動で送る");
    EXPECT_GE(Now() - start, 950 * 3);
    EXPECT_LE(Now() - start, 950 * 3 + 100);
    // The fixture does not put this mode back, so a test that turns it on has to turn it off
    // itself.
    GUI::AutoMessageMode = false;
}

TEST_F(MessageText, APressOnTheFaceSwitchesToPagingByItselfWithoutPaging) {
    // This is the only click in the script. It turns the mode on without ending the wait, so the
    // message has to page itself by time for the call to return.
    ScriptedAnswers answers{scripted::OnWindow([](Window& window) { Simulate::Click(window, {40, 40}); })};
    SetAnswerer(&answers);
    GUI::AutoMessageMode = false;
    GUI::DisplayMessage(u"", u"顔を押すと自動で送る");
    EXPECT_TRUE(answers.finished());
    EXPECT_TRUE(GUI::AutoMessageMode);
    EXPECT_EQ(GUI::MessageWindow().Title(), u"メッセージ (自動送り)");
    GUI::AutoMessageMode = false;
}

TEST_F(MessageText, LongTextBreaksIntoWindowsOfFourLines) {
    Transcript::Watch(true);
    // No answerer is set here, so the windows must page themselves.
    GUI::AutoMessageMode = true;
    GUI::MessageWait = 200;
    const Millis start = Now();
    // Six lines' worth: two windows, each paging after its own lines.
    Text text;
    // A semicolon ends a line, and the one at the very end adds no seventh line.
    for (int i = 0; i < 6; ++i) text += u"あいうえおかきくけこさしすせそたちつてとなにぬねのは;";
    GUI::DisplayMessage(u"", text);
    // At speed 200 a line counts 200 + 250 = 450, so the windows take 2701 and 1801, 4502
    // together.
    EXPECT_EQ(Now() - start, (450 * (4 + 2) + 1) + (450 * (2 + 2) + 1));
    GUI::AutoMessageMode = false;
    Transcript::Watch(false);
}

}  // namespace
}  // namespace qel
