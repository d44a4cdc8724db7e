// Reading expressions: a text split at its operators, and a term sorted by its kind, into a tree.
#include "base/lists.h"
#include "base/numbers.h"
#include "script/evaluation.h"
#include "script/expression_tree.h"

namespace qel {
namespace Script {
namespace {

struct OperatorWord {
    TextView word;
    Operator op;
    int level;
};
constexpr OperatorWord kOperators[] = {
    {u"or", Operator::Or, 1},           {u"and", Operator::And, 2},      {u"not", Operator::Not, 3},
    {u"=", Operator::Equal, 4},         {u"<>", Operator::NotEqual, 4},  {u"!=", Operator::NotEqual, 4},
    {u"<", Operator::Less, 4},          {u"<=", Operator::LessEqual, 4}, {u">", Operator::Greater, 4},
    {u">=", Operator::GreaterEqual, 4}, {u"like", Operator::Like, 4},    {u"&", Operator::Concat, 5},
    {u"+", Operator::Add, 6},           {u"-", Operator::Subtract, 6},   {u"mod", Operator::Mod, 7},
    {u"\\", Operator::IntDivide, 8},    {u"*", Operator::Multiply, 9},   {u"/", Operator::Divide, 9},
    {u"^", Operator::Power, 10},
};
/// Levels 1 to 3 split at their first occurrence, the others at their last.
constexpr int kLastSplitLevel = 4;

const OperatorWord* FindOperator(TextView element) {
    if (element.empty() || element.size() > 4) return nullptr;
    for (const OperatorWord& candidate : kOperators) {
        if (EqualsIgnoringCase(element, candidate.word)) return &candidate;
    }
    return nullptr;
}

Text JoinElements(const std::vector<TextView>& elements, std::size_t from, std::size_t to) {
    Text joined;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) joined += u' ';
        joined += elements[i];
    }
    return joined;
}

LazyTree Operand(const std::vector<TextView>& elements, std::size_t from, std::size_t to) {
    if (to - from == 1) return LazyTree{Text{elements[from]}, true};
    return LazyTree{JoinElements(elements, from, to), false};
}

NodeHandle MakeNode(Node::Kind kind, TextView text) { return NodeHandle{new Node{kind, Text{text}}}; }

NodeHandle Constant(TextView text, Value value) {
    NodeHandle node = MakeNode(Node::Kind::Constant, text);
    node->constant = std::move(value);
    return node;
}

// Operations and inner texts keep no text of their own, which nothing reads: nested ones would
// otherwise hold a copy of almost the whole text each.

NodeHandle Inner(TextView inner, bool isTerm) {
    NodeHandle node = MakeNode(Node::Kind::Inner, {});
    node->inner = LazyTree{Text{inner}, isTerm};
    return node;
}

/// "&" and the arithmetic levels: a run of one of them, as in "a + b - c", is read as one chain.
constexpr int kFirstChainLevel = 5;

/// The expression split at every operator of `level`, the lowest in it, into links from the left,
/// each the left operand of the next: what splitting at the last one and reading its left operand
/// again gives, made in one pass over the elements.
NodeHandle MakeChain(const std::vector<TextView>& elements, int level) {
    std::vector<std::size_t> splits;
    for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
        const OperatorWord* found = FindOperator(elements[i]);
        if (found != nullptr && found->level == level) splits.push_back(i);
    }
    NodeHandle chain;
    for (std::size_t k = 0; k < splits.size(); ++k) {
        const std::size_t at = splits[k];
        const std::size_t end = k + 1 < splits.size() ? splits[k + 1] : elements.size();
        NodeHandle link = MakeNode(Node::Kind::Operation, {});
        link->op = FindOperator(elements[at])->op;
        // The link before is the left operand, unless its operator stands just before this one:
        // it then ends the left operand's text, where it is no operator, and the text is read anew.
        if (chain && splits[k - 1] + 1 < at) {
            link->left = LazyTree{std::move(chain)};
        } else {
            link->left = at == 0 ? LazyTree{Text{}, false} : Operand(elements, 0, at);
        }
        link->right = Operand(elements, at + 1, end);
        chain = std::move(link);
    }
    return chain;
}

NodeHandle MakeExpression(TextView text) {
    const SplitList split = ListSplit(text);
    if (!split.balanced) return MakeNode(Node::Kind::Unbalanced, text);
    const std::vector<TextView>& elements = split.elements;
    if (elements.empty()) return MakeNode(Node::Kind::Nothing, text);
    if (elements.size() == 1) return MakeTree(elements[0], true);

    const OperatorWord* chosen = nullptr;
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
        const OperatorWord* found = FindOperator(elements[i]);
        if (found == nullptr) continue;
        const bool lower = chosen == nullptr || found->level < chosen->level;
        const bool later = chosen != nullptr && found->level == chosen->level && found->level >= kLastSplitLevel;
        if (lower || later) {
            chosen = found;
            at = i;
        }
    }
    if (chosen == nullptr) return Constant(text, Value::String(Text{text}));
    if (chosen->level >= kFirstChainLevel) return MakeChain(elements, chosen->level);

    NodeHandle node = MakeNode(Node::Kind::Operation, {});
    node->op = chosen->op;
    node->left = at == 0 ? LazyTree{Text{}, false} : Operand(elements, 0, at);
    node->right = Operand(elements, at + 1, elements.size());
    if (chosen->op == Operator::Equal || chosen->op == Operator::NotEqual) {
        node->compareAsNumbers = IsNumber(node->left.text()) || IsNumber(node->right.text());
    }
    return node;
}

bool Encloses(TextView term, char16_t open, char16_t close) {
    return term.size() >= 2 && term.front() == open && term.back() == close;
}

NodeHandle MakeTerm(TextView term) {
    if (term.empty()) return Constant(term, Value{});
    const char16_t first = term.front();
    if (first == u' ' || first == u'　') return Inner(TrimBlanks(term), true);
    if (first == u'"') {
        if (!Encloses(term, u'"', u'"')) return Constant(term, Value::String(Text{term}));
        const TextView inner = term.substr(1, term.size() - 2);
        if (!Contains(inner, u"$(")) return Constant(term, Value::String(Text{inner}));
        NodeHandle node = MakeNode(Node::Kind::Substituted, inner);
        return node;
    }
    if (first == u'`') {
        const TextView text = Encloses(term, u'`', u'`') ? term.substr(1, term.size() - 2) : term;
        return Constant(term, Value::String(Text{text}));
    }
    if (first == u'#') return Constant(term, Value::TextOnly(Text{term}));
    if (first == u'(') {
        if (term.back() != u')' || term.size() < 2) return Constant(term, Value::String(Text{term}));
        return Inner(term.substr(1, term.size() - 2), false);
    }
    if (first == u'\t') return Inner(term, false);
    if (first == u'+' || first == u'-' || IsDigit(first)) {
        if (const auto number = ParseNumber(term)) {
            NodeHandle node = MakeNode(Node::Kind::NumberLiteral, term);
            node->constant = Value::Number(*number);
            node->writtenText = Value::String(Text{term});
            node->writtenText.AsNumber();
            node->writtenPlainly = IsShortWhole(*number) && Value::Number(*number).AsText() == term;
            return node;
        }
    }
    NodeHandle node = MakeNode(Node::Kind::Name, term);
    node->call = RecognizeCall(term);
    node->variable = std::make_unique<VariableName>(term);
    return node;
}

}  // namespace

NodeHandle MakeTree(TextView text, bool isTerm) { return isTerm ? MakeTerm(text) : MakeExpression(text); }

}  // namespace Script
}  // namespace qel
