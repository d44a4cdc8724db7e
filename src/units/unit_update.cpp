// Unit::Update: the one recomputation of everything that follows from a unit's definition, rank,
// items, conditions and crew. Its steps run in a fixed order, since each reads what the earlier
// ones produced.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/item_data.h"
#include "data/pilot_data.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "script/expression.h"
#include "support/error_report.h"
#include "units/adaption_ranks.h"
#include "units/granted_skills.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"
#include "units/weapon_lists.h"

namespace qel {

namespace {

/// An item whose availability hangs on a feature it gives itself can make the cycle swing for
/// ever; after this many rounds the state of the last round stands.
constexpr int kMaxFeatureCycles = 8;

/// What the update compares its result with.
struct Earlier {
    // Shares are percentages of the old maximum, so 30 of 120 is kept as 25. They stay unrounded
    // until RestoreShares applies them to the new maximum.
    double hpShare = 0;
    double enShare = 0;
    Text bitmap;
    bool hidden = false;
    bool uncontrollable = false;
    bool unstable = false;
};

// Has to run before GatherFeatures, which clears the feature list these flags are read from, and
// before StoreParameters replaces the maxima.
Earlier Remember(Unit& unit) {
    Earlier before;
    before.hpShare = unit.HP() * 100.0 / unit.MaxHP();
    before.enShare = unit.EN() * 100.0 / unit.MaxEN();
    before.bitmap = unit.Bitmap();
    before.hidden = unit.IsFeatureAvailable(u"非表示");
    before.uncontrollable = unit.IsFeatureAvailable(u"制御不可");
    before.unstable = unit.IsFeatureAvailable(u"不安定");
    return before;
}

// The feature cycle.

/// The rank-up of a definition that applies now, or null.
const FeatureData* ApplicableRankUp(Unit& unit) {
    // Looked up in the definition itself, not in the unit's active features, which are cleared and
    // refilled during the cycle.
    const FeatureData* rankUp = unit.Data->FindFeature(u"ランクアップ");
    if (!rankUp) return nullptr;
    // A feature written without a level counts as level 1, so it needs a unit rank of at least 1.
    const double level = rankUp->Level == kDefaultLevel ? 1 : rankUp->Level;
    if (level > unit.Rank()) return nullptr;
    if (!rankUp->NecessarySkill.empty() && !unit.IsNecessarySkillSatisfied(rankUp->NecessarySkill, nullptr)) {
        return nullptr;
    }
    return rankUp;
}

/// Follows rank-ups as far as they go. A chain that comes back to a definition already taken
/// stops there. True when the definition changed.
bool RankUp(Unit& unit, std::vector<const UnitData*>& visited) {
    // With A leading to B and B back to A, visited starts with A, B is taken, and the return to A
    // ends the loop with the unit at B. The list is shared by all rounds of one update, so a later
    // round cannot go back either.
    bool changed = false;
    while (const FeatureData* rankUp = ApplicableRankUp(unit)) {
        const UnitData* next = Qel::UnitDefList().Item(rankUp->StrData);
        if (!next) {
            View().ErrorMessage(
                Concat(unit.Name(), u"のランクアップ先ユニット「", rankUp->StrData, u"」のデータが定義されていません"));
            Qel::TerminateQel(ExitStatus::Failure);
        }
        if (std::ranges::find(visited, next) != visited.end()) break;
        visited.push_back(next);
        unit.Data = next;
        changed = true;
    }
    return changed;
}

// Asks whether another round would change the definition, now that the features are rebuilt and a
// necessary skill may have become satisfied. An undefined target also counts as pending, which
// leaves the error report to RankUp.
bool RankUpPending(Unit& unit, const std::vector<const UnitData*>& visited) {
    const FeatureData* rankUp = ApplicableRankUp(unit);
    if (!rankUp) return false;
    const UnitData* next = Qel::UnitDefList().Item(rankUp->StrData);
    return !next || std::ranges::find(visited, next) == visited.end();
}

void ActivateItems(Unit& unit) {
    for (Item* item : unit.Items()) item->Activated = item->IsAvailable(unit);
}

// Compares the stored flags with a fresh answer and changes nothing. A difference means that the
// features just gathered altered the availability on which they were based.
bool ItemsSwung(Unit& unit) {
    return std::ranges::any_of(unit.Items(),
                               [&unit](Item* item) { return item->Activated != item->IsAvailable(unit); });
}

void AddCrewFeatures(Unit& unit) {
    if (unit.CountPilot() == 0) return;
    if (unit.IsFeatureAvailable(u"追加パイロット")) unit.FilterFeatures(u"追加パイロット");
    unit.AddFeatures(unit.MainPilot()->Data);
    // Starts at seat 2 because the main pilot stands for the first seat. When the main pilot is
    // someone other than the pilot in seat 1, that pilot's own features are not added here.
    for (int seat = 2; seat <= unit.CountPilot(); ++seat) unit.AddFeatures(unit.Pilot(seat).Data);
    for (int position = 1; position <= unit.CountSupport(); ++position) unit.AddFeatures(unit.Support(position).Data);
    // The feature is looked up again after filtering, since the filter may have removed it; the
    // additional support contributes only if it is still there.
    if (unit.IsFeatureAvailable(u"追加サポート")) {
        unit.FilterFeatures(u"追加サポート");
        if (unit.IsFeatureAvailable(u"追加サポート")) {
            if (Pilot* support = unit.AdditionalSupport()) unit.AddFeatures(support->Data);
        }
    }
}

void DeleteGrantedSkillConditions(Unit& unit) {
    // Works on a snapshot because deleting changes the list being walked. Only names with the
    // ending ２ go, so conditions ending in plain 付加 or 強化 stay.
    for (const UnitCondition& condition : unit.Conditions().Snapshot()) {
        const TextView name = condition.Name.text();
        if (name.ends_with(u"付加２") || name.ends_with(u"強化２")) unit.DeleteCondition0(condition.Name);
    }
}

// Items and rank-ups depend on features, and features depend on items and rank-ups, so the list is
// rebuilt until both agree with it. Each round judges the items by what the last one left; the
// first round uses the list from before the update.
void GatherFeatures(Unit& unit) {
    std::vector<const UnitData*> visited{unit.Data};
    for (int round = 1;; ++round) {
        ActivateItems(unit);
        RankUp(unit, visited);
        // Every round starts from an empty list; otherwise features of an item that has since
        // dropped out would remain, and the others would pile up.
        unit.ClearFeatures();
        unit.AddConditionFeatures();
        unit.AddFeatures(unit.Data);
        for (Item* item : unit.Items()) {
            if (item->Activated && item->Data) unit.AddFeatures(item->Data, true);
        }
        AddCrewFeatures(unit);
        // Old grants go before GrantPilotSkills runs, so that a skill whose source has vanished
        // does not outlast it from an earlier round.
        DeleteGrantedSkillConditions(unit);
        GrantPilotSkills(unit);
        unit.FilterFeatures();
        // The cap is tested first, so the last round returns even while an item is still swinging.
        // In the usual case the second test ends the cycle after one round.
        if (round == kMaxFeatureCycles) return;
        if (!ItemsSwung(unit) && !RankUpPending(unit, visited)) return;
    }
}

// Supports are updated even when the unit has no pilot, while the first seat and the main pilot
// need a crew. The comparison of pointers spares a main pilot who sits in seat 1 a second update.
void UpdateCrew(Unit& unit) {
    for (int seat = 2; seat <= unit.CountPilot(); ++seat) unit.Pilot(seat).Update();
    for (int position = 1; position <= unit.CountSupport(); ++position) unit.Support(position).Update();
    if (unit.CountPilot() == 0) return;
    Pilot& first = unit.Pilot(1);
    first.Update();
    if (Pilot* main = unit.MainPilot(); main != &first) main->Update();
}

// The picture.

bool MapIsShown() { return !Map::MapFileName.empty() && !View().IsPictureDrawn(); }

// Two separate changes are handled: another picture, and a change of the hidden feature. Both
// compare with the state taken by Remember, so an update that alters neither draws nothing.
void UpdatePicture(Unit& unit, const Earlier& before, bool withoutRefresh) {
    // An ID of 0 stands for a picture not made yet, so there is nothing to replace.
    if (unit.BitmapID != 0 && unit.Bitmap() != before.bitmap) {
        unit.BitmapID = View().MakeUnitBitmap(unit);
        // The other forms drop their IDs as well, so none goes on pointing to a picture made
        // before the change.
        for (Unit* form : unit.OtherForms()) form->BitmapID = 0;
        if (unit.Status == UnitStatus::Deployed && !withoutRefresh && MapIsShown()) View().PaintUnitBitmap(unit);
    }
    const bool hidden = unit.IsFeatureAvailable(u"非表示");
    if (hidden == before.hidden || unit.Status != UnitStatus::Deployed || !MapIsShown()) return;
    unit.BitmapID = View().MakeUnitBitmap(unit);
    if (hidden) {
        // Erasing takes place even without refresh, with the wish passed on as an argument,
        // whereas painting is left out altogether.
        View().EraseUnitBitmap(unit.X, unit.Y, !withoutRefresh);
    } else if (!withoutRefresh) {
        View().PaintUnitBitmap(unit);
    }
}

// The stored parameters, summed in 64 bits and held to their limits at the end.

struct Parameters {
    std::int64_t hp = 0;
    std::int64_t en = 0;
    std::int64_t armor = 0;
    std::int64_t mobility = 0;
    std::int64_t speed = 0;
};

std::int64_t Nearest(double value) { return static_cast<std::int64_t>(RoundHalfEven(value)); }

// Rank is held in 64 bits so that the products are too. A definition with 3000 HP at rank 3 starts
// from 3600; speed does not grow with rank.
Parameters BaseParameters(const Unit& unit) {
    const UnitData& data = *unit.Data;
    const std::int64_t rank = unit.Rank();
    return {data.HP + 200 * rank, data.EN + 10 * rank, data.Armor + 100 * rank, data.Mobility + 5 * rank, data.Speed};
}

// HP bonuses build on the definition's HP, not on the sum that already includes rank. With 4000 HP
// in the definition, boss rank 3 adds 14000 to an ordinary unit and 24000 to a hero.
void AddBossRank(const Unit& unit, Parameters& p) {
    const int boss = unit.BossRank();
    if (boss <= 0) return;
    const std::int64_t hp = unit.Data->HP;
    constexpr std::int64_t kHeroHP[] = {0, 10000, 20000, 40000, 80000};
    constexpr std::int64_t kBossHP[] = {0, 0, 10000, 20000, 40000};
    constexpr std::int64_t kBossArmor[] = {300, 600, 1000, 1500, 2500};
    if (unit.IsHero() || Expression::IsOptionDefined(u"等身大基準")) {
        // Boss rank n reads entry n - 1, and the test against 5 keeps the index inside the table.
        // The bonuses that are a plain multiple of the boss rank have no such bound.
        if (boss <= 5) p.hp += hp + kHeroHP[boss - 1];
        p.armor += std::int64_t{200} * boss;
    } else {
        if (boss == 1) {
            // The first boss rank adds half the definition's HP: 4000 in the definition and 4400
            // with rank give 6400.
            p.hp = Nearest(static_cast<double>(p.hp) + 0.5 * static_cast<double>(hp));
        } else if (boss <= 5) {
            p.hp += hp + kBossHP[boss - 1];
        }
        if (Expression::IsOptionDefined(u"BossRank装甲修正低下")) {
            p.armor += std::int64_t{300} * boss;
        } else if (boss <= 5) {
            p.armor += kBossArmor[boss - 1];
        }
    }
    p.en += std::int64_t{20} * boss;
    p.mobility += std::int64_t{5} * boss;
}

// The main pilot's level acts as a percentage on top of 100, so 5000 HP at level 50 become 7500.
// It scales base and boss bonuses only, since features and items are added afterwards.
void AddGrowth(Unit& unit, Parameters& p) {
    if (unit.CountPilot() == 0) return;
    const double level = unit.MainPilot()->Level();
    if (Expression::IsOptionDefined(u"ＨＰ成長")) {
        p.hp = std::min<std::int64_t>(Nearest(static_cast<double>(p.hp) / 100 * (level + 100)), 9999999);
    }
    if (Expression::IsOptionDefined(u"ＥＮ成長")) {
        p.en = std::min<std::int64_t>(Nearest(static_cast<double>(p.en) / 100 * (level + 100)), 9999);
    }
}

/// A feature that raises a parameter, by a step per level or by twentieths of the definition's value.
struct Boost {
    // A null share selects the step per level; otherwise share names the definition's field to
    // take twentieths of, and step is not read.
    TextView feature;
    std::int64_t Parameters::*parameter;
    double step;
    int UnitData::*share;
};

constexpr Boost kBoosts[] = {
    {u"ＨＰ強化", &Parameters::hp, 200, nullptr},
    {u"ＥＮ強化", &Parameters::en, 10, nullptr},
    {u"装甲強化", &Parameters::armor, 100, nullptr},
    {u"運動性強化", &Parameters::mobility, 5, nullptr},
    {u"移動力強化", &Parameters::speed, 1, nullptr},
    {u"ＨＰ割合強化", &Parameters::hp, 0, &UnitData::HP},
    {u"ＥＮ割合強化", &Parameters::en, 0, &UnitData::EN},
    {u"装甲割合強化", &Parameters::armor, 0, &UnitData::Armor},
    {u"運動性割合強化", &Parameters::mobility, 0, &UnitData::Mobility},
};

void AddFeatureBoosts(Unit& unit, Parameters& p) {
    // A unit without crew is judged at morale 100, so boosts asking for more than that do not
    // apply to it.
    const int morale = unit.CountPilot() > 0 ? unit.MainPilot()->Morale() : 100;
    const UnitFeatureList& features = unit.ActiveFeatures();
    for (int position = 1; position <= features.Count(); ++position) {
        const FeatureData& feature = features.At(position);
        const auto boost = std::ranges::find(kBoosts, TextView{feature.Name}, &Boost::feature);
        if (boost == std::end(kBoosts)) continue;
        // The second element of the feature's data is the least morale at which the boost works.
        if (morale < StrToLng(LIndex(feature.StrData, 2))) continue;
        const double level = feature.Level == kDefaultLevel ? 1 : feature.Level;
        std::int64_t& value = p.*(boost->parameter);
        if (boost->share) {
            // Taken from the definition, so rank, boss rank and growth do not enlarge it. The
            // division drops the remainder: 4010 HP at level 3 give 12030 / 20 = 601.
            value += Nearest(unit.Data->*(boost->share) * level) / 20;
        } else {
            value = Nearest(static_cast<double>(value) + boost->step * level);
        }
    }
}

// Relies on the Activated flags left by the last round of GatherFeatures. Item values are added
// flat, after growth and boosts, so neither scales them.
void AddItems(const Unit& unit, Parameters& p) {
    for (const Item* item : unit.Items()) {
        if (!item->Activated || !item->Data) continue;
        p.hp += item->HP();
        p.en += item->EN();
        p.armor += item->Armor();
        p.mobility += item->Mobility();
        p.speed += item->Speed();
    }
}

bool BoostsUnit(TextView data) { return data == u"全" || data == u"ユニット"; }

// Condition, items and main pilot are counted independently, and their effects add up. The feature
// counts only when its data names the whole or the unit.
void AddVUp(Unit& unit, Parameters& p) {
    int count = 0;
    if (unit.IsConditionSatisfied(u"Ｖ－ＵＰ") && BoostsUnit(unit.FeatureData(u"Ｖ－ＵＰ"))) ++count;
    for (const Item* item : unit.Items()) {
        if (item->Data && item->Data->IsFeatureAvailable(u"Ｖ－ＵＰ") &&
            BoostsUnit(item->Data->FeatureData(u"Ｖ－ＵＰ"))) {
            ++count;
        }
    }
    if (unit.CountPilot() > 0) {
        const PilotData* data = unit.MainPilot()->Data;
        if (data && data->IsFeatureAvailable(u"Ｖ－ＵＰ") && BoostsUnit(data->FeatureData(u"Ｖ－ＵＰ"))) ++count;
    }
    if (count == 0) return;
    // A count of 2 with 3 item slots gives 800 HP, 120 EN, 300 armor and 30 mobility. Because of
    // the extra 1, a unit without slots still gains HP, but nothing else.
    const std::int64_t slots = unit.Data->ItemNum;
    p.hp += std::int64_t{100} * count * (slots + 1);
    p.en += std::int64_t{20} * count * slots;
    p.armor += std::int64_t{50} * count * slots;
    p.mobility += std::int64_t{5} * count * slots;
}

void AddAreaSpeed(Unit& unit, Parameters& p) {
    if (!unit.IsFeatureAvailable(u"追加移動力")) return;
    const UnitFeatureList& features = unit.ActiveFeatures();
    for (int position = 1; position <= features.Count(); ++position) {
        const FeatureData& feature = features.At(position);
        // Only entries whose second element names the area the unit is in at this moment count,
        // and several of them add up.
        if (feature.Name != u"追加移動力" || LIndex(feature.StrData, 2) != ToWord(unit.Area)) continue;
        const double level = feature.Level == kDefaultLevel ? 1 : feature.Level;
        p.speed = Nearest(static_cast<double>(p.speed) + level);
    }
    // A negative level may slow the unit, but for units with this feature the speed stops at zero
    // here.
    p.speed = std::max<std::int64_t>(p.speed, 0);
}

// The order is part of the result: growth multiplies what stands before it, and each later step
// adds to the grown value. Moving AddGrowth further down would scale boosts and items too.
void StoreParameters(Unit& unit) {
    Parameters p = BaseParameters(unit);
    AddBossRank(unit, p);
    AddGrowth(unit, p);
    AddFeatureBoosts(unit, p);
    AddItems(unit, p);
    AddVUp(unit, p);
    AddAreaSpeed(unit, p);
    // Only upper limits: a negative modifier may take a value below zero, and the getters hold it.
    unit.StoredMaxHP = ClampToInt(std::min<std::int64_t>(p.hp, 9999999));
    unit.StoredMaxEN = ClampToInt(std::min<std::int64_t>(p.en, 9999));
    unit.StoredArmor = ClampToInt(std::min<std::int64_t>(p.armor, 99999));
    unit.StoredMobility = ClampToInt(std::min<std::int64_t>(p.mobility, 9999));
    unit.StoredSpeed = ClampToInt(std::min<std::int64_t>(p.speed, 99));
}

// Needs the new maxima from StoreParameters. A share of 25 percent and a new maximum of 200 HP
// give 50.
void RestoreShares(Unit& unit, const Earlier& before) {
    unit.SetHP(Nearest(unit.MaxHP() * before.hpShare / 100));
    unit.SetEN(Nearest(unit.MaxEN() * before.enShare / 100));
    // Rounding must not destroy a unit that was alive: 1 HP of 1000 under a new maximum of 400 is
    // 0.4, which rounds to 0 and is raised to 1.
    if (before.hpShare > 0 && unit.HP() == 0) unit.SetHP(1);
}

// Terrain adaption.

void UpdateAdaption(Unit& unit) {
    // Ranks stand in the order air, land, water, space, the same as the letters of the definition
    // and the elements of the features below. A letter missing at the end counts as rank 0.
    std::array<int, 4> ranks{};
    const TextView letters = unit.Data->Adaption;
    for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i] = i < letters.size() ? AdaptionRank(letters[i]) : 0;
    constexpr Symbol kMovements[] = {u"空中移動", u"陸上移動", u"水中移動", u"宇宙移動"};
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        // The ability to move in a terrain guarantees at least rank 4 there; a higher rank stays.
        if (unit.IsFeatureAvailable(kMovements[i])) ranks[i] = std::max(ranks[i], 4);
    }
    const UnitFeatureList& features = unit.ActiveFeatures();
    // Features act in list order, each on the ranks the previous one left, so swapping two of them
    // can change the outcome.
    for (int position = 1; position <= features.Count(); ++position) {
        const FeatureData& feature = features.At(position);
        if (feature.Name == u"地形適応変更") {
            for (int i = 1; i <= 4; ++i) {
                const int k = StrToLng(LIndex(feature.StrData, i));
                int& rank = ranks[static_cast<std::size_t>(i - 1)];
                // Negative values lower the rank directly, while positive ones raise it no further
                // than 4: 3 with +2 becomes 4, and a 5 is left alone instead of being pulled down.
                if (k < 1) {
                    rank += k;
                } else if (rank < 4) {
                    rank = std::min(rank + k, 4);
                }
            }
        } else if (feature.Name == u"地形適応固定変更") {
            const bool forced = LIndex(feature.StrData, 5) == u"強制";
            for (int i = 1; i <= 4; ++i) {
                const int k = StrToLng(LIndex(feature.StrData, i));
                int& rank = ranks[static_cast<std::size_t>(i - 1)];
                // Forced values replace the rank even downwards, others only raise it: with rank
                // 3, a 2 is taken when forced and ignored otherwise. Values above 5 are ignored in
                // both cases.
                if (forced ? (k >= 0 && k <= 5) : (k > rank && k <= 5)) rank = k;
            }
        }
    }
    unit.strAdaption.clear();
    for (const int rank : ranks) unit.strAdaption += AdaptionRankLetter(rank);
}

