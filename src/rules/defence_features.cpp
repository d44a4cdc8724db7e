#include "rules/defence_features.h"

#include <optional>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/symbol.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

/// The bonus of a skill word, with the factor written after "*" or the one of the kind.
double SkillBonus(Unit& target, const Pilot* pilot, TextView word, bool armour) {
    const std::size_t star = word.find(u'*');
    const TextView skill = word.substr(0, star);
    const std::optional<double> written = star == TextView::npos ? std::nullopt : ParseNumber(word.substr(star + 1));
    const auto factor = [&](double forArmour, double forResistance) {
        return written.value_or(armour ? forArmour : forResistance);
    };
    if (skill == u"同調率") {
        const int rate = pilot ? pilot->SynchroRate() : 0;
        return rate == 0 ? 0 : factor(5, 0.5) * (rate - 30);
    }
    if (skill == u"霊力") return factor(2, 0.2) * (pilot ? const_cast<Pilot*>(pilot)->Plana() : 0);
    if (skill == u"オーラ") return factor(50, 5) * target.AuraLevel();
    if (skill == u"超能力") return factor(50, 5) * target.PsychicLevel();
    if (skill == u"超感覚") {
        const double level = pilot ? pilot->SkillLevel(Symbol{u"超感覚"}) + pilot->SkillLevel(Symbol{u"知覚強化"}) : 0;
        return factor(50, 5) * level;
    }
    return factor(50, 5) * (pilot ? pilot->SkillLevel(Symbol{skill}) : 0);
}

/// The feature's bonus from its option words: the last skill word counts. None when the feature
/// needs an ability ("能力必要") that gives nothing.
std::optional<double> FeatureBonus(Unit& target, const Pilot* pilot, const ListReader& data, bool armour) {
    bool needsAbility = false;
    std::optional<double> bonus;
    for (int k = 4; k <= data.Length(); ++k) {
        const TextView word = data.Index(k);
        if (word == u"能力必要") {
            needsAbility = true;
        } else if (!word.empty()) {
            bonus = SkillBonus(target, pilot, word, armour);
        }
    }
    for (int k = 1; k <= data.Length(); ++k) {
        if (data.Index(k) == u"能力必要") needsAbility = true;
    }
    if (needsAbility && bonus.value_or(0) == 0) return std::nullopt;
    return bonus.value_or(0);
}

/// The two features that lower damage by level and by skill. Armour counts in whole points,
/// rounding its running total at each feature; resistance keeps its fractions.
enum class Protection { Armour, Resistance };

/// Adds up, over the target's features of that kind that cover the weapon's attributes and whose
/// morale is met, the feature's level times its weight plus its skill bonus.
double TotalOfCoveringFeatures(Unit& target, const Pilot* pilot, TextView weaponClass, Protection kind) {
    const bool armour = kind == Protection::Armour;
    const Symbol feature = armour ? Symbol{u"アーマー"} : Symbol{u"レジスト"};
    // Most units have neither: one bit answers.
    if (!target.IsFeatureAvailable(feature)) return 0;
    const int perLevel = armour ? 100 : 10;
    const int morale = pilot ? pilot->Morale() : 0;
    double sum = 0;
    for (int i = target.NextFeatureNamed(feature, 0); i != 0; i = target.NextFeatureNamed(feature, i)) {
        const ListReader& data = target.ActiveFeatures().At(i).DataWords();
        if (!target.IsAttributeClassified(data.Index(2), weaponClass)) continue;
        if (StrToLng(data.Index(3)) > morale) continue;
        const auto bonus = FeatureBonus(target, pilot, data, armour);
        if (!bonus) continue;
        sum = sum + perLevel * target.FeatureLevel(i) + *bonus;
        if (armour) sum = RoundToInt(sum);
    }
    return sum;
}

}  // namespace

int ArmourFeatureSum(Unit& target, const Pilot* commander, TextView weaponClass) {
    return static_cast<int>(TotalOfCoveringFeatures(target, commander, weaponClass, Protection::Armour));
}

double ResistanceFeatureSum(Unit& target, const Pilot* commander, TextView weaponClass) {
    return TotalOfCoveringFeatures(target, commander, weaponClass, Protection::Resistance);
}

}  // namespace qel
