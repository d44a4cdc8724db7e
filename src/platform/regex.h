// Regular expressions as scripts write them: ECMAScript-style patterns, "$1" and "$&" in
// replacements, global or first-match-only searches, optionally blind to letter case.
#pragma once

#include <memory>
#include <vector>

#include "base/errors.h"
#include "base/text.h"

namespace qel {

/// An invalid pattern, or a search that would take more work than any sensible one needs.
class PatternError : public EngineError {
public:
    using EngineError::EngineError;
};

struct RegExpMatch {
    /// From 0, in UTF-16 code units.
    int firstIndex = 0;
    int length = 0;
    Text value;
    /// The groups in order; a group that took no part is empty.
    std::vector<Text> subMatches;
};

class RegExp {
public:
    RegExp();
    RegExp(RegExp&&) noexcept;
    RegExp& operator=(RegExp&&) noexcept;
    ~RegExp();

    const Text& pattern() const { return pattern_; }
    void SetPattern(TextView pattern);
    bool ignoreCase() const { return ignoreCase_; }
    void SetIgnoreCase(bool on);
    /// Off: only the first match is found or replaced.
    bool global() const { return global_; }
    void SetGlobal(bool on) { global_ = on; }

    // Each throws PatternError.
    std::vector<RegExpMatch> Execute(TextView text) const;
    bool Test(TextView text) const;
    /// In the replacement, "$n" and "$nn" stand for a group, "$&" for the match, "$`" and "$'" for
    /// what precedes and follows it, and "$$" for "$"; anything else is taken as written.
    Text Replace(TextView text, TextView replacement) const;

private:
    struct Compiled;
    const Compiled& Prepared() const;

    Text pattern_;
    bool ignoreCase_ = false;
    bool global_ = false;
    /// Made on first use after a change of pattern or case.
    mutable std::unique_ptr<Compiled> compiled_;
};

}  // namespace qel
