// The keyword rules behind the engine's own effects for a weapon that has none of its own: tests
// on the weapon's shown name and attribute letters, tried in order, the first that holds giving
// what to play. Every table of the automatic effects is read by the one matcher below.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/text.h"

namespace qel {

class Unit;

namespace Effect {

/// What the rules look at.
struct Strike {
    /// The weapon's shown name.
    TextView name;
    /// The attribute letters of the weapon's definition.
    TextView classes;
    Unit* unit = nullptr;
    int w = 0;
    /// The unit hit, for the sounds that differ on a person.
    Unit* target = nullptr;
    /// The beam test of the attack has found a beam.
    bool isBeam = false;
};

/// A condition on a strike; the default one always holds.
class Test {
public:
    Test() = default;
    template <std::predicate<const Strike&> F>
    requires(!std::same_as<std::remove_cvref_t<F>, Test>) Test(F predicate) : predicate_(std::move(predicate)) {}

    bool operator()(const Strike& strike) const { return !predicate_ || predicate_(strike); }

    friend Test operator&&(Test a, Test b);
    friend Test operator||(Test a, Test b);
    friend Test operator!(Test a);

private:
    std::function<bool(const Strike&)> predicate_;
};

// Each holds when any of its words does. Names and letters compare exactly: full and half width
// differ, and so do katakana and hiragana.
Test Contains(std::initializer_list<TextView> words);
Test EndsWith(std::initializer_list<TextView> words);
Test BeginsWith(std::initializer_list<TextView> words);
Test Is(std::initializer_list<TextView> words);
/// A letter counts unless it is the object of 弱, 効 or 剋.
Test ClassHas(std::initializer_list<TextView> letters);
/// Any occurrence in the letters, objects of modifiers included.
Test ClassContains(std::initializer_list<TextView> letters);
Test AtMostCharacters(int count);

template <class Result>
struct Rule {
    Test when;
    Result then;
};

/// The result of the first rule that holds; null when none does. A result with non-empty
/// `graded` rules stands for its first grade that holds, and when none holds the table goes on.
template <class Rules>
auto FirstMatch(const Rules& rules, const Strike& strike) -> const decltype(std::ranges::begin(rules)->then)* {
    for (const auto& rule : rules) {
        if (!rule.when(strike)) continue;
        if constexpr (requires { rule.then.graded; }) {
            if (!rule.then.graded.empty()) {
                if (const auto* grade = FirstMatch(rule.then.graded, strike)) return grade;
                continue;
            }
        }
        return &rule.then;
    }
    return nullptr;
}

}  // namespace Effect
}  // namespace qel
