/*
 * Tests an attack's attribute string against one of the unit's lists. Five of the questions go
 * through ListCovers, which walks the list and stops at the first element that matches; they
 * differ in the list they pass and in the rule for magic. SpecialEffectImmune has a shorter test
 * of its own.
 */
#include "units/attribute_defences.h"

#include "base/general_lib.h"
#include "units/unit.h"

namespace qel {
namespace {

// For attributes "魔武" and a list "魔", Resist says no under ExceptMagicBlows, while Weakness says
// yes under AnyMagic.
enum class MagicRule { ExceptMagicBlows, AnyMagic };

/// "魔" covers magic; the guarding lists leave out magic that strikes as a blow or a bullet.
bool MatchesMagic(TextView attributes, MagicRule rule) {
    if (!CarriesAttribute(attributes, u"魔")) return false;
    if (rule == MagicRule::AnyMagic) return true;
    for (const TextView magicBlow : {u"魔武", u"魔突", u"魔接", u"魔銃", u"魔実"}) {
        if (CarriesAttribute(attributes, magicBlow)) return false;
    }
    return true;
}

bool ListCovers(TextView list, TextView attributes, MagicRule rule) {
    // Most units have none of these lists, and the estimates ask each of them several times.
    if (list.empty()) return false;
    if (CarriesAttribute(list, u"全")) return true;
    // An attack without attributes counts as physical, so apart from "全" it takes "物" in the list
    // to cover it.
    if (attributes.empty()) return CarriesAttribute(list, u"物");
    for (int position = 1; position <= Length(list); ++position) {
        const TextView element = GetClassBundle(list, position);
        if (element.empty()) continue;
        bool matches;
        if (element == u"物") {
            // Physical means neither "魔" nor "精"; other attributes do not matter, so "火" alone is
            // still covered by "物".
            matches = !CarriesAttribute(attributes, u"魔") && !CarriesAttribute(attributes, u"精");
        } else if (element == u"魔") {
            matches = MatchesMagic(attributes, rule);
        } else {
            matches = CarriesAttribute(attributes, element);
        }
        if (matches) return true;
    }
    return false;
}

}  // namespace

bool CarriesAttribute(TextView attributes, TextView element) { return InStrNotNest(attributes, element) > 0; }

bool Absorb(const Unit& unit, TextView attributes) {
    return ListCovers(unit.strAbsorb, attributes, MagicRule::ExceptMagicBlows);
}
bool Immune(const Unit& unit, TextView attributes) {
    return ListCovers(unit.strImmune, attributes, MagicRule::ExceptMagicBlows);
}
bool Resist(const Unit& unit, TextView attributes) {
    return ListCovers(unit.strResist, attributes, MagicRule::ExceptMagicBlows);
}
bool Weakness(const Unit& unit, TextView attributes) {
    return ListCovers(unit.strWeakness, attributes, MagicRule::AnyMagic);
}
bool Effective(const Unit& unit, TextView attributes) {
    return ListCovers(unit.strEffective, attributes, MagicRule::AnyMagic);
}

bool SpecialEffectImmune(const Unit& unit, TextView attributes) {
    const Text& list = unit.strSpecialEffectImmune;
    if (CarriesAttribute(list, u"全")) return true;
    // The whole attribute string is looked up in the list as one piece, not element by element as
    // in ListCovers.
    return !attributes.empty() && CarriesAttribute(list, attributes);
}

}  // namespace qel
