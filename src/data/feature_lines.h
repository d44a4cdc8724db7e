// The feature line of unit and item records: "特殊能力なし", "特殊能力, A, B" or a block of lines
// after "特殊能力" alone.
#pragma once

#include "base/text.h"
#include "data/data_file.h"
#include "data/feature.h"

namespace qel {

/// What ends a block of feature lines: the line that holds it is the next line of the record.
enum class FeatureBlockEnd {
    AnyNumericElement,         // units: any element that is a number
    LeadingNumberBeforeComma,  // items: a line whose first element is a number followed by a comma
    NumbersRefused,            // pilots: their own section ends at a blank line, and a number is refused
};

/// One line of a block: its features, up to the element that ends the block. True when one did.
bool ReadFeatureBlockLine(const DataFile& file, TextView line, FeatureList& features, FeatureBlockEnd end);

/// Reads the features that start at `line` and answers the line after them. The end of the file
/// inside a block is the fatal "特殊能力の設定が抜けています。".
Text ReadFeatureLines(DataFile& file, TextView line, FeatureList& features,
                      FeatureBlockEnd end = FeatureBlockEnd::AnyNumericElement);

}  // namespace qel
