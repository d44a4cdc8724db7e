/*
 * Turns one script line into a command identifier with typed arguments, then runs it through the
 * executor registered for that identifier. CmdData::Parse hands the text to CommandParser, which
 * splits it, types each element and rearranges the lines with a grammar of their own, such as If
 * and PaintString. The argument readers come afterwards: they evaluate terms on demand and keep
 * the tree, the variable name and the arithmetic answer inside the argument. Exec remembers the
 * executor it found and looks it up again once g_executorVersion has moved on, so a registration
 * also reaches lines that have already run.
 */
#include "script/cmd_data.h"

#include <array>

#include "base/errors.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "script/expression_tree.h"
#include "script/labels.h"
#include "script/line_table.h"
#include "script/ports.h"
#include "support/error_report.h"

namespace qel {
namespace {

// Filled at start-up; constant-initialised, so that reading it needs no guard.
std::array<Executor, kCommandIdCount> g_executors{};
std::array<Executor, kCommandIdCount>& Executors() { return g_executors; }
/// Changes with every registration, so that a line finds its executor again.
std::uint32_t g_executorVersion = 1;

/// What a line that does nothing runs: the line after it.
int SkipLine(CmdData& line) { return line.LineNum() + 1; }

// GetArg answers a reference, so a missing argument needs an object that outlives the call; all
// lines share this one.
const Text kNoText;

bool EndsWith(TextView text, char16_t c) { return !text.empty() && text.back() == c; }

}  // namespace

/// Turns a line's text into the command's identifier and typed arguments.
class CommandParser {
public:
    // Keeps only a view, so the text must outlive the parser. CmdData::Parse holds a copy of it
    // for that reason.
    CommandParser(CmdData& command, TextView text) : command_(command), text_(text) {}

    // Starts from an empty argument list, so a line can be parsed again. An empty line, or one
    // ending in a colon, becomes Nop with a count of 0.
    bool Parse() {
        command_.args_.clear();
        command_.argNum_ = 0;
        if (text_.empty() || text_.back() == u':') return Done(CmdId::Nop);

        const SplitList split = ListSplit(text_);
        if (split.elements.empty()) return Done(CmdId::Nop);
        // With -1 as the count, CmdData::Arg finds every index beyond the end and answers null. If
        // and ElseIf lines are the exception, since their reads are bounded by the size of args_
        // alone.
        command_.argNum_ = split.balanced ? static_cast<int>(split.elements.size()) : -1;
        if (split.balanced) {
            for (const TextView element : split.elements) command_.args_.push_back(Typed(element));
        } else {
            command_.args_.push_back(Typed(split.elements.front()));
        }
        const Text keyword = ToLower(split.elements.front());
        const std::optional<CmdId> id = FindCommandKeyword(keyword);
        if (!id) return ParseNonKeyword(split);
        // The identifier must be set before PostProcess, which switches on it and may refine it,
        // as from Case to CaseElse.
        command_.id_ = *id;
        return PostProcess();
    }

private:
    using Argument = CmdData::Argument;

    bool Done(CmdId id) {
        command_.id_ = id;
        return true;
    }

    static Argument Make(TextView text, ArgKind kind) {
        Argument argument;
        argument.text = Text{text};
        argument.kind = kind;
        return argument;
    }

