/*
 * The notation is cut into views of the caller's text, with nothing copied, so that text must
 * outlive the parts. SplitNameLevelData cuts at the first "Lv" and "=", SplitRequirements takes
 * the bracketed parts off the end, last one first, and ReadLevel turns a level into a number.
 */
#include "data/name_level_data.h"

#include "base/errors.h"
#include "base/numbers.h"

namespace qel {

NameLevelData SplitNameLevelData(TextView text) {
    std::size_t lv = text.find(u"Lv");
    const std::size_t equals = text.find(u'=');
    // "ALv2=B" gives A, 2 and B, while "A=BLv2" gives A and the data "BLv2" without a level.
    if (equals != TextView::npos && lv != TextView::npos && equals < lv) lv = TextView::npos;

    NameLevelData parts;
    if (lv == TextView::npos) {
        parts.name = text.substr(0, equals);
        if (equals != TextView::npos) parts.data = text.substr(equals + 1);
        return parts;
    }
    parts.name = text.substr(0, lv);
    if (equals == TextView::npos) {
        parts.level = text.substr(lv + 2);
    } else {
        parts.level = text.substr(lv + 2, equals - lv - 2);
        parts.data = text.substr(equals + 1);
    }
    return parts;
}

namespace {

bool Encloses(TextView text, char16_t open, char16_t close) {
    // The size test keeps a lone quote from serving as both ends.
    return text.size() >= 2 && text.front() == open && text.back() == close;
}

/// The inside of a trailing " <…>" or " (…)" at `mark`, up to the last character.
TextView TrailingPart(TextView text, std::size_t mark) {
    // The mark may have been found in a longer text, hence the limit; the 2 skips the blank and
    // the opening bracket.
    const std::size_t from = std::min(mark + 2, text.size());
    const std::size_t to = text.empty() ? 0 : text.size() - 1;
    return TrimBlanks(from < to ? text.substr(from, to - from) : TextView{});
}

}  // namespace

Requirements SplitRequirements(TextView text, ConditionSearch search) {
    Requirements parts{text, {}, {}};
    // The skills stand last, so they come off first: "A <B> (C)" leaves "A <B>" and the skills
    // "C", and the condition step then leaves "A" and "B".
    if (!text.empty() && text.back() == u')') {
        if (const std::size_t mark = text.find(u" ("); mark != TextView::npos) {
            parts.skills = TrailingPart(text, mark);
            parts.rest = TrimBlanks(text.substr(0, mark));
        } else if (Encloses(text, u'(', u')')) {
            parts.skills = TrimBlanks(text.substr(1, text.size() - 2));
            parts.rest = {};
        }
    }
    const TextView rest = parts.rest;
    if (!rest.empty() && rest.back() == u'>') {
        const std::size_t mark = (search == ConditionSearch::InRest ? rest : text).find(u" <");
        if (mark != TextView::npos) {
            parts.condition = TrailingPart(rest, mark);
            parts.rest = TrimBlanks(rest.substr(0, std::min(mark, rest.size())));
        } else if (Encloses(rest, u'<', u'>')) {
            parts.condition = TrimBlanks(rest.substr(1, rest.size() - 2));
            parts.rest = {};
        }
    }
    return parts;
}

double ReadLevel(TextView text) {
    const auto level = ParseNumber(text);
    if (!level) throw RecordError{u"a level that is not a number"};
    return *level;
}

TextView Unquoted(TextView text) { return Encloses(text, u'"', u'"') ? text.substr(1, text.size() - 2) : text; }

}  // namespace qel
