// One script line as the interpreter sees it: its command identifier and its typed arguments,
// parsed once, and the running of the line through the executor of its command.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/text.h"
#include "script/command_id.h"
#include "script/evaluation.h"
#include "script/value.h"

namespace qel {

namespace Event::detail {
/// The line table's version (see Event::LineTableVersion), here so that a line's caches are
/// checked inline. Only the table changes it.
inline std::uint64_t TableVersion = 1;
}  // namespace Event::detail

class Unit;
class Pilot;

/// How an argument is read.
enum class ArgKind : std::uint8_t {
    /// Evaluated as one term at every read.
    Term = 0,
    /// Text taken as it stands; 0 as a number.
    Literal = 1,
    /// A number written in the line.
    Number = 2,
};

/// What an executor prepared for the next runs of its line, such as the chain of a Switch's
/// cases. A line's form is made by the executor of the line's command alone.
class LineForm {
public:
    virtual ~LineForm() = default;
};

class CmdData {
public:
    explicit CmdData(int lineNumber) : lineNum_(lineNumber) {}
    CmdData(const CmdData&) = delete;
    CmdData& operator=(const CmdData&) = delete;

    /// The line's number in the line table; never changes.
    int LineNum() const { return lineNum_; }
    /// The number of elements, the keyword counted as 1; -1 when brackets or quotes do not balance;
    /// 0 for an empty or label line. Parses the line first when needed.
    int ArgNum() {
        EnsureParsed();
        return argNum_;
    }
    /// The command identifier, parsing the line first when it has not been parsed.
    CmdId Name() {
        EnsureParsed();
        return id_;
    }
    /// NotParsed makes the next read parse the line's text again.
    void SetName(CmdId id) {
        id_ = id;
        executorVersion_ = 0;
    }

    /// False after an error has been reported against the line.
    bool Parse(TextView text);
    /// The line to run next: the executor's answer, LineNum() + 1 for a line that does nothing,
    /// 0 or less to end the running label, -1 after an error has been shown.
    int Exec();

    // Arguments count the keyword as 1, so the first argument is 2. Beyond ArgNum() an argument
    // is an empty literal.
    /// The text as stored: quotes taken off literals, never evaluated.
    const Text& GetArg(int n) {
        const Argument* argument = Arg(n);
        return argument == nullptr ? NoText() : argument->text;
    }
    ArgKind ArgType(int n) {
        const Argument* argument = Arg(n);
        return argument == nullptr ? ArgKind::Literal : argument->kind;
    }
    /// The argument's text read once as a variable's name, for the executors that assign to it.
    const Script::VariableName& GetArgName(int n) {
        Argument* argument = Arg(n);
        if (argument != nullptr && argument->name) return *argument->name;
        return MakeArgName(argument);
    }
    /// The tree of an argument read as a term, made on first use; null for any other argument.
    const Script::Node* ArgTree(int n) {
        Argument* argument = Arg(n);
        return argument != nullptr && argument->kind == ArgKind::Term ? &TreeOf(*argument) : nullptr;
    }
    /// Once a term proves to be its own text, the executor may make it a literal.
    void SetArgType(int n, ArgKind kind);
    Text GetArgAsString(int n);
    int GetArgAsLong(int n) {
        const Argument* argument = Arg(n);
        if (argument != nullptr && argument->kind == ArgKind::Number) return argument->integer;
        return WholeNumber(GetArgAsDouble(n));
    }
    double GetArgAsDouble(int n);
    /// The value as one term gives it, of the type it produced; a literal is a text, a number a number.
    Value GetArgValue(int n);
    /// Hands GetArgValue's value to `onValue`, except a number that it would make without
    /// evaluating a value (a number written in the line, or arithmetic), which goes to `onNumber`
    /// as it is, so that the executors that store it make no Value.
    template <class OnNumber, class OnValue>
    void ReadArgValue(int n, OnNumber onNumber, OnValue onValue) {
        Argument* argument = Arg(n);
        if (argument == nullptr || argument->kind == ArgKind::Literal) return onValue(GetArgValue(n));
        if (argument->kind == ArgKind::Number) return onNumber(argument->number);
        if (IsArithmeticTerm(*argument)) return onNumber(Script::EvaluateNumber(TreeOf(*argument)));
        onValue(TermValue(*argument));
    }
    /// The unit that the argument names by its identifier, else the unit of the pilot of that
    /// name. ScriptError when it names neither, or when the pilot is on no unit and not `quiet`.
    Unit* GetArgAsUnit(int n, bool quiet = false);
    /// ScriptError when no pilot has that name.
    Pilot* GetArgAsPilot(int n);