    /// An element typed by its first character.
    static Argument Typed(TextView element) {
        if (element.empty()) return Make(element, ArgKind::Literal);
        const char16_t first = element.front();
        // "abc" becomes the literal abc. "$(x)" keeps its quotes and becomes a term, because its
        // content has to be worked out at each read. A quote without a partner stays in the text.
        if (first == u'"') {
            if (element.size() < 2 || element.back() != u'"') return Make(element, ArgKind::Literal);
            const TextView inner = element.substr(1, element.size() - 2);
            if (!Contains(inner, u"$(")) return Make(inner, ArgKind::Literal);
            return Make(element, ArgKind::Term);
        }
        // A leading minus sign or digit never leads to a term: what ParseNumber refuses is kept as
        // a literal.
        if (first == u'-' || IsDigit(first)) {
            const std::optional<double> number = ParseNumber(element);
            if (!number) return Make(element, ArgKind::Literal);
            Argument argument = Make(element, ArgKind::Number);
            argument.number = *number;
            // Both readings are stored now, so that GetArgAsLong and GetArgAsDouble answer a
            // written number without converting it again.
            argument.integer = StrToLng(element);
            return argument;
        }
        // Backquotes give a literal whatever they enclose, even $(, which inside double quotes
        // would make a term.
        if (first == u'`') {
            const bool closed = element.size() >= 2 && element.back() == u'`';
            return Make(closed ? element.substr(1, element.size() - 2) : element, ArgKind::Literal);
        }
        return Make(element, ArgKind::Term);
    }

    // Counts from 1 and grows the list when n lies past its end, unlike CmdData::Arg, which
    // answers null. Growth can move the elements, so a reference taken earlier does not survive a
    // call with a larger n.
    Argument& Arg(int n) {
        if (command_.args_.size() < static_cast<std::size_t>(n)) command_.args_.resize(static_cast<std::size_t>(n));
        return command_.args_[static_cast<std::size_t>(n - 1)];
    }

    /// A label name is literal when a normal label of that name exists now.
    void TypeLabelArgument(Argument& argument) {
        // When no such label exists the text stays a term, so a label name held in a variable is
        // worked out at each read.
        argument.kind = Event::FindNormalLabel(argument.text) != 0 ? ArgKind::Literal : ArgKind::Term;
    }

    // Wraps the rest of the line in parentheses so that it evaluates as one term: for "x = a + 1"
    // and element 3 the answer is "(a + 1)".
    Text Parenthesised(int fromElement) const { return Concat(u"(", ListTail(text_, fromElement), u")"); }

    // Handles a line whose first word is no keyword. "x = 5" becomes Set with the literal x and
    // the number 5; with more words after the equals sign they are joined into one term. Either
    // way the count ends as 3.
    bool ParseNonKeyword(const SplitList& split) {
        const int count = command_.argNum_;
        if (count > 2 && split.elements[1] == u"=") {
            const Text name{split.elements[0]};
            Argument value = count == 3 ? Typed(split.elements[2]) : Make(Parenthesised(3), ArgKind::Term);
            command_.args_.resize(1);
            command_.args_.push_back(Make(name, ArgKind::Literal));
            command_.args_.push_back(std::move(value));
            command_.argNum_ = 3;
            return Done(CmdId::Set);
        }
        if (count < 0) return Done(CmdId::Nop);
        // A line that starts with a label's name calls it, with the words after it as arguments.
        command_.args_.insert(command_.args_.begin(), Make(u"call", ArgKind::Literal));
        // Taken after the insertion, which shifts the elements and may move them. The text is
        // copied again from the split line because Typed may have stripped quotes from it. "foo 1
        // 2" thus ends as call, foo, 1, 2 with a count of 4.
        Argument& label = command_.args_[1];
        label.text = Text{split.elements[0]};
        TypeLabelArgument(label);
        ++command_.argNum_;
        return Done(CmdId::Call);
    }

    bool PostProcess() {
        const int count = command_.argNum_;
        switch (command_.id_) {
            case CmdId::Do:
            case CmdId::Loop:
                if (count == 3) Arg(2).text = ToLower(Arg(2).text);
                return true;
            case CmdId::Case:
                // Case Else gets an identifier of its own, so it can be told from a Case with a
                // value without comparing text.
                if (count == 2 && EqualsIgnoringCase(Arg(2).text, u"else")) command_.id_ = CmdId::CaseElse;
                return true;
            case CmdId::Call:
                if (count > 1) TypeLabelArgument(Arg(2));
                return true;
            case CmdId::Local:
                // "Local x = a + 1" has six elements and is cut to four, the last being "(a + 1)".
                // With exactly four, as in "Local x = 5", the value keeps the type that Typed gave
                // it.
                if (count > 4 && Arg(3).text == u"=") {
                    Arg(4) = Make(Parenthesised(4), ArgKind::Term);
                    command_.args_.resize(4);
                    command_.argNum_ = 4;
                }
                return true;
            case CmdId::If:
            case CmdId::ElseIf: return ParseIf();
            case CmdId::PaintString: ParsePaintString(); return true;
            default: return true;
        }
    }

