// Effects aimed at one element: "弱" and "効" make the target weak to or hurt more by it, "剋"
// seals the skills that the element stands for.
#include "base/dice.h"
#include "base/general_lib.h"
#include "battle/effects/effect_roll.h"
#include "battle/effects/hit_context.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

struct SealedSkill {
    TextView element;
    TextView skill;
};
constexpr SealedSkill kSealedSkills[] = {
    {u"オ", u"オーラ"}, {u"超", u"超能力"}, {u"シ", u"同調率"}, {u"霊", u"霊力"}, {u"術", u"術"}, {u"技", u"技"},
};

/// The skills that an element seals, each with the name the target's pilot knows it by.
struct Sealed {
    Text skill;
    Text shown;
};
std::vector<Sealed> SealedBy(Unit& target, TextView element) {
    const Pilot* pilot = CommanderOf(target);
    const auto named = [pilot](TextView skill) {
        Text shown = pilot ? pilot->SkillName0(Symbol{skill}) : Text{skill};
        return Sealed{Text{skill}, shown == u"非表示" ? Text{skill} : shown};
    };
    if (element == u"サ") {
        const bool senses = pilot && pilot->IsSkillAvailable(u"超感覚");
        const bool perception = pilot && pilot->IsSkillAvailable(u"知覚強化");
        // A pilot with one of the two loses that one; otherwise both are named.
        if (senses != perception) return {named(senses ? u"超感覚" : u"知覚強化")};
        return {named(u"超感覚"), named(u"知覚強化")};
    }
    for (const SealedSkill& sealed : kSealedSkills) {
        if (sealed.element == element) return {named(sealed.skill)};
    }
    const Text attribute = Concat(element, u"属性");
    return {Sealed{attribute, attribute}};
}

void MakeWeak(HitContext& hit, TextView prefix, TextView element) {
    if (SpecialEffectImmune(hit.target, element)) return;
    const Text condition = Concat(element, u"属性弱点付加");
    hit.target.AddCondition(Symbol{condition}, hit.Turns(Concat(prefix, element), 3));
    hit.Took(Concat(u"[", hit.target.Nickname(), u"]は[", element, u"]属性に弱くなった。;"), Concat(u" ", condition));
}

void MakeVulnerable(HitContext& hit, TextView prefix, TextView element) {
    if (Weakness(hit.target, element) || SpecialEffectImmune(hit.target, element)) return;
    const Text condition = Concat(element, u"属性有効付加");
    hit.target.AddCondition(Symbol{condition}, hit.Turns(Concat(prefix, element), 3));
    hit.Took(Concat(u"[", hit.target.Nickname(), u"]に[", element, u"]属性が有効になった。;"), Concat(u" ", condition));
}

void Seal(HitContext& hit, TextView prefix, TextView element) {
    if (SpecialEffectImmune(hit.target, element)) return;
    const int turns = hit.Turns(Concat(prefix, element), 3);
    for (const Sealed& sealed : SealedBy(hit.target, element)) {
        const Text condition = Concat(sealed.skill, u"使用不能");
        hit.target.AddCondition(Symbol{condition}, turns);
        hit.Took(Concat(u"[", hit.target.Nickname(), u"]は", sealed.shown, u"が使用出来なくなった。;"),
                 Concat(u" ", condition));
    }
}

struct ElementRow {
    TextView prefix;
    void (*apply)(HitContext& hit, TextView prefix, TextView element);
};
constexpr ElementRow kElementRows[] = {{u"弱", MakeWeak}, {u"効", MakeVulnerable}, {u"剋", Seal}};

}  // namespace

void TryElementEffects(HitContext& hit) {
    const Text attributes = hit.attacker.WeaponClass(hit.w);
    for (const ElementRow& row : kElementRows) {
        for (int at = InStrNotNest(attributes, row.prefix); at > 0; at = InStrNotNest(attributes, row.prefix, at + 1)) {
            int position = at;
            const TextView bundle = GetClassBundle(attributes, position);
            // Each occurrence rolls on its own, whatever follows the letter.
            const int die = Dice(100);
            if (bundle.size() < 2 || hit.rate < die) continue;
            row.apply(hit, row.prefix, bundle.substr(1));
        }
    }
}

}  // namespace qel
