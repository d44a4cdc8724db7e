// Recomputing a pilot: its skills and the first two layers of its statistics from the definition,
// level, skills, crew and unit; and the third layer, which the units standing nearby give.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/pilot_data.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "units/adaption_ranks.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel {

namespace {

// Update applies this ceiling to each base value and again to the sum in force. It has no lower
// counterpart here, so a negative result passes through.
constexpr int kMaxStatistic = 9999;
// Outer limit of the neighbour scan in Pilot::UpdateSupportMod; a command range longer than this
// gains nothing there, because farther units are not visited.
constexpr int kSupportRadius = 5;
constexpr int kWideSupportRadius = 2;
// Stands for "no rank" in one variable and "no leader close enough" in another, so it must stay
// below zero and apart from real levels.
constexpr int kNoRank = -1000;

double Lv(const Pilot& pilot, Symbol skill) { return pilot.SkillLevel(skill); }

// Takes a 64-bit sum so that adding three int layers cannot overflow before the ceiling is
// applied.
int Capped(std::int64_t value) { return ClampToInt(std::min<std::int64_t>(value, kMaxStatistic)); }

/// The six statistics as one row, so that each rule is written once for all of them.
struct Statistics {
    // Each entry points into the pilot itself, so writing through a row changes the pilot, and the
    // rows must not outlive it.
    std::array<int*, 6> base, mod, mod2, inForce;
};

// The order infight, shooting, hit, dodge, technique, intuition is shared with kUpSkills,
// kDownSkills and kUnitBoosts, which are matched to these rows by index. Reorder all of them
// together.
Statistics Rows(Pilot& p) {
    return {{&p.InfightBase, &p.ShootingBase, &p.HitBase, &p.DodgeBase, &p.TechniqueBase, &p.IntuitionBase},
            {&p.InfightMod, &p.ShootingMod, &p.HitMod, &p.DodgeMod, &p.TechniqueMod, &p.IntuitionMod},
            {&p.InfightMod2, &p.ShootingMod2, &p.HitMod2, &p.DodgeMod2, &p.TechniqueMod2, &p.IntuitionMod2},
            {&p.Infight, &p.Shooting, &p.Hit, &p.Dodge, &p.Technique, &p.Intuition}};
}

// Rounds at every call, so two additions of a fraction can end differently from one addition of
// their sum. Keep separate calls separate.
void Add(int& field, double amount) { field = RoundToInt(field + amount); }

// Adds growth onto the base fields in place, which is why Update first copies in the definition's
// values. Growth is rounded down as a whole, not per level: 7 levels at 1.5 each give 10.5, so 10.
void SetGrowth(Pilot& pilot, double levels) {
    const auto grown = [&](int base, double perLevel) { return RoundToInt(base + std::floor(levels * perLevel)); };
    // This option slows only infight and shooting; the other four grow as usual. The division by 2
    // is an integer one made after rounding: 7 levels without the growth skill give 7 / 2 = 3, and
    // with growth level 1 they give 21 / 2 = 10.
    if (Expression::IsOptionDefined(u"攻撃力低成長")) {
        pilot.InfightBase =
            ClampToInt(std::int64_t{pilot.InfightBase} + RoundToInt(levels * (1 + 2 * Lv(pilot, u"格闘成長"))) / 2);
        pilot.ShootingBase =
            ClampToInt(std::int64_t{pilot.ShootingBase} + RoundToInt(levels * (1 + 2 * Lv(pilot, u"射撃成長"))) / 2);
    } else {
        pilot.InfightBase = grown(pilot.InfightBase, 1 + Lv(pilot, u"格闘成長"));
        pilot.ShootingBase = grown(pilot.ShootingBase, 1 + Lv(pilot, u"射撃成長"));
    }
    pilot.HitBase = grown(pilot.HitBase, 2 + Lv(pilot, u"命中成長"));
    pilot.DodgeBase = grown(pilot.DodgeBase, 2 + Lv(pilot, u"回避成長"));
    pilot.TechniqueBase = grown(pilot.TechniqueBase, 1 + Lv(pilot, u"技量成長"));
    pilot.IntuitionBase = grown(pilot.IntuitionBase, 1 + Lv(pilot, u"反応成長"));
}

constexpr std::array<Symbol, 6> kUpSkills = {u"格闘ＵＰ", u"射撃ＵＰ", u"命中ＵＰ",
                                             u"回避ＵＰ", u"技量ＵＰ", u"反応ＵＰ"};
constexpr std::array<Symbol, 6> kDownSkills = {u"格闘ＤＯＷＮ", u"射撃ＤＯＷＮ", u"命中ＤＯＷＮ",
                                               u"回避ＤＯＷＮ", u"技量ＤＯＷＮ", u"反応ＤＯＷＮ"};
constexpr std::array<Symbol, 6> kUnitBoosts = {u"格闘強化", u"射撃強化", u"命中強化",
                                               u"回避強化", u"技量強化", u"反応強化"};

// The three senses add up rather than the best one winning, and each brings a flat 3 only when its
// level is above zero: levels 2 and 1 give 7 + 5 = 12. Halves go to the even number at every step,
// so a lone level 0.75 gives 4.5 and then 4. The last three skills count by being available,
// whatever their level.
void SetOwnSkillBonus(Pilot& pilot) {
    double bonus = 0;
    for (Symbol sense : {Symbol{u"超感覚"}, Symbol{u"知覚強化"}, Symbol{u"念力"}}) {
        const double level = Lv(pilot, sense);
        if (level > 0) bonus = RoundHalfEven(bonus + 2 * level + 3);
    }
    bonus = RoundHalfEven(bonus + 2 * Lv(pilot, u"超反応"));
    if (pilot.IsSkillAvailable(u"サイボーグ")) bonus += 5;
    if (pilot.IsSkillAvailable(u"悟り")) bonus += 10;
    if (pilot.IsSkillAvailable(u"超能力")) bonus += 5;
    Add(pilot.HitMod, bonus);
    Add(pilot.DodgeMod, bonus);
}

void AddCrewSupport(Pilot& pilot, const Pilot& supporter) {
    pilot.InfightMod = RoundToInt(pilot.InfightMod + 2 * Lv(supporter, u"格闘サポート"));
    // A pilot with mana is helped in shooting by the mana support skill instead of the shooting
    // one, never by both.
    const double shooting = pilot.HasMana() ? Lv(supporter, u"魔力サポート") : Lv(supporter, u"射撃サポート");
    pilot.ShootingMod = RoundToInt(pilot.ShootingMod + 2 * shooting);
    // The general support and the special one are two additions, each rounded on its own.
    const double support = 3 * Lv(supporter, u"サポート");
    Add(pilot.HitMod, support);
    Add(pilot.HitMod, 2 * Lv(supporter, u"命中サポート"));
    Add(pilot.DodgeMod, support);
    Add(pilot.DodgeMod, 2 * Lv(supporter, u"回避サポート"));
    pilot.TechniqueMod = RoundToInt(pilot.TechniqueMod + 2 * Lv(supporter, u"技量サポート"));
    pilot.IntuitionMod = RoundToInt(pilot.IntuitionMod + 2 * Lv(supporter, u"反応サポート"));
}

/// Only the main pilot of a sortied unit is helped by the rest of its crew.
void SetCrewSupport(Pilot& pilot, Unit& unit) {
    if (unit.Status != UnitStatus::Deployed || unit.MainPilot() != &pilot) return;
    // Helpers add up without a limit of their own: two of them with サポート level 1 give 3 + 3 = 6 to
    // hit and to dodge.
    for (int seat = 2; seat <= unit.CountPilot(); ++seat) AddCrewSupport(pilot, unit.Pilot(seat));
    for (int position = 1; position <= unit.CountSupport(); ++position) AddCrewSupport(pilot, unit.Support(position));
    if (unit.IsFeatureAvailable(u"追加サポート")) {
        if (const Pilot* additional = unit.AdditionalSupport()) AddCrewSupport(pilot, *additional);
    }
}

void SetUnitBoosts(Pilot& pilot, Unit& unit) {
    const Statistics rows = Rows(pilot);
    // Walks the features by position, not by name, so that a feature present twice counts twice,
    // each time with its own level and its own morale condition.
    for (int position = 1; position <= unit.CountFeature(); ++position) {
        const Text& name = unit.ActiveFeatures().At(position).Name;
        for (std::size_t i = 0; i < kUnitBoosts.size(); ++i) {
            if (name != kUnitBoosts[i].text()) continue;
            // The second entry of the feature's data is the morale the pilot needs; below it the
            // feature gives nothing. At level 2 it adds 10.
            const int needed = StrToLng(ListIndex(unit.FeatureData(position), 2));
            if (pilot.Morale() >= needed) Add(*rows.mod[i], 5 * unit.FeatureLevel(position));
        }
    }
}

/// A unit may raise its pilot's adaption up to A, or lower it, one feature after another.
void ChangeAdaption(Pilot& pilot, Unit& unit) {
    if (!unit.IsFeatureAvailable(u"パイロット地形適応変更")) return;
    std::array<int, 4> ranks{};
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        // A definition with fewer than four letters is filled up with rank 0, so the rebuilt text
        // has an entry for all four terrains.
        ranks[i] = i < pilot.Adaption.size() ? AdaptionRank(pilot.Adaption[i]) : 0;
    }
    for (int position = 1; position <= unit.CountFeature(); ++position) {
        if (unit.ActiveFeatures().At(position).Name != u"パイロット地形適応変更") continue;
        const Text& data = unit.FeatureData(position);
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            const int change = StrToLng(ListIndex(data, static_cast<int>(i) + 1));
            if (change < 0) {
                // Features apply in order, and the limit of 4 holds at each step: from rank 4, +1
                // then -1 ends at 3, while -1 then +1 ends at 4. A rank already at 4 or above
                // skips a raise, since std::min would otherwise pull a 5 down to 4.
                ranks[i] += change;
            } else if (ranks[i] < 4) {
                ranks[i] = std::min(ranks[i] + change, 4);
            }
        }
    }
    pilot.Adaption.clear();
    for (int rank : ranks) pilot.Adaption += AdaptionRankLetter(rank);
}

}  // namespace

