// The tree that an expression or a term becomes on first use. A node keeps only what reading its
// text tells (its split, its operator, the kind of its term); everything that depends on the state
// of the game is looked up when it is evaluated, so a tree gives what reading the text anew gives.
#pragma once

#include <cstdint>
#include <vector>

#include "base/text.h"
#include "script/call_frames.h"
#include "script/evaluation.h"
#include "script/functions.h"
#include "script/value.h"
#include "script/variables.h"

namespace qel {
struct VarData;
}

namespace qel::Script {

enum class Operator : std::uint8_t {
    Or,
    And,
    Not,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Like,
    Concat,
    Add,
    Subtract,
    Mod,
    IntDivide,
    Multiply,
    Divide,
    Power,
};

class NumberProgram;
struct NumberProgramDeleter {
    void operator()(NumberProgram* program) const;
};
using NumberProgramHandle = std::unique_ptr<NumberProgram, NumberProgramDeleter>;

/// A subtree made when it is first needed, so that unused branches cost nothing and deep texts
/// are refused by the evaluation depth rather than by the stack.
class LazyTree {
public:
    LazyTree() = default;
    LazyTree(Text text, bool isTerm) : text_(std::move(text)), isTerm_(isTerm) {}
    /// A subtree made already, such as the link below in a chain, which keeps no text.
    explicit LazyTree(NodeHandle tree) : tree_(std::move(tree)) {}
    /// Takes the subtree out, if it was made, for the caller to free.
    Node* Release() { return tree_.release(); }
    const Node& get() const {
        if (!tree_) Make();
        return *tree_;
    }
    /// The text until the subtree is made; empty afterwards, so that nested subtrees do not each
    /// hold a copy of almost the whole text.
    const Text& text() const { return text_; }

private:
    void Make() const;

    mutable Text text_;
    bool isTerm_ = true;
    mutable NodeHandle tree_;
};

/// A variable's name as written, read once: a plain name with its hash, or an array element
/// whose index is evaluated at every use.
struct VariableName {
    Text written;
    std::uint32_t hash = 0;
    bool isElement = false;
    /// hp(…), eval(…) and the like: names whose assignment goes elsewhere than to a variable of
    /// that name, so that they are always assigned through their text.
    bool assignsElsewhere = false;
    /// Up to and including the first "[".
    Text head;
    std::vector<LazyTree> indexParts;
    /// Whether the single index is arithmetic (IsComputedNumber): -1 until it is known.
    mutable std::int8_t computedIndex = -1;

    /// The stored record that the plain name found last, kept while no variable has been added or
    /// removed and the running level's sub-locals have the same shape: a sub-local by its place
    /// among the level's slots, any other record by its address.
    mutable std::uint64_t cachedEpoch = 0;
    mutable std::uint64_t cachedShape = ~std::uint64_t{0};
    mutable int cachedSlot = -1;
    mutable VarData* cached = nullptr;
    /// What a Local line taking a slot under this name found of the shape after it.
    mutable Event::ShapeStep pushStep;
    /// An element's array in the local variables, kept while no variable has been removed or a
    /// plain one added (an array's list lasts until its scope is cleared, which changes the epoch).
    mutable std::uint64_t cachedArrayEpoch = 0;
    mutable const VariableScope::ArrayList* cachedArray = nullptr;
    /// The epoch at which the local variables were last seen to hold the array's plain name, which
    /// only a removal, changing the epoch, can take away.
    mutable std::uint64_t localBaseEpoch = 0;