// Concerns a deployed unit that is in the air but can no longer move there, for instance after
// losing the feature that let it.
void LoseFlight(Unit& unit, bool withoutRefresh) {
    if (unit.Status != UnitStatus::Deployed || unit.Area != Area::Air || unit.IsTransAvailable(u"空")) return;
    // The position is checked before the terrain of that cell is read.
    if (!Map::IsInside(unit.X, unit.Y)) return;
    const Text& terrain = Map::TerrainClass(unit.X, unit.Y);
    if (terrain == u"陸" || terrain == u"屋内") {
        unit.Area = Area::Ground;
    } else if (terrain == u"水" || terrain == u"深水") {
        unit.Area = unit.IsTransAvailable(u"水上") ? Area::WaterSurface : Area::Underwater;
    } else {
        // Over any other terrain class the unit keeps its area, and there is nothing to repaint.
        return;
    }
    if (!withoutRefresh && MapIsShown()) View().PaintUnitBitmap(unit);
}

// The attribute lists that battle reads.

Text WithoutRepeats(TextView list) {
    // Keeps the first occurrence of each element in its place, so 火水火 becomes 火水.
    Text kept;
    for (int position = 1; position <= Length(list); ++position) {
        const TextView element = GetClassBundle(list, position);
        if (!element.empty() && InStrNotNest(kept, element) == 0) kept += element;
    }
    return kept;
}

