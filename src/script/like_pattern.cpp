/*
 * Matches a text against a pattern in a forward pass that goes back only to the latest star.
 * MatchOne tests a single token and tells where the next one starts, and Matches moves through
 * text and pattern with it; comparison is by exact code, letter case included.
 */
#include "script/like_pattern.h"

namespace qel::Script {
namespace {

class Pattern {
public:
    explicit Pattern(TextView pattern) : pattern_(pattern) {}

    bool Matches(TextView text) const {
        std::size_t t = 0, p = 0;
        std::size_t starPattern = TextView::npos, starText = 0;
        while (t < text.size()) {
            if (p < pattern_.size() && pattern_[p] == u'*') {
                starPattern = ++p;
                starText = t;
                continue;
            }
            std::size_t next = p;
            if (p < pattern_.size() && MatchOne(p, text[t], next)) {
                p = next;
                ++t;
                continue;
            }
            if (starPattern == TextView::npos) return false;
            // The latest star takes one character more and matching resumes behind it: for aab
            // against *ab, b fails at the second a, the star takes the first a, and ab then fits.
            p = starPattern;
            t = ++starText;
        }
        while (p < pattern_.size() && pattern_[p] == u'*') ++p;
        return p == pattern_.size();
    }

private:
    /// Whether the token at `p` takes `c`; `next` is set past the token.
    bool MatchOne(std::size_t p, char16_t c, std::size_t& next) const {
        const char16_t token = pattern_[p];
        next = p + 1;
        if (token == u'?') return true;
        if (token == u'#') return IsDigit(c);
        if (token != u'[') return token == c;
        const std::size_t close = pattern_.find(u']', p + 1);
        // Without a closing bracket, [ stands for itself.
        if (close == TextView::npos) return token == c;
        next = close + 1;
        TextView list = pattern_.substr(p + 1, close - p - 1);
        const bool negated = !list.empty() && list.front() == u'!';
        if (negated) list.remove_prefix(1);
        return InList(list, c) != negated;
    }

    static bool InList(TextView list, char16_t c) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A hyphen makes a range only between two characters; in a- it is an ordinary
            // character.
            if (i + 2 < list.size() && list[i + 1] == u'-') {
                if (c >= list[i] && c <= list[i + 2]) return true;
                i += 2;
            } else if (list[i] == c) {
                return true;
            }
        }
        return false;
    }

    TextView pattern_;
};

}  // namespace

bool MatchesLikePattern(TextView text, TextView pattern) { return Pattern{pattern}.Matches(text); }

}  // namespace qel::Script