// The order matters. Skills come first because every later step reads their levels; then base
// values, then the modifiers from skills, crew and unit, and last the sum. The mod2 layer is only
// read here; UpdateSupportMod sets it.
void Pilot::Update() {
    UpdateSkills();
    if (Data) {
        InfightBase = Data->Infight;
        ShootingBase = Data->Shooting;
        HitBase = Data->Hit;
        DodgeBase = Data->Dodge;
        TechniqueBase = Data->Technique;
        IntuitionBase = Data->Intuition;
        Adaption = Data->Adaption;
    }
    // The extra levels count toward growth only; level_ itself stays as it is.
    SetGrowth(*this, level_ + Lv(*this, u"追加レベル"));
    const Statistics rows = Rows(*this);
    // The ceiling comes after both skills, so a DOWN still works against the full UP: 9998 + 5 - 3
    // = 10000 becomes 9999, not 9996. Modifiers are zeroed here, before the additions below, or
    // they would pile up with each update.
    for (std::size_t i = 0; i < rows.base.size(); ++i) {
        Add(*rows.base[i], Lv(*this, kUpSkills[i]));
        Add(*rows.base[i], -Lv(*this, kDownSkills[i]));
        *rows.base[i] = std::min(*rows.base[i], kMaxStatistic);
        *rows.mod[i] = 0;
    }
    SetOwnSkillBonus(*this);
    // The skills are final here; a pilot aboard no unit, or in one that nobody pilots, has its
    // bounds moved as well.
    KeepWithinBounds();
    // The early return skips the final loop only: base values and modifiers have already been
    // recomputed, while the values in force remain the old ones.
    if (Unit) {
        // A support left in a unit that nobody pilots keeps the statistics it had.
        if (Unit->CountPilot() == 0) return;
        SetCrewSupport(*this, *Unit);
        SetUnitBoosts(*this, *Unit);
        ChangeAdaption(*this, *Unit);
    }
    for (std::size_t i = 0; i < rows.base.size(); ++i) {
        *rows.inForce[i] = Capped(std::int64_t{*rows.base[i]} + *rows.mod[i] + *rows.mod2[i]);
    }
}

