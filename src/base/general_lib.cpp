#include "base/general_lib.h"

#include "base/cp932.h"

namespace qel {
inline namespace GeneralLib {
namespace {

/// The marks that make the attribute after them the object of another (weak against, effective, ...).
constexpr bool IsClassPrefix(char16_t c) { return c == u'弱' || c == u'効' || c == u'剋'; }
/// What may follow 低 (lowers attack, defence, luck or movement).
constexpr bool IsLoweredStatistic(char16_t c) { return c == u'攻' || c == u'防' || c == u'運' || c == u'移'; }

constexpr bool IsTrimmedBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

Text Padding(TextView text, int width) {
    const int missing = width - ByteWidth(text);
    return missing > 0 ? Text(static_cast<std::size_t>(missing), u' ') : Text{};
}

/// Replaces every occurrence and searches the whole changed text again, until none is left.
void ReplaceInPlaceUntilGone(Text& text, TextView searched, TextView replacement, std::size_t found) {
    // Moving a character one place at a time, as "ab" to "ba" does, takes fewer rounds than the
    // square of the length; the limit only ends what would otherwise never end.
    const std::size_t mostRounds = (text.size() + 1) * (text.size() + 1);
    for (std::size_t round = 0; found != Text::npos && round < mostRounds; ++round) {
        text.replace(found, searched.size(), replacement);
        found = text.find(searched);
    }
}

}  // namespace

int InStrNotNest(TextView text, TextView searched, int start) {
    int found = InStr(text, searched, start);
    if (found <= 1) return found;
    while (found > 0) {
        if (!IsClassPrefix(text[static_cast<std::size_t>(found - 2)])) return found;
        found = found < Length(text) ? InStr(text, searched, found + 1) : 0;
    }
    return 0;
}

int InStrRev(TextView text, TextView searched) {
    if (searched.empty()) return Length(text) + 1;
    const std::size_t found = text.rfind(searched);
    return found == TextView::npos ? 0 : static_cast<int>(found) + 1;
}

bool ReplaceString(Text& text, TextView searched, TextView replacement) {
    if (searched.empty()) return false;
    const std::size_t found = text.find(searched);
    if (found == Text::npos) return false;
    // Writing a text over itself would find it again for ever.
    if (searched == replacement) return true;
    if (searched.size() == replacement.size()) {
        ReplaceInPlaceUntilGone(text, searched, replacement, found);
    } else {
        text = Replaced(text, searched, replacement);
    }
    return true;
}

void TrimString(Text& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsTrimmedBlank(text[first])) ++first;
    while (last > first && IsTrimmedBlank(text[last - 1])) --last;
    if (first == 0 && last == text.size()) return;
    text = text.substr(first, last - first);
}

bool IsSpace(TextView text) {
    if (text.empty()) return true;
    const char16_t c = text[0];
    return c == u'\t' || c == u'\r' || c == u' ' || c == u'\u00A0';
}

Text LeftPaddedString(TextView text, int width) { return Padding(text, width) + Text{text}; }

Text RightPaddedString(TextView text, int width) { return Text{text} + Padding(text, width); }

TextView GetClassBundle(TextView classes, int& position, int cutLength) {
    if (position < 1) position = 1;
    const int start = position;
    const int length = Length(classes);
    if (start > length) return {};
    const auto at = [classes](int i) { return classes[static_cast<std::size_t>(i - 1)]; };
    int i = start;
    while (i <= length && IsClassPrefix(at(i))) {
        if (i == length) {
            position = length;
            return {};
        }
        ++i;
    }
    if (i <= length && at(i) == u'低') {
        if (i == length || !IsLoweredStatistic(at(i + 1))) {
            position = i + 1;
            return {};
        }
        ++i;
    }
    position = i;
    return Mid(classes, start, cutLength > 0 ? cutLength : i - start + 1);
}

}  // namespace GeneralLib
}  // namespace qel
