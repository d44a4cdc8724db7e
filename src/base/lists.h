// The two list notations of data files and scripts. Results view the text that was passed in.
#pragma once

#include <array>
#include <vector>

#include "base/text.h"

namespace qel {
inline namespace GeneralLib {

// Word lists: words between runs of the space character. Positions count from 1.
int LLength(TextView list);
TextView LIndex(TextView list, int position);
std::vector<TextView> LSplit(TextView list);
bool HasWord(TextView list, TextView word);

// Grouped lists: elements between spaces or tabs, where quotes, backquotes and brackets hold blanks.
/// -1 when the list is unbalanced.
int ListLength(TextView list);
TextView ListIndex(TextView list, int position);
/// Everything from the start of the element on.
TextView ListTail(TextView list, int position);

struct SplitList {
    /// The last element of an unbalanced list holds the rest of the text.
    std::vector<TextView> elements;
    bool balanced = true;
};
SplitList ListSplit(TextView list);

/// A grouped list read once, for callers that ask for many of its elements: Length and Index
/// answer as ListLength and ListIndex do. Allocates nothing.
class ListReader {
public:
    explicit ListReader(TextView list);
    int Length() const { return balanced_ ? count_ : -1; }
    TextView Index(int position) const;

private:
    static constexpr int kKept = 16;
    TextView list_;
    std::array<TextView, kKept> kept_{};
    int count_ = 0;
    bool balanced_ = true;
    /// The position of the element at which a closing bracket ended the scan; 0 for none.
    int underflowAt_ = 0;
};

}  // namespace GeneralLib
}  // namespace qel
