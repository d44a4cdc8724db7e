#include "support/line_reader.h"

#include "base/general_lib.h"

namespace qel {
namespace {

constexpr TextView kCommentMark = u"//";

}  // namespace

Text LineReader::GetLine() {
    Text line;
    while (!AtEnd()) {
        TextView physical = NextPhysicalLine();
        ++lineNumber_;
        // Only a mark in the very first column makes a comment line.
        if (physical.starts_with(u'#')) continue;
        // The mark cuts the line wherever it stands, even between quotes.
        physical = physical.substr(0, physical.find(kCommentMark));

        // Blanks before the mark of a continued line stay, so that "a _" and "b" join as "a b".
        const bool continued = physical.ends_with(u'_');
        const TextView trimmed = TrimBlanks(physical);
        line += continued ? DropRight(trimmed, 1) : trimmed;
        if (!continued) break;
    }
    ReplaceString(line, u"，", u", ");
    return line;
}

TextView LineReader::NextPhysicalLine() {
    const TextView content{content_};
    std::size_t end = position_;
    while (end < content.size() && content[end] != u'\r' && content[end] != u'\n') ++end;
    const TextView line = content.substr(position_, end - position_);
    position_ = end;
    if (position_ < content.size() && content[position_] == u'\r') ++position_;
    if (position_ < content.size() && content[position_] == u'\n') ++position_;
    return line;
}

}  // namespace qel
