#include "status/help/skill_help_figures.h"

#include "units/unit.h"

namespace qel::Help::Figures {

Pilot* CommandingPilot(Unit& unit) {
    // Asking a unit with nobody aboard for its pilot ends the program.
    if (unit.CountPilot() == 0 && !unit.IsFeatureAvailable(u"追加パイロット")) return nullptr;
    return unit.MainPilot();
}

}  // namespace qel::Help::Figures
