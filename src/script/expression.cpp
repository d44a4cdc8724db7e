// Evaluating expressions: the tree that a text becomes, evaluated to a number or a text as each
// use asks, with the trees kept by their texts.
#include "script/expression.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "base/errors.h"
#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "platform/thread_stack.h"
#include "script/evaluation.h"
#include "script/expression_tree.h"
#include "script/like_pattern.h"
#include "script/number_program.h"
#include "script/ports.h"
#include "script/variables.h"

namespace qel {
namespace Script {
namespace {

double NumberOf(const Node& node);
double ApplyToNumbers(const Node& node);

Value Truth(bool holds) { return Value::Number(holds ? 1 : 0); }

bool IsConcat(const Node& node) { return node.kind == Node::Kind::Operation && node.op == Operator::Concat; }

/// The links of a chain such as "a + b - c", each the left operand of the one above it, from the
/// top down: a chain is applied from its foot up without nesting, however long.
class Chain {
public:
    template <class IsLink>
    Chain(const Node& top, IsLink isLink) {
        for (const Node* link = &top;; link = &link->left.get()) {
            Add(*link);
            if (!isLink(link->left.get())) break;
        }
    }
    std::size_t size() const { return size_; }
    const Node& operator[](std::size_t i) const { return i < kFew ? *few_[i] : *many_[i - kFew]; }
    const Node& foot() const { return (*this)[size_ - 1]; }

private:
    void Add(const Node& link) {
        if (size_ < kFew) {
            few_[size_] = &link;
        } else {
            many_.push_back(&link);
        }
        ++size_;
    }

