// Names from the open sets that authors extend: features, conditions, skills, options.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/text.h"

// clang 14, with which the fuzz targets are built, crashes on some calls of an immediate function
// inside a condition; there a literal is hashed when it is met, as any other text is.
#if defined(__clang__) && __clang_major__ < 15
#define QEL_LITERAL_CONSTEVAL constexpr
#else
#define QEL_LITERAL_CONSTEVAL consteval
#endif

namespace qel {

/// A name with its hash. A literal is hashed by the compiler; any other text is interned for the
/// rest of the run, so a Symbol never dangles. Pass it by value.
class Symbol {
public:
    constexpr Symbol() = default;
    template <std::size_t N>
    QEL_LITERAL_CONSTEVAL Symbol(const char16_t (&literal)[N])
        : characters_(literal), size_(N - 1), hash_(HashIgnoringCase({literal, N - 1})) {}
    Symbol(TextView text);
    Symbol(const Text& text) : Symbol(TextView{text}) {}

    constexpr TextView text() const { return {characters_, size_}; }
    constexpr bool empty() const { return size_ == 0; }
    /// Names that differ only in letter case share their hash.
    constexpr std::uint32_t hash() const { return hash_; }

    friend constexpr bool operator==(Symbol a, Symbol b) {
        return a.hash_ == b.hash_ && (a.characters_ == b.characters_ || a.text() == b.text());
    }
    bool MatchesIgnoringCase(Symbol other) const {
        // Most names are asked as they were written, so the exact comparison goes first.
        return hash_ == other.hash_ &&
               (characters_ == other.characters_ || text() == other.text() || EqualsIgnoringCase(text(), other.text()));
    }

private:
    const char16_t* characters_ = u"";
    std::uint32_t size_ = 0;
    std::uint32_t hash_ = HashIgnoringCase({});
};

inline void AppendPiece(Text& text, std::same_as<Symbol> auto symbol) { text += symbol.text(); }

struct SymbolHash {
    std::size_t operator()(Symbol symbol) const { return symbol.hash(); }
};

/// The names of a short list, searched in a few nanoseconds. Most questions that the rules ask are
/// about something a unit lacks, and one bit answers those.
class SymbolIndex {
public:
    static constexpr int kAbsent = -1;

    void Add(Symbol name) {
        filter_[Word(name)] |= Bit(name);
        names_.push_back(name);
        hashes_.push_back(name.hash());
    }
    void Clear() {
        filter_ = {};
        names_.clear();
        hashes_.clear();
    }
    /// False means absent; true means worth a search.
    bool MayContain(Symbol name) const { return (filter_[Word(name)] & Bit(name)) != 0; }
    /// The 0-based position at which the name was first added, or kAbsent.
    int Find(Symbol name) const { return MayContain(name) ? Search(name) : kAbsent; }
    int FindIgnoringCase(Symbol name) const { return MayContain(name) ? SearchIgnoringCase(name) : kAbsent; }

private:
    static constexpr std::size_t kWords = 8;
    static constexpr std::size_t Word(Symbol name) { return (name.hash() >> 6) % kWords; }
    static constexpr std::uint64_t Bit(Symbol name) { return std::uint64_t{1} << (name.hash() % 64); }
    int Search(Symbol name) const;
    int SearchIgnoringCase(Symbol name) const;

    std::array<std::uint64_t, kWords> filter_{};
    std::vector<Symbol> names_;
    /// The names' hashes side by side, so that a search scans a few cache lines.
    std::vector<std::uint32_t> hashes_;
};

}  // namespace qel
