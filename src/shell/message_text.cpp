/*
 * Shows speech and narration in the message window and holds the program until the reader moves on
 * or the time runs out. DisplayMessage finds the speaker's face, SpeechOf adds name and brackets,
 * and ShowWindows lays the text out in windows of at most four lines, waiting after each.
 * DisplaySysMessage breaks narration by rules of its own and waits once at the end. Both print
 * line by line through PrintMessage, which reads the inline tags, and measure with MessageLen. The
 * canvas keeps font, colour and pen position between lines, so SetBaseMessageStyle has to run
 * before a new text and again after it.
 */
#include "shell/message_text.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data.h"
#include "data/pilot_data_list.h"
#include "platform/answering.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/window.h"
#include "script/expression.h"
#include "shell/draw_picture.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"
#include "support/settings.h"
#include "support/transcript.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"

namespace qel::GUI {
namespace {

constexpr double kBaseSize = 12;
// Line width in the units of TextWidth. Most break rules work with a share of it, such as 0.95 *
// 417 = 396.15 for a full line.
constexpr int kTextWidth = 417;

struct NamedColour {
    TextView name;
    Colour colour;
};
constexpr NamedColour kColours[] = {
    {u"black", Rgb(0, 0, 0)},       {u"gray", Rgb(128, 128, 128)}, {u"silver", Rgb(192, 192, 192)},
    {u"white", Rgb(255, 255, 255)}, {u"red", Rgb(255, 0, 0)},      {u"yellow", Rgb(255, 255, 0)},
    {u"lime", Rgb(0, 255, 0)},      {u"aqua", Rgb(0, 255, 255)},   {u"blue", Rgb(0, 0, 255)},
    {u"fuchsia", Rgb(255, 0, 255)}, {u"maroon", Rgb(128, 0, 0)},   {u"olive", Rgb(128, 128, 0)},
    {u"green", Rgb(0, 128, 0)},     {u"teal", Rgb(0, 128, 128)},   {u"navy", Rgb(0, 0, 128)},
    {u"purple", Rgb(128, 0, 128)},
};

// Takes exactly "#" and six hex digits in either case, and returns nothing for other input. For
// "#ff8000" the digits add up to 0xFF8000, which the shifts split into 255, 128 and 0.
std::optional<Colour> HexColour(TextView value) {
    if (value.size() != 7 || value[0] != u'#') return std::nullopt;
    int rgb = 0;
    for (char16_t c : value.substr(1)) {
        int digit = -1;
        if (c >= u'0' && c <= u'9') digit = c - u'0';
        if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
        if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
        if (digit < 0) return std::nullopt;
        rgb = rgb * 16 + digit;
    }
    return Rgb(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

std::optional<Colour> ColourOf(TextView value) {
    for (const NamedColour& named : kColours) {
        if (value == named.name) return named.colour;
    }
    return HexColour(value);
}

// What printing one line keeps between its pieces.
struct LinePrinter {
    Canvas& canvas;
    // The lowest line bottom that a change of size has shown in this line.
    int lowest = 0;

    void Piece(TextView text) {
        if (!text.empty()) canvas.Print(text, false);
    }

    // "big" and "small" step from the present size, so "/big" undoes "big" by taking the same 2
    // points off again: 12, 14, 12.
    void ChangeSize(double points, bool measured) {
        canvas.font.points = std::max(1.0, points);
        if (measured) lowest = std::max(lowest, canvas.printPosition.y + LineHeight(canvas.font));
    }

    // False when the word is no tag, so that it is printed as it stands.
    bool Apply(TextView word) {
        Font& font = canvas.font;
        if (word == u"b")
            font.bold = true;
        else if (word == u"/b")
            font.bold = false;
        else if (word == u"i")
            font.italic = true;
        else if (word == u"/i")
            font.italic = false;
        else if (word == u"big")
            ChangeSize(font.points + 2, true);
        else if (word == u"/big")
            ChangeSize(font.points - 2, false);
        else if (word == u"small")
            ChangeSize(font.points - 2, true);
        else if (word == u"/small")
            ChangeSize(font.points + 2, false);
        else if (word.starts_with(u"size=")) {
            if (const auto size = ParseNumber(word.substr(5))) ChangeSize(*size, true);
        } else if (word == u"/size")
            ChangeSize(kBaseSize, false);
        else if (word.starts_with(u"color=")) {
            const Text value = Expression::GetValueAsString(word.substr(6));
            if (const auto colour = ColourOf(value)) canvas.textColour = *colour;
        } else if (word == u"/color")
            canvas.textColour = Rgb(0, 0, 0);
        else if (word == u"lt")
            Piece(u"<");
        else if (word == u"gt")
            Piece(u">");
        else
            return false;
        return true;
    }

    void End(TextView rest) {
        const int lineHeight = LineHeight(canvas.font);
        if (rest.ends_with(u"」")) {
            Piece(rest.substr(0, rest.size() - 1));
            const int bottom = canvas.printPosition.y + lineHeight;
            // The closing bracket sits on the bottom of the largest characters of the line.
            if (lowest > bottom) canvas.printPosition.y = lowest - lineHeight;
            Piece(u"」");
        } else {
            Piece(rest);
        }
        // The height is read again here, after the pen may have moved down for the bracket. The
        // larger of both bottoms keeps the next line clear of big characters printed earlier in
        // this one.
        const int next = canvas.printPosition.y + LineHeight(canvas.font);
        canvas.printPosition = {1, std::max(lowest, next) + 1};
    }
};

}  // namespace

// Also ends bold and italic, as the whole font is replaced and not just its size.
void SetBaseMessageStyle() {
    Canvas& canvas = MessageCanvas();
    canvas.font = Font{u"ＭＳ Ｐ明朝", kBaseSize};
    canvas.textColour = Rgb(0, 0, 0);
}

// Prints one finished line and moves the pen to the start of the next; it does no wrapping, so
// callers cut the text first. `bracketMode` is set for narration only, so speech shows its square
// brackets as they stand.
void PrintMessage(TextView text, bool bracketMode) {
    LinePrinter printer{MessageCanvas()};
    std::size_t start = 0;
    int depth = 0;
    bool inTag = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (bracketMode && !inTag && c == u'[') {
            if (++depth > 1) continue;
            printer.Piece(text.substr(start, i - start));
            start = i + 1;
        } else if (bracketMode && !inTag && c == u']' && depth > 0) {
            if (--depth > 0) continue;
            printer.Piece(text.substr(start, i - start));
            start = i + 1;
        } else if (c == u'<' && !inTag && depth == 0) {
            printer.Piece(text.substr(start, i - start));
            start = i;
            // `start` stays on the "<", so a tag that is never closed reaches End and is printed
            // as plain text.
            inTag = true;
        } else if (c == u'>' && inTag) {
            inTag = false;
            const TextView word = text.substr(start + 1, i - start - 1);
            if (!printer.Apply(ToLower(word))) printer.Piece(text.substr(start, i - start + 1));
            start = i + 1;
        }
    }
    printer.End(text.substr(start));
    RefreshMessageForm();
}

// Leaves out whatever stands between "<" and ">", and measures the rest in the font the canvas has
// at the time of the call. Size tags inside `text` therefore do not change the result.
int MessageLen(TextView text) {
    Text plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'<') {
            plain += text[i];
            continue;
        }
        const std::size_t close = text.find(u'>', i);
        if (close == TextView::npos) break;
        i = close;
    }
    return TextWidth(MessageCanvas().font, plain);
}

