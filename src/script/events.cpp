/*
 * Turns a raised event into texts on a shared queue, finds the labels that answer each text and
 * runs their lines. HandleEvent and HandleLabelEvent both go through Dispatch, which saves the
 * state of the event around it, has ProcessQueue work through the entries and puts that state back
 * on leaving. Events nest, because a command run by RunLines may raise another, so each level
 * starts at its own first queue index. CurrentLabel carries the search from one matching label to
 * the next.
 */
#include "script/events.h"

#include <array>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "script/call_frames.h"
#include "script/labels.h"
#include "script/line_table.h"
#include "script/ports.h"
#include "support/error_report.h"
#include "support/game_state.h"

namespace qel::Event {
namespace {

// Saves go round slots 1 to 10, so the arrays have one element more and no save writes element 0;
// an eleventh nested save overwrites the oldest.
constexpr int kBasePointSlots = 10;
std::array<int, kBasePointSlots + 1> g_savedBaseX{};
std::array<int, kBasePointSlots + 1> g_savedBaseY{};
int g_basePointIndex = 0;

bool IsWholeNumber(TextView text) { return IsNumber(text); }

/// How the positions of an event kind's labels are compared.
enum class Position { Plain, Pilot, Number, AtLeast, Ignored };

Position PositionKind(LabelKind kind, int position, const std::vector<TextView>& event) {
    const int count = static_cast<int>(event.size());
    switch (kind) {
        case LabelKind::DamageRate:
            return position == 2 ? Position::Pilot : position == 3 ? Position::AtLeast : Position::Plain;
        case LabelKind::Entrance:
            if (count == 4 && (position == 3 || position == 4)) return Position::Number;
            [[fallthrough]];
        case LabelKind::Destruction:
        case LabelKind::Storing:
        case LabelKind::Use:
        case LabelKind::AfterUse:
        case LabelKind::Transform:
        case LabelKind::Combine:
        case LabelKind::Split:
        case LabelKind::ActionEnd:
        case LabelKind::LevelUp:
        case LabelKind::Escape: return position == 2 ? Position::Pilot : Position::Plain;
        case LabelKind::Attack:
        case LabelKind::AfterAttack:
        case LabelKind::Contact:
        case LabelKind::Talk: return position == 2 || position == 3 ? Position::Pilot : Position::Plain;
        case LabelKind::Turn: return position == 2 && IsWholeNumber(event[1]) ? Position::Number : Position::Plain;
        case LabelKind::MapCommand: return position >= 3 ? Position::Ignored : Position::Plain;
        case LabelKind::UnitCommand: return position >= 4 ? Position::Ignored : Position::Plain;
        default: return Position::Plain;
    }
}

bool PositionMatches(LabelKind kind, int position, const std::vector<TextView>& event, Text label) {
    const Position how = PositionKind(kind, position, event);
    // 全 accepts whatever the event names, except as a turn number: there it is compared literally,
    // so such a label answers the 全 text from QueuedTexts and does not run again for the numbered
    // one.
    if (label == u"全" && !(kind == LabelKind::Turn && position == 2)) return true;
    Text element{event[static_cast<std::size_t>(position - 1)]};
    switch (how) {
        case Position::Ignored: return true;
        case Position::Number:
        case Position::AtLeast: {
            if (!IsNumber(label)) return false;
            const int wanted = StrToLng(label);
            const int given = StrToLng(element);
            // A damage-rate label written with 50 answers an event giving 60 (60 >= 50) but not
            // one giving 40.
            return how == Position::AtLeast ? given >= wanted : given == wanted;
        }
        case Position::Pilot: Script::World().ResolvePilotPosition(label, element); return label == element;
        case Position::Plain: break;
    }
    return label == element;
}

bool AllowsExchange(LabelKind kind) {
    return kind == LabelKind::Attack || kind == LabelKind::AfterAttack || kind == LabelKind::Contact;
}

// Starts after the kind word, which FindEventLabel has checked. The first ignored position settles
// the match, so the later parameters of menu commands, whose count is not checked, are never read.
bool Matches(const LabelData& label, LabelKind kind, const std::vector<TextView>& event, bool exchanged) {
    for (int position = 2; position <= static_cast<int>(event.size()); ++position) {
        if (PositionKind(kind, position, event) == Position::Ignored) return true;
        int parameter = position;
        if (exchanged && (position == 2 || position == 3)) parameter = 5 - position;
        if (!PositionMatches(kind, position, event, label.Para(parameter))) return false;
    }
    return true;
}

/// An 攻撃 label naming A then B answers B attacking A, unless a label naming B then A exists.
bool HasExchangedTwin(const LabelData& label, TextView eventKindWord) {
    const TextView text = label.Data();
    const Text key =
        Concat(label.AsterNum() > 0 ? u"*" : u"", eventKindWord, u" ", ListIndex(text, 3), u" ", ListIndex(text, 2));
    return FindLabel(key) != 0;
}

void SetSubject(const std::vector<Text>& parameters) {
    SelectedUnitForEvent = Script::World().SelectedUnit();
    if (!parameters.empty()) {
        if (Unit* unit = Script::World().UnitOfPilot(parameters.front())) SelectedUnitForEvent = unit;
    }
    SelectedTargetForEvent = Script::World().SelectedTarget();
}

std::vector<Text> QueuedTexts(TextView kind, const std::vector<Text>& parameters) {
    if (kind == u"プロローグ" || kind == u"エピローグ") {
        Qel::Phase = Text{kind};
        return {Text{kind}};
    }
    // Parameters 3 and 味方 give "ターン 全 味方" and then "ターン 3 味方", so labels for every turn run before
    // those for this one.
    if (kind == u"ターン" && parameters.size() >= 2) {
        return {Concat(u"ターン 全 ", parameters[1]), Concat(u"ターン ", parameters[0], u" ", parameters[1])};
    }
    return Script::World().EventTexts(kind, parameters);
}

bool PreparesUnitDisplay(TextView kind) { return IsOneOf(kind, {u"破壊", u"損傷率", u"攻撃後", u"全滅"}); }

/// Runs the labels that answer one queued text; false when the whole queue must stop.
bool ProcessText(const Text& text, TextView kind, const std::vector<Text>& parameters) {
    const std::vector<TextView> elements = ListSplit(text).elements;
    if (elements.size() == 2 && elements[0] == u"全滅" && Script::World().HasUnitInPlay(elements[1])) return true;
    const bool isLine = IsNumber(text);
    CurrentLabel = 0;
    bool plainLabelRan = false;
    for (;;) {
        // Set afresh for each search, as the last one may have exchanged subject and opponent and
        // the script it ran may have changed the selection.
        SetSubject(parameters);
        // A line number is answered once, as CurrentLabel is no longer 0 on the second round; a
        // text is searched for again from one line below the last match.
        const int label = isLine ? (CurrentLabel == 0 ? StrToLng(text) : 0) : FindEventLabel(text, CurrentLabel + 1);
        if (label <= 0) return true;
        CurrentLabel = label;
        const bool starred = LineText(label).starts_with(u'*');
        if (!starred) {
            // Of the unstarred labels only the first match runs, while starred ones still do.
            // CurrentLabel has already moved, so the search continues below the skipped label.
            if (plainLabelRan) continue;
            plainLabelRan = true;
            if (PreparesUnitDisplay(kind)) Script::Screen().PrepareForUnitEvent();
        }
        Script::Screen().ProcessPendingEvents();
        const int end = RunLines(label + 1);
        // A result of 0 or less lets the next label run; running past the table, the end of the
        // stage or a cancellation abandons the remaining entries too.
        if (end > LastLine() || Qel::IsScenarioFinished || Qel::IsCanceled) return false;
    }
}

void ProcessQueue(std::size_t first, TextView kind, const std::vector<Text>& parameters) {
    Qel::IsCanceled = false;
    // The size is read each round and the text copied, because scripts may append through
    // RegisterEvent: new entries join this same loop, and growth may move the vector's storage.
    for (std::size_t i = first; i < EventQueue.size(); ++i) {
        const Text text = EventQueue[i];
        if (!ProcessText(text, kind, parameters)) return;
    }
}

void Dispatch(TextView kind, const std::vector<Text>& parameters, std::vector<Text> texts) {
    Script::ScreenPort& screen = Script::Screen();
    // Only the level that found the screen unlocked locks and unlocks it; a nested event leaves
    // the lock to the one around it.
    const bool locking = !screen.IsGUILocked();
    if (locking) screen.LockGUI();
    const ScopeExit unlock{[&] {
        if (locking) Script::Screen().UnlockGUI();
    }};
    SetSubject(parameters);
    const std::size_t first = EventQueue.size();
    for (Text& text : texts) EventQueue.push_back(std::move(text));
    if (PastCallLimit()) {
        // The texts stay queued, for an event being processed further out to take up.
        Script::Screen().ShowError(
            Concat(u"サブルーチンの呼び出し階層が", kMaxCallDepth, u"を超えているため、イベントの処理が出来ません"));
        return;
    }
    // Declared only after the limit check, or the refused texts would be cut as well. Entries
    // below `first` belong to outer events and stay.
    const ScopeExit cutQueue{[first] {
        if (EventQueue.size() > first) EventQueue.resize(first);
    }};
    // An event raised while a command runs (a unit moved or destroyed) must hand back the label and
    // line of the event around it: a ClearEvent after it would otherwise switch off the inner
    // event's label, and an error would name a line of the inner event.
    const ScopedValue keepLabel{CurrentLabel};
    const ScopedValue keepLine{CurrentLineNum};
    SaveBasePoint();
    PushFrame(FrameKind::Event, CurrentLineNum, {}, UpVarLevel);
    const int ownDepth = CallDepth;
    const ScopeExit leave{[ownDepth] {
        // Drops the frames of calls that the script did not return from, so that PopFrame takes
        // this event's own frame.
        CallDepth = ownDepth;
        PopFrame();
        Script::Screen().ResetDrawingDefaults();
        RestoreBasePoint();
    }};
    ProcessQueue(first, kind, parameters);
}

}  // namespace

void InitBasePoint() {
    BaseX = BaseY = 0;
    g_savedBaseX.fill(0);
    g_savedBaseY.fill(0);
    g_basePointIndex = 0;
}

void SaveBasePoint() {
    g_basePointIndex = g_basePointIndex >= kBasePointSlots ? 1 : g_basePointIndex + 1;
    g_savedBaseX[static_cast<std::size_t>(g_basePointIndex)] = BaseX;
    g_savedBaseY[static_cast<std::size_t>(g_basePointIndex)] = BaseY;
}

// After eleven nested saves the index is 1: the first restore reads slot 1 and leaves 0, and the
// next wraps to slot 10, the save before it.
void RestoreBasePoint() {
    if (g_basePointIndex <= 0) g_basePointIndex = kBasePointSlots;
    BaseX = g_savedBaseX[static_cast<std::size_t>(g_basePointIndex)];
    BaseY = g_savedBaseY[static_cast<std::size_t>(g_basePointIndex)];
    --g_basePointIndex;
}

void HandleEvent(TextView kind, const std::vector<Text>& parameters) {
    Dispatch(kind, parameters, QueuedTexts(kind, parameters));
}

void HandleLabelEvent(int labelLine) { Dispatch({}, {}, {ToText(labelLine)}); }

int FindEventLabel(TextView eventText, int firstLine) {
    const std::vector<TextView> event = ListSplit(eventText).elements;
    if (event.empty()) return 0;
    const LabelKind kind = event[0] == u"マップ攻撃破壊" ? LabelKind::Destruction : ParseEventKind(event[0]);
    if (kind == LabelKind::Normal) return 0;
    const bool countsFree = kind == LabelKind::MapCommand || kind == LabelKind::UnitCommand;
    // Copied, and kept alive: evaluating a parameter runs script, which may register or remove labels.
    const LabelWalk walk;
    const std::vector<LabelData*> labels = EventLabels();  // NOLINT(performance-unnecessary-copy-initialization)
    for (const LabelData* label : labels) {
        if (label->Name() != kind || !label->Enable || label->LineNum() < firstLine) continue;
        if (!countsFree && label->CountPara() != static_cast<int>(event.size())) continue;
        if (Matches(*label, kind, event, false)) return label->LineNum();
        // A label that fails as written gets a second try with the two units exchanged, unless its
        // twin exists: with "攻撃 A B" and "攻撃 B A" both defined, each answers its own direction
        // only.
        if (!AllowsExchange(kind) || HasExchangedTwin(*label, event[0])) continue;
        if (Matches(*label, kind, event, true)) {
            std::swap(SelectedUnitForEvent, SelectedTargetForEvent);
            return label->LineNum();
        }
    }
    return 0;
}

bool IsEventDefined(TextView eventText, bool skipStarred) {
    for (int line = FindEventLabel(eventText, 1); line > 0; line = FindEventLabel(eventText, line + 1)) {
        if (!skipStarred || !LineText(line).starts_with(u'*')) return true;
    }
    return false;
}

void RegisterEvent(TextView kind, const std::vector<Text>& parameters) {
    Text text{kind};
    for (const Text& parameter : parameters) text += Concat(u" ", parameter);
    EventQueue.push_back(std::move(text));
}

// Each command answers the number of the line to run next. A line past the table is returned as it
// is, which is how ProcessText tells running off the end from a stop.
int RunLines(int firstLine) {
    int line = firstLine;
    while (line >= 1 && line <= LastLine()) {
        CurrentLineNum = line;
        const int next = EventCmd(line).Exec();
        if (next <= 0) return next;
        line = next;
    }
    return line;
}

}  // namespace qel::Event
