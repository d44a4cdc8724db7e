// Who joins a combination weapon or ability: partners named by the user's "合体技" feature, found
// in formation around the user or the target.
#include "rules/combination.h"

#include <algorithm>
#include <optional>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// The cells around a centre, in the order they are searched.
constexpr int kNeighbourhood[12][2] = {{-1, 0}, {1, 0},  {0, -1}, {0, 1}, {-1, -1}, {1, 1},
                                       {-1, 1}, {1, -1}, {-2, 0}, {2, 0}, {0, -2},  {0, 2}};

// One weapon or ability, the same questions asked of either table.
class CombinationArmament {
public:
    CombinationArmament(Unit& unit, TextView kind, int index) : CombinationArmament(unit, kind == u"武装", index) {}
    CombinationArmament(Unit& unit, bool isWeapon, int index) : unit_(unit), isWeapon_(isWeapon), index_(index) {}
    /// The armament `k` of another unit, from the same table.
    CombinationArmament Of(Unit& other, int k) const { return {other, isWeapon_, k}; }

    const Text& Name() const { return isWeapon_ ? unit_.Weapon(index_).Name : unit_.Ability(index_).Name; }
    int ENCost() const { return isWeapon_ ? unit_.WeaponENConsumption(index_) : unit_.AbilityENConsumption(index_); }
    int NecessaryMorale() const {
        return isWeapon_ ? unit_.Weapon(index_).NecessaryMorale : unit_.Ability(index_).NecessaryMorale;
    }
    int MaxRange() const { return isWeapon_ ? unit_.WeaponMaxRange(index_) : unit_.AbilityMaxRange(index_); }
    bool IsMastered() const { return isWeapon_ ? unit_.IsWeaponMastered(index_) : unit_.IsAbilityMastered(index_); }
    bool Carries(TextView attribute) const {
        return isWeapon_ ? unit_.IsWeaponClassifiedAs(index_, attribute)
                         : unit_.IsAbilityClassifiedAs(index_, attribute);
    }
    double Level(TextView attribute) const {
        return isWeapon_ ? unit_.WeaponLevel(index_, attribute) : unit_.AbilityLevel(index_, attribute);
    }
    /// The level of the attribute that asks its user for 霊力: "霊" when carried, even without a
    /// level, else "プ"; 0 for neither.
    double SpiritLevel() const {
        if (Carries(u"霊")) return Level(u"霊");
        return Carries(u"プ") ? Level(u"プ") : 0;
    }
    /// The level that a partner's own weapon asks 霊力 by: that of "霊" when one is written, else
    /// that of "プ", so a "霊" without a level leaves the level of "プ" to count.
    double PartnerSpiritLevel() const {
        const double spirit = Level(u"霊");
        return spirit > 0 ? spirit : Level(u"プ");
    }
    /// Limited ammunition or uses, all spent.
    bool IsSpent() const {
        if (isWeapon_) return unit_.Weapon(index_).Bullet > 0 && unit_.Bullet(index_) == 0;
        return unit_.Ability(index_).Stock > 0 && unit_.Stock(index_) == 0;
    }
    /// The 霊力 that the armament asks of the one who uses it, to the nearest whole number.
    int PlanaCost() const { return RoundToInt(5 * SpiritLevel()); }

    /// The first weapon or ability of `other` with this one's definition name; 0 when none.
    int FindIn(Unit& other) const {
        const int count = isWeapon_ ? other.CountWeapon() : other.CountAbility();
        for (int i = 1; i <= count; ++i) {
            const Text& name = isWeapon_ ? other.Weapon(i).Name : other.Ability(i).Name;
            if (name == Name()) return i;
        }
        return 0;
    }

private:
    Unit& unit_;
    bool isWeapon_;
    int index_;
};

struct Requirements {
    Text name;
    int enCost = 0;
    int morale = 0;
    int plana = 0;
    int maxRange = 0;
};

Requirements RequirementsOf(const CombinationArmament& own) {
    return {own.Name(), own.ENCost(), own.NecessaryMorale(), own.PlanaCost(), own.MaxRange()};
}

// The partner names and the relation they need, from the first "合体技" for this armament.
struct Formation {
    std::vector<TextView> partners;
    double relation = 0;
};

std::optional<Formation> FormationOf(Unit& user, TextView name) {
    for (int i = 1; i <= user.CountFeature(); ++i) {
        if (user.Feature(i) != u"合体技") continue;
        const Text& data = user.FeatureData(i);
        if (LIndex(data, 1) != name) continue;
        Formation formation;
        for (int k = 2; k <= LLength(data); ++k) formation.partners.push_back(LIndex(data, k));
        if (user.IsFeatureLevelSpecified(i)) formation.relation = user.FeatureLevel(i);
        return formation;
    }
    return std::nullopt;
}

int CellsToSearch(int partnerCount, int maxRange) {
    const int n = partnerCount;
    int cells = maxRange == 1 ? (n <= 3 ? 4 : n <= 7 ? 8 : 12) : (n <= 4 ? 4 : n <= 8 ? 8 : 12);
    if (cells == 4 && Expression::IsOptionDefined(u"合体技斜め隣接可")) cells = 8;
    return cells;
}