// Shares of kTextWidth from which BreaksAfter may end a line. With the option defined all three
// are larger (0.94 for 0.8, 0.7 for 0.6, 0.85 for 0.75), so lines run fuller before they break.
BreakRatios CurrentBreakRatios() {
    if (Expression::IsOptionDefined(u"改行時余白短縮")) return {0.94, 0.7, 0.85};
    return {0.8, 0.6, 0.75};
}

// --- Speakers ---------------------------------------------------------------------------------

SpeakerLook LookUpSpeaker(TextView speaker) {
    // A pilot in the roster comes before the pilot definitions, and those before the non-pilot
    // ones. If none matches, `found` keeps its default and the name and face are not filled in.
    SpeakerLook look;
    if (const Pilot* pilot = Pilots::Item(speaker)) {
        look.found = true;
        look.nickname = pilot->Nickname();
        look.face = pilot->Bitmap();
        if (pilot->Data != nullptr) {
            // The definition is noted only if it has the same picture, because ShowSpeakerFace
            // marks the noted definition when the picture can't be drawn. A pilot with another
            // face must not mark it.
            PilotData* definition = Qel::PilotDefList().Item(pilot->Data->Name);
            if (definition != nullptr && definition->Bitmap() == look.face)
                look.pilotDefinition = definition;
            else
                look.characterDefinition = Qel::NonPilotDefList().Item(speaker);
        }
    } else if (PilotData* pilot = Qel::PilotDefList().Item(speaker)) {
        look.found = true;
        look.nickname = pilot->Nickname();
        look.face = pilot->Bitmap();
        look.pilotDefinition = pilot;
    } else if (NonPilotData* character = Qel::NonPilotDefList().Item(speaker)) {
        look.found = true;
        look.nickname = character->Nickname();
        look.face = character->Bitmap();
        look.characterDefinition = character;
    }
    return look;
}