    void Report(TextView message) const { Event::DisplayEventErrorMessage(command_.lineNum_, message); }

    // Does not return, which is why ParseIf can end on a call to it without answering a value.
    [[noreturn]] void ReportAndEnd(TextView message) const {
        Report(message);
        Qel::TerminateQel(ExitStatus::Failure);
    }

    // Joins the elements between the keyword and the first then, exit or goto into one condition.
    // "If a = 1 Then" has five elements and gives the condition "a = 1" with a form of 5 - 2 = 3,
    // the number of its elements. "If x Goto L" gives 4 - 3 = 1, as the label is not counted
    // either.
    bool ParseIf() {
        const int count = command_.argNum_;
        const TextView spelled = command_.id_ == CmdId::If ? u"If" : u"ElseIf";
        if (count < 0) return true;
        if (count == 1) {
            Report(u"Ifコマンドの書式に合っていません");
            return false;
        }
        // An empty literal has lost its quotes by now. They are written back, here and in the
        // loop, so that the element does not vanish from the condition.
        Text condition = Arg(2).text.empty() ? Text{u"\"\""} : Arg(2).text;
        for (int i = 3; i <= count; ++i) {
            const Text word = ToLower(Arg(i).text);
            if (word == u"then" || word == u"exit" || word == u"goto") {
                const bool isGoto = word == u"goto";
                // Copied, because RebuildIf overwrites the arguments this text comes from.
                Text label = isGoto && i < count ? Arg(i + 1).text : Text{};
                RebuildIf(condition, count - (isGoto ? 3 : 2), word, label);
                return CheckIfForm(spelled);
            }
            const Text element = Arg(i).text;
            condition += u' ';
            condition += element.empty() ? Text{u"\"\""} : element;
        }
        ReportAndEnd(Concat(spelled, u"に対応する Then または Exit または Goto がありません"));
    }

    // Lays the line out at fixed places: condition at 2, form at 3, word at 4, label at 5. The
    // count is left alone, so for "If x Then" it stays 3 while arguments 4 and 5 exist;
    // CmdData::Arg lets If lines read past the count for this.
    void RebuildIf(const Text& condition, int form, const Text& word, const Text& label) {
        const int count = command_.argNum_;
        command_.args_.resize(static_cast<std::size_t>(std::max(count, 5)));
        Arg(2) = Make(condition, ArgKind::Literal);
        Arg(3) = Make(ToText(form), ArgKind::Number);
        Arg(3).integer = form;
        Arg(3).number = form;
        Arg(4) = Make(word, ArgKind::Literal);
        Arg(5) = Make(label, ArgKind::Literal);
    }

    // Replaces the element count by the form that is kept: 1 for a single element that starts with
    // neither $ nor an opening parenthesis, 2 for not before an element that is no expression, 0
    // for the rest. "a = 1" comes in as 3 and leaves as 0.
    bool CheckIfForm(TextView spelled) {
        Argument& form = Arg(3);
        const Text condition = Arg(2).text;
        int value = form.integer;
        if (value == 0) ReportAndEnd(Concat(spelled, u"コマンドの条件式がありません"));
        if (value == 1) {
            if (condition.starts_with(u'$')) {
                value = 0;
            } else if (condition.starts_with(u'(')) {
                // Drops the outer parentheses, so "(a = 1)" is stored as "a = 1". The size test
                // keeps the length from going below zero when the condition is one character long.
                Arg(2).text = Text{TextView{condition}.substr(1, condition.size() >= 2 ? condition.size() - 2 : 0)};
                value = 0;
            }
        } else if (value == 2 && EqualsIgnoringCase(ListIndex(condition, 1), u"not")) {
            value = Expression::IsExpressionArg(ListIndex(condition, 2)) ? 0 : 2;
        } else {
            value = 0;
        }
        // Integer, number and text are changed together, so that each way of reading the argument
        // gives the same form.
        form.integer = value;
        form.number = value;
        form.text = ToText(value);
        return true;
    }