    static constexpr std::size_t kFew = 16;
    std::array<const Node*, kFew> few_;
    std::vector<const Node*> many_;
    std::size_t size_ = 0;
};

/// Appends EvaluateText(node), reading a text written in the line or held by a stored plain
/// variable in place rather than through a copy.
void AppendText(const Node& node, Text& joined) {
    const Value* held = nullptr;
    if (node.kind == Node::Kind::Constant && (node.constant.IsText() || node.constant.IsEmpty())) {
        if (node.constant.IsEmpty()) {
            const DepthGuard depth;  // as Evaluate takes
            return;
        }
        held = &node.constant;
    } else if (node.kind == Node::Kind::NumberLiteral) {
        held = &node.writtenText;
    } else if (node.kind == Node::Kind::Name && !node.call && !node.variable->isElement) {
        if (const VarData* stored = FindStoredPlain(*node.variable)) {
            const Value& value = stored->value;
            if (value.IsText() || (value.IsNumber() && IsShortWhole(value.AsNumber()))) held = &value;
        }
    }
    if (held == nullptr) {
        joined += EvaluateText(node);
        return;
    }
    const DepthGuard depth;  // as Evaluate takes
    joined += held->AsText();
}

/// Appends the text of a chain "a & b & c" to `joined` in one buffer, left first.
void AppendConcat(const Node& node, Text& joined) {
    const Node& left = node.left.get();
    if (!IsConcat(left)) {
        AppendText(left, joined);
        AppendText(node.right.get(), joined);
        return;
    }
    const Chain chain{node, IsConcat};
    AppendText(chain.foot().left.get(), joined);
    for (std::size_t i = chain.size(); i-- > 0;) AppendText(chain[i].right.get(), joined);
}

// Both sides of a binary operator are read left first, as the text is read.
Value Apply(const Node& node) {
    const auto number = [](const LazyTree& side) { return NumberOf(side.get()); };
    const auto text = [](const LazyTree& side) { return EvaluateText(side.get()); };
    switch (node.op) {
        case Operator::Or: return Truth(number(node.left) != 0 || number(node.right) != 0);
        case Operator::And: return Truth(number(node.left) != 0 && number(node.right) != 0);
        case Operator::Not: return Truth(number(node.right) == 0);
        case Operator::Equal:
        case Operator::NotEqual: {
            if (node.compareAsNumbers) return Value::Number(ApplyToNumbers(node));
            const Text left = text(node.left);
            const bool equal = left == text(node.right);
            return Truth(equal == (node.op == Operator::Equal));
        }
        case Operator::Like: {
            const Text subject = text(node.left);
            return Truth(MatchesLikePattern(subject, text(node.right)));
        }
        case Operator::Concat: {
            Text joined;
            AppendConcat(node, joined);
            return Value::String(std::move(joined));
        }
        default: return Value::Number(ApplyToNumbers(node));
    }
}

/// Whether the operator works on numbers alone and answers a number.
bool OnNumbers(const Node& node) {
    switch (node.op) {
        case Operator::Or:
        case Operator::And:
        case Operator::Not:
        case Operator::Like:
        case Operator::Concat: return false;
        case Operator::Equal:
        case Operator::NotEqual: return node.compareAsNumbers;
        default: return true;
    }
}

/// A call's value as a number, as Evaluate(node, Numeric) gives it, without passing the value
/// through every level of the general evaluation.
double NumberOfCall(const Node& node) {
    const DepthGuard depth;  // as Evaluate takes
    if (Value value = CallFunction(node, ValueType::Numeric); !value.IsEmpty()) return value.AsNumber();
    return ReadVariable(*node.variable, ValueType::Numeric).AsNumber();
}

/// An element's number where ReadWholeElementNumber could not read it, as Evaluate reads it.
double ElementNumber(const Node& node) {
    const DepthGuard depth;  // as Evaluate takes
    return ReadVariable(*node.variable, ValueType::Numeric).AsNumber();
}

/// Numbers written in the text and stored plain variables, the leaves of most arithmetic, are
/// read here without a call: true with the number, or false for what NumberOf must read.
inline bool ReadLeafNumber(const Node& node, double& number) {
    if (node.kind == Node::Kind::NumberLiteral) {
        number = node.constant.AsNumber();
        return true;
    }
    if (node.kind != Node::Kind::Name) return false;
    if (!node.call) {
        if (!node.variable->isElement) {
            const VarData* stored = FindStoredPlain(*node.variable);
            if (stored == nullptr) return false;
            number = stored->value.AsNumber();
        } else if (!ReadWholeElementNumber(*node.variable, number)) {
            number = ElementNumber(node);
        }
    } else if (!ReadArgumentNumber(node, number)) {
        number = NumberOfCall(node);
    }
    return true;
}

/// An operand's number, a leaf read in place and anything else as NumberOf reads it.
inline double OperandNumber(const LazyTree& side) {
    const Node& node = side.get();
    if (double number = 0; ReadLeafNumber(node, number)) return number;
    return NumberOf(node);
}

/// NumberOf(node) through the node's compact form, for a caller that holds `held` of its levels;
/// false when it has none or it cannot run now.
bool RunProgram(const Node& node, int held, double& result) {
    const NumberProgram* program = ProgramOf(node);
    return program != nullptr && program->Run(result, held);
}

/// A chain of arithmetic such as "a + b - c * d", from its foot up, each right operand as read.
/// Out of line, so that the frame of its links does not weigh on every operation of two operands.
[[gnu::noinline]] double ChainNumber(const Node& top) {
    const Chain chain{top, IsArithmeticLink};
    double value = OperandNumber(chain.foot().left);
    for (std::size_t i = chain.size(); i-- > 0;) {
        value = CombineNumbers(chain[i].op, value, OperandNumber(chain[i].right));
    }
    return value;
}

/// An operator of OnNumbers() walked through its operands, without making a Value for its answer.
double WalkNumbers(const Node& node) {
    // A leaf on the left, the usual case, is no link of a chain.
    const Node& below = node.left.get();
    double left = 0;
    if (!ReadLeafNumber(below, left)) {
        if (IsArithmeticOperator(node.op) && IsArithmeticLink(below)) return ChainNumber(node);
        left = NumberOf(below);
    }
    return CombineNumbers(node.op, left, OperandNumber(node.right));
}

/// An operator of OnNumbers(), through its compact form where it runs, without making a Value.
double ApplyToNumbers(const Node& node) {
    if (double result = 0; RunProgram(node, 1, result)) return result;
    return WalkNumbers(node);
}

/// The value of a tree as a number, without making a Value where the tree is plain arithmetic.
double NumberOf(const Node& node) {
    switch (node.kind) {
        case Node::Kind::NumberLiteral: return node.constant.AsNumber();
        case Node::Kind::Inner: {
            if (double result = 0; RunProgram(node, 0, result)) return result;
            const DepthGuard depth;
            return NumberOf(node.inner.get());
        }
        case Node::Kind::Operation: {
            if (double result = 0; RunProgram(node, 0, result)) return result;
            const DepthGuard depth;
            // The compact form has just failed, and would fail again at this depth.
            return OnNumbers(node) ? WalkNumbers(node) : Apply(node).AsNumber();
        }
        case Node::Kind::Name:
            if (!node.call) {
                if (double number = 0; node.variable->isElement) {
                    return ReadWholeElementNumber(*node.variable, number) ? number : ElementNumber(node);
                }
                if (const VarData* stored = FindStoredPlain(*node.variable)) return stored->value.AsNumber();
            } else if (double number = 0; ReadArgumentNumber(node, number)) {
                return number;
            } else {
                return NumberOfCall(node);
            }
            break;
        default: break;
    }
    return Evaluate(node, ValueType::Numeric).AsNumber();
}

Value Nothing(ValueType wanted) {
    if (wanted == ValueType::Numeric) return Value::Number(0);
    if (wanted == ValueType::String) return Value::String({});
    return {};
}

/// Trees of texts evaluated by their text. Beyond this many, or texts of this many characters in
/// all, the cache stops growing, and a text seen for the first time gets a tree for that
/// evaluation only. A tree keeps the text of each operand it has read, so long texts cost far more
/// than their count says: bounded by count alone, the texts that a long run builds and evaluates
/// could keep gigabytes.
constexpr std::size_t kMaxCachedTrees = 200'000;
constexpr std::size_t kMaxCachedCharacters = 8'000'000;

struct TreeCache {
    std::unordered_map<Text, NodeHandle, TextHash, TextEqual> trees;
    std::size_t characters = 0;

