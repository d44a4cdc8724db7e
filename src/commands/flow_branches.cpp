// If, ElseIf, Else, Switch and Case: the chains of partners each opener finds, and the tables
// that let a chain of whole-number tests jump straight to its branch.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/numbers.h"
#include "commands/blocks.h"
#include "commands/conventions.h"
#include "commands/flow_conditions.h"
#include "commands/flow_executors.h"
#include "script/evaluation.h"
#include "script/expression.h"
#include "script/expression_tree.h"
#include "script/labels.h"
#include "script/line_table.h"
#include "script/variables.h"

namespace qel::Commands {
namespace {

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

// Where a Switch whose cases are all literals goes for a whole value: the first Case that writes
// the value plainly, else the Case Else or EndSw that ends the chain. A literal that is not a
// plain whole number never equals such a value's text, so it has no entry.
class WholeCaseTable {
public:
    WholeCaseTable(std::unordered_map<std::int64_t, int> targets, int otherwise)
        : otherwise_(otherwise), targets_(std::move(targets)) {
        if (targets_.empty()) return;
        std::int64_t low = targets_.begin()->first, high = low;
        for (const auto& [whole, line] : targets_) {
            low = std::min(low, whole);
            high = std::max(high, whole);
        }
        if (high - low >= kMostDense) return;
        low_ = low;
        dense_.assign(static_cast<std::size_t>(high - low + 1), otherwise);
        for (const auto& [whole, line] : targets_) dense_[static_cast<std::size_t>(whole - low)] = line;
    }
    int Target(std::int64_t whole) const {
        if (!dense_.empty()) {
            const std::int64_t offset = whole - low_;
            return offset >= 0 && offset < static_cast<std::int64_t>(dense_.size())
                       ? dense_[static_cast<std::size_t>(offset)]
                       : otherwise_;
        }
        const auto found = targets_.find(whole);
        return found == targets_.end() ? otherwise_ : found->second;
    }
    int Otherwise() const { return otherwise_; }

private:
    static constexpr std::int64_t kMostDense = 1024;
    int otherwise_;
    std::unordered_map<std::int64_t, int> targets_;
    std::int64_t low_ = 0;
    std::vector<int> dense_;
};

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
    /// A Switch's, once a walk has reached the end of a chain of literal cases.
    std::optional<WholeCaseTable> wholeCases;
    bool wholeCasesRead = false;
    /// An If chain's table compares this variable, which every condition of the chain reads.
    const Script::VariableName* subject = nullptr;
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

std::optional<std::vector<std::int64_t>> PlainWholes(const std::optional<std::vector<Text>>& literals) {
    if (!literals) return std::nullopt;
    std::vector<std::int64_t> wholes;
    for (const Text& literal : *literals) {
        const auto whole = PlainWholeNumber(literal);
        if (!whole) return std::nullopt;
        wholes.push_back(*whole);
    }
    return wholes;
}

// The value that a Switch line compares with its cases, as a text. A plain variable holding a
// short whole number, or arithmetic giving one, is kept as that number until a text is wanted:
// its text is its plain digits, so it equals a case's text exactly when the case writes the same
// number plainly.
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
            } else if (Script::IsComputedNumber(*tree)) {
                // Read once as a number, at the levels its text would take.
                const double number = Script::EvaluateNumber(*tree);
                if (IsShortWhole(number)) {
                    whole_ = static_cast<std::int64_t>(number);
                } else {
                    text_ = FormatNum(number);
                }
                return;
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

// The whole number that a condition "name = number" compares a plain variable with, when the
// condition has that form and was judged as an expression; none for any other condition.
std::optional<std::int64_t> ComparedWhole(const Condition& condition, const Script::VariableName*& subject) {
    using Script::Node;
    if (condition.form != 0 || condition.tree == nullptr) return std::nullopt;
    const Node& tree = *condition.tree;
    if (tree.kind != Node::Kind::Operation || tree.op != Script::Operator::Equal || !tree.compareAsNumbers) {
        return std::nullopt;
    }
    const Node& left = tree.left.get();
    const Node& right = tree.right.get();
    if (left.kind != Node::Kind::Name || left.call || left.variable->isElement) return std::nullopt;
    if (right.kind != Node::Kind::NumberLiteral || !IsShortWhole(right.constant.AsNumber())) return std::nullopt;
    if (subject == nullptr) subject = left.variable.get();
    if (subject->written != left.variable->written) return std::nullopt;
    return static_cast<std::int64_t>(right.constant.AsNumber());
}

// The table of an If chain that ends at its last partner, when its own condition and every ElseIf
// before the end compare the same variable with a whole number: judging them in turn reads the
// variable each time and runs nothing else, so its value alone chooses the branch.
std::optional<WholeCaseTable> WholeBranchesOf(CmdData& ifLine, BranchChain& chain) {
    const Script::VariableName* subject = nullptr;
    if (!chain.own) return std::nullopt;
    const auto own = ComparedWhole(*chain.own, subject);
    if (!own) return std::nullopt;
    std::unordered_map<std::int64_t, int> targets{{*own, ifLine.LineNum()}};
    for (std::size_t i = 0; i + 1 < chain.partners.size(); ++i) {
        const BranchChain::Partner& partner = chain.partners[i];
        if (partner.command != CmdId::ElseIf) return std::nullopt;
        const auto whole = ComparedWhole(partner.condition, subject);
        if (!whole) return std::nullopt;
        targets.try_emplace(*whole, partner.line);
    }
    chain.subject = subject;
    return WholeCaseTable{std::move(targets), chain.partners.back().line};
}

// The branch of an If chain with a table, when its variable is stored; -1 otherwise.
int TableBranch(const BranchChain& chain) {
    const VarData* stored = Script::FindStoredPlain(*chain.subject);
    if (stored == nullptr) return -1;
    const Script::DepthGuard depth;  // as judging the condition takes
    const double number = stored->value.AsNumber();
    // A number that is not a short whole number equals none of the chain's numbers.
    return IsShortWhole(number) ? chain.wholeCases->Target(static_cast<std::int64_t>(number))
                                : chain.wholeCases->Otherwise();
}

[[noreturn]] void ThrowNoEndSw() { throw ScriptError{u"SwitchとEndSwが対応していません"}; }

// The table of a chain that ends at its last partner, when every Case before it has literals alone.
std::optional<WholeCaseTable> WholeCasesOf(const BranchChain& chain) {
    std::unordered_map<std::int64_t, int> targets;
    for (std::size_t i = 0; i + 1 < chain.partners.size(); ++i) {
        const BranchChain::Partner& partner = chain.partners[i];
        if (partner.command != CmdId::Case || !partner.literals) return std::nullopt;
        for (const Text& literal : *partner.literals) {
            if (const auto whole = PlainWholeNumber(literal)) targets.try_emplace(*whole, partner.line);
        }
    }
    return WholeCaseTable{std::move(targets), chain.partners.back().line};
}

}  // namespace

int ExecIf(CmdData& line) {
    const IfForm form = FormOf(line);
    if (form != IfForm::Then) return ExecOneLineIf(line, form);
    const std::uint64_t version = Event::LineTableVersion();
    BranchChain& chain = ChainOf(line);
    if (chain.wholeCases) {
        if (const int branch = TableBranch(chain); branch >= 0) return branch + 1;
    }
    if (OwnConditionHolds(line)) return NextLine(line);
    for (BranchWalk walk{line, Blocks::NextBranch};;) {
        const int branch = walk.Next();
        if (branch == 0) throw ScriptError{u"IfとEndIfが対応していません"};
        if (walk.Command() == CmdId::ElseIf && !walk.Holds()) continue;
        // A walk to the chain's end that changed nothing has judged every condition of the chain.
        if (walk.Command() != CmdId::ElseIf && Event::LineTableVersion() == version && !chain.wholeCasesRead &&
            !chain.partners.empty() && chain.partners.back().line == branch) {
            chain.wholeCases = WholeBranchesOf(line, chain);
            chain.wholeCasesRead = true;
        }
        return branch + 1;
    }
}

// Reached at the end of a branch that was taken: the rest of the block is passed over.
int ExecElse(CmdData& line) {
    const int endIf = Blocks::EndOfIf(line.LineNum());
    if (endIf == 0) throw ScriptError{u"IfとEndIfが対応していません"};
    return endIf + 1;
}

int ExecSwitch(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::Switch);
    SwitchValue value{line};
    BranchChain& chain = ChainOf(line);
    if (chain.wholeCases && value.Whole()) return chain.wholeCases->Target(*value.Whole()) + 1;
    const std::uint64_t version = Event::LineTableVersion();
    for (BranchWalk walk{line, Blocks::NextCase};;) {
        const int branch = walk.Next();
        if (branch == 0) ThrowNoEndSw();
        if (walk.Command() == CmdId::Case && !walk.Matches(value)) continue;
        // A walk to the chain's end that read no script has found every partner as it stands.
        if (walk.Command() != CmdId::Case && Event::LineTableVersion() == version && !chain.wholeCasesRead &&
            !chain.partners.empty() && chain.partners.back().line == branch) {
            chain.wholeCases = WholeCasesOf(chain);
            chain.wholeCasesRead = true;
        }
        return branch + 1;
    }
}

int ExecCase(CmdData& line) {
    const int endSw = Blocks::EndOfSwitch(line.LineNum());
    if (endSw == 0) ThrowNoEndSw();
    return endSw + 1;
}

}  // namespace qel::Commands
