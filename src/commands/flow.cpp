// If, Do, For, ForEach, Switch, Goto, Call, Return and Exit: the commands that choose the next line.
#include <cstdint>
#include <optional>

#include "base/numbers.h"
#include "commands/blocks.h"
#include "commands/conventions.h"
#include "commands/foreach_sets.h"
#include "commands/registry.h"
#include "script/call_frames.h"
#include "script/evaluation.h"
#include "script/expression.h"
#include "script/expression_tree.h"
#include "script/labels.h"
#include "script/line_table.h"
#include "script/ports.h"
#include "script/variables.h"

namespace qel::Commands {
namespace {

using Event::CallDepth;

// --- Conditions -------------------------------------------------------------------------------

// The tree of each condition, made the first time its line is judged and kept until the line
// table changes. Stale trees are retired, not freed: a condition being evaluated may be the
// one whose line changed.
const Script::Node& ConditionTree(int line, TextView text, bool isTerm) {
    static std::uint64_t version = ~std::uint64_t{0};
    static std::vector<Script::NodeHandle> trees;
    static std::vector<Script::NodeHandle> retired;
    if (version != Event::LineTableVersion()) {
        for (Script::NodeHandle& tree : trees) {
            if (tree) retired.push_back(std::move(tree));
        }
        trees.clear();
        version = Event::LineTableVersion();
    }
    const auto slot = static_cast<std::size_t>(line);
    if (slot >= trees.size())
        trees.resize(std::max<std::size_t>(slot + 1, static_cast<std::size_t>(Event::LastLine()) + 1));
    if (!trees[slot]) trees[slot] = Script::MakeTree(text, isTerm);
    return *trees[slot];
}

// A condition as its If or ElseIf line gives it, read once: the form the parser chose, the text
// that form judges and, once made, that text's tree.
struct Condition {
    int line = 0;
    int form = 0;
    Text text;
    const Script::Node* tree = nullptr;
};

Condition ConditionOf(CmdData& line) {
    Condition condition{line.LineNum(), line.GetArgAsLong(3), line.GetArg(2)};
    if (condition.form == 2) condition.text = Text{TrimBlanks(After(condition.text, u" "))};
    return condition;
}

// Nothing of the condition is read once its tree runs: the script it runs may free it.
int IntegerValue(Condition& condition) {
    if (condition.tree == nullptr) condition.tree = &ConditionTree(condition.line, condition.text, condition.form != 0);
    return WholeNumber(Script::EvaluateNumber(*condition.tree));
}

// The condition of an If or ElseIf line, in the form the parser chose for it.
bool Holds(Condition& condition) {
    switch (condition.form) {
        case 1:
            if (const auto inPlay = Script::World().IsPilotInPlay(condition.text)) return *inPlay;
            return IntegerValue(condition) != 0;
        case 2:
            if (const auto inPlay = Script::World().IsPilotInPlay(condition.text)) return !*inPlay;
            return IntegerValue(condition) == 0;
        default: return IntegerValue(condition) != 0;
    }
}

bool Holds(CmdData& line) {
    Condition condition = ConditionOf(line);
    return Holds(condition);
}

// --- Loops ------------------------------------------------------------------------------------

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
double StepCounter(const Script::VariableName& name, int step) {
    VarData* stored = name.isElement || name.assignsElsewhere ? nullptr : Script::FindStoredPlain(name);
    if (stored == nullptr) {
        const double value = Script::ReadVariable(name, ValueType::Numeric).AsNumber() + step;
        Script::AssignVariable(name, Value::Number(value));
        return value;
    }
    const double value = stored->value.AsNumber() + step;
    // A local or global variable takes the name as spelled now, as any assignment gives it.
    if (stored->Name != name.written) stored->Name = name.written;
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

void AssignElement(CmdData& forEachLine, const Text& element) {
    if (forEachLine.ArgNum() > 3) {
        Expression::SetVariableAsString(forEachLine.GetArg(2), element);
    } else {
        ForEachUnits().SelectUnit(element);
    }
}

bool CaseMatches(CmdData& caseLine, const Text& value) {
    for (int n = 2; n <= caseLine.ArgNum(); ++n) {
        if (caseLine.ArgType(n) != ArgKind::Term) {
            if (caseLine.GetArg(n) == value) return true;
            continue;
        }
        const Text candidate = caseLine.GetArgAsString(n);
        // A word that is its own text never needs evaluating again.
        if (candidate == caseLine.GetArg(n)) caseLine.SetArgType(n, ArgKind::Literal);
        if (candidate == value) return true;
    }
    return false;
}

// --- Branch chains ----------------------------------------------------------------------------

// The partners that one search after another finds from an If or Switch line (its ElseIf, Else
// and EndIf lines, its Case lines), kept on the line in the order they were found, each with its
// command. A chain grows only as far as runs have walked it, so lines are read as the walk reads
// them; while the table's version stays the same, every answer is what the search would give.
enum class IfForm : std::uint8_t { Unread, Exit, Goto, Then, Other };

struct BranchChain : LineForm {
    struct Partner {
        int line;
        CmdId command;
        /// An ElseIf's.
        Condition condition;
        /// A Case line's values when none of them is evaluated: a literal stays one.
        std::optional<std::vector<Text>> literals;
        /// The same values as numbers, when each is a whole number written plainly.
        std::optional<std::vector<std::int64_t>> wholes;
    };
    std::vector<Partner> partners;
    /// An If line's own condition, read when first judged, and its form word.
    std::optional<Condition> own;
    IfForm form = IfForm::Unread;
};

BranchChain& ChainOf(CmdData& opener) {
    if (LineForm* form = opener.Form()) return static_cast<BranchChain&>(*form);
    return static_cast<BranchChain&>(opener.KeepForm(std::make_unique<BranchChain>()));
}

IfForm FormOf(CmdData& ifLine) {
    BranchChain& chain = ChainOf(ifLine);
    if (chain.form == IfForm::Unread) {
        const Text& word = ifLine.GetArg(4);
        chain.form = word == u"exit"   ? IfForm::Exit
                     : word == u"goto" ? IfForm::Goto
                     : word == u"then" ? IfForm::Then
                                       : IfForm::Other;
    }
    return chain.form;
}

// The values of a Case line that has only literals; none when one of them is evaluated.
std::optional<std::vector<Text>> CaseLiterals(CmdData& caseLine) {
    std::vector<Text> literals;
    for (int n = 2; n <= caseLine.ArgNum(); ++n) {
        if (caseLine.ArgType(n) == ArgKind::Term) return std::nullopt;
        literals.push_back(caseLine.GetArg(n));
    }
    return literals;
}

// The number that a text writes plainly, as a short whole number's own text writes it ("12",
// "-3"); none for any other text, such as "03", "-0" or "1.0".
std::optional<std::int64_t> PlainWhole(TextView text) {
    constexpr std::size_t kMostDigits = 15;
    const bool negative = !text.empty() && text.front() == u'-';
    const TextView digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.size() > kMostDigits) return std::nullopt;
    if (digits.front() == u'0' && (digits.size() > 1 || negative)) return std::nullopt;
    std::int64_t number = 0;
    for (const char16_t c : digits) {
        if (!IsDigit(c)) return std::nullopt;
        number = number * 10 + (c - u'0');
    }
    return negative ? -number : number;
}

std::optional<std::vector<std::int64_t>> PlainWholes(const std::optional<std::vector<Text>>& literals) {
    if (!literals) return std::nullopt;
    std::vector<std::int64_t> wholes;
    for (const Text& literal : *literals) {
        const auto whole = PlainWhole(literal);
        if (!whole) return std::nullopt;
        wholes.push_back(*whole);
    }
    return wholes;
}

// The value that a Switch line compares with its cases, as a text. A plain variable holding a
// short whole number is kept as that number until a text is wanted: its text is its plain digits,
// so it equals a case's text exactly when the case writes the same number plainly.
class SwitchValue {
public:
    explicit SwitchValue(CmdData& line) {
        if (const Script::Node* tree = line.ArgTree(2)) {
            if (tree->kind == Script::Node::Kind::Name && !tree->call && !tree->variable->isElement) {
                if (const VarData* stored = Script::FindStoredPlain(*tree->variable)) {
                    const Script::DepthGuard depth;  // as reading its text takes
                    if (stored->value.IsNumber() && IsShortWhole(stored->value.AsNumber())) {
                        whole_ = static_cast<std::int64_t>(stored->value.AsNumber());
                        return;
                    }
                }
            }
        }
        text_ = line.GetArgAsString(2);
    }
    const std::optional<std::int64_t>& Whole() const { return whole_; }
    const Text& AsText() {
        if (whole_ && !text_) text_ = ToText(*whole_);
        return *text_;
    }

private:
    std::optional<std::int64_t> whole_;
    std::optional<Text> text_;
};

// Whether an If line's own condition holds, read through its chain.
bool OwnConditionHolds(CmdData& ifLine) {
    BranchChain& chain = ChainOf(ifLine);
    if (!chain.own) chain.own = ConditionOf(ifLine);
    return Holds(*chain.own);
}

class BranchWalk {
public:
    BranchWalk(CmdData& opener, Blocks::Line (*search)(int))
        : search_(search), version_(Event::LineTableVersion()), chain_(ChainOf(opener)), branch_(opener.LineNum()) {}

