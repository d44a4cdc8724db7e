#pragma once

#include "base/text.h"

namespace qel {

/// Reads the logical lines of a data file: comments dropped, continued lines joined, commas normalised.
class LineReader {
public:
    explicit LineReader(Text content) : content_(std::move(content)) {}

    bool AtEnd() const { return position_ >= content_.size(); }
    /// Empty for an empty line and at the end.
    Text GetLine();
    /// The number of the last physical line that was read.
    int LineNumber() const { return lineNumber_; }

private:
    TextView NextPhysicalLine();

    Text content_;
    std::size_t position_ = 0;
    int lineNumber_ = 0;
};

}  // namespace qel
