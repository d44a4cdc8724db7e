/*
 * Runs script-style regular expressions on the toolkit's PCRE-based engine. The setters only store
 * a pattern or flag and drop the compiled expression; the next Execute, Test or Replace translates
 * and compiles it through Prepared, so a bad pattern is reported at first use, not when it is set.
 * All three then go through Search, and Replace builds its result from the matches Execute
 * returns. Invalid patterns and searches that cost too much both end in a PatternError.
 */
#include "platform/regex.h"

#include <QRegularExpression>
#include <QString>

#include <chrono>

namespace qel {
namespace {

// PCRE already stops one runaway match; this bounds a long run of matches, each of them costly.
constexpr auto kSearchBudget = std::chrono::seconds{2};

QString ToQString(TextView text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

Text ToText(QStringView text) {
    return Text{reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

bool IsHexDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// Where the ECMAScript language and the library's differ, the script's meaning is kept: "$" is the
// end of the text only, "\uXXXX" names a character, "[^]" is any character and "[]" none.
QString Translated(TextView pattern) {
    Text out;
    bool inClass = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        if (c == u'\\' && i + 1 < pattern.size()) {
            // The check above guarantees i + 2 is at most the pattern's size, so this is empty at
            // worst.
            const TextView rest = pattern.substr(i + 2);
            if (pattern[i + 1] == u'u' && rest.size() >= 4 && IsHexDigit(rest[0]) && IsHexDigit(rest[1]) &&
                IsHexDigit(rest[2]) && IsHexDigit(rest[3])) {
                out += Concat(u"\\x{", rest.substr(0, 4), u"}");
                i += 5;
            } else if (pattern[i + 1] == u'u') {
                // Without four hex digits it is the letter itself.
                out += u'u';
                ++i;
            } else {
                // The pair is copied whole, so an escaped "\$", "\[" or "\]" is neither translated
                // nor taken as the edge of a class.
                out += pattern.substr(i, 2);
                ++i;
            }
        } else if (inClass) {
            // Inside a class "$" is an ordinary character, so "[$]" must not become "\z".
            out += c;
            if (c == u']') inClass = false;
        } else if (c == u'[') {
            const TextView rest = pattern.substr(i);
            if (rest.starts_with(u"[]")) {
                // PCRE takes a "]" straight after "[" or "[^" as a member of the class, which
                // would then run on into the rest of the pattern. An empty negative lookahead
                // always fails, as "[]" must.
                out += u"(?!)";
                i += 1;
            } else if (rest.starts_with(u"[^]")) {
                out += u"[\\s\\S]";
                i += 2;
            } else {
                out += c;
                inClass = true;
            }
        } else if (c == u'$') {
            // In PCRE "$" also matches before a final newline: "a$" would find "a" in "a\n", "a\z"
            // does not.
            out += u"\\z";
        } else {
            out += c;
        }
    }
    return ToQString(out);
}

RegExpMatch ToMatch(const QRegularExpressionMatch& found, int groupCount) {
    RegExpMatch match;
    match.firstIndex = static_cast<int>(found.capturedStart());
    match.length = static_cast<int>(found.capturedLength());
    match.value = ToText(found.capturedView());
    // Group n lands at index n - 1. A group that took no part still gets an empty entry, so the
    // size equals the group count, which AppendExpanded relies on.
    for (int group = 1; group <= groupCount; ++group) match.subMatches.push_back(ToText(found.capturedView(group)));
    return match;
}

// The next place to search after an empty match: one character on, never inside a surrogate pair.
qsizetype StepOver(const QString& subject, qsizetype at) {
    // After an empty match at the very end this gives size + 1, which ends the loop in Search.
    ++at;
    if (at < subject.size() && subject[at].isLowSurrogate() && subject[at - 1].isHighSurrogate()) ++at;
    return at;
}

// Searches as a script's global search does: each match from the end of the one before, and one
// character on after an empty one.
std::vector<RegExpMatch> Search(const QRegularExpression& expression, TextView pattern, TextView text, bool all) {
    const QString subject = ToQString(text);
    const int groupCount = expression.captureCount();
    const auto deadline = std::chrono::steady_clock::now() + kSearchBudget;
    std::vector<RegExpMatch> matches;
    qsizetype offset = 0;
    while (offset <= subject.size()) {
        const QRegularExpressionMatch found = expression.match(subject, offset);
        // The library gives up on a match that backtracks without end; it is then not valid.
        if (!found.isValid() || std::chrono::steady_clock::now() > deadline) {
            // The clock is read after each match, so passing the deadline discards the matches
            // already gathered, even if the latest one succeeded.
            throw PatternError{Concat(u"the pattern ", pattern, u" needs too much work")};
        }
        if (!found.hasMatch()) break;
        matches.push_back(ToMatch(found, groupCount));
        if (!all) break;
        // "a*" on "b" matches empty at 0 and again at 1, the end of the text; the next offset, 2,
        // stops the loop.
        offset = found.capturedLength() == 0 ? StepOver(subject, found.capturedEnd()) : found.capturedEnd();
    }
    return matches;
}

// "$nn" when that group exists, else "$n"; the number of characters read after the "$", 0 for none.
std::size_t GroupReference(TextView after, int groupCount, int& group) {
    if (after.empty() || !IsDigit(after[0])) return 0;
    if (after.size() >= 2 && IsDigit(after[1])) {
        const int two = (after[0] - u'0') * 10 + (after[1] - u'0');
        // With one group "$12" fails here and falls back to group 1, leaving "2" as plain text;
        // with twelve groups it is group 12. "$01" also means group 1.
        if (two >= 1 && two <= groupCount) {
            group = two;
            return 2;
        }
    }
    const int one = after[0] - u'0';
    if (one < 1 || one > groupCount) return 0;
    group = one;
    return 1;
}

std::size_t EndOf(const RegExpMatch& match) {
    return static_cast<std::size_t>(match.firstIndex) + static_cast<std::size_t>(match.length);
}

void AppendExpanded(Text& out, TextView replacement, TextView text, const RegExpMatch& match) {
    const int groupCount = static_cast<int>(match.subMatches.size());
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char16_t c = replacement[i];
        const char16_t next = i + 1 < replacement.size() ? replacement[i + 1] : u'\0';
        int group = 0;
        if (c != u'$') {
            out += c;
        } else if (next == u'$') {
            out += u'$';
            ++i;
        } else if (next == u'&') {
            out += match.value;
            ++i;
        } else if (next == u'`') {
            // Taken from the searched text, not from `out`, so earlier replacements never show up
            // in it.
            out += text.substr(0, static_cast<std::size_t>(match.firstIndex));
            ++i;
        } else if (next == u'\'') {
            out += text.substr(EndOf(match));
            ++i;
        } else if (const std::size_t used = GroupReference(replacement.substr(i + 1), groupCount, group)) {
            out += match.subMatches[static_cast<std::size_t>(group - 1)];
            i += used;
        } else {
            // A "$" that introduces nothing known, such as "$0" or one at the end, stays as it is;
            // what follows is read on the next turn.
            out += c;
        }
    }
}

}  // namespace

struct RegExp::Compiled {
    QRegularExpression expression;
};

// Defaulted after Compiled is defined, so the code that destroys `compiled_` sees the complete
// type.
RegExp::RegExp() = default;
RegExp::RegExp(RegExp&&) noexcept = default;
RegExp& RegExp::operator=(RegExp&&) noexcept = default;
RegExp::~RegExp() = default;

void RegExp::SetPattern(TextView pattern) {
    if (pattern == pattern_) return;
    pattern_ = pattern;
    compiled_.reset();
}

void RegExp::SetIgnoreCase(bool on) {
    if (on == ignoreCase_) return;
    ignoreCase_ = on;
    compiled_.reset();
}

// Fills `compiled_` although const, so const calls on one object can still write to it. The
// reference holds until a setter changes the pattern or the case flag.
const RegExp::Compiled& RegExp::Prepared() const {
    if (compiled_) return *compiled_;
    const auto options = ignoreCase_ ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption;
    auto compiled = std::make_unique<Compiled>(Compiled{QRegularExpression{Translated(pattern_), options}});
    if (!compiled->expression.isValid()) {
        // Thrown before anything is stored, so each later use compiles and throws again until the
        // pattern or flag changes.
        throw PatternError{Concat(u"invalid pattern ", pattern_, u": ", ToText(compiled->expression.errorString()))};
    }
    compiled_ = std::move(compiled);
    return *compiled_;
}

std::vector<RegExpMatch> RegExp::Execute(TextView text) const {
    return Search(Prepared().expression, pattern_, text, global_);
}

// Stops at the first match, whatever `global_` says.
bool RegExp::Test(TextView text) const { return !Search(Prepared().expression, pattern_, text, false).empty(); }

Text RegExp::Replace(TextView text, TextView replacement) const {
    Text out;
    std::size_t copied = 0;
    for (const RegExpMatch& match : Execute(text)) {
        // Copies the gap since the previous match. The unsigned subtraction relies on matches
        // coming in order without overlap. For "-" in "a-b-c" with `global_` set, the gaps are "a"
        // and "b", and "c" is added after the loop.
        out += text.substr(copied, static_cast<std::size_t>(match.firstIndex) - copied);
        AppendExpanded(out, replacement, text, match);
        copied = EndOf(match);
    }
    // With no match `copied` is still 0 and the whole text comes back unchanged.
    out += text.substr(copied);
    return out;
}

}  // namespace qel