    // The next partner: its line, 0 when the search reached the end of the table. A partner
    // already in the chain is taken inline; finding a new one is the rare case.
    int Next() {
        // Script run by a condition may have changed the table: then each step searches anew.
        if (Event::LineTableVersion() == version_ && index_ < chain_.partners.size()) {
            partner_ = &chain_.partners[index_++];
            return branch_ = partner_->line;
        }
        return Advance();
    }
    CmdId Command() const { return partner_ != nullptr ? partner_->command : command_; }
    // Whether the ElseIf line just reached holds.
    bool Holds() {
        return partner_ != nullptr ? Commands::Holds(partner_->condition) : Commands::Holds(Event::EventCmd(branch_));
    }
    // Whether the Case line just reached has the value.
    bool Matches(SwitchValue& value) {
        if (partner_ == nullptr || !partner_->literals) return CaseMatches(Event::EventCmd(branch_), value.AsText());
        if (value.Whole() && partner_->wholes) {
            for (const std::int64_t whole : *partner_->wholes) {
                if (whole == *value.Whole()) return true;
            }
            return false;
        }
        for (const Text& literal : *partner_->literals) {
            if (literal == value.AsText()) return true;
        }
        return false;
    }

private:
    [[gnu::noinline]] int Advance() {
        branch_ = search_(branch_);
        command_ = branch_ == 0 ? CmdId::Nop : Blocks::CommandAt(branch_);
        partner_ = nullptr;
        if (Event::LineTableVersion() != version_) return branch_;
        BranchChain::Partner partner{branch_, command_, {}, std::nullopt, std::nullopt};
        if (command_ == CmdId::ElseIf) partner.condition = ConditionOf(Event::EventCmd(branch_));
        if (command_ == CmdId::Case) {
            partner.literals = CaseLiterals(Event::EventCmd(branch_));
            partner.wholes = PlainWholes(partner.literals);
        }
        chain_.partners.push_back(std::move(partner));
        partner_ = &chain_.partners[index_++];
        return branch_;
    }