namespace {

// Forgetting the file and options matters as much as the white fill: otherwise ShowSpeakerFace
// would take the next request for the same face as already shown and leave the box white.
void EmptyFace() {
    FacePicture().surface.Fill(Rgb(255, 255, 255));
    LastFaceFile.clear();
    LastFaceOption.clear();
}

}  // namespace

void ShowSpeakerFace(const SpeakerLook& look, TextView options) {
    if (look.face == u"-.bmp") {
        EmptyFace();
        RefreshMessageForm();
        return;
    }
    const Text path = Concat(u"Pilot\\", look.face);
    // An unchanged face is neither drawn nor refreshed again. The options count too, since the
    // same file can be drawn in another way.
    if (path == LastFaceFile && options == LastFaceOption) return;
    Text name = path;
    if (DrawPicture(name, 0, 0, 64, 64, 0, 0, 0, 0, Concat(u"メッセージ ", options))) {
        LastFaceFile = path;
        LastFaceOption = Text{options};
    } else {
        // The remembered face is cleared on failure, so the next message with this face tries to
        // draw it again.
        EmptyFace();
        if (look.pilotDefinition != nullptr)
            look.pilotDefinition->IsBitmapMissing = true;
        else if (look.characterDefinition != nullptr)
            look.characterDefinition->IsBitmapMissing = true;
    }
    RefreshMessageForm();
}

// --- Waiting for the reader -------------------------------------------------------------------

