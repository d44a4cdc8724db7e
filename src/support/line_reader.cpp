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

        const bool continued = physical.ends_with(u'_');
        Text piece{physical};
        TrimString(piece);
        if (!continued) {
            line += piece;
            break;
        }
        piece.pop_back();
        line += piece;
    }
    ReplaceString(line, u"，", u", ");
    return line;
}

TextView LineReader::NextPhysicalLine() {
    const TextView content{content_};
    const std::size_t end = std::min(content.find_first_of(u"\r\n", position_), content.size());
    const TextView line = content.substr(position_, end - position_);
    position_ = end;
    if (position_ < content.size() && content[position_] == u'\r') ++position_;
    if (position_ < content.size() && content[position_] == u'\n') ++position_;
    return line;
}

}  // namespace qel