    Blocks::Line (*search_)(int);
    std::uint64_t version_;
    BranchChain& chain_;
    std::size_t index_ = 0;
    int branch_;
    // The partner reached, when it is in the chain; else its command.
    BranchChain::Partner* partner_ = nullptr;
    CmdId command_ = CmdId::Nop;
};

// --- Executors --------------------------------------------------------------------------------

// The one-line forms, apart from the block's, which runs most.
[[gnu::noinline]] int ExecOneLineIf(CmdData& line, IfForm form) {
    if (form == IfForm::Exit) return OwnConditionHolds(line) ? 0 : NextLine(line);
    if (form != IfForm::Goto) throw ScriptError{u"If行には Goto, Exit, Then のいずれかを指定して下さい"};
    if (!OwnConditionHolds(line)) return NextLine(line);
    const Text& label = line.GetArg(5);
    int target = Event::FindLabel(label);
    if (target == 0) target = Event::FindLabel(Expression::GetValueAsString(label, true));
    if (target == 0) ThrowLabelNotFound(label);
    return target + 1;
}

int ExecIf(CmdData& line) {
    const IfForm form = FormOf(line);
    if (form != IfForm::Then) return ExecOneLineIf(line, form);
    if (OwnConditionHolds(line)) return NextLine(line);
    for (BranchWalk walk{line, Blocks::NextBranch};;) {
        const int branch = walk.Next();
        if (branch == 0) throw ScriptError{u"IfとEndIfが対応していません"};
        if (walk.Command() != CmdId::ElseIf || walk.Holds()) return branch + 1;
    }
}

// Reached at the end of a branch that was taken: the rest of the block is passed over.
int ExecElse(CmdData& line) {
    const int endIf = Blocks::EndOfIf(line.LineNum());
    if (endIf == 0) throw ScriptError{u"IfとEndIfが対応していません"};
    return endIf + 1;
}

[[noreturn]] void ThrowNoLoop() { throw ScriptError{u"DoとLoopが対応していません"}; }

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
    std::vector<Text> set = BuildForEachSet(line);
    if (set.empty()) return AfterNext(line.LineNum());
    Event::LoopState& loop = EnterLoop(line.LineNum());
    loop.set = std::move(set);
    loop.position = 1;
    AssignElement(line, loop.set.front());
    return NextLine(line);
}

// Apart from ExecNext, so that a For's step does not pay for the texts of a ForEach.
[[gnu::noinline]] int NextOfForEach(CmdData& line, CmdData& opener, int running) {
    Event::LoopState& loop = Event::Loops[static_cast<std::size_t>(running)];
    ++loop.position;
    if (loop.position > static_cast<int>(loop.set.size())) {
        LeaveLoop(running);
        return NextLine(line);
    }
    const Text element = loop.set[static_cast<std::size_t>(loop.position - 1)];
    AssignElement(opener, element);
    return opener.LineNum() + 1;
}

int ExecNext(CmdData& line) {
    const int forLine = Blocks::ForOf(line.LineNum());
    if (forLine == 0) ThrowNoNext();
    const int running = FindLoop(forLine);
    // A Next whose loop is not running (its For was jumped over) lets the run go on below it.
    if (running < 0) return NextLine(line);
    CmdData& opener = Event::EventCmd(forLine);
    if (Blocks::CommandAt(forLine) == CmdId::For) {
        const int step = opener.ArgNum() == 8 ? opener.GetArgAsLong(8) : 1;
        const double value = StepCounter(opener.GetArgName(2), step);
        const double direction = Direction(opener);
        const int limit = Event::Loops[static_cast<std::size_t>(running)].limit;
        if (value * direction <= limit * direction) return forLine + 1;
        LeaveLoop(running);
        return NextLine(line);
    }
    return NextOfForEach(line, opener, running);
}

int LoopEnd(CmdData& line, TextView command) {
    const int end = Blocks::EndOfLoop(line.LineNum());
    if (end == 0) throw ScriptError{Concat(command, u"コマンドがループの外で使われています")};
    return end;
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

[[noreturn]] void ThrowNoEndSw() { throw ScriptError{u"SwitchとEndSwが対応していません"}; }

int ExecSwitch(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::Switch);
    SwitchValue value{line};
    for (BranchWalk walk{line, Blocks::NextCase};;) {
        const int branch = walk.Next();
        if (branch == 0) ThrowNoEndSw();
        if (walk.Command() != CmdId::Case || walk.Matches(value)) return branch + 1;
    }
}

int ExecCase(CmdData& line) {
    const int endSw = Blocks::EndOfSwitch(line.LineNum());
    if (endSw == 0) ThrowNoEndSw();
    return endSw + 1;
}

int ExecGoto(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::Goto);
    const Text& label = line.GetArg(2);
    int target = Event::FindLabel(label);
    if (target == 0) target = Event::FindLabel(line.GetArgAsString(2));
    if (target == 0) ThrowLabelNotFound(label);
    return target + 1;
}