namespace {

bool IsPointerInside(Window& window) {
    const Rect area = Rect::At(window.ClientOrigin(), window.ClientSize());
    return area.Contains(PointerPosition());
}

// The pointer over the active message or main window.
bool IsPointerOverActiveWindow() {
    Window* active = ActiveWindow();
    if (active == nullptr) return false;
    if (active != &MessageWindow() && active != MainForm()) return false;
    return IsPointerInside(*active);
}

void ShowPagingCaption() { MessageWindow().SetTitle(AutoMessageMode ? kAutoMessageCaption : kMessageCaption); }

// A click ends the wait at once, and so does the right button while the pointer is over the active
// window. A held select button and automatic paging end it only after `time`. Without either of
// these two, the wait has no time limit.
void WaitForReader(Millis time) {
    const Question question = Question::For(MessageWindow());
    Millis start = Now();
    // Clears a click made before the wait, which would otherwise page the new text unread.
    IsFormClicked = false;
    while (!IsFormClicked) {
        if (AutoMessageMode && Now() > start + time) return;
        bool selectHeld = false;
        if (IsPointerOverActiveWindow()) {
            selectHeld = IsKeyHeld(LButtonID);
            if (selectHeld && Now() > start + time) return;
            if (!selectHeld && IsKeyHeld(RButtonID)) return;
        }
        // Only a running time needs the clock; otherwise the next event is what can end the wait.
        const Millis deadline = AutoMessageMode || selectHeld ? std::min(Now() + 100, start + time + 1) : kNoDeadline;
        const bool wasAuto = AutoMessageMode;
        // With a start of 1000 and a `time` of 500, the tests above first hold at 1501, hence the
        // one added to the deadline. The 100 ms step lets a held button or a moved pointer be
        // looked at again in between.
        WaitUntil(deadline, &question);
        if (AutoMessageMode != wasAuto) {
            // The click on the face that switched paging does not page.
            IsFormClicked = false;
            ShowPagingCaption();
            // Switching to automatic paging starts the time afresh, so the reader gets the full
            // `time` from that moment.
            if (AutoMessageMode) start = Now();
        }
    }
}

// --- Speaker messages -------------------------------------------------------------------------

constexpr TextView kNoBreakBefore[] = {u"。", u"、", u"…",  u"‥",  u"・", u"･", u"～", u"ー", u"－",
                                       u"！", u"？", u"」", u"』", u"）", u")", u" ",  u";"};

// Each mark is a single character, so its first one is enough to compare. Space and ";" are in the
// list as well, which moves a break on to the space or the forced break.
bool IsNoBreakBefore(char16_t c) {
    for (TextView mark : kNoBreakBefore) {
        if (mark[0] == c) return true;
    }
    return false;
}

bool IsOneOfChars(char16_t c, TextView set) { return set.find(c) != TextView::npos; }

bool Encloses(TextView text, TextView open, TextView close) {
    return text.size() >= 2 && text.starts_with(open) && text.ends_with(close);
}

// `position` is the index of the opening bracket. Up to 6 characters before it pass as a name
// without a lookup; from 7 on, the name must be defined as a pilot or non-pilot.
bool IsNamePart(TextView name, std::size_t position) {
    return Qel::PilotDefList().IsDefined(name) || Qel::NonPilotDefList().IsDefined(name) || position + 1 < 8;
}

}  // namespace

// `named` tells the layout to indent the lines after the name. Narrating text without a speaker
// can still become named if it has the form of a name followed by a quotation.
Speech SpeechOf(TextView speaker, TextView nickname, Text text) {
    if (speaker == u"システム") return {std::move(text), false};
    if (!speaker.empty()) {
        Text inner;
        if ((text.starts_with(u"(") || text.starts_with(u"（")) && (text.ends_with(u")") || text.ends_with(u"）")) &&
            text.size() >= 2) {
            // Half-width parentheses become full-width ones: "(abc)" turns into "（abc）". Text
            // already in 『』 stays as it is, and everything else is put in 「」.
            inner = Concat(u"（", TextView{text}.substr(1, text.size() - 2), u"）");
        } else if (Encloses(text, u"『", u"』")) {
            inner = text;
        } else {
            inner = Concat(u"「", text, u"」");
        }
        // SpeechLayout::Show ends a line at ";", so this separator puts the name on a line of its
        // own.
        const TextView separator = Expression::IsOptionDefined(u"会話パイロット名改行") ? u";" : u" ";
        return {Concat(nickname, separator, inner), true};
    }
    std::size_t p = TextView::npos;
    struct Pair {
        TextView open;
        TextView close;
    };
    // The text can end with only one of these marks, so the search stops at the first match, even
    // if its opening bracket is not found.
    for (const Pair pair : {Pair{u"「", u"」"}, Pair{u"『", u"』"}, Pair{u"(", u")"}, Pair{u"（", u"）"}}) {
        if (text.ends_with(pair.close)) {
            p = text.find(pair.open);
            break;
        }
    }
    if (p == TextView::npos || p < 1) return {std::move(text), false};
    const Text name{TrimSpaces(TextView{text}.substr(0, p))};
    if (!IsNamePart(name, p)) return {std::move(text), false};
    // For "太郎「やあ」" the bracket is at index 2, "太郎" passes as a name, and the text becomes "太郎
    // 「やあ」", spaced like speech with a given speaker.
    if (text[p - 1] != u' ') text.insert(p, u" ");
    return {std::move(text), true};
}

