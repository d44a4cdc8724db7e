// What the settings dialog shows and changes, apart from its window.
#pragma once

#include "base/text.h"

namespace qel::Qel {

struct MessageSpeed {
    TextView name;
    int wait;
};
/// The choices of the dialog's speed list, in its order.
inline constexpr MessageSpeed kMessageSpeeds[] = {
    {u"手動送り", 10'000'000}, {u"低速", 1000}, {u"普通", 700}, {u"高速", 400}, {u"超高速", 200}, {u"神の領域", 0},
};
/// Empty when no choice has this wait.
TextView MessageSpeedName(int wait);

struct Configuration {
    /// A name of kMessageSpeeds; any other text leaves the wait as it is.
    Text messageSpeed;
    bool battleAnimation = false;
    bool extendedAnimation = false;
    bool weaponAnimation = false;
    bool moveAnimation = false;
    bool specialPowerAnimation = false;
    bool autoMoveCursor = false;
    bool showSquareLine = false;
    bool showTurn = false;
    bool keepEnemyBGM = false;
    /// Takes effect at the next start.
    bool useDirectMusic = false;
    Text midiReset;
    int mp3Volume = 0;
};

/// The dialog as it opens, from the globals and the settings.
Configuration CurrentConfiguration();
/// The battle animations need their library beside the program; without it the box is greyed.
bool IsBattleAnimationInstalled();
/// OK: every value takes effect and is written, in the dialog's order. A greyed box is passed as off.
void ApplyConfiguration(const Configuration& chosen);
/// Cancel: only the volume, which the dialog changes as it moves, is put back.
void CancelConfiguration(const Configuration& opened);
/// The volume typed in the dialog's text box: 0 when it is not a number, else held within 0 to 100.
int TypedVolume(TextView text);

}  // namespace qel::Qel