    static bool IsCoordinate(TextView element) {
        return element == u"-" || IsNumber(element) || Expression::IsExpressionArg(element);
    }

    static Argument Coordinate(TextView element) {
        if (Expression::IsExpressionArg(element)) return Make(element, ArgKind::Term);
        return Typed(element);
    }

    /// The text to draw, from one element.
    static Argument DrawnElement(TextView element) {
        // A bare word stays a term and draws what it evaluates to, while a quoted one is drawn as
        // written. A bare word containing $( is put in quotes first, so that a$(x) is evaluated as
        // a string with a substitution.
        const bool substitutes = Contains(element, u"$(");
        if (element.size() >= 2 && element.front() == u'"' && element.back() == u'"') {
            return substitutes ? Make(element, ArgKind::Term)
                               : Make(element.substr(1, element.size() - 2), ArgKind::Literal);
        }
        if (element.size() >= 2 && element.front() == u'`' && element.back() == u'`') {
            return Make(element.substr(1, element.size() - 2), ArgKind::Literal);
        }
        return substitutes ? Make(Concat(u"\"", element, u"\""), ArgKind::Term) : Make(element, ArgKind::Term);
    }

    /// The text to draw, from the rest of the line.
    static Argument DrawnRest(TextView rest) {
        // Unlike a single bare element, several words are text: "hello world" is drawn as it
        // stands and no variable is looked up.
        if (!Contains(rest, u"$(")) return Make(rest, ArgKind::Literal);
        return Make(Concat(u"\"", rest, u"\""), ArgKind::Term);
    }

    // Splits the line afresh, since its text may change first and the arguments that Parse typed
    // do not fit this command. A final count of 4 means a position at 2 and 3 with the text at 4.
    // A count of 5 means four or more elements without a position, where argument 5 holds
    // everything after the keyword.
    void ParsePaintString() {
        Text text{text_};
        if (command_.argNum_ < 0) return;
        // A closing semicolon selects PaintStringEnd and is cut off. "PaintString ;" would then
        // lose its text element, so an empty pair of quotes is added after the space. This must
        // precede the split, whose elements are views into the text.
        if (EndsWith(ListIndex(text, command_.argNum_), u';')) {
            command_.id_ = CmdId::PaintStringEnd;
            text.pop_back();
            if (EndsWith(text, u' ')) text += u"\"\"";
        }
        const SplitList split = ListSplit(text);
        const std::vector<TextView>& elements = split.elements;
        const int count = static_cast<int>(elements.size());
        command_.args_.resize(1);
        command_.argNum_ = count;
        if (count == 2) {
            Arg(2) = DrawnElement(elements[1]);
        } else if (count == 3) {
            Arg(2) = DrawnRest(ListTail(text, 2));
            command_.argNum_ = 2;
        } else if (count >= 4) {
            const bool atPosition = IsCoordinate(elements[1]) && IsCoordinate(elements[2]);
            if (atPosition) {
                Arg(2) = Coordinate(elements[1]);
                Arg(3) = Coordinate(elements[2]);
                command_.argNum_ = 4;
            } else {
                Arg(2) = Make(elements[1], ArgKind::Term);
                Arg(3) = Make(elements[2], ArgKind::Term);
                Arg(5) = DrawnRest(ListTail(text, 2));
                command_.argNum_ = 5;
            }
            Arg(4) = count == 4 ? DrawnElement(elements[3]) : DrawnRest(ListTail(text, 4));
        }
    }