    explicit VariableName(TextView name);
    /// The canonical name: the written one, or the head with the evaluated index.
    Text Canonical() const;
    /// The same, written over `name`, whose storage is reused.
    void CanonicalInto(Text& name) const;
};

/// The parts of a call: "name(arguments)".
struct CallSyntax {
    Text name;
    Text lowerName;
    Text inner;
    std::vector<Text> rawArguments;
    std::vector<LazyTree> arguments;
    bool tooManyArguments = false;
    /// The built-in found for the name, and the table version it was found in.
    mutable Function builtin = nullptr;
    mutable int builtinVersion = -1;
    /// The normal label of the name, and the label version it was found in.
    mutable int label = 0;
    mutable std::uint64_t labelVersion = 0;
    /// Whether the call is args(n) with n written as a number, and that n, as found in the
    /// function table's version `argsVersion`: what a label run as a function reads most.
    mutable bool readsArgument = false;
    mutable int argumentNumber = 0;
    mutable int argsVersion = -1;
    /// Whether the whole term names a definition, as found under the world's DataNamesVersion
    /// `dataNamesVersion` (0 while not found).
    mutable bool isDataName = false;
    mutable std::uint64_t dataNamesVersion = 0;
};

class Node {
public:
    enum class Kind : std::uint8_t {
        /// A value fixed by the text.
        Constant,
        /// An expression of no element: the wanted type with nothing in it.
        Nothing,
        /// Unbalanced brackets: 0 as a number, else the text.
        Unbalanced,
        Operation,
        /// A number written in the text: the text as written when text is wanted.
        NumberLiteral,
        /// A quoted text with substitutions in it.
        Substituted,
        /// A term or expression that stands for another text: the parentheses' content, a term
        /// with blanks around it, a term starting with a tab.
        Inner,
        /// A function call or a variable.
        Name,
    };

    Node(Kind kind, Text text) : kind(kind), text(std::move(text)) {}

