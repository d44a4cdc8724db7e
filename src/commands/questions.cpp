// Ask, Question, Confirm, Input, Wait and Telop: the commands that ask the player or make the script wait.
#include <algorithm>

#include "base/lists.h"
#include "base/numbers.h"
#include "commands/blocks.h"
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
#include "script/variables.h"
#include "shell/input_box.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "support/settings.h"
#include "units/selection.h"

namespace qel::Commands {
namespace {

// The timer of the timed Wait form: -1 when reset.
Millis waitStartTime = -1;
// Counts the waits measured from the start since the last Wait Start or Wait Reset. Only its zero
// matters: it marks the first such wait for WaitFromStart.
int waitCount = 0;

// The longest slice spent in one WaitUntil call, which bounds how late a held cancel button is
// noticed.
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

// --- Ask and Question -------------------------------------------------------------------------

struct Choices {
    // Row 0 is an empty placeholder, so that real rows count from 1 as the list box returns them.
    // `ids` has no placeholder: the id of `items[row]` is `ids[row - 1]`.
    std::vector<Text> items{Text{}};
    std::vector<Text> ids;
    bool empty() const { return items.size() <= 1; }
    void Add(Text item, Text id) {
        items.push_back(std::move(item));
        ids.push_back(std::move(id));
    }
};

// The lines after `first` up to the line that `isEnd` accepts; 0 when the table ends first.
template <class IsEnd>
int CollectLines(int first, Choices& choices, IsEnd isEnd) {
    for (int line = first + 1; line <= Event::LastLine(); ++line) {
        Text text{Event::LineText(line)};
        // The text is expanded before the end test, so Question compares the expanded line with
        // "end".
        Expression::FormatMessage(text);
        if (isEnd(line, text)) return line;
        if (text.empty()) continue;
        choices.Add(std::move(text), ToText(line - first));
    }
    return 0;
}

// One empty entry is left behind, so index 0 stays readable.
void ResetListIDs() { GUI::ListItemID.assign(1, Text{}); }

// A row outside the choices, such as the 0 of a cancelled list, answers with ListItemID[0]. The
// caller puts that default there beforehand, and ResetListIDs wipes it, so this must run before
// the reset.
Text Answer(const Choices& choices, int row) {
    if (row >= 1 && row <= static_cast<int>(choices.ids.size())) return choices.ids[static_cast<std::size_t>(row - 1)];
    return GUI::ListItemID[0];
}

struct AskOptions {
    bool middle = false;
    bool tall = false;
    bool keepShown = false;
    bool cancellable = false;
    bool close = false;
    int arguments = 0;
};

// Options are read from the end of the line backwards, up to the first word that is not one. An
// option word to the left of such a word therefore stays an ordinary argument.
AskOptions ReadAskOptions(CmdData& line) {
    AskOptions options;
    int n = line.ArgNum();
    for (; n >= 2; --n) {
        const Text& word = line.GetArg(n);
        if (word == u"通常")
            options.middle = true;
        else if (word == u"拡大")
            options.tall = true;
        else if (word == u"連続表示")
            options.keepShown = true;
        else if (word == u"キャンセル可")
            options.cancellable = true;
        else if (word == u"終了")
            options.close = true;
        else
            break;
    }
    // What remains, less the keyword, is the number of real arguments. For `Ask message 拡大 連続表示`
    // ArgNum is 4, the loop stops at 2 and the result is 1.
    options.arguments = n - 1;
    return options;
}

// The elements of the innermost scope that holds the array's name, each with its index: a local
// name hides a global array of the same name even when it has no elements itself.
void CollectElements(TextView written, Choices& choices) {
    const Text base{written.starts_with(u"$") ? written.substr(1) : written};
    const std::optional<VariableScopeKind> scope = Expression::ScopeOf(base);
    // An unknown array leaves the choices empty, which ExecAsk answers with "0" and no list.
    if (!scope) return;
    for (const VarData* element : Expression::ArrayElements(*scope, base)) {
        Text text = element->value.AsText();
        if (text.empty()) continue;
        Expression::FormatMessage(text);
        const TextView name = element->Name;
        const std::size_t open = name.find(u'[');
        // Takes the part between the first "[" and the closing bracket that ends the name. For
        // `list[3]`, `open` is 4 and the size 7, so one character is cut out: "3".
        const TextView index = name.substr(open + 1, name.size() - open - 2);
        choices.Add(std::move(text), Text{index});
    }
}

void ShowAsk(const AskOptions& options, const Choices& choices, TextView message) {
    // The placeholder row is not counted, so the box grows from seven real choices on, or on 拡大;
    // 通常 overrules both.
    const bool tall = !options.middle && (choices.items.size() - 1 >= 7 || options.tall);
    if (tall) GUI::EnlargeListBoxHeight();
    // The default answer at index 0 is kept and the ids are put behind it, which lines them up
    // with `items` row for row.
    GUI::ListItemID = {GUI::ListItemID[0]};
    GUI::ListItemID.insert(GUI::ListItemID.end(), choices.ids.begin(), choices.ids.end());
    GUI::ListItemFlag.assign(choices.items.size(), false);
    // The list is first put up in its display-only mode, so that the dialog is already there when
    // the pointer is moved to it.
    if (Qel::AutoMoveCursor) {
        GUI::ListBox(u"選択", choices.items, message, u"表示のみ");
        GUI::MoveCursorPos(u"ダイアログ");
    }
    const TextView mode = options.keepShown ? u"連続表示" : u"";
    int row = 0;
    // Unless キャンセル可 was given, a return of row 0 brings the list up again, scrolled back to its
    // first row.
    do {
        GUI::TopItem = 1;
        row = GUI::ListBox(u"選択", choices.items, message, mode);
    } while (row == 0 && !options.cancellable);
    SelectedListItem = row;
    Event::SelectedChoice = Answer(choices, row);
    ResetListIDs();
    // With 連続表示 the list stays up, so the pointer and the box height are left as they are. A later
    // `Ask 終了` hides the list and undoes both.
    if (!options.keepShown && Qel::AutoMoveCursor) GUI::RestoreCursorPos();
    if (tall && !options.middle && !options.keepShown) GUI::ReduceListBoxHeight();
}

int ExecAsk(CmdData& line) {
    const AskOptions options = ReadAskOptions(line);
    if (options.close) {
        GUI::HideListBox();
        if (Qel::AutoMoveCursor) GUI::RestoreCursorPos();
        GUI::ReduceListBoxHeight();
        return NextLine(line);
    }
    Choices choices;
    Text message;
    int next = NextLine(line);
    if (options.arguments <= 1) {
        message = options.arguments == 1 ? line.GetArgAsString(2) : Text{u"いずれかを選んでください"};
        // The default answer differs by form: a cancelled list answers "0" here, but an empty text
        // in the array form below.
        GUI::ListItemID = {u"0"};
        // The closing line is recognised by its parsed command rather than by its text, and
        // execution goes on after it.
        const int end = CollectLines(line.LineNum(), choices,
                                     [](int at, const Text&) { return Blocks::CommandAt(at) == CmdId::End; });
        if (end == 0) throw ScriptError(u"AskとEndが対応していません");
        next = end + 1;
    } else if (options.arguments == 2) {
        message = line.GetArgAsString(3);
        GUI::ListItemID = {Text{}};
        // The array is passed by its written name, since its elements are wanted and not a value.
        CollectElements(line.GetArg(2), choices);
    } else {
        throw ScriptError(u"Askコマンドのオプションが不正です");
    }
    // With nothing to choose, no list is shown and the answer is "0" in both forms.
    // SelectedListItem keeps its former value.
    if (choices.empty()) {
        Event::SelectedChoice = u"0";
        ResetListIDs();
        return next;
    }
    ShowAsk(options, choices, message);
    return next;
}

int ExecQuestion(CmdData& line) {
    Choices choices;
    const int end =
        CollectLines(line.LineNum(), choices, [](int, const Text& text) { return EqualsIgnoringCase(text, u"end"); });
    if (end == 0) throw ScriptError(u"QuestionとEndが対応していません");
    // Index 0 holds the answer for row 0, whether the list returns that row or the block has no
    // choices and no list is shown.
    GUI::ListItemID = {u"0"};
    int row = 0;
    if (!choices.empty()) {
        Text message;
        switch (line.ArgNum()) {
            case 3: message = line.GetArgAsString(3); break;
            case 2: message = u"さあ、どうする？"; break;
            default: ThrowArgumentCount(CmdId::Question);
        }
        GUI::ListItemID.insert(GUI::ListItemID.end(), choices.ids.begin(), choices.ids.end());
        GUI::ListItemFlag.assign(choices.items.size(), false);
        // The second argument is the time limit; the message comes third and may be left out.
        row = GUI::TimedListBox(u"選択", choices.items, message, line.GetArgAsLong(2));
    }
    SelectedListItem = row;
    Event::SelectedChoice = Answer(choices, row);
    ResetListIDs();
    return end + 1;
}

// --- Confirm and waits ------------------------------------------------------------------------

int ExecConfirm(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::Confirm);
    const Text message = line.GetArgAsString(2);
    DoEvents();
    const MessageAnswer answer = ShowMessageBox(message, u"選択", MessageButtons::OkCancel, MessageIcon::Question);
    Event::SelectedChoice = answer == MessageAnswer::Ok ? u"1" : u"0";
    return NextLine(line);
}

int ExecInput(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 3 && count != 4) ThrowArgumentCount(CmdId::Input);
    const Text prompt = line.GetArgAsString(3);
    const Text initial = count == 4 ? line.GetArgAsString(4) : Text{};
    const std::optional<Text> typed = GUI::InputBox(prompt, u"QEL", initial);
    // A cancelled box stores an empty text, which the script cannot tell from an empty entry.
    Expression::SetVariableAsString(line.GetArg(2), typed.value_or(Text{}));
    return NextLine(line);
}

