/*
 * Converts between letters and numbers by fixed tables. The two number-to-letter functions differ
 * outside 1 to 5: 0 gives "-" or "E", and 6 gives "S" or "E".
 */
#include "units/adaption_ranks.h"

namespace qel {

int AdaptionRank(char16_t letter) {
    switch (letter) {
        case u'S': return 5;
        case u'A': return 4;
        case u'B': return 3;
        case u'C': return 2;
        case u'D': return 1;
        default: return 0;
    }
}

char16_t AdaptionRankLetter(int rank) {
    if (rank >= 5) return u'S';
    constexpr char16_t kLetters[] = {u'-', u'D', u'C', u'B', u'A'};
    return rank <= 0 ? u'-' : kLetters[rank];
}

char16_t ShownAdaptionLetter(int grade) {
    constexpr char16_t kLetters[] = u"EDCBAS";
    return grade >= 1 && grade <= 5 ? kLetters[grade] : u'E';
}

}  // namespace qel