// Lists are emptied, filled from features and then from conditions, and rid of repeats last, so
// that an attribute given by both sources appears once.
void UpdateAttributeLists(Unit& unit) {
    struct ListOf {
        TextView feature;
        Text Unit::*list;
    };
    const ListOf lists[] = {
        {u"吸収", &Unit::strAbsorb},    {u"無効化", &Unit::strImmune},
        {u"耐性", &Unit::strResist},    {u"弱点", &Unit::strWeakness},
        {u"有効", &Unit::strEffective}, {u"特殊効果無効化", &Unit::strSpecialEffectImmune},
    };
    for (const ListOf& list : lists) (unit.*list.list).clear();
    const UnitFeatureList& features = unit.ActiveFeatures();
    for (int position = 1; position <= features.Count(); ++position) {
        const FeatureData& feature = features.At(position);
        const auto found = std::ranges::find(lists, TextView{feature.Name}, &ListOf::feature);
        if (found != std::end(lists)) unit.*found->list += feature.StrData;
    }
    for (const UnitCondition& condition : unit.Conditions().Entries()) {
        const TextView name = condition.Name.text();
        if (condition.Lifetime == 0) continue;
        // The ending is six characters long, so 火属性弱点付加 leaves 火. Conditions with a lifetime of 0
        // have already been passed over.
        if (name.ends_with(u"属性弱点付加")) unit.strWeakness += DropRight(name, 6);
        if (name.ends_with(u"属性有効付加")) unit.strEffective += DropRight(name, 6);
    }
    for (const ListOf& list : lists) unit.*list.list = WithoutRepeats(unit.*list.list);
}

