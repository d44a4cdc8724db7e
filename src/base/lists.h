// The two list notations of data files and scripts. Results view the text that was passed in.
#pragma once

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

}  // namespace GeneralLib
}  // namespace qel
