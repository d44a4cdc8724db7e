// The call frames that events, Call commands and labels run as functions share: the depth, the
// argument stack and, for each level, what to put back when it returns.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/text.h"
#include "script/value.h"

namespace qel::Event {

inline constexpr int kMaxCallDepth = 50;
inline constexpr int kMaxArguments = 200;

/// What opened a call level. Return is only allowed out of a Call.
enum class FrameKind : std::uint8_t { Event, Call, Function };

/// What a call level saved of its caller.
struct CallFrame {
    FrameKind kind = FrameKind::Event;
    /// The line of the calling command.
    int returnLine = 0;
    int argIndex = 0;
    int varIndex = 0;
    int forIndex = 0;
    int upVarLevel = 0;
    /// The caller's sub-local shape (see RunningShape), put back on return.
    std::uint64_t shape = 0;
    /// The caller's first sub-local slot (see FrameBase), put back on return.
    int frameBase = 1;
};

/// One running For or ForEach loop. Each loop has its own set and position, so loops nest.
/// Not one set for the whole engine: a ForEach inside another (or in a subroutine that it calls)
/// would replace the outer loop's elements and end that loop after its first pass.
struct LoopState {
    /// The For or ForEach line that opened the loop.
    int line = 0;
    int limit = 0;
    std::vector<Text> set;
    /// For a ForEach over units: where each unit of the set stood in the roster when the set was
    /// made, where it is looked for first. Empty for other sets.
    std::vector<int> places;
    int position = 0;
};

/// 0 outside any script run, 1 in the body of an event, one more for each call.
inline int CallDepth = 0;
/// CallStack[d] holds what level d + 1 saved when it was entered.
inline std::array<CallFrame, kMaxCallDepth + 1> CallStack{};
/// Evaluated arguments of every running call, 1 to ArgIndex; [0] is unused. Within a call,
/// argument n is ArgStack[ArgIndex - n + 1].
inline std::array<Value, kMaxArguments + 1> ArgStack{};
inline int ArgIndex = 0;
inline int UpVarLevel = 0;
namespace detail {
/// The shape of the running level's sub-locals: a number that stands for the exact sequence of
/// names its slots were taken under, so that a name looked up once in one call of a label is
/// found at the same place in the next, whatever the slots' first index. 0 while the level has
/// none. Kept by PushFrame, PopFrame, ResetCallState and the taking of slots; read at every
/// variable look-up.
inline std::uint64_t RunningShape = 0;
/// The index of the running level's first sub-local slot.
inline int FrameBase = 1;
}  // namespace detail
inline std::uint64_t CurrentShape() { return detail::RunningShape; }
/// The shape after a slot named `name` is taken in a level of shape `from`: the same for the same
/// two, so that levels of the same shape hold the same names in the same places.
std::uint64_t NextShape(std::uint64_t from, TextView name);
/// A shape of no other level, for slots whose names changed otherwise than by taking a slot.
std::uint64_t FreshShape();
/// What a line that takes a slot remembers of its last step, to spare finding the shape after it.
struct ShapeStep {
    std::uint64_t from = ~std::uint64_t{0};
    std::uint64_t to = 0;
};
/// The loops running at every level; ForIndex of them.
inline std::vector<LoopState> Loops;
inline int ForIndex = 0;

/// The argument level after UpVar has lifted the current one: the level whose arguments args()
/// and argnum begin at counting.
inline int EffectiveArgumentLevel() {
    int level = CallDepth;
    int up = UpVarLevel;
    while (up > 0) {
        level -= up;
        if (level < 1) return 1;
        up = CallStack[static_cast<std::size_t>(level)].upVarLevel;
    }
    return level;
}
/// The number of arguments that args() reaches (argnum).
inline int ArgumentCount() {
    if (CallDepth <= 0) return 0;
    const int level = EffectiveArgumentLevel();
    return ArgIndex - CallStack[static_cast<std::size_t>(level - 1)].argIndex;
}
/// Argument n of the current call as args(n) gives it; empty beyond ArgumentCount().
inline Value Argument(int n) {
    if (n < 1 || n > ArgumentCount()) return Value::String({});
    return ArgStack[static_cast<std::size_t>(ArgIndex - n + 1)];
}

/// Enters a call level, saving the caller's state, and pushes the arguments with the first on top.
/// The caller has checked the depth and the number of arguments.
void PushFrame(FrameKind kind, int returnLine, std::span<Value> arguments, int savedUpVarLevel);
/// The place in ArgStack of argument n of a call of `count` arguments about to be entered: where
/// PushFrame would put it.
inline Value& StagedArgument(int count, int n) { return ArgStack[static_cast<std::size_t>(ArgIndex + count - n + 1)]; }
/// PushFrame for a call whose arguments the caller has put in their StagedArgument places.
void EnterFrame(FrameKind kind, int returnLine, int count, int savedUpVarLevel);
/// Leaves the current level, restoring the argument, variable and loop state of the caller.
void PopFrame();
/// The kind of the current level; Event at depth 0.
FrameKind CurrentFrameKind();

/// Empties every frame, argument and loop: what a load does.
void ResetCallState();

/// True when a call at this depth is refused; a refusal sets the depth to kMaxCallDepth.
inline bool PastCallLimit() {
    if (CallDepth <= kMaxCallDepth) return false;
    CallDepth = kMaxCallDepth;
    return true;
}

/// The messages of the two refusals of a call: too deep, too many arguments.
Text DepthLimitMessage();
Text ArgumentLimitMessage();
/// The checks of CheckCallLimits behind its inline test: false after showing the refusal.
bool RefuseCall(int argumentCount);
/// For a label run as a function: false, after showing the refusal against the current line,
/// when the depth is above kMaxCallDepth or the arguments would pass kMaxArguments.
inline bool CheckCallLimits(int argumentCount) {
    return (CallDepth <= kMaxCallDepth && ArgIndex + argumentCount <= kMaxArguments) || RefuseCall(argumentCount);
}

/// Runs a label as a function: Return's first argument, or what stopped the run, is its value.
/// `asCall` follows the rules of the call() function for the value and the UpVar level.
/// The caller has checked the limits and evaluated the arguments.
/// The value is a text (a number given back keeps its binary form until its text is asked for).
Value RunLabelAsFunction(int labelLine, std::span<Value> arguments, bool asCall);
/// The same for arguments already in their StagedArgument places.
Value RunLabelAsFunction(int labelLine, int count, bool asCall);

}  // namespace qel::Event
