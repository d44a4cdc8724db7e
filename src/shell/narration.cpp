// Narration: a text without a speaker, printed with its brackets holding words together.
#include <algorithm>

#include "base/numbers.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "script/expression.h"
#include "shell/message_parts.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "support/settings.h"
#include "support/transcript.h"

namespace qel::GUI {
namespace {

// Where narration breaks a line before the character at `j`, or after it.
enum class Break { None, BeforeSkipping, After, Before };

// Here `t` is where the current line starts. The tests run in order of priority: no break next to
// a full stop or comma that would begin a line, and none once the rest fits. Were the width 400, a
// blank would break past 200 and another character past 380. An opening bracket moves to the next
// line when its text up to the closing one would pass that same 380.
Break NarrationBreak(TextView text, std::size_t t, std::size_t j) {
    const char16_t ch = text[j];
    if (ch == u'。' || ch == u'、') return Break::None;
    if (j + 1 < text.size() && (text[j + 1] == u'。' || text[j + 1] == u'、')) return Break::None;
    if (MessageLen(text.substr(t)) < kMessageTextWidth) return Break::None;
    const int w = MessageLen(text.substr(t, j - t));
    if (w > 0.5 * kMessageTextWidth && ch == u' ') return Break::BeforeSkipping;
    if (MessageLen(text.substr(t, j - t + 1)) > 0.95 * kMessageTextWidth) return Break::After;
    if (ch == u'[') {
        const std::size_t close = text.find(u']', j);
        const std::size_t end = close == TextView::npos ? text.size() : close;
        if (MessageLen(text.substr(t, end - t)) > 0.95 * kMessageTextWidth) return Break::Before;
    }
    return Break::None;
}

}  // namespace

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
        // Inside a tag neither a semicolon nor the width may break the line, so tags reach
        // PrintMessage whole.
        if (inTag && ch != u'>') continue;
        if (ch == u'>') inTag = false;
        if (ch == u';') {
            // An empty stretch prints nothing and adds no waiting time: "A;;B" makes two lines.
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
                // Steps over the blank, which would otherwise indent the next line.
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
                // The bracket itself has not been printed yet and opens the next line.
                t = j;
                break;
        }
    }
    // The rest is printed and counted even if empty, so "A;" counts as two lines.
    PrintMessage(all.substr(std::min(t, all.size())), true);
    ++lines;
    SetBaseMessageStyle();

    // Longer texts stay longer: two lines give 0.8 + 1.0 = 1.8 times MessageWait, so a wait of 700
    // becomes 1260, or 630 when shortened.
    Millis time = RoundToInt((0.8 + 0.5 * lines) * MessageWait);
    if (shortWait) time /= 2;
    WaitAfterNarration(time);
}

}  // namespace qel::GUI