void WaitForClick() {
    // Pending events are let through before the click flag is cleared, so that a click made
    // earlier does not end this wait at once.
    DoEvents();
    IsWaitingClick = true;
    GUI::IsFormClicked = false;
    Event::SelectedChoice.clear();
    if (!GUI::IsMainFormVisible()) GUI::ShowMainForm();
    const Question question = WaitQuestion();
    while (!GUI::IsFormClicked) {
        if (GUI::IsRButtonPressed()) {
            // A cancel ends the wait without counting as a click: with the button number at 0, the
            // hot point search below is skipped.
            GUI::MouseButton = 0;
            break;
        }
        WaitUntil(kNoDeadline, &question);
    }
    // An answer filled in by something else during the wait is kept. Otherwise the first hot point
    // in list order that holds the pointer wins, and a click outside them leaves the answer empty.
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
    // A long wait is cut into steps that the cancel button can end: `Wait 15` gives 1500 and comes
    // here. `Wait 5` gives 500, and the button is looked at just once, before the sleep.
    if (duration >= 1000) {
        WaitUntilOrCancelled(Now() + duration);
    } else if (!GUI::IsRButtonPressed()) {
        DoEvents();
        Sleep(duration);
    }
}

// The target counts from Wait Start; a short first wait after it starts the clock anew.
void WaitFromStart(Millis target) {
    // The old count is kept, so 0 means that this is the first wait since Start or Reset.
    const int previousCount = waitCount++;
    // Without a Wait Start, the first timed wait sets the clock itself and so lasts its full
    // target.
    if (waitStartTime == -1) {
        waitStartTime = Now();
    } else if (target < 100 && previousCount == 0 && Now() < waitStartTime + target) {
        // With the clock at 1000, a first target of 50 and the time now 1030, the clock moves to
        // 1030 and the wait ends at 1080 instead of 1050.
        waitStartTime = Now();
    }
    // The end is counted from the start and not from now. With the clock at 1000, targets of 500
    // and 1200 end at 1500 and 2200, however long the lines between them take. A target already
    // past returns at once.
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
    // A single element is evaluated, while several are taken as written. Both then go through
    // FormatMessage.
    if (ListLength(text) == 1) text = Expression::GetValueAsString(text, true);
    Expression::FormatMessage(text);
    return text;
}

int ExecTelop(CmdData& line) {
    Text text = TelopText(line);
    const Text music = Sound::SearchMidiFile(Sound::BGMName(u"Subtitle"));
    // Without subtitle music the telop is shown with no pauses around it.
    if (music.empty()) {
        GUI::DisplayTelop(text);
        return NextLine(line);
    }
    Sound::StartBGM(music, false);
    // The button is looked at anew before each pause, so pressing it during the telop still skips
    // the second one.
    if (!GUI::IsRButtonPressed()) Sleep(1000);
    GUI::DisplayTelop(text);
    if (!GUI::IsRButtonPressed()) Sleep(2000);
    return NextLine(line);
}

constexpr Command kQuestionCommands[] = {
    {CmdId::Ask, ExecAsk},     {CmdId::Question, ExecQuestion}, {CmdId::Confirm, ExecConfirm},
    {CmdId::Input, ExecInput}, {CmdId::Wait, ExecWait},         {CmdId::Telop, ExecTelop},
};

}  // namespace

void RegisterQuestionCommands() { RegisterCommands(kQuestionCommands); }

}  // namespace qel::Commands
