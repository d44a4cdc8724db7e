// Do, Loop, For, ForEach, Next, Break and Skip, over the stack of running loops.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/numbers.h"
#include "commands/blocks.h"
#include "commands/conventions.h"
#include "commands/flow_executors.h"
#include "commands/foreach_sets.h"
#include "script/call_frames.h"
#include "script/expression.h"
#include "script/expression_tree.h"
#include "script/line_table.h"
#include "script/variables.h"

namespace qel::Commands {
namespace {

using Event::CallDepth;

// The loops of the running call level begin where the level's caller left them.
int LevelFloor() { return CallDepth >= 1 ? Event::CallStack[static_cast<std::size_t>(CallDepth - 1)].forIndex : 0; }

// The running loop opened by that line at this level, or -1.
int FindLoop(int forLine) {
    for (int i = Event::ForIndex - 1; i >= LevelFloor() && i >= 0; --i) {
        if (i < static_cast<int>(Event::Loops.size()) && Event::Loops[static_cast<std::size_t>(i)].line == forLine) {
            return i;
        }
    }
    return -1;
}

void LeaveLoop(int index) {
    Event::ForIndex = index;
    Event::Loops.resize(static_cast<std::size_t>(index));
}

// A loop entered again while it still counts as running (a Goto left it) takes its old place, so
// that the stack never grows past one entry for each loop of a level.
Event::LoopState& EnterLoop(int forLine) {
    if (const int running = FindLoop(forLine); running >= 0) LeaveLoop(running);
    LeaveLoop(std::max(0, Event::ForIndex));
    ++Event::ForIndex;
    Event::Loops.resize(static_cast<std::size_t>(Event::ForIndex));
    Event::LoopState& loop = Event::Loops.back();
    loop.line = forLine;
    return loop;
}

// Adds the step to a For loop's counter and answers its new value. A stored plain variable is
// found once for both the reading and the writing.
// A counter that is no stored plain variable, apart so that the usual step stays small.
[[gnu::noinline]] double StepUnstoredCounter(const Script::VariableName& name, int step) {
    const double value = Script::ReadVariable(name, ValueType::Numeric).AsNumber() + step;
    Script::AssignVariable(name, Value::Number(value));
    return value;
}

inline double StepCounter(const Script::VariableName& name, int step) {
    VarData* stored = name.isElement || name.assignsElsewhere ? nullptr : Script::FindStoredPlain(name);
    if (stored == nullptr) return StepUnstoredCounter(name, step);
    const double value = stored->value.AsNumber() + step;
    // A local or global variable takes the name as spelled now, as any assignment gives it.
    stored->Respell(name.written);
    stored->value.SetNumber(value);
    return value;
}

int Direction(CmdData& forLine) { return forLine.ArgNum() == 8 && forLine.GetArgAsLong(8) < 0 ? -1 : 1; }

[[noreturn]] void ThrowNoNext() { throw ScriptError{u"ForまたはForEachとNextが対応していません"}; }

int AfterNext(int forLine) {
    const int next = Blocks::NextOf(forLine);
    if (next == 0) ThrowNoNext();
    return next + 1;
}

// Gives the pass its element: the loop's variable takes it, or the unit becomes the subject.
void AssignElement(CmdData& forEachLine, const Event::LoopState& loop) {
    const auto index = static_cast<std::size_t>(loop.position - 1);
    if (forEachLine.ArgNum() > 3) {
        // A copy, since the assignment may run script that changes the running loops.
        const Text element = loop.set[index];
        Expression::SetVariableAsString(forEachLine.GetArg(2), element);
    } else {
        ForEachUnits().SelectUnit(loop.set[index], index < loop.places.size() ? loop.places[index] : 0);
    }
}

[[noreturn]] void ThrowNoLoop() { throw ScriptError{u"DoとLoopが対応していません"}; }

// Apart from ExecNext, so that a For's step does not pay for the texts of a ForEach.
[[gnu::noinline]] int NextOfForEach(CmdData& line, CmdData& opener, int running) {
    Event::LoopState& loop = Event::Loops[static_cast<std::size_t>(running)];
    ++loop.position;
    if (loop.position > static_cast<int>(loop.set.size())) {
        LeaveLoop(running);
        return NextLine(line);
    }
    AssignElement(opener, loop);
    return opener.LineNum() + 1;
}

// What a Next line reads of its For line when the step is written as a number, kept on the Next
// line until the table changes, so that a pass reads neither the For line nor its arguments. A
// ForEach line's Next keeps only where its ForEach stands.
struct ForStep : LineForm {
    int forLine = 0;
    /// Null for a ForEach.
    const Script::VariableName* counter = nullptr;
    int step = 1;
};

// The last step of a loop, apart, so that every other step stays small.
[[gnu::noinline]] int EndLoop(CmdData& line, int running) {
    LeaveLoop(running);
    return NextLine(line);
}

int StepFor(CmdData& line, int forLine, const Script::VariableName& counter, int step, int running) {
    const double value = StepCounter(counter, step);
    const double direction = step < 0 ? -1 : 1;
    const int limit = Event::Loops[static_cast<std::size_t>(running)].limit;
    if (value * direction <= limit * direction) return forLine + 1;
    return EndLoop(line, running);
}

int LoopEnd(CmdData& line, TextView command) {
    const int end = Blocks::EndOfLoop(line.LineNum());
    if (end == 0) throw ScriptError{Concat(command, u"コマンドがループの外で使われています")};
    return end;
}

}  // namespace

int ExecDo(CmdData& line) {
    if (line.ArgNum() == 1) return NextLine(line);
    if (line.ArgNum() != 3) ThrowArgumentCount(CmdId::Do);
    const Text& word = line.GetArg(2);
    if (word != u"while" && word != u"until") throw ScriptError{u"Doコマンドの書式が間違っています"};
    const bool condition = line.GetArgAsLong(3) != 0;
    if (condition == (word == u"while")) return NextLine(line);
    const int loop = Blocks::LoopOf(line.LineNum());
    if (loop == 0) ThrowNoLoop();
    return loop + 1;
}

int ExecLoop(CmdData& line) {
    const auto doLine = [&] {
        const int found = Blocks::DoOf(line.LineNum());
        if (found == 0) ThrowNoLoop();
        return found;
    };
    if (line.ArgNum() == 1) return doLine();
    if (line.ArgNum() != 3) throw ScriptError{u"Loop文の引数の数が違います"};
    const Text& word = line.GetArg(2);
    if (word != u"while" && word != u"until") throw ScriptError{u"Loop文の書式が間違っています"};
    const bool condition = line.GetArgAsLong(3) != 0;
    return condition == (word == u"while") ? doLine() : NextLine(line);
}

int ExecFor(CmdData& line) {
    if (line.ArgNum() != 6 && line.ArgNum() != 8) ThrowArgumentCount(CmdId::For);
    const int start = line.GetArgAsLong(4);
    Script::AssignVariable(line.GetArgName(2), Value::Number(start));
    const int end = line.GetArgAsLong(6);
    const std::int64_t direction = Direction(line);
    if (end * direction < start * direction) return AfterNext(line.LineNum());
    EnterLoop(line.LineNum()).limit = end;
    return NextLine(line);
}

int ExecForEach(CmdData& line) {
    std::vector<int> places;
    std::vector<Text> set = BuildForEachSet(line, places);
    if (set.empty()) return AfterNext(line.LineNum());
    Event::LoopState& loop = EnterLoop(line.LineNum());
    loop.set = std::move(set);
    loop.places = std::move(places);
    loop.position = 1;
    AssignElement(line, loop);
    return NextLine(line);
}

namespace {

// The first pass of a Next since the table changed, or a Next whose step is no number written in
// its For line.
[[gnu::noinline]] int NextAfterLookingUp(CmdData& line) {
    const int forLine = Blocks::ForOf(line.LineNum());
    if (forLine == 0) ThrowNoNext();
    const int running = FindLoop(forLine);
    // A Next whose loop is not running (its For was jumped over) lets the run go on below it:
    // stepping it would test against the limit of whichever loop runs around it, and end that one.
    if (running < 0) return NextLine(line);
    CmdData& opener = Event::EventCmd(forLine);
    if (Blocks::CommandAt(forLine) == CmdId::For) {
        const int step = opener.ArgNum() == 8 ? opener.GetArgAsLong(8) : 1;
        if (opener.ArgNum() == 6 || (opener.ArgNum() == 8 && opener.ArgType(8) == ArgKind::Number)) {
            auto known = std::make_unique<ForStep>();
            known->forLine = forLine;
            known->counter = &opener.GetArgName(2);
            known->step = step;
            line.KeepForm(std::move(known));
            return StepFor(line, forLine, opener.GetArgName(2), step, running);
        }
        const double value = StepCounter(opener.GetArgName(2), step);
        const double direction = Direction(opener);
        const int limit = Event::Loops[static_cast<std::size_t>(running)].limit;
        if (value * direction <= limit * direction) return forLine + 1;
        LeaveLoop(running);
        return NextLine(line);
    }
    if (Blocks::CommandAt(forLine) == CmdId::ForEach) {
        auto known = std::make_unique<ForStep>();
        known->forLine = forLine;
        line.KeepForm(std::move(known));
    }
    return NextOfForEach(line, opener, running);
}

}  // namespace

int ExecNext(CmdData& line) {
    if (const LineForm* form = line.Form()) {
        const auto& known = static_cast<const ForStep&>(*form);
        const int running = FindLoop(known.forLine);
        if (running < 0) return NextLine(line);
        if (known.counter == nullptr) return NextOfForEach(line, Event::EventCmd(known.forLine), running);
        return StepFor(line, known.forLine, *known.counter, known.step, running);
    }
    return NextAfterLookingUp(line);
}

int ExecBreak(CmdData& line) {
    const int end = LoopEnd(line, u"Break");
    if (Blocks::CommandAt(end) == CmdId::Next) {
        if (const int running = FindLoop(Blocks::ForOf(end)); running >= 0) LeaveLoop(running);
    }
    return end + 1;
}

// The Loop or Next line itself runs next, so that the loop tests or steps as at the end of a pass.
int ExecSkip(CmdData& line) { return LoopEnd(line, u"Skip"); }

}  // namespace qel::Commands
