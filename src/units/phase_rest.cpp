// The upkeep a unit gets at the start of each phase of its side: regeneration, counters reset,
// automatic special powers, recovery and damage from features, conditions and terrain, time limits,
// and the refill of units in a carrier.
#include <vector>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/special_power.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "script/events.h"
#include "script/expression.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel {
namespace {

bool IsMapLoaded() { return !Map::MapFileName.empty(); }

/// Asked anew at each use: the count-down of the conditions may end it in the middle of the upkeep.
bool IsUnrecoverable(const Unit& unit) {
    return unit.IsConditionSatisfied(u"回復不能") || unit.IsSpecialPowerInEffect(u"回復不能");
}

/// How the unit stands to an attribute, asked as an attack of that attribute would ask it.
enum class Relation { Weak, Effective, Absorbs, Resists, Immune, Plain };

Relation RelationTo(const Unit& unit, TextView attribute) {
    if (Weakness(unit, attribute)) return Relation::Weak;
    if (Effective(unit, attribute)) return Relation::Effective;
    if (Absorb(unit, attribute)) return Relation::Absorbs;
    if (Resist(unit, attribute)) return Relation::Resists;
    if (Immune(unit, attribute)) return Relation::Immune;
    return Relation::Plain;
}

/// The crew other than the main pilot, in the order the upkeep visits them.
std::vector<Pilot*> OtherCrew(Unit& unit) {
    std::vector<Pilot*> crew;
    const std::vector<Pilot*> seats = unit.Seats().Snapshot();
    for (std::size_t i = 1; i < seats.size(); ++i) crew.push_back(seats[i]);
    for (Pilot* support : unit.Supports().Snapshot()) crew.push_back(support);
    if (unit.IsFeatureAvailable(u"追加サポート")) {
        if (Pilot* support = unit.AdditionalSupport()) crew.push_back(support);
    }
    return crew;
}

void RegeneratePlana(Unit& unit, Pilot& pilot) {
    const int maxPlana = pilot.MaxPlana();
    if (maxPlana <= 0) return;
    const double hp = 100.0 * unit.HP() / unit.MaxHP();
    const double en = 100.0 * unit.EN() / unit.MaxEN();
    const double gain = unit.FeatureLevel(u"霊力回復");
    const double cost = unit.FeatureLevel(u"霊力消費");
    pilot.SetPlana(pilot.Plana() + maxPlana / 16 + RoundToInt(maxPlana * gain) / 10 - RoundToInt(maxPlana * cost) / 10);
    // The maxima may follow the plana.
    unit.SetHP(RoundToInt(hp * unit.MaxHP()) / 100);
    unit.SetEN(RoundToInt(en * unit.MaxEN()) / 100);
}

void RegenerateSP(Pilot& pilot) {
    if (pilot.IsSkillAvailable(u"ＳＰ回復")) pilot.SetSP(pilot.SP() + pilot.Level() / 8 + 5);
    if (pilot.IsSkillAvailable(u"精神統一") && pilot.SP() < pilot.MaxSP() / 5) {
        pilot.SetSP(pilot.SP() + pilot.MaxSP() / 10);
    }
}

void UsePowerIfFiredUp(Unit& unit, Pilot& pilot, TextView skillData) {
    const Text power{LIndex(skillData, 2)};
    if (power.empty() || pilot.Morale() < StrToLng(LIndex(skillData, 3))) return;
    if (unit.IsSpecialPowerInEffect(power)) return;
    View().Center(unit.X, unit.Y);
    pilot.UseSpecialPower(power);
}

/// False when a power changed the unit's form and the upkeep must end.
bool AutomaticPowers(Unit& unit, Pilot& pilot) {
    for (int i = 1; i <= pilot.CountSkill(); ++i) {
        if (pilot.Skill(i) != u"スペシャルパワー自動発動") continue;
        UsePowerIfFiredUp(unit, pilot, pilot.SkillData(i));
        if (unit.Status == UnitStatus::OtherForm) return false;
    }
    return true;
}

void LastStand(Unit& unit, Pilot& pilot) {
    if (!pilot.IsSkillAvailable(u"起死回生")) return;
    if (pilot.SP() > pilot.MaxSP() / 5 || unit.HP() > unit.MaxHP() / 5 || unit.EN() > unit.MaxEN() / 5) return;
    pilot.SetSP(pilot.MaxSP());
    unit.SetHP(unit.MaxHP());
    unit.SetEN(unit.MaxEN());
    if (!Qel::SpecialPowerAnimation) return;
    View().Center(unit.X, unit.Y);
    if (const SpecialPowerData* power = Qel::SpecialPowerDefList().Item(u"ド根性")) {
        Actions().PlaySpecialPowerAnimation(*power);
    }
}

/// The percentages and amounts that the upkeep adds up before it applies them.
struct Recovery {
    int hpPercent = 0;  // r
    int enPercent = 0;  // o
    int enAmount = 0;   // t
    int hpAmount = 0;   // u
};

int PoisonLoss(const Unit& unit) {
    const int base = unit.BossRank() < 0 && Expression::IsOptionDefined(u"毒効果大") ? 25 : 10;
    if (Weakness(unit, u"毒")) return 2 * base;
    if (Effective(unit, u"毒")) return base;
    // Unlike the damage of a square, an immunity to poison wins over a resistance to it.
    if (Immune(unit, u"毒") || Absorb(unit, u"毒")) return 0;
    if (Resist(unit, u"毒")) return base / 2;
    return base;
}

void OwnRecovery(Unit& unit, Recovery& r) {
    if (!IsUnrecoverable(unit)) {
        if (unit.IsFeatureAvailable(u"ＨＰ回復")) r.hpPercent = RoundToInt(10 * unit.FeatureLevel(u"ＨＰ回復"));
        if (unit.IsFeatureAvailable(u"ＥＮ回復")) r.enPercent = RoundToInt(10 * unit.FeatureLevel(u"ＥＮ回復"));
    }
    if (unit.IsFeatureAvailable(u"ＨＰ消費"))
        r.hpPercent = RoundToInt(r.hpPercent - 10 * unit.FeatureLevel(u"ＨＰ消費"));
    if (unit.IsFeatureAvailable(u"ＥＮ消費"))
        r.enPercent = RoundToInt(r.enPercent - 10 * unit.FeatureLevel(u"ＥＮ消費"));
    if (unit.IsConditionSatisfied(u"毒")) r.hpPercent -= PoisonLoss(unit);
}

/// The code of the special effect that protects against a condition a square would give.
struct Protection {
    TextView condition;
    TextView code;
};
constexpr Protection kProtections[] = {
    {u"装甲劣化", u"劣"},
    {u"混乱", u"乱"},
    {u"恐怖", u"恐"},
    {u"踊り", u"踊"},
    {u"狂戦士", u"狂"},
    {u"ゾンビ", u"ゾ"},
    {u"回復不能", u"害"},
    {u"石化", u"石"},
    {u"凍結", u"凍"},
    {u"麻痺", u"痺"},
    {u"睡眠", u"眠"},
    {u"毒", u"毒"},
    {u"盲目", u"盲"},
    {u"沈黙", u"黙"},
    {u"オーラ使用不能", u"剋オ"},
    {u"超能力使用不能", u"剋超"},
    {u"同調率使用不能", u"剋シ"},
    {u"超感覚使用不能", u"剋サ"},
    {u"知覚強化使用不能", u"剋サ"},
    {u"霊力使用不能", u"剋霊"},
    {u"術使用不能", u"剋術"},
    {u"技使用不能", u"剋技"},
};

bool IsProtectedFrom(const Unit& unit, TextView condition) {
    for (const Protection& p : kProtections) {
        if (p.condition == condition) return SpecialEffectImmune(unit, p.code);
    }
    if (condition.size() <= 6) return false;
    const TextView head = condition.substr(0, condition.size() - 6);
    if (condition.ends_with(u"属性弱点付加") || condition.ends_with(u"属性有効付加")) {
        const TextView prefix = condition.ends_with(u"属性弱点付加") ? u"弱" : u"有";
        // Asked of each relation alone: a unit also weak to the attribute is still immune to it.
        return SpecialEffectImmune(unit, Concat(prefix, head)) || Absorb(unit, head) || Immune(unit, head);
    }
    if (condition.ends_with(u"属性使用不能")) return SpecialEffectImmune(unit, Concat(u"剋", head));
    return false;
}

double DamageChange(Relation relation, double level, double scale) {
    switch (relation) {
        case Relation::Weak: return -2 * scale * level;
        case Relation::Effective: return -scale * level;
        case Relation::Absorbs: return scale * level;
        case Relation::Resists: return -scale / 2 * level;
        case Relation::Immune: return 0;
        case Relation::Plain: return -scale * level;
    }
    return 0;
}

/// The amount and its change are rounded together: a half of the change alone could round the
/// other way than the sum does.
void ApplyDamage(int& amount, Relation relation, double level, double scale) {
    amount = RoundToInt(amount + DamageChange(relation, level, scale));
}

bool IgnoresTerrain(Unit& unit, TextView terrainName) {
    if (unit.IsFeatureAvailable(u"地形効果無効化")) {
        const Text& data = unit.FeatureData(u"地形効果無効化");
        if (LLength(data) < 2) return true;
        for (int i = 2; i <= LLength(data); ++i) {
            if (LIndex(data, i) == terrainName) return true;
        }
        return false;
    }
    return unit.IsSpecialPowerInEffect(u"地形効果無効化");
}

void TerrainEffects(Unit& unit, Recovery& r) {
    // A unit off the map has a stale square, which names no terrain.
    if (!Map::IsInside(unit.X, unit.Y)) return;
    const TerrainData& terrain = Qel::TerrainList().Item(Map::EffectiveTerrain(unit.X, unit.Y));
    if (terrain.IsFeatureAvailable(u"効果範囲") && !HasWord(terrain.FeatureData(u"効果範囲"), ToWord(unit.Area)))
        return;
    const bool ignored = IgnoresTerrain(unit, terrain.Name);
    for (int i = 1; i <= terrain.CountFeature(); ++i) {
        const Text& name = terrain.Feature(i);
        const double level = terrain.FeatureLevel(i);
        const TextView data = terrain.FeatureData(i);
        // A condition an earlier feature gave already counts.
        if (!IsUnrecoverable(unit)) {
            if (name == u"ＨＰ回復") r.hpPercent = RoundToInt(r.hpPercent + 10 * level);
            if (name == u"ＥＮ回復") r.enPercent = RoundToInt(r.enPercent + 10 * level);
            if (name == u"ＨＰ増加") r.hpAmount = RoundToInt(r.hpAmount + 1000 * level);
            if (name == u"ＥＮ増加") r.enAmount = RoundToInt(r.enAmount + 10 * level);
        }
        if (ignored) continue;
        if (name == u"ＨＰ減少") ApplyDamage(r.hpPercent, RelationTo(unit, data), level, 10);
        if (name == u"ＥＮ減少") ApplyDamage(r.enPercent, RelationTo(unit, data), level, 10);
        if (name == u"ＨＰ低下") ApplyDamage(r.hpAmount, RelationTo(unit, data), level, 1000);
        if (name == u"ＥＮ低下") ApplyDamage(r.enAmount, RelationTo(unit, data), level, 10);
        if (name == u"状態付加" && !IsProtectedFrom(unit, data)) {
            const int lifetime = terrain.IsFeatureLevelSpecified(i) ? RoundToInt(level) : 10000;
            unit.AddCondition(Text{data}, lifetime);
        }
    }
}

void ForcedRetreat(Unit& unit) {
    UnitView& view = View();
    view.Center(unit.X, unit.Y);
    unit.Escape();
    view.OpenMessageForm();
    view.DisplaySysMessage(Concat(unit.Nickname(), u"は強制的に退却させられた。"));
    view.CloseMessageForm();
    Event::HandleEvent(u"破壊", {MainPilotID(unit)});
}

/// A unit that lost the movement its area needs stands anew, or retreats when it cannot stay.
bool KeepsStanding(Unit& unit) {
    if (unit.Status != UnitStatus::Deployed || !IsMapLoaded()) return true;
    bool lost = false;
    switch (unit.Area.Kind()) {
        case Area::Air: lost = !unit.IsTransAvailable(u"空"); break;
        case Area::Ground: lost = !unit.IsTransAvailable(u"陸"); break;
        case Area::WaterSurface:
            lost = !unit.IsFeatureAvailable(u"水上移動") && !unit.IsFeatureAvailable(u"ホバー移動");
            break;
        case Area::Underwater: lost = unit.Adaption(3) == 0; break;
        default: break;
    }
    if (!lost) return true;
    if (!unit.IsAbleToEnter(unit.X, unit.Y)) {
        ForcedRetreat(unit);
        return false;
    }
    Map::ClearUnitAtPoint(unit.X, unit.Y, unit);
    View().EraseUnitBitmap(unit.X, unit.Y);
    unit.StandBy(unit.X, unit.Y);
    return true;
}

enum class Outcome { GoesOn, Ended, Transformed };

/// Out of EN: a hyper form drops back, a transformable unit takes a form that needs none.
Outcome SpendEN(Unit& unit, int e) {
    if (e >= 1) {
        unit.SetEN(e);
        return Outcome::GoesOn;
    }
    if (unit.IsFeatureAvailable(u"ノーマルモード")) {
        const Text normal{LIndex(unit.FeatureData(u"ノーマルモード"), 1)};
        Unit* form = unit.OtherForm(normal);
        if (!form || !form->IsAbleToEnter(unit.X, unit.Y)) {
            ForcedRetreat(unit);
            return Outcome::Ended;
        }
        unit.Transform(normal);
        return Outcome::Transformed;
    }
    if (unit.IsFeatureAvailable(u"変形")) {
        const Text data = unit.FeatureData(u"変形");
        for (int i = 2; i <= LLength(data); ++i) {
            const Text name{LIndex(data, i)};
            Unit* form = unit.OtherForm(name);
            if (form && form->IsAbleToEnter(unit.X, unit.Y) && !form->IsFeatureAvailable(u"ＥＮ消費")) {
                unit.Transform(name);
                return Outcome::Transformed;
            }
        }
    }
    unit.SetEN(0);
    return Outcome::GoesOn;
}

Text FirstDefined(const std::vector<Text>& situations, auto isDefined) {
    for (const Text& situation : situations) {
        if (isDefined(situation)) return situation;
    }
    return {};
}

void BackToNormalForm(Unit& unit, const Text& normal) {
    Unit* form = unit.OtherForm(normal);
    if (!form || !form->IsAbleToEnter(unit.X, unit.Y)) {
        ForcedRetreat(unit);
        return;
    }
    // The pilot is read from the form's definition, as the other automatic changes of mode read it.
    EndUnlessAdditionalPilotIsKnown(normal);
    const UnitData* data = Qel::UnitDefList().Item(normal);
    if (data && data->IsFeatureAvailable(u"追加パイロット")) {
        const Text& name = data->FeatureData(u"追加パイロット");
        if (!Pilots::IsDefined(name))
            Pilots::Add(name, HasCommander(unit) ? unit.MainPilot()->Level() : 1, unit.Party0());
    }
    UnitView& view = View();
    const std::vector<Text> situations{Concat(u"ノーマルモード(", unit.Name(), u"=>", normal, u")"),
                                       Concat(u"ノーマルモード(", normal, u")"), Text{u"ノーマルモード"}};
    const Text spoken = FirstDefined(situations, [&](const Text& s) { return view.IsMessageDefined(unit, s); });
    if (!spoken.empty()) {
        view.OpenMessageForm();
        view.PilotMessage(unit, spoken);
        view.CloseMessageForm();
    }
    const Text effect = FirstDefined(situations, [&](const Text& s) { return view.IsSpecialEffectDefined(unit, s); });
    if (!effect.empty()) view.SpecialEffect(unit, effect);
    unit.Transform(normal);
}

void SplitAtTimeUp(Unit& unit) {
    UnitView& view = View();
    const std::vector<Text> situations{Concat(u"分離(", unit.Name(), u")"),
                                       Concat(u"分離(", unit.FeatureName(u"分離"), u")"), Text{u"分離"}};
    const Text spoken = FirstDefined(situations, [&](const Text& s) { return view.IsMessageDefined(unit, s); });
    if (!spoken.empty()) {
        if (unit.IsFeatureAvailable(u"分離ＢＧＭ")) {
            view.StartBGM(unit.FeatureData(u"分離ＢＧＭ"));
        } else if (HasCommander(unit) && unit.MainPilot()->BGM() != u"-") {
            view.StartBGM(unit.MainPilot()->BGM());
        }
        view.Pause(500);
        view.Center(unit.X, unit.Y);
        view.RefreshScreen();
        view.OpenMessageForm();
        view.PilotMessage(unit, spoken);
        view.CloseMessageForm();
    }
    const Text effect = FirstDefined(situations, [&](const Text& s) { return view.IsSpecialEffectDefined(unit, s); });
    view.SpecialEffect(unit, effect.empty() ? Text{u"分離"} : effect);
    unit.Split();
}

/// False when the unit left the map.
bool EndOfTimeLimit(Unit& unit, const Text& normal) {
    if (!normal.empty()) {
        BackToNormalForm(unit, normal);
        return unit.CurrentForm().Status != UnitStatus::Waiting;
    }
    if (!unit.IsFeatureAvailable(u"分離")) {
        UnitView& view = View();
        view.Center(unit.X, unit.Y);
        view.RefreshScreen();
        view.OpenMessageForm();
        view.DisplaySysMessage(Concat(unit.Nickname(), u"は制限時間切れのため退却します。"));
        view.CloseMessageForm();
        unit.Escape();
        Event::HandleEvent(u"破壊", {MainPilotID(unit)});
        return false;
    }
    SplitAtTimeUp(unit);
    return true;
}

/// Steps 2 to 9: regeneration, counters and automatic powers. False when the form changed.
bool RegenerateCrew(Unit& unit) {
    if (!HasCommander(unit)) {
        unit.UsedAction = 0;
        unit.RemoveSpecialPowerInEffect(u"ターン");
        return true;
    }
    Pilot& main = *unit.MainPilot();
    RegeneratePlana(unit, main);
    RegenerateSP(main);
    for (Pilot* member : OtherCrew(unit)) RegenerateSP(*member);
    unit.UsedAction = 0;
    unit.RemoveSpecialPowerInEffect(u"ターン");
    if (!AutomaticPowers(unit, main)) return false;
    if (unit.IsConditionSatisfied(u"スペシャルパワー自動発動付加") ||
        unit.IsConditionSatisfied(u"スペシャルパワー自動発動付加２")) {
        UsePowerIfFiredUp(unit, main, main.SkillData(u"スペシャルパワー自動発動"));
        if (unit.Status == UnitStatus::OtherForm) return false;
    }
    for (Pilot* member : OtherCrew(unit)) {
        if (!AutomaticPowers(unit, *member)) return false;
    }
    LastStand(unit, *unit.MainPilot());
    return true;
}

}  // namespace

