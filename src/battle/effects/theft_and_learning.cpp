// The two effects that still work on a hit that destroys the target: theft of an item or of
// money, and the attacker's pilot learning a skill that the target shows.
#include "base/dice.h"
#include "base/lists.h"
#include "battle/effects/effect_roll.h"
#include "battle/effects/hit_context.h"
#include "data/item_data.h"
#include "script/expression.h"
#include "script/variables.h"
#include "support/error_report.h"
#include "support/game_state.h"
#include "units/attribute_defences.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

// Theft.

/// A thief steals only across the line between the player's side and the others.
bool IsAcrossSides(const HitContext& hit) {
    const bool thiefIsAlly = hit.attacker.Party() == Side::Ally;
    const bool victimIsAlly = hit.target.Party0() == Side::Ally;
    return thiefIsAlly != victimIsAlly;
}

TextView ForcedOrQuiet(const HitContext& hit, TextView forced, TextView quiet) {
    return hit.attacker.Weapon(hit.w).Power > 0 ? forced : quiet;
}

/// The item the victim carries for thieves, a rare one once in eight; empty when it has none.
Text LootName(Unit& victim) {
    const bool rare = Dice(8) == 1;
    if (rare && victim.IsFeatureAvailable(u"レアアイテム所有")) return victim.FeatureData(u"レアアイテム所有");
    if (victim.IsFeatureAvailable(u"アイテム所有")) return victim.FeatureData(u"アイテム所有");
    return {};
}

void StealItem(HitContext& hit, const Text& name) {
    Unit& t = hit.target;
    const ItemData* item = Qel::ItemDefList().Item(name);
    if (!item) {
        GUI::ErrorMessage(Concat(t.Name(), u"の所有アイテム「", name, u"」のデータが見つかりません"));
        hit.Took({}, u" 盗み");
        return;
    }
    Items::Add(name);
    hit.Took(
        Concat(u"[", t.Nickname(), u"]から", item->Nickname(), ForcedOrQuiet(hit, u"を奪い取った。;", u"を盗んだ。;")),
        u" 盗み");
}

void StealMoney(HitContext& hit) {
    Unit& t = hit.target;
    if (t.Value() <= 0) return;
    const int amount = t.Value() / 4;
    Qel::IncrMoney(amount);
    hit.Took(Concat(u"[", t.Nickname(), u"]から", Expression::Term(u"資金", &t), amount,
                    ForcedOrQuiet(hit, u"を奪い取った。;", u"を盗んだ。;")),
             u" 盗み");
}

void StealFromPlayer(HitContext& hit) {
    Unit& t = hit.target;
    const int before = Qel::Money;
    Qel::IncrMoney(-(t.Value() / 2));
    hit.Took(Concat(u"[", t.Nickname(), u"]は", Expression::Term(u"資金", &t), before - Qel::Money,
                    ForcedOrQuiet(hit, u"を奪い取られた。;", u"を盗まれた。;")),
             u" 盗み");
}

// Learning.

/// A global variable, made when missing.
VarData& GlobalVariable(const Text& name) {
    if (!Event::GlobalVariableList.Find(name)) Expression::DefineGlobalVariable(name);
    return *Event::GlobalVariableList.Find(name);
}

/// What the pilot's skill list reads from the variables: the skill added to its list, and the
/// skill's record with the name to show.
void RecordLearnedSkill(const Pilot& pilot, TextView data, TextView skill, TextView shown) {
    const Text listName = Concat(u"Ability(", pilot.ID, u")");
    if (VarData* list = Event::GlobalVariableList.Find(listName)) {
        list->value = Value::String(Concat(list->StringValue(), u" ", skill));
    } else {
        GlobalVariable(listName).value = Value::String(Text{skill});
    }
    Text record = u"-1";
    if (LLength(data) == 1) {
        record = u"-1 非表示";
    } else if (shown != skill) {
        record = Concat(u"-1 ", shown);
    }
    GlobalVariable(Concat(u"Ability(", pilot.ID, u",", skill, u")")).value = Value::String(std::move(record));
}

}  // namespace

void TryTheft(HitContext& hit) {
    Unit& t = hit.target;
    const int die = Dice(100);
    if (hit.rate < die || !hit.attacker.IsWeaponClassifiedAs(hit.w, u"盗") || SpecialEffectImmune(t, u"盗")) return;
    if (t.IsConditionSatisfied(u"すかんぴん") || !IsAcrossSides(hit)) return;
    if (t.Party0() == Side::Ally) {
        StealFromPlayer(hit);
        return;
    }
    if (const Text loot = LootName(t); !loot.empty()) {
        StealItem(hit, loot);
    } else {
        StealMoney(hit);
    }
    // Nobody is robbed twice, even of nothing.
    t.AddCondition(u"すかんぴん", UnitCondition::kPermanent, 0, u"非表示");
}

bool TryLearning(HitContext& hit) {
    const int die = Dice(100);
    if (hit.rate < die || !hit.attacker.IsWeaponClassifiedAs(hit.w, u"習")) return false;
    if (hit.attacker.Party0() != Side::Ally || !hit.target.IsFeatureAvailable(u"ラーニング可能技")) return false;
    Pilot* pilot = CommanderOf(hit.attacker);
    if (!pilot) return false;
    const Text data = hit.target.FeatureData(u"ラーニング可能技");
    const Text skill{LIndex(data, 1)};
    const TextView second = LIndex(data, 2);
    const Text shown{second.empty() || second == u"表示" ? TextView{skill} : second};
    if (pilot->IsSkillAvailable(Symbol{skill})) return false;
    RecordLearnedSkill(*pilot, data, skill, shown);
    hit.Took(Concat(u"[", pilot->Nickname(), u"]は「", shown, u"」を習得した。;"), u" ラーニング");
    return true;
}

}  // namespace qel