// Support from units nearby.

namespace {

// The first unit's party picks the rule: an allied side accepts everyone but Enemy and Neutral,
// while another side accepts only its own party.
bool IsOnSideOf(const Unit& self, const Unit& other) {
    const Side mine = self.Party();
    const Side theirs = other.Party();
    if (IsAllySide(mine)) return theirs != Side::Enemy && theirs != Side::Neutral;
    return theirs == mine;
}

bool IsOutOfControl(const Unit& unit) { return unit.HasAnyCondition({u"暴走", u"混乱"}); }

// Counts steps along rows and columns, not diagonals: a square one over and one up is at distance
// 2.
int Distance(const Unit& a, int x, int y) { return std::abs(a.X - x) + std::abs(a.Y - y); }

/// Every other unit within `radius` of the unit's square, columns outside and rows inside.
template <class Visit>
void ForEachUnitAround(const Unit& unit, int radius, Visit visit) {
    // The loops cover a square clipped to the 1-based map, and the distance test then cuts it to a
    // diamond.
    for (int x = std::max(1, unit.X - radius); x <= std::min(Map::MapWidth, unit.X + radius); ++x) {
        for (int y = std::max(1, unit.Y - radius); y <= std::min(Map::MapHeight, unit.Y + radius); ++y) {
            const int distance = Distance(unit, x, y);
            if (distance > radius) continue;
            Unit* other = Map::UnitAtPoint(x, y);
            if (other && other != &unit) visit(*other, distance);
        }
    }
}

bool StandsOnItsSquare(const Unit& unit) {
    // Coordinates alone do not prove presence, so the map must name this very unit. IsInside is
    // asked first to keep the lookup within the map.
    return Map::IsInside(unit.X, unit.Y) && Map::UnitAtPoint(unit.X, unit.Y) == &unit;
}

/// The sum, or the largest, of the pilot's trust toward each partner nearby.
int TrustTotal(const Pilot& pilot, Unit& unit) {
    // With the option relations are added, otherwise the largest counts: 2 and -1 give 1 or 2.
    // Starting from 0 means that the largest can't fall below zero, though a sum can.
    const bool summed = Expression::IsOptionDefined(u"信頼補正重複");
    int total = 0;
    const auto count = [&](const Pilot& partner) {
        const int relation = pilot.Relation(partner);
        total = summed ? ClampToInt(std::int64_t{total} + relation) : std::max(total, relation);
    };
    const auto countSupports = [&](Unit& holder) {
        for (int position = 1; position <= holder.CountSupport(); ++position) count(holder.Support(position));
        if (holder.IsFeatureAvailable(u"追加サポート")) {
            if (const Pilot* additional = holder.AdditionalSupport()) count(*additional);
        }
    };
    // The unit's own supports count as partners, but the other seats of its own crew do not; in
    // neighbouring units both do.
    countSupports(unit);
    const int radius = Expression::IsOptionDefined(u"信頼補正範囲拡大") ? 2 : 1;
    ForEachUnitAround(unit, radius, [&](Unit& other, int) {
        if (other.CountPilot() == 0 || !IsOnSideOf(unit, other)) return;
        if (const Pilot* main = other.MainPilot(true)) count(*main);
        for (int seat = 2; seat <= other.CountPilot(); ++seat) count(other.Pilot(seat));
        countSupports(other);
    });
    return total;
}

int TrustBonus(int total) {
    // A total of 1 gives 5, 2 gives 8, 3 gives 10 and 4 gives 12. Zero or less gives nothing.
    if (total == 1) return 5;
    if (total == 2) return 8;
    return total > 2 ? ClampToInt(2 * std::int64_t{total} + 4) : 0;
}

}  // namespace

