// Goto, Call, Return and Exit, and the registration of every command that chooses the next line.
#include <vector>

#include "commands/conventions.h"
#include "commands/flow_executors.h"
#include "commands/registry.h"
#include "script/call_frames.h"
#include "script/labels.h"

namespace qel::Commands {
namespace {

using Event::CallDepth;

// Gives the number of the line to run next, the one after the label.
int ExecGoto(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::Goto);
    const Text& label = line.GetArg(2);
    int target = Event::FindLabel(label);
    // The argument is evaluated only when no label matches it as written, so a literal label name
    // wins over an expression.
    if (target == 0) target = Event::FindLabel(line.GetArgAsString(2));
    if (target == 0) ThrowLabelNotFound(label);
    return target + 1;
}

int ExecCall(CmdData& line) {
    const Text label = line.GetArgAsString(2);
    const int target = Event::FindNormalLabel(label);
    if (target == 0) throw ScriptError{Concat(u"サブルーチンの呼び出し先ラベルである「", label, u"」がみつかりません")};
    if (Event::PastCallLimit()) throw ScriptError{Event::DepthLimitMessage()};
    // ArgNum also counts the command word and the label, hence the 2: a line with three arguments
    // has ArgNum 5.
    if (Event::ArgIndex + line.ArgNum() > Event::kMaxArguments + 2) throw ScriptError{Event::ArgumentLimitMessage()};
    std::vector<Value> arguments;
    arguments.reserve(static_cast<std::size_t>(std::max(0, line.ArgNum() - 2)));
    // Arguments are evaluated before PushFrame, while the caller's frame is still on top.
    for (int n = 3; n <= line.ArgNum(); ++n) arguments.push_back(Value::String(line.GetArgAsString(n)));
    const int below = CallDepth >= 1 ? Event::CallStack[static_cast<std::size_t>(CallDepth - 1)].upVarLevel : 0;
    // Levels add up over nested calls: UpVarLevel 1 above a frame holding 2 stores 3, while zero
    // or less starts again at 0.
    const int upVarLevel = Event::UpVarLevel <= 0 ? 0 : Event::UpVarLevel + below;
    Event::PushFrame(Event::FrameKind::Call, line.LineNum(), arguments, upVarLevel);
    return target + 1;
}

int ExecReturn(CmdData&) {
    switch (Event::CurrentFrameKind()) {
        case Event::FrameKind::Call: {
            // Read before PopFrame, which takes this frame off the stack.
            const int returnLine = Event::CallStack[static_cast<std::size_t>(CallDepth - 1)].returnLine;
            Event::PopFrame();
            return returnLine + 1;
        }
        // The run of a label as a function stops here; the caller reads the value from this line.
        case Event::FrameKind::Function: return 0;
        case Event::FrameKind::Event: break;
    }
    throw ScriptError{u"CallコマンドとReturnコマンドが対応していません"};
}

// Zero names no next line, so the run ends; frames are left unpopped here.
int ExecExit(CmdData&) { return 0; }

// ElseIf and Case share the skipping executors because their tests are made from the If or Switch
// line; running into one means a branch has finished.
constexpr Command kFlowCommands[] = {
    {CmdId::If, ExecIf},         {CmdId::Else, ExecElse}, {CmdId::ElseIf, ExecElse},     {CmdId::Do, ExecDo},
    {CmdId::Loop, ExecLoop},     {CmdId::For, ExecFor},   {CmdId::ForEach, ExecForEach}, {CmdId::Next, ExecNext},
    {CmdId::Break, ExecBreak},   {CmdId::Skip, ExecSkip}, {CmdId::Switch, ExecSwitch},   {CmdId::Case, ExecCase},
    {CmdId::CaseElse, ExecCase}, {CmdId::Goto, ExecGoto}, {CmdId::Call, ExecCall},       {CmdId::Return, ExecReturn},
    {CmdId::Exit, ExecExit},
};

}  // namespace

void RegisterFlowCommands() { RegisterCommands(kFlowCommands); }

}  // namespace qel::Commands
