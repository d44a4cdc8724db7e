// Automatic counters and additional attacks strike from inside an attack, and each such strike may
// set off the other kind again: two units that answer each other would never stop. The chain is
// cut at a fixed depth.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

namespace Battle {

inline constexpr int kMaxChainedStrikes = 50;
/// Automatic counters and additional attacks in progress, one inside the other.
inline int ChainedStrikes = 0;

inline bool IsChainFull() { return ChainedStrikes >= kMaxChainedStrikes; }

/// Counts one strike of the chain for as long as it lasts.
class [[nodiscard]] ChainedStrike {
public:
    ChainedStrike() { ++ChainedStrikes; }
    ChainedStrike(const ChainedStrike&) = delete;
    ChainedStrike& operator=(const ChainedStrike&) = delete;
    ~ChainedStrike() { --ChainedStrikes; }
};

}  // namespace Battle

// What the two features read alike.

/// The chance of a feature's chance word: a number as it stands, else 100 × the unit's level of
/// the skill it names ÷ 16, a "+n" or "-n" after the name added to the level first.
int FeatureChance(Unit& unit, TextView word);
/// A cost or a threshold word; 0 when it is not a number.
int NumberWord(TextView word);
/// The main pilot's morale; 0 with nobody aboard.
int CommanderMorale(Unit& unit);
/// The sub-situation of a feature's lines and shows: its display name, else its name.
Text FeatureSituation(Unit& unit, int feature);

/// The lines and shows of a unit striking again: its pilot's line for the situation (the one
/// qualified by `sub` when defined), its animation, else its special effect, then its narration,
/// else the fallback text. `quiet` leaves out the line; `onlyWithoutSound` leaves out the
/// animation and effect when the line played a sound.
struct StrikeAnnouncement {
    TextView situation;
    TextView sub;
    bool quiet;
    bool onlyWithoutSound;
    Text fallback;
};
void AnnounceStrike(Unit& unit, const StrikeAnnouncement& announcement);

/// Pays the EN of a feature's strike and shows the panels with it.
void PayStrikeEN(Unit& unit, Unit& opponent, int en);

}  // namespace qel