void Pilot::UpdateSupportMod() {
    // The layer is cleared before any of the returns below, so a pilot who no longer qualifies
    // loses earlier support, and repeated calls do not accumulate. It builds on base and mod, so
    // Update must have run first.
    const Statistics rows = Rows(*this);
    for (std::size_t i = 0; i < rows.base.size(); ++i) {
        *rows.inForce[i] = ClampToInt(std::int64_t{*rows.base[i]} + *rows.mod[i]);
        *rows.mod2[i] = 0;
    }
    MoraleMod = 0;

    // Kept in a local because asking neighbours for their main pilots can change the Unit member
    // during the scan.
    qel::Unit* const unit = Unit;
    if (Map::MapFileName.empty() || !unit || unit->Status != UnitStatus::Deployed || !StandsOnItsSquare(*unit)) return;
    if (unit->CountPilot() == 0 || unit->MainPilot() != this || IsOutOfControl(*unit)) return;

    // Three cases: a pilot with 階級 starts from its own rank, one marked as a grunt or generic by
    // name starts from 0, and others keep kNoRank and get no command bonus.
    int rank = kNoRank;
    int best = 0;
    if (IsSkillAvailable(u"階級")) {
        rank = RoundToInt(SkillLevel(u"階級"));
        best = rank;
    } else if (Contains(Name(), u"(ザコ)") || Contains(Name(), u"(汎用)")) {
        rank = 0;
    }
    double command = 0;
    double wide = kNoRank;
    const Text team = SkillData(u"チーム");

    ForEachUnitAround(*unit, kSupportRadius, [&](qel::Unit& other, int distance) {
        if (other.CountPilot() == 0 || !IsOnSideOf(*unit, other) || IsOutOfControl(other)) return;
        const class Pilot* leader = other.MainPilot(true);
        if (!leader) return;
        const Text theirTeam = leader->SkillData(u"チーム");
        // A leader with a team helps only that team; a leader without one helps pilots of other
        // teams too.
        if (!theirTeam.empty() && theirTeam != team) return;
        // Only the highest level within two squares counts; several wide supporters do not add up.
        if (distance <= kWideSupportRadius) wide = std::max(wide, leader->SkillLevel(u"広域サポート"));
        if (rank >= 0 && leader->CommandRange() >= distance) {
            const int theirRank = RoundToInt(leader->SkillLevel(u"階級"));
            // Rank goes before skill: a leader of rank 4 with command 1 displaces one of rank 3
            // with command 4. Among equal ranks the better command wins, so the scan order does
            // not matter.
            if (theirRank > best) {
                command = leader->SkillLevel(u"指揮");
                best = theirRank;
            } else if (theirRank == best) {
                command = std::max(command, leader->SkillLevel(u"指揮"));
            }
        }
    });
    // A neighbour's main pilot may have been made on the way; the first unit answers again.
    if (Unit != unit && unit->CountPilot() > 0) unit->MainPilot();

    if (wide != kNoRank) {
        Add(HitMod2, 5 * wide);
        Add(DodgeMod2, 5 * wide);
    }
    // A ranked pilot needs a leader strictly above it: at rank 2, a neighbour of rank 2 gives
    // nothing, while one of rank 4 with command 2 gives 10 to hit and dodge. Rank 0 is exempt and
    // is helped even by a leader of rank 0.
    if (rank != kNoRank && (rank == 0 || rank < best)) {
        Add(HitMod2, 5 * command);
        Add(DodgeMod2, 5 * command);
    }
    for (std::size_t i = 0; i < rows.base.size(); ++i) {
        *rows.inForce[i] = ClampToInt(std::int64_t{*rows.inForce[i]} + *rows.mod2[i]);
    }

    // Trust changes MoraleMod alone, so it can come after the statistics are settled.
    if (!Expression::IsOptionDefined(u"信頼補正") || Contains(Name(), u"(ザコ)")) return;
    const int total = TrustTotal(*this, *unit);
    if (Unit != unit && unit->CountPilot() > 0) unit->MainPilot();
    MoraleMod = TrustBonus(total);
}

