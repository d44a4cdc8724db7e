/*
 * Builds the conditions that rule tables test strikes with. The word tests differ only in the
 * comparison they hand to one shared helper, and the operators move finished tests into larger
 * ones, so a compound condition owns its parts. Nothing is compared until the test is called with
 * a strike.
 */
#include "battle_fx/weapon_rules.h"

#include <algorithm>

#include "base/general_lib.h"

namespace qel::Effect {
namespace {

using Words = std::vector<TextView>;

template <class Check>
Test AnyWord(std::initializer_list<TextView> words, Check check) {
    // The list's backing array does not outlive the call that builds the test, so the views are
    // copied into a vector. Their characters are not copied and must outlive the test, as literals
    // do. An empty list never holds.
    return [words = Words(words), check](const Strike& strike) {
        return std::ranges::any_of(words, [&](TextView word) { return check(strike, word); });
    };
}

}  // namespace

Test operator&&(Test a, Test b) {
    return [a = std::move(a), b = std::move(b)](const Strike& strike) { return a(strike) && b(strike); };
}

Test operator||(Test a, Test b) {
    return [a = std::move(a), b = std::move(b)](const Strike& strike) { return a(strike) || b(strike); };
}

// A default test always holds, so its negation never does.
Test operator!(Test a) {
    return [a = std::move(a)](const Strike& strike) { return !a(strike); };
}

Test Contains(std::initializer_list<TextView> words) {
    return AnyWord(words, [](const Strike& strike, TextView word) { return qel::Contains(strike.name, word); });
}

Test EndsWith(std::initializer_list<TextView> words) {
    return AnyWord(words, [](const Strike& strike, TextView word) { return strike.name.ends_with(word); });
}

Test BeginsWith(std::initializer_list<TextView> words) {
    return AnyWord(words, [](const Strike& strike, TextView word) { return strike.name.starts_with(word); });
}

Test Is(std::initializer_list<TextView> words) {
    return AnyWord(words, [](const Strike& strike, TextView word) { return strike.name == word; });
}

Test ClassHas(std::initializer_list<TextView> letters) {
    return AnyWord(letters,
                   [](const Strike& strike, TextView letter) { return InStrNotNest(strike.classes, letter) > 0; });
}

Test ClassContains(std::initializer_list<TextView> letters) {
    return AnyWord(letters,
                   [](const Strike& strike, TextView letter) { return qel::Contains(strike.classes, letter); });
}

Test AtMostCharacters(int count) {
    return [count](const Strike& strike) { return Length(strike.name) <= count; };
}

}  // namespace qel::Effect
