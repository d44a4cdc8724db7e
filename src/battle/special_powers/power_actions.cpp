// The special-power rules that units and pilots reach through their actions port.
#include "battle/special_powers/special_powers.h"
#include "units/ports.h"

namespace qel::SpecialPowers {
namespace {

// Holds no state: each override hands its arguments to the function of this namespace, so the
// rules stay there and callers need only the port.
class PowerActions final : public UnitActions {
public:
    bool ApplySpecialPower(const SpecialPowerData& power, Pilot* user, Unit& target, bool isEvent,
                           bool asInstant) override {
        return Apply(power, user, target, isEvent, asInstant);
    }
    void ExecuteSpecialPower(const SpecialPowerData& power, Pilot& user, bool isEvent) override {
        Execute(power, user, isEvent);
    }
    bool IsSpecialPowerUseful(const SpecialPowerData& power, Pilot& user) override { return Useful(power, user); }
    bool PlaySpecialPowerAnimation(const SpecialPowerData& power) override { return PlayAnimation(power); }
};

}  // namespace

void InstallActions() {
    // Static because the port is given its address, which must stay valid after this function
    // returns; a second call installs the same object.
    static PowerActions actions;
    SetUnitActions(&actions);
}

}  // namespace qel::SpecialPowers
