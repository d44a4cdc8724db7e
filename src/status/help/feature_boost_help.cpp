// Boosts of the main pilot's statistics and of the unit's parameters, and the list of the unit's
// equipment classes.
#include <cmath>

#include "status/help/feature_help.h"
#include "status/help/feature_query.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::Help {
namespace {

/// The morale from which a boost works, on a line of its own.
Text Trigger(const FeatureQuery& q) {
    // A word that is no number adds nothing, so a boost without a morale condition ends after its
    // first sentence.
    if (!q.IsNumeric(2)) return {};
    return Concat(u";", q.Term(u"気力"), q.Word(2), u"以上で発動。");
}

// Each level is worth 5 points: level 3 gives "+15". A negative level gets no sign from the text,
// because the figure brings its own minus, as in "-10" for level -2. The trigger is passed in
// ready made so that the hit boost can word it differently.
Text PilotBoost(const FeatureQuery& q, TextView statistic, const Text& trigger) {
    return Concat(u"パイロットの", q.Term(statistic), q.level >= 0 ? u"を+" : u"を", RoundedFigure(5 * q.level), u"。",
                  trigger);
}

FeatureText Infight(const FeatureQuery& q) { return PilotBoost(q, u"格闘", Trigger(q)); }
// The statistic is called 魔力 for a pilot with mana. The null test has to come first, since the
// unit may have nobody aboard, and then 射撃 is used.
FeatureText Shooting(const FeatureQuery& q) {
    return PilotBoost(q, q.mp && q.mp->HasMana() ? u"魔力" : u"射撃", Trigger(q));
}
FeatureText Hit(const FeatureQuery& q) {
    // Unlike the others, the morale follows on the same line, in the plain word.
    return PilotBoost(q, u"命中", q.IsNumeric(2) ? Concat(u"気力", q.Word(2), u"以上で発動。") : Text{});
}
FeatureText Dodge(const FeatureQuery& q) { return PilotBoost(q, u"回避", Trigger(q)); }
FeatureText Technique(const FeatureQuery& q) { return PilotBoost(q, u"技量", Trigger(q)); }
FeatureText Intuition(const FeatureQuery& q) { return PilotBoost(q, u"反応", Trigger(q)); }

/// "[最大]Xを n増加。" with n = factor × |level|; `share` speaks of a percentage.
Text UnitBoost(const FeatureQuery& q, bool maximum, TextView parameter, double factor, bool share) {
    // Level 0 counts as an increase, so it reads as a gain of 0.
    const bool up = q.level >= 0;
    const TextView change = share ? (up ? u"%分増加。" : u"%分減少。") : (up ? u"増加。" : u"減少。");
    // The direction is already in the closing word, hence the absolute value: level -2 with factor
    // 200 reads as 400 followed by 減少, without a minus sign.
    return Concat(maximum ? u"最大" : u"", q.Term(parameter), u"を", RoundedFigure(factor * std::abs(q.level)), change,
                  Trigger(q));
}

// The plain boosts add fixed amounts per level, here 200, so level 3 gives 600.
FeatureText MaxHp(const FeatureQuery& q) { return UnitBoost(q, true, u"ＨＰ", 200, false); }
FeatureText MaxEn(const FeatureQuery& q) { return UnitBoost(q, true, u"ＥＮ", 10, false); }
FeatureText Armour(const FeatureQuery& q) { return UnitBoost(q, false, u"装甲", 100, false); }
FeatureText Mobility(const FeatureQuery& q) { return UnitBoost(q, false, u"運動性", 5, false); }
FeatureText Speed(const FeatureQuery& q) { return UnitBoost(q, false, u"移動力", 1, false); }
// The share variants use 5 percent per level for all four parameters, so level 3 gives 15%.
FeatureText MaxHpShare(const FeatureQuery& q) { return UnitBoost(q, true, u"ＨＰ", 5, true); }
FeatureText MaxEnShare(const FeatureQuery& q) { return UnitBoost(q, true, u"ＥＮ", 5, true); }
FeatureText ArmourShare(const FeatureQuery& q) { return UnitBoost(q, false, u"装甲", 5, true); }
FeatureText MobilityShare(const FeatureQuery& q) { return UnitBoost(q, false, u"運動性", 5, true); }

// Does not read the level or the data words; both lists come straight from the unit.
FeatureText EquipmentClasses(const FeatureQuery& q) {
    // Trimming comes before the emptiness test, so a list of nothing but spaces is shown as "-"
    // too. The local texts also keep the characters alive for the views handed to Concat.
    const Text weapons{TrimSpaces(q.unit.WeaponProficiency())};
    const Text armour{TrimSpaces(q.unit.ArmorProficiency())};
    return Concat(u"武器【", weapons.empty() ? u"-" : TextView{weapons}, u"】;", u"防具【",
                  armour.empty() ? u"-" : TextView{armour}, u"】");
}

// A boost needs both its function and a row here, as the row is what ties the feature's name to
// the function.
constexpr FeatureTextRow kRows[] = {
    {u"格闘強化", Infight},
    {u"射撃強化", Shooting},
    {u"命中強化", Hit},
    {u"回避強化", Dodge},
    {u"技量強化", Technique},
    {u"反応強化", Intuition},
    {u"ＨＰ強化", MaxHp},
    {u"ＥＮ強化", MaxEn},
    {u"装甲強化", Armour},
    {u"運動性強化", Mobility},
    {u"移動力強化", Speed},
    {u"ＨＰ割合強化", MaxHpShare},
    {u"ＥＮ割合強化", MaxEnShare},
    {u"装甲割合強化", ArmourShare},
    {u"運動性割合強化", MobilityShare},
    {kEquipmentClasses, EquipmentClasses},
};

}  // namespace

std::span<const FeatureTextRow> BoostFeatureTexts() { return kRows; }

}  // namespace qel::Help