int ExecCall(CmdData& line) {
    const Text label = line.GetArgAsString(2);
    const int target = Event::FindNormalLabel(label);
    if (target == 0) throw ScriptError{Concat(u"サブルーチンの呼び出し先ラベルである「", label, u"」がみつかりません")};
    // Refused without touching the depth, so that the caller's frames stay as they were.
    if (CallDepth > Event::kMaxCallDepth) throw ScriptError{Event::DepthLimitMessage()};
    if (Event::ArgIndex + line.ArgNum() > Event::kMaxArguments + 2) throw ScriptError{Event::ArgumentLimitMessage()};
    std::vector<Value> arguments;
    arguments.reserve(static_cast<std::size_t>(std::max(0, line.ArgNum() - 2)));
    for (int n = 3; n <= line.ArgNum(); ++n) arguments.push_back(Value::String(line.GetArgAsString(n)));
    const int below = CallDepth >= 1 ? Event::CallStack[static_cast<std::size_t>(CallDepth - 1)].upVarLevel : 0;
    const int upVarLevel = Event::UpVarLevel <= 0 ? 0 : Event::UpVarLevel + below;
    Event::PushFrame(Event::FrameKind::Call, line.LineNum(), arguments, upVarLevel);
    return target + 1;
}

int ExecReturn(CmdData&) {
    switch (Event::CurrentFrameKind()) {
        case Event::FrameKind::Call: {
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

int ExecExit(CmdData&) { return 0; }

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
