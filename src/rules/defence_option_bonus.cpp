/*
 * Turns one option word into a bonus: a level read from the defender times a factor, where a
 * factor passed in replaces the built-in one.
 */
#include "rules/defence_option_bonus.h"

#include "base/symbol.h"
#include "units/unit.h"

namespace qel {

double DefenceOptionBonus(Unit& defender, TextView option, TextView skill, std::optional<double> multiplier,
                          bool protection) {
    const auto factor = [&](double wide, double protective) {
        return multiplier.value_or(protection ? protective : wide);
    };
    if (option == u"同調率") {
        const double level = defender.SyncLevel();
        // Levels below 30 give a negative bonus: level 20 with factor 20 gives -200.
        return level == 0 ? 0 : factor(20, 0.5) * (level - 30);
    }
    if (option == u"霊力") return factor(10, 0.2) * defender.PlanaLevel();
    if (option == u"オーラ") return factor(200, 5) * defender.AuraLevel();
    if (option == u"超能力") return factor(200, 5) * defender.PsychicLevel();
    return factor(200, 5) * defender.SkillLevel(Symbol{skill}, 1);
}

}  // namespace qel