namespace {

// `sofar` is kept from page to page, so "a:b" gives "a" and "ab". Each page repeats the one before
// and adds to it, which makes an offset into one page valid in the later ones.
std::vector<Text> Pages(TextView text) {
    std::vector<Text> pages;
    Text sofar;
    for (char16_t c : text) {
        if (c == u':') {
            pages.push_back(sofar);
        } else {
            sofar += c;
        }
    }
    pages.push_back(sofar);
    return pages;
}

struct WindowResult {
    int lines = 0;
    // Where the next window starts when this one is full.
    std::optional<std::size_t> next;
};

// Cuts one page into lines and stops when the window is full. It holds a reference to the speech
// and views of the speaker and page, so these must outlive it.
class SpeechLayout {
public:
    SpeechLayout(const Speech& speech, TextView speaker) : speech_(speech), speaker_(speaker) {
        ratios_ = CurrentBreakRatios();
        ownLineName_ = Expression::IsOptionDefined(u"会話パイロット名改行");
    }

    WindowResult Show(TextView page, std::size_t start) {
        ClearMessageText();
        // A continued window keeps the style the last one ended with, so an open tag carries over.
        // It prints the indent here because ClearMessageText has just emptied the window.
        if (start == 0)
            SetBaseMessageStyle();
        else if (speech_.named)
            MessageCanvas().Print(u"  ", false);
        page_ = page;
        lines_ = 0;
        std::size_t t = start;
        bool inTag = false;
        for (std::size_t j = start; j < page.size(); ++j) {
            const char16_t ch = page[j];
            if (ch == u'<') inTag = true;
            // Characters inside a tag can't end a line. The ">" itself goes on to the break test,
            // so a break falls after the whole tag.
            if (inTag && ch != u'>') continue;
            if (ch == u'>') inTag = false;
            if (ch == u';' && !inTag) {
                // An empty stretch prints no line: "a;;b" gives two lines, not three, and a ";"
                // right after an automatic break adds nothing.
                if (j > t) Line(page.substr(t, j - t));
                t = j + 1;
            } else if (BreaksAfter(t, j)) {
                Line(page.substr(t, j - t + 1));
                t = j + 1;
            }
            // Text that ends exactly with the fourth line returns no next start, so no empty
            // window follows.
            if (lines_ == 4 && j + 1 < page.size()) return {lines_, t};
        }
        if (t < page.size()) Line(page.substr(t));
        return {lines_, std::nullopt};
    }

private:
    double Width(std::size_t from, std::size_t to) const { return MessageLen(page_.substr(from, to - from)); }

