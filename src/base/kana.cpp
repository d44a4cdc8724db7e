#include "base/kana.h"

#include <algorithm>

namespace qel {
namespace {

constexpr char16_t kFirstHalfWidthKana = u'｡';
constexpr char16_t kLastHalfWidthKana = u'ﾟ';
constexpr char16_t kHalfWidthVoicing = u'ﾞ';
constexpr char16_t kHalfWidthSemiVoicing = u'ﾟ';

/// The full-width forms of U+FF61 to U+FF9F, in order.
constexpr char16_t kFullWidthKana[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリ"
    u"ルレロワン゛゜";
static_assert(std::size(kFullWidthKana) - 1 == kLastHalfWidthKana - kFirstHalfWidthKana + 1);

constexpr bool IsHalfWidthKana(char16_t c) { return c >= kFirstHalfWidthKana && c <= kLastHalfWidthKana; }

// Voiced kana follow their plain forms in the character set: ガ is カ + 1, バ is ハ + 1 and パ is ハ + 2.
constexpr bool TakesVoicing(char16_t c) {
    return TextView{u"カキクケコサシスセソタチツテトハヒフヘホ"}.find(c) != TextView::npos;
}
constexpr bool TakesSemiVoicing(char16_t c) { return TextView{u"ハヒフヘホ"}.find(c) != TextView::npos; }

/// The full-width form of the half-width kana at `i`, joined with a voicing mark after it; `i` is left
/// on the last character used.
char16_t FullWidthKana(TextView text, std::size_t& i) {
    const char16_t kana = kFullWidthKana[text[i] - kFirstHalfWidthKana];
    if (i + 1 >= text.size()) return kana;
    if (text[i + 1] == kHalfWidthVoicing) {
        if (kana == u'ウ') return ++i, u'ヴ';
        if (TakesVoicing(kana)) return ++i, static_cast<char16_t>(kana + 1);
    }
    if (text[i + 1] == kHalfWidthSemiVoicing && TakesSemiVoicing(kana)) return ++i, static_cast<char16_t>(kana + 2);
    return kana;
}

constexpr bool IsHalfWidthAscii(char16_t c) { return c >= u'!' && c <= u'~'; }
constexpr bool IsFullWidthAscii(char16_t c) { return c >= u'！' && c <= u'～'; }
constexpr char16_t kWidthOffset = u'！' - u'!';

/// Katakana whose hiragana the code page holds: ァ to ン, and the two iteration marks.
constexpr char16_t Hiragana(char16_t c) {
    if (c >= u'ァ' && c <= u'ン') return static_cast<char16_t>(c - (u'ァ' - u'ぁ'));
    if (c == u'ヽ' || c == u'ヾ') return static_cast<char16_t>(c - (u'ヽ' - u'ゝ'));
    return c;
}

/// The form in which names are compared: half-width kana made full-width, full-width Latin letters,
/// digits and signs made half-width, letters in lower case and katakana as hiragana.
Text NameKey(TextView text) {
    Text key;
    key.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (IsHalfWidthKana(c)) c = FullWidthKana(text, i);
        if (IsFullWidthAscii(c)) c = static_cast<char16_t>(c - kWidthOffset);
        if (c == u'\u3000') c = u' ';
        if (c == u'ヴ') c = u'ゔ';
        if (c == u'ヵ' || c == u'ヶ') c = static_cast<char16_t>(c - (u'ヵ' - u'ゕ'));
        key += Hiragana(FoldCase(c));
    }
    return key;
}

}  // namespace

Text ToFullWidth(TextView text) {
    Text wide;
    wide.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u' ') {
            wide += u'\u3000';
        } else if (IsHalfWidthAscii(c)) {
            wide += static_cast<char16_t>(c + kWidthOffset);
        } else if (IsHalfWidthKana(c)) {
            wide += FullWidthKana(text, i);
        } else {
            wide += c;
        }
    }
    return wide;
}

int CompareNames(TextView a, TextView b) {
    const Text keyA = NameKey(a);
    const Text keyB = NameKey(b);
    const int order = keyA.compare(keyB);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

inline namespace GeneralLib {

Text StrToHiragana(TextView text) {
    Text hiragana{text};
    for (char16_t& c : hiragana) c = Hiragana(c);
    return hiragana;
}

}  // namespace GeneralLib
}  // namespace qel
