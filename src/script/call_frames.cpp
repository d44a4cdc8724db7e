/*
 * Keeps the call levels of running scripts in shared counters and stacks. EnterFrame saves the
 * caller's counters in CallStack and starts a new level; PopFrame puts them back. The limits must
 * be checked first, then the arguments staged, then the level entered. RunLabelAsFunction builds
 * on this pair: it executes lines until the run stops, reads the value there and leaves the level.
 * Shapes are numbers handed out here for sequences of variable names.
 */
#include "script/call_frames.h"

#include <unordered_map>

#include "base/scope.h"
#include "script/cmd_data.h"
#include "script/expression_tree.h"
#include "script/line_table.h"
#include "script/variables.h"

namespace qel::Event {

namespace {

/// One step of a shape: the shape before it and the name of the slot taken.
struct ShapeKey {
    std::uint64_t from;
    Text name;
    bool operator==(const ShapeKey&) const = default;
};
struct ShapeKeyHash {
    std::size_t operator()(const ShapeKey& key) const {
        return std::hash<std::uint64_t>{}(key.from) * 31 + std::hash<Text>{}(key.name);
    }
};
/// Every step taken so far; beyond kMaxShapes a step gets a fresh shape, which is never found
/// again, so that names made at run time cannot grow the table without end.
constexpr std::size_t kMaxShapes = 1 << 16;
std::unordered_map<ShapeKey, std::uint64_t, ShapeKeyHash> g_shapes;
// Only goes up, also across ResetCallState, so old numbers are not reused; the first given out is
// 1, which leaves 0 for a level without sub-locals.
std::uint64_t g_lastShape = 0;

}  // namespace

std::uint64_t FreshShape() { return ++g_lastShape; }

// If "a" from shape 0 gives 1 and "b" from 1 gives 2, another level taking "a" then "b" gets 2 as
// well, while "b" then "a" leads to a different number.
std::uint64_t NextShape(std::uint64_t from, TextView name) {
    ShapeKey key{from, Text{name}};
    if (const auto found = g_shapes.find(key); found != g_shapes.end()) return found->second;
    const std::uint64_t shape = FreshShape();
    if (g_shapes.size() < kMaxShapes) g_shapes.emplace(std::move(key), shape);
    return shape;
}

void PushFrame(FrameKind kind, int returnLine, std::span<Value> arguments, int savedUpVarLevel) {
    const int count = static_cast<int>(arguments.size());
    // Must run before EnterFrame moves ArgIndex. With ArgIndex 5 and three arguments, argument 1
    // goes to place 8 and argument 3 to place 6; ArgIndex then becomes 8, where Argument(1) looks.
    for (int k = 1; k <= count; ++k) StagedArgument(count, k) = std::move(arguments[static_cast<std::size_t>(k - 1)]);
    EnterFrame(kind, returnLine, count, savedUpVarLevel);
}

void EnterFrame(FrameKind kind, int returnLine, int count, int savedUpVarLevel) {
    // The old values are saved before the lines below change them. A call allowed at depth 50
    // fills CallStack[50], the last entry, and leaves the depth at 51, where the next call is
    // refused.
    CallStack[static_cast<std::size_t>(CallDepth)] = {
        kind, returnLine, ArgIndex, VarIndex, ForIndex, savedUpVarLevel, detail::RunningShape, detail::FrameBase};
    detail::RunningShape = 0;
    detail::FrameBase = VarIndex + 1;
    ArgIndex += count;
    UpVarLevel = 0;
    ++CallDepth;
}

namespace {
// Apart from PopFrame, which most levels leave with no loop of theirs still running.
[[gnu::noinline]] void CutLoops(std::size_t count) { Loops.resize(count); }
}  // namespace

void PopFrame() {
    if (CallDepth <= 0) return;
    --CallDepth;
    const CallFrame& frame = CallStack[static_cast<std::size_t>(CallDepth)];
    ArgIndex = frame.argIndex;
    VarIndex = frame.varIndex;
    ForIndex = frame.forIndex;
    UpVarLevel = frame.upVarLevel;
    detail::RunningShape = frame.shape;
    detail::FrameBase = frame.frameBase;
    // A level left from inside a loop still has that loop's state in Loops; what lies above the
    // caller's count is cut.
    if (Loops.size() > static_cast<std::size_t>(ForIndex)) CutLoops(static_cast<std::size_t>(ForIndex));
}

FrameKind CurrentFrameKind() {
    return CallDepth <= 0 ? FrameKind::Event : CallStack[static_cast<std::size_t>(CallDepth - 1)].kind;
}

void ResetCallState() {
    CallDepth = 0;
    ArgIndex = 0;
    VarIndex = 0;
    ForIndex = 0;
    UpVarLevel = 0;
    detail::RunningShape = 0;
    detail::FrameBase = 1;
    Loops.clear();
}

Text DepthLimitMessage() { return Concat(kMaxCallDepth, u"階層を越えるサブルーチンの呼び出しは出来ません"); }

Text ArgumentLimitMessage() { return Concat(u"サブルーチンの引数の総数が", kMaxArguments, u"個を超えています"); }

bool RefuseCall(int argumentCount) {
    if (PastCallLimit()) {
        DisplayEventErrorMessage(CurrentLineNum, DepthLimitMessage());
        return false;
    }
    if (ArgIndex + argumentCount > kMaxArguments) {
        DisplayEventErrorMessage(CurrentLineNum, ArgumentLimitMessage());
        return false;
    }
    return true;
}

namespace {

/// The value that the line where a function's run stopped gives back.
Value ValueOfStop(int line, bool asCall) {
    if (line <= 0 || line > LastLine()) return Value::String({});
    CmdData& command = EventCmd(line);
    const int count = command.ArgNum();
    // The count includes the command word. For a Return with two arguments call() gets an empty
    // text, while otherwise the first argument is taken.
    if (asCall ? count != 2 : count < 2) return Value::String({});
    const Script::Node* tree = command.ArgTree(2);
    if (tree == nullptr && command.ArgType(2) == ArgKind::Number) return Value::String(command.GetArgAsString(2));
    // A label most often gives back one of its variables, which is read without the general
    // evaluation.
    if (tree != nullptr && tree->kind == Script::Node::Kind::Name && !tree->call && !tree->variable->isElement) {
        if (const VarData* stored = Script::FindStoredPlain(*tree->variable)) {
            const Script::DepthGuard depth;  // as Evaluate takes
            return Value{stored->value}.As(ValueType::String);
        }
    }
    // Or one of its own arguments.
    if (tree != nullptr && tree->kind == Script::Node::Kind::Name && tree->call) {
        if (const Value* argument = Script::ArgumentOf(*tree)) {
            const Script::DepthGuard depth;  // as Evaluate takes
            return Value{*argument}.As(ValueType::String);
        }
    }
    return command.GetArgValue(2).As(ValueType::String);
}

}  // namespace

Value RunLabelAsFunction(int labelLine, std::span<Value> arguments, bool asCall) {
    const int count = static_cast<int>(arguments.size());
    for (int k = 1; k <= count; ++k) StagedArgument(count, k) = std::move(arguments[static_cast<std::size_t>(k - 1)]);
    return RunLabelAsFunction(labelLine, count, asCall);
}

Value RunLabelAsFunction(int labelLine, int count, bool asCall) {
    int savedUpVarLevel = UpVarLevel;
    if (asCall) {
        // With UpVarLevel 1 and 2 saved in the current level's entry, 3 is stored, and PopFrame
        // later makes that the caller's UpVarLevel; from 0 it stays 0.
        const int below = CallDepth > 0 ? CallStack[static_cast<std::size_t>(CallDepth - 1)].upVarLevel : 0;
        savedUpVarLevel = UpVarLevel > 0 ? UpVarLevel + below : 0;
    }
    const int callerLine = CurrentLineNum;
    EnterFrame(FrameKind::Function, callerLine, count, savedUpVarLevel);
    const int ownDepth = CallDepth;
    const ScopeExit leave{[&] {
        // Levels that the run left open above its own are dropped at once, since its own entry
        // already holds the caller's counters. This happens on an exception too.
        CallDepth = ownDepth;
        PopFrame();
        CurrentLineNum = callerLine;
    }};

    int line = labelLine + 1;
    while (line <= LastLine()) {
        CurrentLineNum = line;
        CmdData& command = EventCmd(line);
        // A Return in a deeper level is executed as usual; only one at this level ends the run,
        // unexecuted.
        if (command.Name() == CmdId::Return && CallDepth == ownDepth) break;
        const int next = command.Exec();
        if (next <= 0) break;
        line = next;
    }
    // Evaluated before the scope exit pops the level, so the function's arguments and sub-locals
    // can still be read.
    return ValueOfStop(line, asCall);
}

}  // namespace qel::Event
