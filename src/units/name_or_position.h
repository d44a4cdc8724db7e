// How a unit's lists of features, conditions, skills and linked units are indexed: by a 1-based
// position or by a name, the name interned so that a look-up allocates nothing.
#pragma once

#include <cstddef>

#include "base/symbol.h"
#include "base/text.h"

namespace qel {

/// A 1-based position or a name. A literal becomes a name at compile time, so that
/// `unit.FeatureLevel(u"バリア")` costs a hash comparison and no string scan.
class NameOrPosition {
public:
    constexpr NameOrPosition(int position) : position_(position), isPosition_(true) {}
    constexpr NameOrPosition(Symbol name) : name_(name) {}
    template <std::size_t N>
    QEL_LITERAL_CONSTEVAL NameOrPosition(const char16_t (&literal)[N]) : name_(literal) {}
    NameOrPosition(TextView name) : name_(name) {}
    NameOrPosition(const Text& name) : name_(TextView{name}) {}

    constexpr bool IsPosition() const { return isPosition_; }
    constexpr int Position() const { return position_; }
    constexpr Symbol Name() const { return name_; }
    /// What a query that finds nothing shows in place of a display name.
    Text AsText() const { return isPosition_ ? ToText(position_) : Text{name_.text()}; }

private:
    Symbol name_;
    int position_ = 0;
    bool isPosition_ = false;
};

/// The position of a name in an index, letter case ignored. The exact spelling, which is what
/// nearly every caller writes, is tried first because it compares fastest.
inline int FindName(const SymbolIndex& index, Symbol name) {
    const int exact = index.Find(name);
    return exact != SymbolIndex::kAbsent ? exact : index.FindIgnoringCase(name);
}

}  // namespace qel