namespace Pilots {

namespace {

void UpdateCrewSupport(Unit& unit, bool withMain) {
    // Callers that have already updated the main pilot pass false. For the other pilots the call
    // mainly clears the layer, since only a main pilot receives support.
    if (withMain) {
        if (Pilot* main = unit.MainPilot()) main->UpdateSupportMod();
    }
    for (int seat = 2; seat <= unit.CountPilot(); ++seat) unit.Pilot(seat).UpdateSupportMod();
    for (int position = 1; position <= unit.CountSupport(); ++position) unit.Support(position).UpdateSupportMod();
}

/// How far a unit's main pilot reaches with command, wide support and trust.
int SupportReach(const Pilot& main) {
    int reach = main.CommandRange();
    if (main.IsSkillAvailable(u"広域サポート")) reach = std::max(reach, kWideSupportRadius);
    // This condition and the radii must match those in Pilot::UpdateSupportMod and TrustTotal; a
    // shorter reach here would leave neighbours with outdated trust.
    if (Expression::IsOptionDefined(u"信頼補正") && !Contains(main.Name(), u"(ザコ)")) {
        reach = std::max(reach, Expression::IsOptionDefined(u"信頼補正範囲拡大") ? 2 : 1);
    }
    return reach;
}

}  // namespace

void UpdateSupportMod(Unit* unit) {
    if (Map::MapFileName.empty()) return;
    if (!unit) {
        for (Pilot* pilot : Snapshot()) pilot->UpdateSupportMod();
        return;
    }
    if (unit->CountPilot() == 0) return;
    Pilot* main = unit->MainPilot();
    if (!main) return;
    // The unit's own pilots come first, then the neighbours its main pilot can influence from the
    // square where it now stands. With command range 1 and wide support the reach is 2; a reach of
    // 0 ends the work at the unit itself.
    main->UpdateSupportMod();
    const int reach = SupportReach(*main);
    UpdateCrewSupport(*unit, false);
    if (reach == 0) return;
    ForEachUnitAround(*unit, reach, [](Unit& other, int) {
        if (other.CountPilot() > 0) UpdateCrewSupport(other, true);
    });
}

}  // namespace Pilots

}  // namespace qel
