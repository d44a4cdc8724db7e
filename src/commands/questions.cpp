// Confirm, Wait and Telop: the commands that ask the player or make the script wait.
#include <algorithm>

#include "base/lists.h"
#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "platform/answering.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/hot_points.h"
#include "script/line_table.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "support/settings.h"
#include "units/selection.h"

namespace qel::Commands {
namespace {

// The timer of the timed Wait form: -1 when reset.
Millis waitStartTime = -1;
int waitCount = 0;

constexpr Millis kWaitStep = 25;

// What a wait for a click asks: the main window when it exists, else the message window.
Question WaitQuestion() {
    if (Window* main = GUI::MainForm()) return Question::For(*main);
    return Question::For(GUI::MessageWindow());
}

// Lets events through until the moment comes or the cancel button is held. A wait for time asks
// the player nothing: it simply passes.
void WaitUntilOrCancelled(Millis until) {
    while (Now() < until && !GUI::IsRButtonPressed()) WaitUntil(std::min(until, Now() + kWaitStep));
}

int ExecConfirm(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::Confirm);
    const Text message = line.GetArgAsString(2);
    DoEvents();
    const MessageAnswer answer = ShowMessageBox(message, u"選択", MessageButtons::OkCancel, MessageIcon::Question);
    Event::SelectedChoice = answer == MessageAnswer::Ok ? u"1" : u"0";
    return NextLine(line);
}

void WaitForClick() {
    DoEvents();
    IsWaitingClick = true;
    GUI::IsFormClicked = false;
    Event::SelectedChoice.clear();
    if (!GUI::IsMainFormVisible()) GUI::ShowMainForm();
    const Question question = WaitQuestion();
    while (!GUI::IsFormClicked) {
        if (GUI::IsRButtonPressed()) {
            GUI::MouseButton = 0;
            break;
        }
        WaitUntil(kNoDeadline, &question);
    }
    if (Event::SelectedChoice.empty() && GUI::MouseButton == 1) {
        for (const Event::HotPoint& point : Event::HotPointList) {
            if (!point.Contains(GUI::MouseX, GUI::MouseY)) continue;
            Event::SelectedChoice = point.name;
            break;
        }
    }
    IsWaitingClick = false;
    GUI::IsFormClicked = false;
}

void WaitFor(Millis duration) {
    if (duration >= 1000) {
        WaitUntilOrCancelled(Now() + duration);
    } else if (!GUI::IsRButtonPressed()) {
        DoEvents();
        Sleep(duration);
    }
}

// The target counts from Wait Start; a short first wait after it starts the clock anew.
void WaitFromStart(Millis target) {
    const int previousCount = waitCount++;
    if (waitStartTime == -1) {
        waitStartTime = Now();
    } else if (target < 100 && previousCount == 0 && Now() < waitStartTime + target) {
        waitStartTime = Now();
    }
    WaitUntilOrCancelled(waitStartTime + target);
}

int ExecWait(CmdData& line) {
    switch (line.ArgNum()) {
        case 2: {
            const Text word = ToLower(line.GetArgAsString(2));
            if (word == u"start") {
                waitStartTime = Now();
                waitCount = 0;
            } else if (word == u"reset") {
                waitStartTime = -1;
                waitCount = 0;
            } else if (word == u"click") {
                WaitForClick();
            } else {
                // Tenths of a second.
                WaitFor(RoundToInt(line.GetArgAsDouble(2) * 100));
            }
            break;
        }
        case 3: WaitFromStart(RoundToInt(line.GetArgAsDouble(3) * 100)); break;
        default: ThrowArgumentCount(CmdId::Wait);
    }
    return NextLine(line);
}

// The rest of the line after the keyword.
Text TelopText(CmdData& line) {
    const TextView whole = TrimSpaces(Event::LineText(line.LineNum()));
    const std::size_t gap = whole.find_first_of(u" \t");
    Text text{gap == TextView::npos ? TextView{} : TrimSpaces(whole.substr(gap + 1))};
    if (ListLength(text) == 1) text = Expression::GetValueAsString(text, true);
    Expression::FormatMessage(text);
    return text;
}

int ExecTelop(CmdData& line) {
    Text text = TelopText(line);
    const Text music = Sound::SearchMidiFile(Sound::BGMName(u"Subtitle"));
    if (music.empty()) {
        GUI::DisplayTelop(text);
        return NextLine(line);
    }
    Sound::StartBGM(music, false);
    if (!GUI::IsRButtonPressed()) Sleep(1000);
    GUI::DisplayTelop(text);
    if (!GUI::IsRButtonPressed()) Sleep(2000);
    return NextLine(line);
}

constexpr Command kQuestionCommands[] = {
    {CmdId::Confirm, ExecConfirm},
    {CmdId::Wait, ExecWait},
    {CmdId::Telop, ExecTelop},
};

}  // namespace

void RegisterQuestionCommands() { RegisterCommands(kQuestionCommands); }

}  // namespace qel::Commands
