// Terrain adaption ranks and the letters that stand for them ("-", "D" up to "S").
#pragma once

namespace qel {

/// The rank of an adaption letter: "S" 5 down to "D" 1, anything else 0.
int AdaptionRank(char16_t letter);

/// The letter of a rank: 5 or more "S", 4 "A" down to 1 "D", 0 or less "-".
char16_t AdaptionRankLetter(int rank);

/// The letter that status screens and info show for a unit's adaption grade: 5 "S" down to 1 "D",
/// anything else "E".
char16_t ShownAdaptionLetter(int grade);

}  // namespace qel
