#include "base/symbol.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace qel {
namespace {

struct ExactHash {
    std::size_t operator()(TextView text) const { return std::hash<TextView>{}(text); }
};

/// Every name interned so far. A deque never moves its texts, so their characters stay put.
struct Interned {
    std::deque<Text> texts;
    std::unordered_map<TextView, const char16_t*, ExactHash> byText;
};

const char16_t* Intern(TextView text) {
    // Never destroyed: a Symbol in a static may be read while the program's statics are.
    static Interned& interned = *new Interned;
    if (const auto found = interned.byText.find(text); found != interned.byText.end()) return found->second;
    const Text& stored = interned.texts.emplace_back(text);
    interned.byText.emplace(TextView{stored}, stored.data());
    return stored.data();
}

}  // namespace

Symbol::Symbol(TextView text)
    : characters_(Intern(text)), size_(static_cast<std::uint32_t>(text.size())), hash_(HashIgnoringCase(text)) {}

// The hashes are scanned by the unrolled std::find; only an equal hash looks at the names.
int SymbolIndex::Search(Symbol name) const {
    for (auto it = hashes_.begin(); (it = std::find(it, hashes_.end(), name.hash())) != hashes_.end(); ++it) {
        const auto i = static_cast<std::size_t>(it - hashes_.begin());
        if (names_[i] == name) return static_cast<int>(i);
    }
    return kAbsent;
}

namespace {

/// Equality only, which needs no ordering of the characters: names are short.
bool SameCharacters(TextView a, TextView b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

int SymbolIndex::SearchIgnoringCase(Symbol name) const {
    const TextView text = name.text();
    for (auto it = hashes_.begin(); (it = std::find(it, hashes_.end(), name.hash())) != hashes_.end(); ++it) {
        const auto i = static_cast<std::size_t>(it - hashes_.begin());
        // The hashes are equal: the spelling as asked is tried first, then the letter case.
        const TextView candidate = names_[i].text();
        if (candidate.data() == text.data() || SameCharacters(candidate, text) || EqualsIgnoringCase(candidate, text)) {
            return static_cast<int>(i);
        }
    }
    return kAbsent;
}

}  // namespace qel