    CmdData& command_;
    TextView text_;
};

// The answer can be dropped: a failed parse has shown its error and left an identifier other than
// NotParsed, so the next read does not parse and report again.
void CmdData::ParseOwnText() { Parse(Event::LineText(lineNum_)); }

const Text& CmdData::NoText() { return kNoText; }

bool CmdData::Parse(TextView text) {
    // Registration versions start at 1, so 0 makes the next Exec look up the executor for the new
    // identifier.
    executorVersion_ = 0;
    const Text copy{text};
    try {
        return CommandParser{*this, copy}.Parse();
    } catch (const EngineError&) {
        // Half-built arguments are discarded and the line becomes Nop, so running it later just
        // moves on to the next line.
        args_.clear();
        argNum_ = 0;
        id_ = CmdId::Nop;
        Event::DisplayEventErrorMessage(lineNum_, u"イベントコマンドの内容が不正です");
        return false;
    }
}

namespace {

Text FirstWord(TextView line) { return Text{ListIndex(line, 1)}; }

Text UnexpectedFailureMessage(TextView line) {
    const Text word = ToLower(FirstWord(line));
    constexpr TextView kCauses =
        u"MIDIがソフトウェアシンセサイザで演奏されているか、フォントキャッシュが壊れている可能性があります。";
    if (word == u"talk") return Concat(u"Talkコマンド実行中に不正な処理が行われました。", kCauses);
    if (word == u"autotalk") return Concat(u"AutoTalkコマンド実行中に不正な処理が行われました。", kCauses);
    return Text{u"イベントデータが不正です"};
}

// The ways a line fails, kept out of Exec so that running a line costs no more than its call.
[[gnu::noinline]] int ReportUnknownCommand(int line) {
    Event::DisplayEventErrorMessage(line, Concat(FirstWord(Event::LineText(line)), u"というコマンドは存在しません"));
    return -1;
}

[[gnu::noinline]] int ReportFailure(int line, const ScriptError& error) {
    Event::DisplayEventErrorMessage(line, error.message());
    return -1;
}

[[gnu::noinline]] int ReportUnexpectedFailure(int line) {
    Event::DisplayEventErrorMessage(line, UnexpectedFailureMessage(Event::LineText(line)));
    return -1;
}

}  // namespace

Executor CmdData::FindOwnExecutor() {
    const CmdId id = Name();
    switch (id) {
        case CmdId::NotParsed:
        case CmdId::Nop:
        case CmdId::EndIf:
        case CmdId::EndSw: executor_ = SkipLine; break;
        default: {
            // End and Suspend are refused here even if an executor is registered for them. Leaving
            // before the version is stored means that a refused line searches again at its next
            // run, and finds a command registered in the meantime.
            const Executor executor = Script::FindExecutor(id);
            if (executor == nullptr || id == CmdId::End || id == CmdId::Suspend) {
                ReportUnknownCommand(lineNum_);
                return nullptr;
            }
            executor_ = executor;
        }
    }
    executorVersion_ = g_executorVersion;
    return executor_;
}

// The stored executor counts only while the two versions agree; otherwise the line is parsed if
// need be and its executor found first. Exceptions from the executor end here as a shown message
// and -1.
int CmdData::Exec() {
    Executor executor = executor_;
    if (executorVersion_ != g_executorVersion) {
        executor = FindOwnExecutor();
        if (executor == nullptr) return -1;
    }
    try {
        return executor(*this);
    } catch (const ScriptError& error) {
        // A ScriptError carries the message meant for the user, so it is handled ahead of the
        // general case, which picks its message from the line's first word.
        return ReportFailure(lineNum_, error);
    } catch (const std::exception&) {
        return ReportUnexpectedFailure(lineNum_);
    }
}

void CmdData::SetArgType(int n, ArgKind kind) {
    if (Argument* argument = Arg(n)) argument->kind = kind;
}

// The tree belongs to the argument and is built once from its text. Parsing the line again clears
// the arguments, so the reference must not be held across that.
const Script::Node& CmdData::TreeOf(Argument& argument) {
    if (!argument.tree) argument.tree = Script::MakeTree(argument.text, true);
    return *argument.tree;
}

const Script::VariableName& CmdData::MakeArgName(Argument* argument) {
    static const Script::VariableName kNoName{TextView{}};
    if (argument == nullptr) return kNoName;
    argument->name.reset(new Script::VariableName{argument->text});
    return *argument->name;
}

void CmdData::LearnArithmetic(Argument& argument) {
    argument.arithmetic = Script::IsArithmetic(TreeOf(argument)) ? 1 : 0;
}

Value CmdData::TermValue(Argument& argument) {
    const Script::Node& tree = TreeOf(argument);
    // A stored plain variable, the usual argument besides arithmetic, is read without passing
    // through the general evaluation.
    if (tree.kind == Script::Node::Kind::Name && !tree.call && !tree.variable->isElement) {
        // A name with no stored value falls through to Evaluate.
        if (const VarData* stored = Script::FindStoredPlain(*tree.variable)) {
            const Script::DepthGuard depth;  // as Evaluate takes
            return stored->value;
        }
    }
    return Script::Evaluate(tree, ValueType::Undefined);
}

Value CmdData::GetArgValue(int n) {
    Argument* argument = Arg(n);
    if (argument == nullptr) return Value::String({});
    switch (argument->kind) {
        case ArgKind::Literal: return Value::String(argument->text);
        case ArgKind::Number: return Value::Number(argument->number);
        case ArgKind::Term: break;
    }
    // Arithmetic answers its number without passing a value through every level of the tree.
    if (IsArithmeticTerm(*argument)) return Value::Number(Script::EvaluateNumber(TreeOf(*argument)));
    return TermValue(*argument);
}

Text CmdData::GetArgAsString(int n) {
    Argument* argument = Arg(n);
    if (argument == nullptr) return {};
    switch (argument->kind) {
        case ArgKind::Literal: return argument->text;
        // The text is made from the number, not taken from the way it was spelled in the line.
        case ArgKind::Number: return FormatGeneral(argument->number);
        case ArgKind::Term: break;
    }
    return Script::EvaluateText(TreeOf(*argument));
}

double CmdData::GetArgAsDouble(int n) {
    Argument* argument = Arg(n);
    if (argument == nullptr) return 0;
    switch (argument->kind) {
        // Quoted digits are no number here: "12" in quotes reads as 0.
        case ArgKind::Literal: return 0;
        case ArgKind::Number: return argument->number;
        case ArgKind::Term: break;
    }
    return Script::EvaluateNumber(TreeOf(*argument));
}

Unit* CmdData::GetArgAsUnit(int n, bool quiet) { return Script::World().UnitOfArgument(GetArgAsString(n), quiet); }

Pilot* CmdData::GetArgAsPilot(int n) { return Script::World().PilotOfArgument(GetArgAsString(n)); }

// The form must not be null, as it is dereferenced for the answer. Storing the table's version
// with it is what lets Form() drop it once the table changes.
LineForm& CmdData::KeepForm(std::unique_ptr<LineForm> form) {
    form_ = std::move(form);
    formVersion_ = Event::LineTableVersion();
    return *form_;
}

void CmdData::CacheJump(int slot, int line) {
    if (slot < 0 || slot >= kJumpSlots) return;
    // One version covers both slots, so the first store after a table change empties them.
    // Otherwise, storing slot 1 would make an outdated line number in slot 0 look current.
    if (jumpVersion_ != Event::LineTableVersion()) {
        jumpVersion_ = Event::LineTableVersion();
        for (int& jump : jumps_) jump = -1;
    }
    jumps_[slot] = line;
}

namespace Script {

void RegisterExecutor(CmdId id, Executor executor) {
    const int index = static_cast<int>(id);
    if (index >= 0 && index < kCommandIdCount) Executors()[static_cast<std::size_t>(index)] = executor;
    // Raised after the table is written, so that every line looks up its executor again at its
    // next run.
    ++g_executorVersion;
}

Executor FindExecutor(CmdId id) {
    const int index = static_cast<int>(id);
    return index >= 0 && index < kCommandIdCount ? Executors()[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace Script
}  // namespace qel
