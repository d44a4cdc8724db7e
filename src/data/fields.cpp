/*
 * Converts field texts to bounded integers, splits lines at commas and checks names for forbidden
 * characters. The splitters return views into the text they are given, so that text must outlive
 * the result.
 */
#include "data/fields.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/numbers.h"

namespace qel {

int LimitedNumber(double value, FieldLimits limits, FieldWidth width) {
    // Limits apply before the width check: 40000 with a most of 9999 gives 9999, but without
    // limits it does not fit Int16 and throws.
    double limited = RoundHalfEven(value);
    if (limits.most) limited = std::min(limited, static_cast<double>(*limits.most));
    if (limits.least) limited = std::max(limited, static_cast<double>(*limits.least));
    const double low = width == FieldWidth::Int16 ? INT16_MIN : INT32_MIN;
    const double high = width == FieldWidth::Int16 ? INT16_MAX : INT32_MAX;
    // Written as a negated range so that a NaN, which fails both comparisons, throws as well
    // instead of reaching the cast.
    if (!(limited >= low && limited <= high)) throw RangeError{u"a number too large for its field"};
    return static_cast<int>(limited);
}

int LimitedValue(TextView text, FieldLimits limits, FieldWidth width) {
    const auto value = ParseNumber(text);
    if (!value) throw RecordError{u"a number was expected"};
    return LimitedNumber(*value, limits, width);
}

std::optional<CommaSplit> SplitAtComma(TextView text) {
    const std::size_t comma = text.find(u',');
    if (comma == TextView::npos) return std::nullopt;
    // "A," gives an empty rest, not nullopt, so a trailing comma counts as one more, empty
    // element.
    return CommaSplit{TrimBlanks(text.substr(0, comma)), TrimBlanks(text.substr(comma + 1))};
}

std::optional<CommaSplit> SplitAtCommaOutsideQuotes(TextView text) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An unclosed quote hides every comma after it.
        if (text[i] == u'"') quoted = !quoted;
        if (text[i] == u',' && !quoted)
            return CommaSplit{TrimBlanks(text.substr(0, i)), TrimBlanks(text.substr(i + 1))};
    }
    return std::nullopt;
}

int CountChar(TextView text, char16_t c) { return static_cast<int>(std::count(text.begin(), text.end(), c)); }

void CheckDefinitionName(const DataFile& file, TextView name, NameRules rules) {
    // The first failing check decides the message: "A B, 1" is reported for its comma, not its
    // blank.
    if (rules.refuseComma && Contains(name, u',')) file.Fail(u"名称の設定が抜けています。");
    if (Contains(name, u' ')) file.Fail(u"名称に半角スペースは使用出来ません。");
    if (Contains(name, u'（') || Contains(name, u'）')) file.Fail(rules.fullWidthParenthesisMessage);
    if (Contains(name, u'"')) file.Fail(u"名称に\"は使用出来ません。");
}

bool HasBitmapExtension(TextView fileName) { return ToLower(Right(fileName, 4)) == u".bmp"; }

}  // namespace qel