bool CanPay(Unit& candidate, const CombinationArmament& own, const Requirements& needs, bool checkFormation) {
    const int k = own.FindIn(candidate);
    // The commander counts, also an additional pilot who commands a unit with no seat taken.
    Pilot* pilot = CommanderOf(candidate);
    const int morale = pilot ? pilot->Morale() : 0;
    const int plana = pilot ? pilot->Plana() : 0;
    if (checkFormation) return k == 0 || own.Of(candidate, k).IsMastered();
    if (k == 0) {
        return (needs.morale < 1 || morale >= needs.morale) && (needs.enCost < 1 || candidate.EN() >= needs.enCost) &&
               (needs.plana < 1 || plana >= needs.plana);
    }
    const CombinationArmament theirs = own.Of(candidate, k);
    if (!theirs.IsMastered()) return false;
    if (theirs.NecessaryMorale() > 0 && morale < theirs.NecessaryMorale()) return false;
    if (theirs.ENCost() > 0 && candidate.EN() < theirs.ENCost()) return false;
    if (theirs.IsSpent()) return false;
    const double spirit = theirs.PartnerSpiritLevel();
    return spirit <= 0 || 5 * spirit <= plana;
}

bool IsPartner(Unit& user, Unit& candidate, TextView name, const std::vector<Unit*>& chosen, double relation,
               const CombinationArmament& own, const Requirements& needs, bool checkFormation) {
    Pilot* theirPilot = CommanderOf(candidate);
    if (candidate.Name() != name && !(theirPilot && theirPilot->Name() == name)) return false;
    if (&candidate == &user || std::find(chosen.begin(), chosen.end(), &candidate) != chosen.end()) return false;
    if (user.IsEnemy(candidate) || candidate.MaxAction() == 0) return false;
    if (candidate.HasAnyCondition({u"混乱", u"恐怖", u"憑依"})) return false;
    if (relation >= 1) {
        Pilot* ourPilot = CommanderOf(user);
        if (!ourPilot || !theirPilot) return false;
        if (ourPilot->Relation(*theirPilot) < relation || theirPilot->Relation(*ourPilot) < relation) return false;
    }
    return CanPay(candidate, own, needs, checkFormation);
}

std::vector<Unit*> SearchOnMap(Unit& user, const CombinationArmament& own, const Requirements& needs,
                               const Formation& formation, int tx, int ty, bool checkFormation) {
    const int cells = CellsToSearch(static_cast<int>(formation.partners.size()), needs.maxRange);
    std::vector<Unit*> partners;
    for (TextView name : formation.partners) {
        Unit* found = nullptr;
        for (int c = 0; c < cells && !found; ++c) {
            const int x = tx + kNeighbourhood[c][0];
            const int y = ty + kNeighbourhood[c][1];
            if (!Map::IsInside(x, y)) continue;
            Unit* candidate = Map::UnitGrid(x, y);
            if (candidate &&
                IsPartner(user, *candidate, name, partners, formation.relation, own, needs, checkFormation)) {
                found = candidate;
            }
        }
        if (!found) return {};
        partners.push_back(found);
    }
    // The selection counts its partners from 1.
    Commands::SelectedPartners.assign(1, nullptr);
    Commands::SelectedPartners.insert(Commands::SelectedPartners.end(), partners.begin(), partners.end());
    return partners;
}

bool IsReadyOffMap(TextView name) {
    const auto ready = [](const Unit& unit) {
        return unit.Status == UnitStatus::Deployed || unit.Status == UnitStatus::Waiting;
    };
    if (const Unit* unit = Units::Item(name); unit && ready(*unit)) return true;
    const Pilot* pilot = Pilots::Item(name);
    return pilot && pilot->Alive && pilot->Unit && ready(*pilot->Unit);
}

}  // namespace

std::vector<Unit*> CombinationPartner(Unit& unit, TextView kind, int w, int tx, int ty, bool checkFormation) {
    if (unit.IsConditionSatisfied(u"混乱")) return {};
    const CombinationArmament own{unit, kind, w};
    const Requirements needs = RequirementsOf(own);
    const std::optional<Formation> formation = FormationOf(unit, needs.name);
    if (!formation) return {};
    if (unit.Status == UnitStatus::Deployed && !Map::MapFileName.empty()) {
        return SearchOnMap(unit, own, needs, *formation, tx == 0 ? unit.X : tx, ty == 0 ? unit.Y : ty, checkFormation);
    }
    for (TextView name : formation->partners) {
        if (!IsReadyOffMap(name)) return {};
    }
    // Off the map only the number of partners counts.
    return std::vector<Unit*>(formation->partners.size(), nullptr);
}

bool IsCombinationAvailable(Unit& unit, TextView kind, int w, bool checkFormation) {
    if (unit.Status == UnitStatus::Waiting || Map::MapFileName.empty()) {
        return !CombinationPartner(unit, kind, w, 0, 0, false).empty();
    }
    const bool isWeapon = kind == u"武装";
    const int maxRange = isWeapon ? unit.WeaponMaxRange(w) : unit.AbilityMaxRange(w);
    const bool isMapArmament = isWeapon ? unit.IsWeaponClassifiedAs(w, u"Ｍ") : unit.IsAbilityClassifiedAs(w, u"Ｍ");
    if (maxRange != 1 || isMapArmament) return !CombinationPartner(unit, kind, w, 0, 0, checkFormation).empty();
    // A one-square combination gathers its partners around the unit it is used on: an enemy for a
    // weapon, an ally for an ability.
    for (int c = 0; c < 4; ++c) {
        const int x = unit.X + kNeighbourhood[c][0];
        const int y = unit.Y + kNeighbourhood[c][1];
        if (!Map::IsInside(x, y)) continue;
        Unit* other = Map::UnitGrid(x, y);
        if (!other || !(isWeapon ? unit.IsEnemy(*other) : unit.IsAlly(*other))) continue;
        if (!CombinationPartner(unit, kind, w, x, y, checkFormation).empty()) return true;
    }
    return false;
}

bool IsCombinationAttackAvailable(Unit& unit, int w, bool checkFormation) {
    return IsCombinationAvailable(unit, u"武装", w, checkFormation);
}

}  // namespace qel