    Kind kind;
    Text text;
    Value constant;
    /// A number literal as a text: the text as written, its number read once.
    Value writtenText;
    /// Whether the literal is a short whole number written in its plain form, so that the number
    /// taken as a text (Value::NumericText) is the text as written, with nothing to copy.
    bool writtenPlainly = false;
    // Operation.
    Operator op = Operator::Or;
    LazyTree left;
    LazyTree right;
    bool compareAsNumbers = false;
    // Operation and Inner: arithmetic's compact form (number_program.h), made on first use.
    mutable bool programMade = false;
    mutable NumberProgramHandle program;
    // Inner.
    LazyTree inner;
    // Name.
    std::unique_ptr<CallSyntax> call;
    std::unique_ptr<VariableName> variable;
};

/// A small cache in front of a table keyed by text: texts that a command keeps (its arguments)
/// keep their address, so the address finds them again before any hashing.
template <class T>
class AddressCache {
public:
    const T* Find(TextView text) const {
        const Slot& slot = slots_[SlotOf(text)];
        if (slot.data == text.data() && slot.text == text) return slot.value;
        return nullptr;
    }
    void Remember(TextView text, const T* value) {
        Slot& slot = slots_[SlotOf(text)];
        slot.data = text.data();
        slot.text = Text{text};
        slot.value = value;
    }

private:
    struct Slot {
        const char16_t* data = nullptr;
        Text text;
        const T* value = nullptr;
    };
    static std::size_t SlotOf(TextView text) {
        const auto address = reinterpret_cast<std::uintptr_t>(text.data());
        return ((address >> 3) ^ (address >> 11) ^ text.size()) % kSlots;
    }
    static constexpr std::size_t kSlots = 1024;
    std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
};

/// Taken at each level of nesting of an evaluation (an operand, a term, a call), but not along a
/// chain such as "a + b + c", whose links do not nest: ScriptError beyond MaxEvaluationDepth().
class [[nodiscard]] DepthGuard {
public:
    DepthGuard() {
        if (room_ <= 0) CheckLimit();
        --room_;
    }
    ~DepthGuard() { ++room_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    /// Whether `levels` more guards, each inside the last, would all be taken. False until the
    /// limit is learnt, which the first guard does.
    static bool Allows(int levels) { return levels <= room_; }

private:
    /// Learns the limit at the first evaluation, then refuses the levels beyond it.
    static void CheckLimit();
    /// The levels that may still be taken: the limit less those held. A guard compares this one
    /// count with nothing else; 0 until the limit is learnt, when no level is held.
    static inline int room_ = 0;
    static inline bool learnt_ = false;
};

/// The look-up behind FindStoredPlain, which fills the name's cache. Kept out of line, so that
/// the callers of a cached look-up stay small.
[[gnu::noinline]] VarData* FindStoredPlainAnew(const VariableName& name);
/// The stored record of a plain name, through its cache; null when no scope has it.
inline VarData* FindStoredPlain(const VariableName& name) {
    if (name.cachedEpoch == VariableEpoch && name.cachedShape == Event::CurrentShape()) {
        if (name.cachedSlot < 0) return name.cached;
        return &Event::VarStack[static_cast<std::size_t>(Event::detail::FrameBase + name.cachedSlot)];
    }
    return FindStoredPlainAnew(name);
}
/// The stored, system or formula variable's value, else the name itself (nothing for an element).
Value ReadVariable(const VariableName& name, ValueType wanted);
/// For an element whose index is one plain variable holding a short whole number, where no
/// sub-local can shadow it: true, with the number that evaluating the element's term as a number
/// gives. False for any other element, which is then evaluated as usual.
bool ReadWholeElementNumber(const VariableName& element, double& number);
/// For an element whose index is found as ReadWholeElementNumber finds it: true, with the value
/// that ReadVariable gives. False, having read nothing, for any other element.
bool ReadWholeElement(const VariableName& element, ValueType wanted, Value& value);
/// Assigns as Expression::SetVariable does to the text of `name`, without reading the text again.
void AssignVariable(const VariableName& name, Value&& value);
/// AssignVariable of a number, which a stored plain variable takes in place.
void AssignNumber(const VariableName& name, double number);
/// The call that a term is written as; null when it has no call's form.
std::unique_ptr<CallSyntax> RecognizeCall(TextView term);
/// Whether Evaluate(tree, Undefined) is the number EvaluateNumber(tree) gives: a number written
/// in the text, or arithmetic, maybe in parentheses.
bool IsArithmetic(const Node& tree);
/// Whether Evaluate(tree, String) is the text of the number EvaluateNumber(tree) gives, at the same
/// depth: arithmetic, maybe in parentheses, but no number written in the text, which keeps its
/// spelling.
bool IsComputedNumber(const Node& tree);
/// Whether the node is an operation that works on numbers alone and answers a number.
bool IsOperationOnNumbers(const Node& node);
/// "+", "-", "mod", "\", "*", "/" and "^": what works on two numbers and answers a number.
inline bool IsArithmeticOperator(Operator op) { return op >= Operator::Add; }
/// An operation of arithmetic: as the left operand of another, a link of the same chain.
inline bool IsArithmeticLink(const Node& node) {
    return node.kind == Node::Kind::Operation && IsArithmeticOperator(node.op);
}
/// Evaluate(tree, String)'s text, without making a Value where the tree is a stored variable.
Text EvaluateText(const Node& tree);
/// The whole value of a term that is a name: a call when it is one, else a variable.
Value EvaluateName(const Node& node, ValueType wanted);
/// Empty when the term is no call or the call was refused.
Value CallFunction(const Node& node, ValueType wanted);
/// The args built-in.
Value Args(const FunctionCall& call);
/// For a term that is args(n) with n written as a number: true, with the value that evaluating
/// the term gives. False, having read nothing, for any other term.
bool ReadArgumentValue(const Node& node, Value& value);
/// The same without the evaluation's level, which the caller takes: the value that evaluating the
/// term gives, as it stands on the argument stack; null for any other term.
const Value* ArgumentOf(const Node& node);
/// ReadArgumentNumber while the call's reading is not known for the function table's version.
bool ReadArgumentNumberAnew(const Node& node, double& number);
/// args(n) as a number: the running call's argument n, or 0 beyond them.
inline double ArgumentNumber(int n) {
    return n >= 1 && n <= Event::ArgumentCount()
               ? Event::ArgStack[static_cast<std::size_t>(Event::ArgIndex - n + 1)].AsNumber()
               : 0;
}
/// Whether the call is args(n) with n written as a number, the built-in that labels run as
/// functions read most; then `number` is what the call gives as a number. A call known to be
/// something else costs one test.
inline bool ReadArgumentNumber(const Node& node, double& number) {
    const CallSyntax& call = *node.call;
    if (call.argsVersion != detail::FunctionVersion) return ReadArgumentNumberAnew(node, number);
    if (!call.readsArgument) return false;
    const DepthGuard depth;  // as the call's evaluation takes
    number = ArgumentNumber(call.argumentNumber);
    return true;
}
/// Splits the text between a call's parentheses (or an array's brackets) at its top-level commas.
std::vector<TextView> SplitArguments(TextView inner);
/// An argument with a blank after its first character is a whole expression.
bool IsWholeExpressionArgument(TextView argument);
/// Spaces, tabs and full-width spaces.
constexpr bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'　'; }

}  // namespace qel::Script