void Unit::Rest() {
    if (Qel::Phase == u"味方" && Qel::Turn == 1) return;
    Update();
    if (!RegenerateCrew(*this)) return;

    Recovery r;
    OwnRecovery(*this, r);
    if (IsConditionSatisfied(u"活動限界") && ConditionLifetime(u"活動限界") == 1) {
        // The count-down would force the retreat a second time; one is enough.
        DeleteCondition0(u"活動限界");
        ForcedRetreat(*this);
    }
    if (IsConditionSatisfied(u"死の宣告") && ConditionLifetime(u"死の宣告") == 1) r.hpPercent -= 1000;
    const bool timeUp = IsConditionSatisfied(u"残り時間") && ConditionLifetime(u"残り時間") == 1;
    const Text normalForm =
        timeUp && IsFeatureAvailable(u"ノーマルモード") ? Text{LIndex(FeatureData(u"ノーマルモード"), 1)} : Text{};

    const int maxHP = MaxHP();
    const int hp = HP();
    const int maxEN = MaxEN();
    const int en = EN();
    UpdateCondition(true);
    SetHP(RoundToInt(100.0 * hp / maxHP * MaxHP()) / 100);
    SetEN(RoundToInt(100.0 * en / maxEN * MaxEN()) / 100);
    UsedSupportAttack = 0;
    UsedSupportGuard = 0;
    UsedSyncAttack = 0;
    UsedCounterAttack = 0;
    if (!KeepsStanding(*this)) return;

    if (Status != UnitStatus::Stored) TerrainEffects(*this, r);
    if (Status == UnitStatus::Stored) {
        for (WeaponSlot& slot : WeaponSlots()) slot.bullet = 1;
        for (AbilitySlot& slot : AbilitySlots()) slot.stock = 1;
        if (!IsUnrecoverable(*this)) {
            r.hpPercent += 50;
            r.enPercent += 50;
        }
    }
    if (!IsUnrecoverable(*this) && !Expression::IsOptionDefined(u"ＥＮ自然回復無効")) SetEN(EN() + 5);
    const std::int64_t newHP = HP() + static_cast<std::int64_t>(r.hpPercent) * MaxHP() / 100 + r.hpAmount;
    SetHP(std::max<std::int64_t>(newHP, 1));
    if (IsFeatureAvailable(u"不安定") && HP() <= MaxHP() / 4 && !IsConditionSatisfied(u"暴走")) {
        AddCondition(u"暴走", UnitCondition::kPermanent);
    }
    const Outcome spent =
        SpendEN(*this, EN() + static_cast<int>(static_cast<std::int64_t>(r.enPercent) * MaxEN() / 100) + r.enAmount);
    if (spent == Outcome::Ended) return;
    Update();
    // A form already left for want of EN is not left a second time when its time runs out, nor
    // sent off the map: it is no longer the form in use, and moving it would unsettle the one that is.
    if (timeUp && spent != Outcome::Transformed && !EndOfTimeLimit(*this, normalForm)) return;
    Unit& current = CurrentForm();
    current.CheckAutoHyperMode();
    current.CurrentForm().CheckAutoNormalMode();
}

}  // namespace qel
