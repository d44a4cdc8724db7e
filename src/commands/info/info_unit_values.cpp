// Info: the values of a unit and of its definition.
#include <algorithm>

#include "commands/info/info_query.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "intermission/intermission.h"
#include "rules/list_figures.h"
#include "rules/support_attack.h"
#include "units/item.h"
#include "units/unit.h"

namespace qel::Commands::Info {
namespace {

/// A value of the unit, else of its definition.
template <int (*kLive)(Unit&), int (*kDefined)(const UnitData&)>
Text UnitOrDefinition(const Query& query) {
    const Objects& o = query.objects;
    // The live unit wins over a definition found by the same query. The functions are template
    // arguments, so each table row gets its own plain function that fits Attribute.
    if (o.unit) return Whole(kLive(*o.unit));
    if (o.unitData) return Whole(kDefined(*o.unitData));
    return {};
}

/// A value of the runtime unit alone.
template <int (*kLive)(Unit&)>
Text UnitOnly(const Query& query) {
    // There is no fallback: a query that found only a definition answers empty, because ranks,
    // supports and remaining actions belong to a unit in play.
    return query.objects.unit ? Whole(kLive(*query.objects.unit)) : Text{};
}

// From here on, small adapters give getters, fields and rule functions the two signatures that the
// templates above accept. The ones taking Unit& read live state, and the ones taking UnitData read
// the definition. This one asks a live unit for its definition's pilot number, with 0 when it has
// no definition.
int DefinedPilotNum(Unit& unit) { return unit.Data ? unit.Data->PilotNum : 0; }
int DefinedItemNum(Unit& unit) { return unit.Data ? unit.Data->ItemNum : 0; }
// Serves both pilot words: a definition has nobody aboard, so the prescribed and the actual number
// are the same there. ItemNum does this for the item words.
int PilotNum(const UnitData& data) { return data.PilotNum; }
int ItemNum(const UnitData& data) { return data.ItemNum; }
// Counts the pilots actually aboard, in contrast to DefinedPilotNum.
int CountPilot(Unit& unit) { return unit.CountPilot(); }
int CountSupport(Unit& unit) { return unit.CountSupport(); }
int CountItem(Unit& unit) { return unit.CountItem(); }
int Speed(Unit& unit) { return unit.Speed(); }
int DefinedSpeed(const UnitData& data) { return data.Speed; }
// The repair cost is what the unit keeps as its Value.
int RepairCost(Unit& unit) { return unit.Value(); }
int DefinedRepairCost(const UnitData& data) { return data.Value; }
int MaxHP(Unit& unit) { return unit.MaxHP(); }
int HP(Unit& unit) { return unit.HP(); }
// Used for both the maximum and the current HP, as a definition knows no damage. DefinedEN does
// the same for EN.
int DefinedHP(const UnitData& data) { return data.HP; }
int MaxEN(Unit& unit) { return unit.MaxEN(); }
int EN(Unit& unit) { return unit.EN(); }
int DefinedEN(const UnitData& data) { return data.EN; }
int Armor(Unit& unit) { return unit.Armor(); }
int DefinedArmor(const UnitData& data) { return data.Armor; }
int Mobility(Unit& unit) { return unit.Mobility(); }
int DefinedMobility(const UnitData& data) { return data.Mobility; }
int Rank(Unit& unit) { return unit.Rank(); }
int BossRank(Unit& unit) { return unit.BossRank(); }
// The maximum comes from the rules each time and the used count from the unit: 2 allowed and 1
// used leave 1. The three functions below work the same way.
int SupportAttacksLeft(Unit& unit) { return MaxSupportAttack(unit) - unit.UsedSupportAttack; }
int SupportGuardsLeft(Unit& unit) { return MaxSupportGuard(unit) - unit.UsedSupportGuard; }
int SyncAttacksLeft(Unit& unit) { return MaxSyncAttack(unit) - unit.UsedSyncAttack; }
int CounterAttacksLeft(Unit& unit) { return MaxCounterAttack(unit) - unit.UsedCounterAttack; }
int UpgradeCost(Unit& unit) { return InterMission::RankUpCost(unit); }
int MaxUpgrade(Unit& unit) { return InterMission::MaxRank(unit); }

template <int WeaponData::*kField>
int BestOfDefinitions(const UnitData& data) {
    // Starting from 0 means that a definition without weapons, or with none that counts, answers
    // 0.
    int best = 0;
    for (int w = 1; w <= data.CountWeapon(); ++w) {
        const WeaponData& weapon = data.Weapon(w);
        // A weapon whose class text contains 合 anywhere is passed over. With powers 1000, 1800 and
        // 1200, the second one marked so, the best is 1200.
        if (weapon.Class.find(u'合') == Text::npos) best = std::max(best, weapon.*kField);
    }
    return best;
}

// The flag picks the figure: true for power, false for reach. For a live unit the choice of
// weapons is left to BestWeapon, so the loop above applies to definitions only.
int BestPower(Unit& unit) { return BestWeapon(unit, true); }
int BestReach(Unit& unit) { return BestWeapon(unit, false); }

// The text counterpart of UnitOrDefinition, with a field pointer on the definition's side because
// both of its uses read a field directly.
template <Text (*kLive)(const Unit&), const Text UnitData::*kDefined>
Text Words(const Query& query) {
    const Objects& o = query.objects;
    if (o.unit) return kLive(*o.unit);
    if (o.unitData) return o.unitData->*kDefined;
    return {};
}

Text Transportation(const Unit& unit) { return unit.Transportation(); }
Text Size(const Unit& unit) { return unit.Size(); }

// The wrapping in Text gives both branches of the conditional the same type, so that a missing
// unit can answer empty.
Text AreaWord(const Query& query) { return query.objects.unit ? Text{ToWord(query.objects.unit->Area)} : Text{}; }
Text Mode(const Query& query) { return query.objects.unit ? query.objects.unit->Mode() : Text{}; }

/// The equipped item at the position after the word.
const Item* EquippedItem(const Query& query) {
    // Only a live unit has equipped items; a definition gives no item here.
    const Unit* unit = query.objects.unit;
    if (!unit) return nullptr;
    const auto position = IndexOf(query.After(1));
    // Words that are no number and positions outside 1 to CountItem() all give null, which
    // ItemName and ItemID turn into an empty answer. A number beyond 16 bits raises IndexOf's
    // RangeError before this test.
    if (!position || *position < 1 || *position > unit->CountItem()) return nullptr;
    // Scripts count from 1 and the list from 0, so position 1 reads element 0. The test above
    // keeps the subtraction from going below zero.
    return unit->Items()[static_cast<std::size_t>(*position - 1)];
}

Text ItemName(const Query& query) {
    const Item* item = EquippedItem(query);
    return item ? item->Name() : Text{};
}

Text ItemID(const Query& query) {
    const Item* item = EquippedItem(query);
    return item ? item->ID : Text{};
}

// Where a row pairs a live function with a definition function, the live one comes first. The two
// have different parameter types, so swapping them does not compile.
constexpr Attribute kUnitValues[] = {
    {u"規定パイロット数", UnitOrDefinition<DefinedPilotNum, PilotNum>},
    {u"パイロット数", UnitOrDefinition<CountPilot, PilotNum>},
    {u"サポート数", UnitOnly<CountSupport>},
    {u"最大アイテム数", UnitOrDefinition<DefinedItemNum, ItemNum>},
    {u"アイテム数", UnitOrDefinition<CountItem, ItemNum>},
    {u"アイテム", ItemName},
    {u"アイテムＩＤ", ItemID},
    {u"移動可能地形", Words<Transportation, &UnitData::Transportation>},
    {u"移動力", UnitOrDefinition<Speed, DefinedSpeed>},
    {u"サイズ", Words<Size, &UnitData::Size>},
    {u"修理費", UnitOrDefinition<RepairCost, DefinedRepairCost>},
    {u"最大ＨＰ", UnitOrDefinition<MaxHP, DefinedHP>},
    {u"ＨＰ", UnitOrDefinition<HP, DefinedHP>},
    {u"最大ＥＮ", UnitOrDefinition<MaxEN, DefinedEN>},
    {u"ＥＮ", UnitOrDefinition<EN, DefinedEN>},
    {u"装甲", UnitOrDefinition<Armor, DefinedArmor>},
    {u"運動性", UnitOrDefinition<Mobility, DefinedMobility>},
    {u"ランク", UnitOnly<Rank>},
    {u"ボスランク", UnitOnly<BossRank>},
    {u"エリア", AreaWord},
    {u"思考モード", Mode},
    {u"最大攻撃力", UnitOrDefinition<BestPower, BestOfDefinitions<&WeaponData::Power>>},
    {u"最長射程", UnitOrDefinition<BestReach, BestOfDefinitions<&WeaponData::MaxRange>>},
    {u"残りサポートアタック数", UnitOnly<SupportAttacksLeft>},
    {u"残りサポートガード数", UnitOnly<SupportGuardsLeft>},
    {u"残り同時援護攻撃数", UnitOnly<SyncAttacksLeft>},
    {u"残りカウンター攻撃数", UnitOnly<CounterAttacksLeft>},
    {u"改造費", UnitOnly<UpgradeCost>},
    {u"最大改造数", UnitOnly<MaxUpgrade>},
};

}  // namespace

// The returned span refers to the constant table and stays valid for the whole run.
std::span<const Attribute> UnitValueAttributes() { return kUnitValues; }

}  // namespace qel::Commands::Info
