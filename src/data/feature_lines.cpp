/*
 * Reads the features of one record in any of three written forms and adds them to a FeatureList.
 * ReadFeatureLines chooses the form from the first line and, for a block, passes line after line
 * to ReadFeatureBlockLine until one ends it. An empty element only brings a warning with its
 * position and reading goes on, while a missing feature line is fatal.
 */
#include "data/feature_lines.h"

#include "base/numbers.h"
#include "data/fields.h"

namespace qel {

namespace {

constexpr TextView kMissing = u"特殊能力の設定が抜けています。";

/// "特殊能力, A, B": only the first element may hold a comma between quotes.
void ReadOneLine(const DataFile& file, TextView list, FeatureList& features) {
    auto split = SplitAtCommaOutsideQuotes(list);
    TextView rest = list;
    for (int number = 1;; ++number) {
        const TextView element = split ? split->head : TrimBlanks(rest);
        if (element.empty()) {
            file.Warn(Concat(number, u"番目の特殊能力の設定が間違っています。"));
        } else {
            features.AddFeature(element);
        }
        if (!split) return;
        rest = split->rest;
        split = SplitAtComma(rest);
    }
}

// For items "100, 5" ends the block but "100" alone does not; for units either does, as does the
// number in "A, 100". With NumbersRefused this is never true, so the caller must end the block
// itself.
bool EndsBlock(TextView element, bool first, bool followedByComma, FeatureBlockEnd end) {
    if (end == FeatureBlockEnd::NumbersRefused || !IsNumber(element)) return false;
    return end == FeatureBlockEnd::AnyNumericElement || (first && followedByComma);
}

}  // namespace

bool ReadFeatureBlockLine(const DataFile& file, TextView line, FeatureList& features, FeatureBlockEnd end) {
    TextView rest = line;
    for (int number = 1;; ++number) {
        const auto split = SplitAtCommaOutsideQuotes(rest);
        const TextView element = split ? split->head : TrimBlanks(rest);
        if (EndsBlock(element, number == 1, split.has_value(), end)) return true;
        if (element.empty() || (end == FeatureBlockEnd::NumbersRefused && IsNumber(element))) {
            file.Warn(Concat(u"行頭から", number, u"番目の特殊能力の設定が間違っています。"));
        } else {
            features.AddFeature(element);
        }
        if (!split) return false;
        rest = split->rest;
    }
}

Text ReadFeatureLines(DataFile& file, TextView line, FeatureList& features, FeatureBlockEnd end) {
    if (line == u"特殊能力なし") return file.GetLine();
    if (line.starts_with(u"特殊能力,")) {
        // Skips the four characters of 特殊能力 and the comma.
        ReadOneLine(file, line.substr(5), features);
        return file.GetLine();
    }
    if (line != u"特殊能力") file.Fail(kMissing);
    while (true) {
        // Without this the block would wait for its closing line for ever.
        if (file.AtEnd()) file.Fail(kMissing);
        const Text& next = file.GetLine();
        // The whole closing line goes back to the caller, since the file has already moved past
        // it.
        if (ReadFeatureBlockLine(file, next, features, end)) return next;
    }
}

}  // namespace qel