    const Node* Find(TextView text) const {
        const auto found = trees.find(text);
        return found == trees.end() ? nullptr : found->second.get();
    }
    bool IsFull() const { return trees.size() >= kMaxCachedTrees || characters >= kMaxCachedCharacters; }
    const Node& Keep(TextView text, NodeHandle tree) {
        characters += text.size();
        return *trees.emplace(Text{text}, std::move(tree)).first->second;
    }
};
TreeCache g_terms;
TreeCache g_expressions;
AddressCache<Node> g_recentTerms;
AddressCache<Node> g_recentExpressions;

}  // namespace

void NodeDeleter::operator()(Node* node) const {
    // A long chain hangs each link from the left of the one above, and deep parentheses each
    // inside the other: they are freed one by one in a loop, so that the depth costs no stack.
    while (node != nullptr) {
        Node* below = node->kind == Node::Kind::Operation ? node->left.Release()
                      : node->kind == Node::Kind::Inner   ? node->inner.Release()
                                                          : nullptr;
        delete node;
        node = below;
    }
}

void LazyTree::Make() const {
    tree_ = MakeTree(text_, isTerm_);
    Text{}.swap(text_);
}

bool IsArithmetic(const Node& tree) {
    const Node* node = &tree;
    while (node->kind == Node::Kind::Inner) node = &node->inner.get();
    return node->kind == Node::Kind::NumberLiteral || (node->kind == Node::Kind::Operation && OnNumbers(*node));
}

const NumberProgram* ProgramOf(const Node& tree) {
    if (!tree.programMade) {
        tree.program = NumberProgram::Of(tree);
        tree.programMade = true;
    }
    return tree.program.get();
}

bool IsComputedNumber(const Node& tree) {
    const Node* node = &tree;
    while (node->kind == Node::Kind::Inner) node = &node->inner.get();
    return node->kind == Node::Kind::Operation && OnNumbers(*node);
}

bool IsOperationOnNumbers(const Node& node) { return node.kind == Node::Kind::Operation && OnNumbers(node); }

int MaxEvaluationDepth() {
    static const int depth = [] {
        const std::optional<StackExtent> stack = ThreadStack();
        return stack ? static_cast<int>(std::min<std::size_t>(stack->size / 4 * 3 / kStackPerLevel, kMostDepth))
                     : kFallbackDepth;
    }();
    return depth;
}

void DepthGuard::CheckLimit() {
    if (!learnt_) {
        learnt_ = true;
        room_ += MaxEvaluationDepth();
    }
    if (room_ <= 0) throw ScriptError{u"式の評価の階層が深すぎます"};
}

Text EvaluateText(const Node& node) {
    if (node.kind == Node::Kind::Constant && (node.constant.IsText() || node.constant.IsEmpty())) {
        const DepthGuard depth;  // as Evaluate takes
        return node.constant.IsEmpty() ? Text{} : node.constant.AsText();
    }
    if (node.kind == Node::Kind::NumberLiteral) {
        const DepthGuard depth;
        return node.writtenText.AsText();
    }
    if (node.kind == Node::Kind::Name && !node.call && !node.variable->isElement) {
        if (const VarData* stored = FindStoredPlain(*node.variable)) {
            const DepthGuard depth;  // as Evaluate takes
            const Value& value = stored->value;
            // A whole number reads back as written, so its text is the one that a number read
            // through a text would give.
            if (value.IsText() || (value.IsNumber() && IsShortWhole(value.AsNumber()))) return value.AsText();
        }
    }
    return Evaluate(node, ValueType::String).As(ValueType::String).TakeText();
}

double EvaluateNumber(const Node& tree) { return NumberOf(tree); }

Value Evaluate(const Node& node, ValueType wanted) {
    const DepthGuard depth;
    switch (node.kind) {
        case Node::Kind::Constant: return node.constant;
        case Node::Kind::Nothing: return Nothing(wanted);
        case Node::Kind::Unbalanced: return wanted == ValueType::Numeric ? Value::Number(0) : Value::String(node.text);
        case Node::Kind::NumberLiteral: return wanted == ValueType::String ? node.writtenText : node.constant;
        case Node::Kind::Substituted: {
            Text text = node.text;
            Expression::ReplaceSubExpression(text);
            return Value::String(std::move(text));
        }
        case Node::Kind::Inner: return Evaluate(node.inner.get(), wanted);
        case Node::Kind::Operation:
            // A number wanted as a text becomes one through As; any other wish takes the number.
            if (OnNumbers(node) && wanted != ValueType::String) return Value::Number(ApplyToNumbers(node));
            return Apply(node).As(wanted);
        case Node::Kind::Name: return EvaluateName(node, wanted);
    }
    return {};
}

}  // namespace Script

namespace Expression {

Value Evaluate(TextView expression, ValueType wanted, bool isTerm) {
    Script::AddressCache<Script::Node>& recent = isTerm ? Script::g_recentTerms : Script::g_recentExpressions;
    if (const Script::Node* tree = recent.Find(expression)) return Script::Evaluate(*tree, wanted);
    Script::TreeCache& cache = isTerm ? Script::g_terms : Script::g_expressions;
    if (const Script::Node* tree = cache.Find(expression)) {
        recent.Remember(expression, tree);
        return Script::Evaluate(*tree, wanted);
    }
    Script::NodeHandle tree = Script::MakeTree(expression, isTerm);
    if (cache.IsFull()) return Script::Evaluate(*tree, wanted);
    return Script::Evaluate(cache.Keep(expression, std::move(tree)), wanted);
}

namespace {
ValueType Deliver(Value value, Text& text, double& number) {
    const ValueType type = value.type();
    if (type == ValueType::String) {
        number = value.AsNumber();
        text = std::move(value).TakeText();
    } else if (type == ValueType::Numeric) {
        number = value.AsNumber();
    }
    return type;
}
}  // namespace

ValueType EvalExpr(TextView expression, ValueType wanted, Text& text, double& number) {
    return Deliver(Evaluate(expression, wanted, false), text, number);
}

ValueType EvalTerm(TextView term, ValueType wanted, Text& text, double& number) {
    return Deliver(Evaluate(term, wanted, true), text, number);
}

double GetValueAsDouble(TextView expression, bool isTerm) {
    return Evaluate(expression, ValueType::Numeric, isTerm).AsNumber();
}

int GetValueAsLong(TextView expression, bool isTerm) { return WholeNumber(GetValueAsDouble(expression, isTerm)); }

Text GetValueAsString(TextView expression, bool isTerm) {
    return Evaluate(expression, ValueType::String, isTerm).TakeText();
}

bool IsExpressionArg(TextView text) { return !text.empty() && (text.front() == u'$' || text.front() == u'('); }

void ReplaceSubExpression(Text& text) {
    int substitutions = 0;
    for (std::size_t start = text.find(u"$("); start != Text::npos; start = text.find(u"$(")) {
        int depth = 1;
        std::size_t close = start + 2;
        for (; close < text.size(); ++close) {
            if (text[close] == u'(') {
                ++depth;
            } else if (text[close] == u')') {
                if (depth == 1) break;
                --depth;
            }
        }
        if (close >= text.size()) return;
        if (++substitutions > Script::kMaxSubstitutions) throw ScriptError{u"「$(」の置き換えが多すぎます"};
        const Text value = GetValueAsString(TextView{text}.substr(start + 2, close - start - 2));
        text.replace(start, close - start + 1, value);
    }
}

void FormatMessage(Text& text) {
    if (Contains(text, u"――")) {
        ReplaceString(text, u"――", u"──");
        ReplaceString(text, u"─―", u"──");
    } else if (Contains(text, u"ーー")) {
        ReplaceString(text, u"ーー", u"──");
        ReplaceString(text, u"─ー", u"──");
    }
    ReplaceSubExpression(text);
}

Text Term(TextView word, const Unit* unit, int width) {
    std::optional<Text> term;
    if (unit != nullptr) term = Script::World().UnitTerm(*unit, word);
    if (!term) {
        const bool isShort = IsOneOf(word, {u"HP", u"EN", u"SP", u"CT"});
        const Text name = Concat(isShort ? u"ShortTerm(" : u"Term(", word, u")");
        if (const VarData* variable = Event::GlobalVariableList.Find(name)) term = variable->value.AsText();
    }
    Text result = term ? std::move(*term) : Text{word};
    if (width > 0) result = RightPaddedString(result, width);
    return result;
}

}  // namespace Expression
}  // namespace qel
