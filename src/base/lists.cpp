/*
 * Splits text into list elements and answers with counts, single elements, tails or whole splits.
 * Plain lists break at spaces alone; grouped lists also break at tabs, but keep quoted and
 * bracketed stretches whole, marks included. The free functions each scan afresh from the start of
 * the text, while ListReader scans once up front and keeps the first elements. Results are views
 * into the caller's text, which must outlive them.
 */
#include "base/lists.h"

namespace qel {
inline namespace GeneralLib {
namespace {

/// Walks the words of a word list, which only the space character separates.
class WordScanner {
public:
    explicit WordScanner(TextView list) : list_(list) {}

    /// False when no word is left.
    bool Next(TextView& word) {
        while (position_ < list_.size() && list_[position_] == u' ') ++position_;
        if (position_ >= list_.size()) return false;
        const std::size_t begin = position_;
        while (position_ < list_.size() && list_[position_] != u' ') ++position_;
        word = list_.substr(begin, position_ - begin);
        return true;
    }

private:
    TextView list_;
    std::size_t position_ = 0;
};

struct Element {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// A closing bracket took the depth below 0 inside the element; the scan goes no further.
    bool underflow = false;
    /// The text ended inside a quoted stretch or a bracket.
    bool open = false;
};

constexpr bool IsListBlank(char16_t c) { return c == u' ' || c == u'\t'; }

/// Walks the elements of a grouped list, where quotes, backquotes and brackets hold blanks.
class GroupScanner {
public:
    explicit GroupScanner(TextView list) : list_(list) {}

    /// False when no element is left.
    bool Next(Element& element) {
        while (position_ < list_.size() && IsListBlank(list_[position_])) ++position_;
        if (position_ >= list_.size()) return false;
        element = Element{position_};
        // Bad nesting still counts as an element found; callers learn of it only from the flags.
        if (!Scan(element)) element.underflow = true;
        return true;
    }
    /// Skips blanks and answers where the next element starts; npos when none is left.
    std::size_t NextStart() {
        while (position_ < list_.size() && IsListBlank(list_[position_])) ++position_;
        return position_ < list_.size() ? position_ : TextView::npos;
    }

private:
    /// False when the depth falls below 0.
    bool Scan(Element& element) {
        bool inQuotes = false;
        bool inBackquotes = false;
        // One depth serves both kinds of bracket, so "(a]" counts as closed.
        int depth = 0;
        for (; position_ < list_.size(); ++position_) {
            const char16_t c = list_[position_];
            // Quoted states are tested before all else, so blanks and brackets inside them are
            // plain text, and neither kind of quote opens within the other.
            if (inBackquotes) {
                inBackquotes = c != u'`';
            } else if (inQuotes) {
                inQuotes = c != u'"';
            } else if (depth == 0 && IsListBlank(c)) {
                break;
            } else if (c == u'"') {
                inQuotes = true;
            } else if (c == u'`') {
                inBackquotes = true;
            } else if (c == u'(' || c == u'[') {
                ++depth;
            } else if ((c == u')' || c == u']') && --depth < 0) {
                // The element takes all the remaining text and the scanner stops at the end, so an
                // underflowing element is the last one: "a b) c" yields "a" and then "b) c".
                element.end = list_.size();
                position_ = list_.size();
                return false;
            }
        }
        element.end = position_;
        // Can be true only at the end of the text, because a blank ends an element only outside
        // quotes and at depth 0.
        element.open = inQuotes || inBackquotes || depth > 0;
        return true;
    }

    TextView list_;
    std::size_t position_ = 0;
};

TextView Piece(TextView list, const Element& element) {
    return list.substr(element.begin, element.end - element.begin);
}

}  // namespace

int LLength(TextView list) {
    WordScanner scanner{list};
    int count = 0;
    for (TextView word; scanner.Next(word);) ++count;
    return count;
}

TextView LIndex(TextView list, int position) {
    if (position <= 0) return {};
    WordScanner scanner{list};
    TextView word;
    for (int i = 1; scanner.Next(word); ++i) {
        if (i == position) return word;
    }
    return {};
}

std::vector<TextView> LSplit(TextView list) {
    std::vector<TextView> words;
    WordScanner scanner{list};
    for (TextView word; scanner.Next(word);) words.push_back(word);
    return words;
}

bool HasWord(TextView list, TextView word) {
    WordScanner scanner{list};
    for (TextView each; scanner.Next(each);) {
        if (each == word) return true;
    }
    return false;
}

int ListLength(TextView list) {
    GroupScanner scanner{list};
    int count = 0;
    for (Element element; scanner.Next(element);) {
        // One unbalanced element spoils the whole count, whereas an empty list gives 0.
        if (element.underflow || element.open) return -1;
        ++count;
    }
    return count;
}

TextView ListIndex(TextView list, int position) {
    if (position <= 0) return {};
    GroupScanner scanner{list};
    Element element;
    for (int i = 1; scanner.Next(element); ++i) {
        // An element left open is still returned, running to the end of the text; only an
        // underflowing one gives nothing.
        if (element.underflow) return {};
        if (i == position) return Piece(list, element);
    }
    return {};
}

TextView ListTail(TextView list, int position) {
    if (position <= 0) return {};
    GroupScanner scanner{list};
    Element element;
    // Checks only the elements it skips, not the tail itself. Position 1 skips none, and trailing
    // blanks stay: "a (b c) " at 2 gives "(b c) ".
    for (int i = 1; i < position; ++i) {
        if (!scanner.Next(element) || element.underflow) return {};
    }
    const std::size_t start = scanner.NextStart();
    return start == TextView::npos ? TextView{} : list.substr(start);
}

ListReader::ListReader(TextView list) : list_(list) {
    GroupScanner scanner{list};
    for (Element element; scanner.Next(element);) {
        ++count_;
        if (count_ <= kKept) kept_[static_cast<std::size_t>(count_ - 1)] = Piece(list, element);
        if (element.underflow || element.open) balanced_ = false;
        if (element.underflow && underflowAt_ == 0) underflowAt_ = count_;
    }
}

TextView ListReader::Index(int position) const {
    if (position <= 0 || position > count_) return {};
    // Gives the same answers as ListIndex: elements before the underflow can still be read.
    if (underflowAt_ != 0 && underflowAt_ <= position) return {};
    if (position <= kKept) return kept_[static_cast<std::size_t>(position - 1)];
    // Elements past the kept ones cost a new scan from the start.
    return ListIndex(list_, position);
}

SplitList ListSplit(TextView list) {
    SplitList split;
    GroupScanner scanner{list};
    for (Element element; scanner.Next(element);) {
        split.elements.push_back(Piece(list, element));
        if (element.underflow || element.open) {
            // The unbalanced piece stays in the result as its last element, even on underflow,
            // where ListIndex would give an empty view.
            split.balanced = false;
            break;
        }
    }
    return split;
}

}  // namespace GeneralLib
}  // namespace qel
