// A speaker's message laid out in windows and pages, with Japanese line breaking.
#include <optional>
#include <vector>

#include "data/non_pilot_data.h"
#include "data/pilot_data.h"
#include "data/pilot_data_list.h"
#include "platform/answering.h"
#include "platform/window.h"
#include "script/expression.h"
#include "shell/message_parts.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "support/settings.h"
#include "support/transcript.h"

namespace qel::GUI {
// Shares of the text width that a line must exceed before it may end. The option's numbers are all
// larger, so lines fill up further before they break.
BreakRatios CurrentBreakRatios() {
    if (Expression::IsOptionDefined(u"改行時余白短縮")) return {0.94, 0.7, 0.85};
    return {0.8, 0.6, 0.75};
}

namespace {

constexpr TextView kNoBreakBefore[] = {u"。", u"、", u"…",  u"‥",  u"・", u"･", u"～", u"ー", u"－",
                                       u"！", u"？", u"」", u"』", u"）", u")", u" ",  u";"};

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

// Up to six characters before the bracket pass as a name without a lookup, as 6 + 1 < 8; from
// seven on the name has to be a known pilot or non-pilot.
bool IsNamePart(TextView name, std::size_t position) {
    return Qel::PilotDefList().IsDefined(name) || Qel::NonPilotDefList().IsDefined(name) || position + 1 < 8;
}

}  // namespace

Speech SpeechOf(TextView speaker, TextView nickname, Text text) {
    if (speaker == u"システム") return {std::move(text), false};
    if (!speaker.empty()) {
        Text inner;
        if ((text.starts_with(u"(") || text.starts_with(u"（")) && (text.ends_with(u")") || text.ends_with(u"）")) &&
            text.size() >= 2) {
            inner = Concat(u"（", TextView{text}.substr(1, text.size() - 2), u"）");
        } else if (Encloses(text, u"『", u"』")) {
            inner = text;
        } else {
            inner = Concat(u"「", text, u"」");
        }
        // The layout ends a line at a semicolon, so this choice puts the name on a line of its
        // own.
        const TextView separator = Expression::IsOptionDefined(u"会話パイロット名改行") ? u";" : u" ";
        return {Concat(nickname, separator, inner), true};
    }
    std::size_t p = TextView::npos;
    struct Pair {
        TextView open;
        TextView close;
    };
    for (const Pair pair : {Pair{u"「", u"」"}, Pair{u"『", u"』"}, Pair{u"(", u")"}, Pair{u"（", u"）"}}) {
        if (text.ends_with(pair.close)) {
            // The closing mark at the very end picks the pair, and the first matching opening mark
            // ends the name: Ａ「はい」 gives p = 1 and becomes Ａ 「はい」. Later pairs are not tried even
            // when no opening mark is found.
            p = text.find(pair.open);
            break;
        }
    }
    if (p == TextView::npos || p < 1) return {std::move(text), false};
    const Text name{TrimSpaces(TextView{text}.substr(0, p))};
    if (!IsNamePart(name, p)) return {std::move(text), false};
    if (text[p - 1] != u' ') text.insert(p, u" ");
    return {std::move(text), true};
}

namespace {

std::vector<Text> Pages(TextView text) {
    std::vector<Text> pages;
    Text sofar;
    for (char16_t c : text) {
        if (c == u':') {
            // Each page repeats the ones before it, as sofar is never cleared: a:b gives a and
            // then ab. ShowWindows needs this, for its start index stays valid from one page to
            // the next.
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

class SpeechLayout {
public:
    SpeechLayout(const Speech& speech, TextView speaker) : speech_(speech), speaker_(speaker) {
        ratios_ = CurrentBreakRatios();
        ownLineName_ = Expression::IsOptionDefined(u"会話パイロット名改行");
    }

    WindowResult Show(TextView page, std::size_t start) {
        ClearMessageText();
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
            // Nothing inside a tag can end a line; its closing bracket can, once the flag is off
            // again.
            if (inTag && ch != u'>') continue;
            if (ch == u'>') inTag = false;
            if (ch == u';' && !inTag) {
                if (j > t) Line(page.substr(t, j - t));
                t = j + 1;
            } else if (BreaksAfter(t, j)) {
                Line(page.substr(t, j - t + 1));
                t = j + 1;
            }
            // Four lines fill a window. By now t is the start of the fifth, and text that ends
            // exactly with the fourth asks for no further window.
            if (lines_ == 4 && j + 1 < page.size()) return {lines_, t};
        }
        if (t < page.size()) Line(page.substr(t));
        return {lines_, std::nullopt};
    }

private:
    double Width(std::size_t from, std::size_t to) const { return MessageLen(page_.substr(from, to - from)); }

    bool BreaksAfter(std::size_t t, std::size_t j) const {
        const double w = Width(t, j);
        // Tested first, so that a run of marks which must not begin a line cannot hold the line
        // open for ever.
        if (w > 0.95 * kMessageTextWidth) return true;
        // Looks two characters ahead, so that the next line opens neither with a mark nor with one
        // lone character before it: in すか。 no break comes after す.
        for (std::size_t k = j + 1; k <= j + 2 && k < page_.size(); ++k) {
            if (IsNoBreakBefore(page_[k])) return false;
        }
        if (j + 3 < page_.size() && page_[j + 3] == u';') return false;
        if (Width(t, page_.size()) < 0.95 * kMessageTextWidth) return false;
        const char16_t ch = page_[j];
        if (ch == u'。') return w > ratios_.b * kMessageTextWidth;
        if (ch == u'、') return w > ratios_.c * kMessageTextWidth;
        if (ch == u' ') {
            // A space after such a mark closes a sentence, so the line may end there as early as
            // after 。.
            const bool afterMark = j > 0 && IsOneOfChars(page_[j - 1], u"！？…‥・･～") && speaker_ != u"システム";
            return w > ratios_.a * kMessageTextWidth || (afterMark && w > ratios_.b * kMessageTextWidth);
        }
        return w > ratios_.a * kMessageTextWidth;
    }

    void Line(TextView line) {
        PrintMessage(line, false);
        ++lines_;
        if (!speech_.named) return;
        // The indent is printed ahead for the line to come. When the name has its own line, none
        // follows that first line, so the opening bracket stands at the edge and the lines after
        // it one space in.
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
        // Lines already shown on the page before are not counted again. With MessageWait at 750, a
        // page of 2 lines waits 1000 * (2 - 0 + 2) = 4000, and the next, grown to 3 lines, 1000 *
        // (3 - 2 + 2) = 3000.
        WaitForReader(static_cast<Millis>(MessageWait + 250) * (shown.lines - carried + 2));
        if (shown.next) {
            start = *shown.next;
            carried = 0;
        } else {
            ++page;
            carried = shown.lines <= 3 ? shown.lines : 0;
        }
    }
    SetBaseMessageStyle();
}

}  // namespace

void DisplayMessage(TextView speaker, TextView text, TextView faceOptions) {
    SpeakerLook look;
    if (speaker == u"システム") {
        ClearSpeakerFace();
        RefreshMessageForm();
    } else if (!speaker.empty()) {
        look = LookUpSpeaker(speaker);
        ShowSpeakerFace(look, faceOptions);
    }
    Text message{text};
    Expression::FormatMessage(message);
    message = Text{TrimSpaces(message)};
    while (message.ends_with(u";")) message.pop_back();
    // An empty message is neither recorded nor laid out, though the face above may already have
    // changed.
    if (message.empty()) return;
    Transcript::Record(Transcript::Channel::Said, speaker, message);
    ShowWindows(SpeechOf(speaker, look.nickname, std::move(message)), speaker);
}

}  // namespace qel::GUI