    /// The form kept for the line, null when none was made since the line table last changed.
    LineForm* Form() const { return formVersion_ == Event::detail::TableVersion ? form_.get() : nullptr; }
    /// Keeps a form until the line table changes, freeing the one it replaces. So an executor that
    /// has run script touches the form it holds only while the table's version is the same.
    LineForm& KeepForm(std::unique_ptr<LineForm> form);

    static constexpr int kJumpSlots = 2;
    /// What an executor found by scanning the table from this line, such as a block partner, kept
    /// until the line table changes. -1 when the slot holds nothing current.
    int CachedJump(int slot) const {
        if (slot < 0 || slot >= kJumpSlots || jumpVersion_ != Event::detail::TableVersion) return -1;
        return jumps_[slot];
    }
    void CacheJump(int slot, int line);

private:
    struct Argument {
        Text text;
        ArgKind kind = ArgKind::Literal;
        int integer = 0;
        double number = 0;
        /// The term's tree, made on first evaluation.
        Script::NodeHandle tree;
        /// The text read as a variable's name, made on first assignment.
        Script::VariableNameHandle name;
        /// Whether the term's tree is arithmetic (Script::IsArithmetic): -1 until it is known.
        std::int8_t arithmetic = -1;
    };

    // Inline, since every executor reads its arguments through them many times a line.
    void EnsureParsed() {
        if (id_ == CmdId::NotParsed) ParseOwnText();
    }
    void ParseOwnText();
    Argument* Arg(int n) {
        EnsureParsed();
        // An If line keeps its form word and label after its elements, whatever their count.
        const bool rebuiltIf = id_ == CmdId::If || id_ == CmdId::ElseIf;
        if (n < 1 || (n > argNum_ && !rebuiltIf) || static_cast<std::size_t>(n) > args_.size()) return nullptr;
        return &args_[static_cast<std::size_t>(n - 1)];
    }
    static const Text& NoText();
    const Script::VariableName& MakeArgName(Argument* argument);
    const Script::Node& TreeOf(Argument& argument);
    /// Whether a term's tree is arithmetic, learnt on first use.
    bool IsArithmeticTerm(Argument& argument) {
        if (argument.arithmetic < 0) LearnArithmetic(argument);
        return argument.arithmetic == 1;
    }
    void LearnArithmetic(Argument& argument);
    /// GetArgValue of a term that is not arithmetic.
    Value TermValue(Argument& argument);
    friend class CommandParser;

    /// Finds the executor that Exec runs, at the line's first run since it was parsed or the
    /// executors were registered; null after reporting a command that has none.
    int (*FindOwnExecutor())(CmdData&);

    int lineNum_;
    CmdId id_ = CmdId::NotParsed;
    int (*executor_)(CmdData&) = nullptr;
    std::uint32_t executorVersion_ = 0;
    int argNum_ = 0;
    std::uint64_t jumpVersion_ = 0;
    int jumps_[kJumpSlots] = {-1, -1};
    std::uint64_t formVersion_ = 0;
    std::unique_ptr<LineForm> form_;
    /// Index 0 is the keyword; argument n is at n - 1.
    std::vector<Argument> args_;
};

/// An executor runs one line of its command and answers the line to run next (see CmdData::Exec).
/// It fails by throwing ScriptError with the message to show.
using Executor = int (*)(CmdData& line);

namespace Script {

/// Called from start-up, once for each command; a later registration replaces an earlier one.
void RegisterExecutor(CmdId id, Executor executor);
/// Null when the command has none registered.
Executor FindExecutor(CmdId id);

}  // namespace Script
}  // namespace qel