// Rampage comes and goes with the features that cause it.

void UpdateRampage(Unit& unit, const Earlier& before) {
    // Acts on the change of a feature, not on its presence. A unit whose rampage was ended in some
    // other way therefore does not fall back into it at the next update.
    if (unit.Status != UnitStatus::Deployed) return;
    const auto rampage = [&unit] { unit.AddCondition(u"暴走", UnitCondition::kPermanent); };
    const auto calm = [&unit] {
        if (unit.IsConditionSatisfied(u"暴走")) unit.DeleteCondition(u"暴走");
    };
    const bool uncontrollable = unit.IsFeatureAvailable(u"制御不可");
    if (uncontrollable && !before.uncontrollable) rampage();
    if (!uncontrollable && before.uncontrollable) calm();
    const bool unstable = unit.IsFeatureAvailable(u"不安定");
    // HP is compared with a quarter of the maximum, rounded down: 1000 for a maximum of 4003. This
    // needs the values from RestoreShares, and it is tested only in the update in which the
    // feature appears.
    if (unstable && !before.unstable && unit.HP() <= unit.MaxHP() / 4) rampage();
    if (!unstable && before.unstable) calm();
}

}  // namespace

// A unit without a definition is left untouched. withoutRefresh affects drawing alone; the values
// are computed in full either way.
void Unit::Update(bool withoutRefresh) {
    if (!Data) return;
    const Earlier before = Remember(*this);
    GatherFeatures(*this);
    UpdateCrew(*this);
    UpdatePicture(*this, before, withoutRefresh);
    StoreParameters(*this);
    RestoreShares(*this, before);
    UpdateAdaption(*this);
    LoseFlight(*this, withoutRefresh);
    UpdateAttributeLists(*this);
    RebuildArmament(*this);
    UpdateRampage(*this, before);
}

void Unit::Reset() {
    // Conditions and special powers go before Update, so that the recomputed values no longer
    // contain them. The snapshot allows deletion during the loop.
    for (const UnitCondition& condition : Conditions().Snapshot()) DeleteCondition0(condition.Name);
    RemoveAllSpecialPowerInEffect();
    Update(false);
    for (qel::Pilot* pilot : Seats().Snapshot()) pilot->FullRecover();
    for (qel::Pilot* pilot : Supports().Snapshot()) pilot->FullRecover();
    // Additional pilots and supports are named by a feature and looked up in the roster, as the
    // loops over seats and supports need not reach them. A name not defined there is skipped.
    for (const Symbol feature : {Symbol{u"追加パイロット"}, Symbol{u"追加サポート"}}) {
        if (!IsFeatureAvailable(feature)) continue;
        const Text& name = FeatureData(feature);
        if (Pilots::IsDefined(name)) Pilots::Item(name)->FullRecover();
    }
    // Comes after Update because it needs the new maximum, and it replaces the share of HP that
    // Update has just restored.
    SetHP(MaxHP());
    FullSupply();
    SetMode(u"通常");
}

}  // namespace qel
