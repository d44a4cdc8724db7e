// What a special power shows on one unit outside event mode: the message window with the target,
// the change drawn on its square (once a use), and the messages of its effects.
#pragma once

#include "base/text.h"

namespace qel {

class Pilot;
class Unit;
struct SpecialPowerData;

namespace SpecialPowers {

class PowerReport {
public:
    PowerReport(Unit& target, bool isEvent) : target_(target), isEvent_(isEvent) {}

    /// A changed value was drawn on the map.
    bool Drawn() const { return drawn_; }
    bool IsWindowOpen() const;

    /// Puts the target in the message window, beside the selected unit unless it is the target;
    /// the recovery effects then pause 150 ms.
    void Show(bool thenPause);
    void UpdatePanels();
    void Pause(int milliseconds);
    /// Draws the change on the target's square unless one was drawn already in this use.
    void Draw(const Text& change);
    void Message(const Text& message);

    /// A recovery or an increase (a decrease for a negative level): drawn, panels, message.
    void Gain(double level, int change, TextView term, TextView name);
    /// A loss: drawn without sign, panels, the message given.
    void Loss(int loss, const Text& message);

private:
    Unit& target_;
    bool isEvent_;
    bool drawn_ = false;
};

/// "…の<term>が<n>回復した。", or "…減少した。" for a negative level.
Text GainMessage(TextView name, TextView term, int change, double level);
/// The target is the one who loses when it is the selected unit; else it was made to lose.
Text LossMessage(Unit& target, TextView term, int loss);
Text DamageMessage(TextView name, int loss);

/// The pilot ID under which a lasting power is put in effect: the main pilot of the user's unit.
Text UserPilotID(Pilot* user);

/// "偵察": what the unit is worth and what can be taken from it, shown alike in event mode.
void ShowScoutReport(Unit& target);
/// "復活": brings a destroyed unit back beside the user, or restores one whose power was waiting
/// for its destruction.
void ReviveUnit(const SpecialPowerData& power, Pilot* user, Unit& target);

}  // namespace SpecialPowers
}  // namespace qel