    // The order matters. A line over 95 percent is cut even before a closing mark; only below that
    // do the later tests hold a break back or choose a good place by the character at `j`.
    bool BreaksAfter(std::size_t t, std::size_t j) const {
        const double w = Width(t, j);
        if (w > 0.95 * kTextWidth) return true;
        // Looks two characters ahead, so that neither the next line nor the one a character later
        // would begin with such a mark.
        for (std::size_t k = j + 1; k <= j + 2 && k < page_.size(); ++k) {
            if (IsNoBreakBefore(page_[k])) return false;
        }
        // A forced break is three characters away, and breaking here would leave a line of two
        // characters before it.
        if (j + 3 < page_.size() && page_[j + 3] == u';') return false;
        // What is left of the page fits on this line, so no break is needed.
        if (Width(t, page_.size()) < 0.95 * kTextWidth) return false;
        const char16_t ch = page_[j];
        if (ch == u'。') return w > ratios_.b * kTextWidth;
        if (ch == u'、') return w > ratios_.c * kTextWidth;
        if (ch == u' ') {
            // A space after one of these marks ends a sentence, so it may break as early as a "。"
            // does. The system speaker gets only the ordinary limit.
            const bool afterMark = j > 0 && IsOneOfChars(page_[j - 1], u"！？…‥・･～") && speaker_ != u"システム";
            return w > ratios_.a * kTextWidth || (afterMark && w > ratios_.b * kTextWidth);
        }
        return w > ratios_.a * kTextWidth;
    }

    void Line(TextView line) {
        PrintMessage(line, false);
        ++lines_;
        if (!speech_.named) return;
        // PrintMessage has already moved the pen, so this indents the line to come. With the name
        // on its own line, the opening bracket starts at the margin and later lines get one space
        // to stand under the text.
        if (ownLineName_) {
            if (lines_ > 1) MessageCanvas().Print(u" ", false);
        } else {
            MessageCanvas().Print(u"  ", false);
        }
    }

    const Speech& speech_;
    TextView speaker_;
    TextView page_;
    BreakRatios ratios_{};
    bool ownLineName_ = false;
    int lines_ = 0;
};

// `start` stays the same when a page ends, so the next page shows the same window again with its
// new text added. It moves on only when a window is full.
void ShowWindows(const Speech& speech, TextView speaker) {
    SpeechLayout layout{speech, speaker};
    const std::vector<Text> pages = Pages(speech.text);
    std::size_t start = 0;
    int carried = 0;
    for (std::size_t page = 0; page < pages.size();) {
        const WindowResult shown = layout.Show(pages[page], start);
        RefreshMessageForm();
        DoEvents();
        if (MessageWait > 10000) AutoMessageMode = false;
        ShowPagingCaption();
        // Lines seen on the page before are not timed again. With MessageWait 750, three lines of
        // which one was carried give 1000 * (3 - 1 + 2) = 4000.
        WaitForReader(static_cast<Millis>(MessageWait + 250) * (shown.lines - carried + 2));
        if (shown.next) {
            start = *shown.next;
            carried = 0;
        } else {
            ++page;
            // A window that ended with four lines carries nothing over, so the next wait counts
            // its lines in full.
            carried = shown.lines <= 3 ? shown.lines : 0;
        }
    }
    SetBaseMessageStyle();
}

}  // namespace

// An empty speaker leaves the present face in place. The face is changed before the text is
// checked, so an empty message can still be used to switch it.
void DisplayMessage(TextView speaker, TextView text, TextView faceOptions) {
    SpeakerLook look;
    if (speaker == u"システム") {
        EmptyFace();
        RefreshMessageForm();
    } else if (!speaker.empty()) {
        look = LookUpSpeaker(speaker);
        ShowSpeakerFace(look, faceOptions);
    }
    Text message{text};
    Expression::FormatMessage(message);
    message = Text{TrimSpaces(message)};
    while (message.ends_with(u";")) message.pop_back();
    if (message.empty()) return;
    // Recorded before SpeechOf adds the name and brackets, with the page and line marks still in
    // the text.
    Transcript::Record(Transcript::Channel::Said, speaker, message);
    ShowWindows(SpeechOf(speaker, look.nickname, std::move(message)), speaker);
}

// --- Narration --------------------------------------------------------------------------------

namespace {

// Where narration breaks a line before the character at `j`, or after it.
enum class Break { None, BeforeSkipping, After, Before };

// `t` is where the present line starts. The tests run from "no break allowed" to "must break", and
// the caller acts on the first that applies.
Break NarrationBreak(TextView text, std::size_t t, std::size_t j) {
    const char16_t ch = text[j];
    if (ch == u'。' || ch == u'、') return Break::None;
    // A break after `j` would put this mark at the start of the next line.
    if (j + 1 < text.size() && (text[j + 1] == u'。' || text[j + 1] == u'、')) return Break::None;
    if (MessageLen(text.substr(t)) < kTextWidth) return Break::None;
    // The character at `j` is not measured, so a space counts by the text before it. Past 208.5
    // the line ends there and the space is dropped.
    const int w = MessageLen(text.substr(t, j - t));
    if (w > 0.5 * kTextWidth && ch == u' ') return Break::BeforeSkipping;
    if (MessageLen(text.substr(t, j - t + 1)) > 0.95 * kTextWidth) return Break::After;
    if (ch == u'[') {
        // A bracketed part that would run past the limit moves to the next line as a whole.
        // Without a closing bracket it is taken to reach the end of the text.
        const std::size_t close = text.find(u']', j);
        const std::size_t end = close == TextView::npos ? text.size() : close;
        if (MessageLen(text.substr(t, end - t)) > 0.95 * kTextWidth) return Break::Before;
    }
    return Break::None;
}

}  // namespace

// While the window is minimized the text is neither shown nor recorded, and there is no wait.
void DisplaySysMessage(TextView text, bool shortWait) {
    if (IsMessageFormMinimized()) return;
    Text message{text};
    Expression::FormatMessage(message);
    if (MessageWindow().Title() == kAutoMessageCaption) MessageWindow().SetTitle(kMessageCaption);
    ClearMessageText();
    SetBaseMessageStyle();
    Transcript::Record(Transcript::Channel::Said, u"", message);

    int lines = 0;
    std::size_t t = 0;
    bool inTag = false;
    const TextView all = message;
    for (std::size_t j = 0; j < all.size(); ++j) {
        const char16_t ch = all[j];
        if (ch == u'<') inTag = true;
        if (inTag && ch != u'>') continue;
        if (ch == u'>') inTag = false;
        // A forced break is handled before NarrationBreak is asked; as in speech, an empty stretch
        // prints no line.
        if (ch == u';') {
            if (j > t) {
                PrintMessage(all.substr(t, j - t), true);
                ++lines;
            }
            t = j + 1;
            continue;
        }
        switch (NarrationBreak(all, t, j)) {
            case Break::None: break;
            case Break::BeforeSkipping:
                PrintMessage(all.substr(t, j - t), true);
                ++lines;
                t = j + 1;
                break;
            case Break::After:
                PrintMessage(all.substr(t, j - t + 1), true);
                ++lines;
                t = j + 1;
                break;
            case Break::Before:
                PrintMessage(all.substr(t, j - t), true);
                ++lines;
                // The "[" stays in the next line, where PrintMessage needs it to pair with its
                // closing bracket.
                t = j;
                break;
        }
    }
    // The rest is printed and counted even when it is empty, so `lines` is at least one for the
    // time below.
    PrintMessage(all.substr(std::min(t, all.size())), true);
    ++lines;
    SetBaseMessageStyle();

    // Two lines with MessageWait 1000 give (0.8 + 1.0) * 1000 = 1800, or 900 with `shortWait`.
    Millis time = RoundToInt((0.8 + 0.5 * lines) * MessageWait);
    if (shortWait) time /= 2;
    DoEvents();
    // Reset after DoEvents, so a click handled there does not cut the new wait short.
    IsFormClicked = false;
    const Millis start = Now();
    const Question question = Question::For(MessageWindow());
    while (Now() < start + time && !IsFormClicked && !IsRButtonPressed(false)) WaitUntil(start + time, &question);
}

}  // namespace qel::GUI
