// The test lists that data attaches to features, weapons, abilities, items and rank-ups: blank
// separated terms joined by "or", each a name with an optional "Lv" and level, evaluated against a
// unit and, optionally, one of its pilots.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/lists.h"
#include "base/numbers.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "script/expression.h"
#include "support/error_report.h"
#include "support/game_state.h"
#include "units/crew_walk.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel {

namespace {

// A longer list is tested only as far as this word: the loop in IsNecessarySkillSatisfied then
// ends with true, so terms beyond it are not asked.
constexpr int kMaxWords = 100;
/// The value of a name that nobody aboard answers to.
constexpr double kNoValue = -10000;
/// The values of terms that fail, or hold, whatever level they ask for.
constexpr double kNeverHolds = -std::numeric_limits<double>::infinity();
constexpr double kAlwaysHolds = std::numeric_limits<double>::infinity();

bool IsOr(TextView word) { return EqualsIgnoringCase(word, u"or"); }

// Callers rely on this never returning; the walk over the words has no valid position left once it
// gets here.
[[noreturn]] void Malformed(const Unit& unit, TextView list) {
    View().ErrorMessage(Concat(unit.Name(), u"に対する必要技能「", list, u"」が不正です"));
    Qel::TerminateQel(ExitStatus::Failure);
}

}  // namespace

// Holds when each group of terms joined by "or" has a term that holds; groups are separated by a
// blank alone, so "or" binds tighter. "A or B C" means (A or B) and C. An empty list holds.
bool Unit::IsNecessarySkillSatisfied(TextView list, const class Pilot* pilot) {
    if (list.empty()) return true;
    const std::vector<TextView> words = LSplit(list);
    const int count = static_cast<int>(words.size());
    const int examined = std::min(count, kMaxWords);
    // Positions are 1-based, and one outside the list gives an empty word, so looking ahead for
    // "or" needs no bounds check.
    const auto word = [&](int i) { return i >= 1 && i <= count ? words[i - 1] : TextView{}; };
    int i = 1;
    while (i <= examined) {
        Text term{word(i)};
        // Fewer than two words follow, so no "or" with an alternative behind it can come after
        // this term.
        const bool nearEnd = i > count - 2;
        if (IsNecessarySkillSatisfied2(term, pilot)) {
            if (!nearEnd) {
                // One alternative is enough, so the rest of the group is stepped over untested. In
                // "A or B C" with A true, i goes from 1 to 3, and the increment below brings it to
                // C. Landing exactly on the last word means nothing is left to test.
                while (IsOr(word(i + 1))) {
                    i += 2;
                    if (i == count) return true;
                    // A trailing "or" leads here: in "A or B or" with A true, i goes 1, 3, 5 while
                    // count is 4.
                    if (i > count) Malformed(*this, list);
                }
            }
            ++i;
            continue;
        }
        if (nearEnd) return false;
        ++i;
        // After a failed term only an "or" can save the group; any other word starts a new group,
        // so this one has failed.
        if (!IsOr(word(i))) return false;
        ++i;
    }
    return true;
}

namespace {

/// The pilot a test is about: the one given, else the one in command here or in the form in use.
/// A placeholder pilot counts as none.
Pilot* SubjectPilot(Unit& unit, const Pilot* given) {
    // The interface takes a const pilot, but the queries made later need a mutable one.
    Pilot* pilot = const_cast<Pilot*>(given);
    if (!pilot) {
        if (unit.CountPilot() > 0) {
            pilot = unit.MainPilot();
        } else if (Unit& form = unit.CurrentForm(); &form != &unit && form.CountPilot() > 0) {
            pilot = form.MainPilot();
        }
    }
    // This applies to a given pilot too, so a placeholder passed by the caller also ends as null.
    if (pilot && pilot->Nickname0() == u"パイロット不在") return nullptr;
    return pilot;
}

/// Everybody aboard after P whom the crew rules count: other seats of a unit with more than one
/// seat (from seat 1 for the sex terms), the supports and the additional support.
template <class Visit>
void ForEachOtherMember(Unit& unit, const Pilot* subject, bool fromFirstSeat, Visit visit) {
    // A false from the visitor ends only the group being walked, and the walk goes on with the
    // next one. The flag handed to the visitor is true for seats and false for both kinds of
    // support.
    if (unit.Data && unit.Data->PilotNum > 1) {
        for (int seat = fromFirstSeat ? 1 : 2; seat <= unit.CountPilot(); ++seat) {
            if (!visit(unit.Pilot(seat), true)) break;
        }
    }
    for (int position = 1; position <= unit.CountSupport(); ++position) {
        if (!visit(unit.Support(position), false)) break;
    }
    if (unit.IsFeatureAvailable(u"追加サポート")) {
        // The additional support may itself be the pilot under test and must not be visited as
        // another member.
        if (Pilot* support = unit.AdditionalSupport(); support && support != subject) visit(*support, false);
    }
}

/// A statistic's base, and the same less the growth of the pilot's level.
struct Statistic {
    TextView name;
    int Pilot::*base;
    /// 射撃 and 魔力 share a base; which one a pilot has depends on whether it uses magic.
    enum class Kind { Any, WithoutMana, WithMana } kind;
    // Whether the 攻撃力低成長 option halves the growth that is taken off for the 初期値 form of the name.
    bool slowAttackGrowth;
};

constexpr Statistic kStatistics[] = {
    {u"格闘", &Pilot::InfightBase, Statistic::Kind::Any, true},
    {u"射撃", &Pilot::ShootingBase, Statistic::Kind::WithoutMana, true},
    {u"魔力", &Pilot::ShootingBase, Statistic::Kind::WithMana, true},
    {u"命中", &Pilot::HitBase, Statistic::Kind::Any, false},
    {u"回避", &Pilot::DodgeBase, Statistic::Kind::Any, false},
    {u"技量", &Pilot::TechniqueBase, Statistic::Kind::Any, false},
    {u"反応", &Pilot::IntuitionBase, Statistic::Kind::Any, false},
};

bool HasKind(const Pilot& pilot, Statistic::Kind kind) {
    switch (kind) {
        case Statistic::Kind::Any: return true;
        case Statistic::Kind::WithoutMana: return !pilot.HasMana();
        case Statistic::Kind::WithMana: return pilot.HasMana();
    }
    return false;
}

// Takes a statistic's name, or that name followed by 初期値. No value means the name is no statistic.
// A missing pilot or the wrong kind gives 0 instead, which keeps the name a keyword and stops it
// from being looked up as a skill.
std::optional<double> StatisticValue(TextView name, const Pilot* pilot) {
    for (const Statistic& statistic : kStatistics) {
        const bool initial =
            name.size() == statistic.name.size() + 3 && name.starts_with(statistic.name) && name.ends_with(u"初期値");
        if (name != statistic.name && !initial) continue;
        if (!pilot || !HasKind(*pilot, statistic.kind)) return 0;
        const int base = pilot->*statistic.base;
        if (!initial) return base;
        const bool slow = statistic.slowAttackGrowth && Expression::IsOptionDefined(u"攻撃力低成長");
        // With a base of 150 at level 21 this gives 129, or 140 with slow growth, since 21 / 2 is
        // cut to 10.
        return base - (slow ? pilot->Level() / 2 : pilot->Level());
    }
    return std::nullopt;
}

std::optional<Area> AreaOfWord(TextView word) {
    // A term that begins with "Lv" leaves an empty name, which must not count as an area.
    if (word.empty()) return std::nullopt;
    return ParseArea(word);
}

bool CrewHasSex(Unit& unit, Pilot* subject, TextView sex) {
    if (!subject) return false;
    bool found = subject->Sex() == sex;
    if (!found) {
        ForEachOtherMember(unit, subject, true, [&](Pilot& member, bool) {
            found = member.Sex() == sex;
            return !found;
        });
    }
    return found;
}

/// The value of a keyword, or none for a name that is no keyword. A term that fails whatever
/// its level gets the lowest value.
std::optional<double> KeywordValue(Unit& unit, TextView name, Pilot* pilot) {
    // Keywords are settled before any skill look-up, so a skill or pilot of the same name is not
    // reached, and a 0 from here is final.
    if (const auto statistic = StatisticValue(name, pilot)) return statistic;
    if (name == u"レベル") return pilot ? pilot->Level() : 0;
    if (name == u"男性" || name == u"女性") return CrewHasSex(unit, pilot, name) ? 1 : 0;
    if (name == u"生身") return unit.IsHero() ? 1 : 0;
    if (name == u"瀕死") return unit.HP() <= unit.MaxHP() / 4 ? 1 : 0;
    // Scaled so that a level stands for a tenth of the maximum: 2500 of 5000 HP gives 5, which
    // satisfies "ＨＰLv5" but not "ＨＰLv6".
    if (name == u"ＨＰ") return 10.0 * unit.HP() / unit.MaxHP();
    if (name == u"ＥＮ") return 10.0 * unit.EN() / unit.MaxEN();
    // Ten points above 100 make a level: a morale of 115 gives 1.5, enough for "気力" alone but not
    // for "気力Lv2".
    if (name == u"気力") return pilot ? (pilot->Morale() - 100) / 10.0 : 0;
    if (name == u"ランク") return unit.Rank();
    if (const auto area = AreaOfWord(name)) return unit.Status == UnitStatus::Deployed && unit.Area == *area ? 1 : 0;
    if (name == u"アイテム") return 1;
    // Minus infinity is below any level that can be asked for; with a leading '!' such a term
    // therefore holds.
    if (name == u"当て身技" || name == u"自動反撃") return kNeverHolds;
    return std::nullopt;
}

bool AnswersTo(const Pilot& pilot, TextView kind, TextView name) {
    return kind == name || pilot.SkillNameForNS(kind) == name;
}

bool IsNamed(Pilot& pilot, TextView name) { return pilot.Name() == name || pilot.Nickname() == name; }

/// The value of a skill name for the crew; kNoValue when nobody answers to it.
double SkillValue(Unit& unit, TextView name, Pilot& subject, bool pilotGiven) {
    // The same name can lead to a different kind for another pilot, which is why the walk further
    // down asks each member again.
    const Text kind = subject.SkillType(name);
    if (kind == u"霊力" || kind == u"オーラ" || kind == u"同調率") {
        // Zero, unlike kNoValue, lets the caller go on to FallbackValue.
        if (!AnswersTo(subject, kind, name)) return 0;
        if (kind == u"霊力") return subject.Plana();
        // A given pilot is judged alone; without one the whole unit is. The same split governs 同調率
        // and 超感覚 below.
        if (kind == u"オーラ") return pilotGiven ? subject.SkillLevel(u"オーラ") : unit.AuraLevel();
        if (pilotGiven) return subject.SynchroRate();
        double highest = subject.SynchroRate();
        ForEachCrewMember(unit, [&](Pilot& member) {
            highest = std::max<double>(highest, member.SynchroRate());
            return true;
        });
        return highest;
    }
    if (kind == u"超感覚") {
        const bool answers = AnswersTo(subject, kind, name);
        if (pilotGiven) return (answers ? subject.SkillLevel(u"超感覚") : 0) + subject.SkillLevel(u"知覚強化");
        double value = subject.SkillLevel(u"超感覚");
        ForEachOtherMember(unit, &subject, false, [&](Pilot& member, bool) {
            // Members count by the kind and by the name as written, since the term may use a name
            // of its own for the skill.
            value = std::max({value, member.SkillLevel(u"超感覚"), member.SkillLevel(Text{name})});
            return true;
        });
        if (!answers) value = 0;
        // The subject's 知覚強化 is added, while that of the others only competes with the sum. With
        // 超感覚 at 2 and 3 and 知覚強化 at 1 and 5, the value goes 3, 4, 5.
        value += subject.SkillLevel(u"知覚強化");
        ForEachOtherMember(unit, &subject, false, [&](Pilot& member, bool) {
            value = std::max(value, member.SkillLevel(u"知覚強化"));
            return true;
        });
        return value;
    }
    double value = kNoValue;
    if (IsNamed(subject, name)) {
        value = 1;
    } else if (AnswersTo(subject, kind, name)) {
        value = subject.SkillLevel(kind);
    }
    // A crew member named in the term settles its group (seats, then supports).
    bool seatsSettled = false;
    bool supportsSettled = false;
    ForEachOtherMember(unit, &subject, false, [&](Pilot& member, bool isSeat) {
        bool& settled = isSeat ? seatsSettled : supportsSettled;
        if (settled) return true;
        if (IsNamed(member, name)) {
            // Being named sets 1 even over a higher level found before, and later members of the
            // group are passed over. Supports can still raise a value set by a seat: 1 becomes 5
            // if one has the skill at level 5.
            value = 1;
            settled = true;
            return true;
        }
        const Text own = member.SkillType(name);
        if (AnswersTo(member, own, name)) value = std::max(value, member.SkillLevel(own));
        return true;
    });
    return value;
}

bool CarriesItemFor(const Unit& unit, TextView nameOrClass) {
    for (const Item* item : unit.Items()) {
        if (item->Activated && item->Data && (item->Name() == nameOrClass || item->Class0() == nameOrClass))
            return true;
    }
    return false;
}

/// A neighbour term: "母艦隣接", "名前隣接" or "名前3マス以内".
bool NeighbourTermHolds(Unit& unit, TextView name) {
    int range = 1;
    TextView subject;
    if (name.ends_with(u"隣接")) {
        subject = DropRight(name, 2);
    } else {
        // Just one digit is read before the four characters of マス以内, so the range is a single
        // figure.
        const TextView head = DropRight(name, 4);
        if (head.empty() || !IsDigit(head.back())) return false;
        range = head.back() - u'0';
        subject = DropRight(head, 1);
    }
    // Must come before the position is used, as only a deployed unit has a square to measure from.
    if (unit.Status != UnitStatus::Deployed) return false;
    for (int x = unit.X - range; x <= unit.X + range; ++x) {
        for (int y = unit.Y - range; y <= unit.Y + range; ++y) {
            // Distance is counted in steps, not diagonally: with a range of 2 the square at (1, 1)
            // counts and the one at (2, 1) does not. The bounds test also keeps UnitAtPoint from
            // being asked about squares off the map.
            if (std::abs(x - unit.X) + std::abs(y - unit.Y) > range || !Map::IsInside(x, y)) continue;
            if (x == unit.X && y == unit.Y) continue;
            Unit* other = Map::UnitAtPoint(x, y);
            if (!other || other == &unit || unit.IsEnemy(*other, false)) continue;
            const bool named = subject == u"母艦" ? other->IsFeatureAvailable(u"母艦")
                                                  : other->Name() == subject || (other->CountPilot() > 0 &&
                                                                                 other->MainPilot()->Name() == subject);
            if (!named) continue;
            // A neighbour that cannot act does not count, but the search goes on, since another
            // one may match.
            if (other->MaxAction() > 0 && !other->HasAnyCondition({u"混乱", u"恐怖", u"憑依"})) return true;
        }
    }
    return false;
}

/// The tests made when no crew member gives a skill name a value of its own.
double FallbackValue(Unit& unit, TextView name) {
    if (name == unit.Name() || name == unit.Nickname0() || name == unit.Class0()) return 1;
    if (name.starts_with(u'@')) {
        const bool there = unit.Status == UnitStatus::Deployed && Map::IsInside(unit.X, unit.Y) &&
                           Map::TerrainName(unit.X, unit.Y) == name.substr(1);
        return there ? 1 : 0;
    }
    if (name.ends_with(u"装備")) return CarriesItemFor(unit, DropRight(name, 2)) ? 1 : 0;
    // Neighbour terms hold whatever level they carry, while the 装備 and 状態 terms are worth 1 and so
    // fail at "Lv2".
    if (name.ends_with(u"隣接") || name.ends_with(u"マス以内"))
        return NeighbourTermHolds(unit, name) ? kAlwaysHolds : 0;
    if (name.ends_with(u"状態")) return unit.IsConditionSatisfied(DropRight(name, 2)) ? 1 : 0;
    return 0;
}

}  // namespace

// Tests a single term. Prefixes are taken off first, then the name is valued as a keyword, as a
// crew skill and last by FallbackValue, and that value must reach the level asked for, 1 when none
// can be read. A leading '+' is erased from the caller's own string.
bool Unit::IsNecessarySkillSatisfied2(Text& term, const class Pilot* pilot) {
    if (term.starts_with(u'+')) {
        if (Status == UnitStatus::Deployed && InterMission::InStatusCommand()) return true;
        term.erase(0, 1);
    }
    if (term.starts_with(u'*')) {
        Text rest = term.substr(1);
        // The given pilot is not passed on, so the summoner is judged by its own crew. Without a
        // summoner the term fails.
        return Summoner && Summoner->IsNecessarySkillSatisfied2(rest, nullptr);
    }
    const std::size_t lv = term.find(u"Lv");
    // This is a view into the term, which must not be changed from here on; the '!' branch works
    // on a copy for that reason.
    const TextView name = TextView{term}.substr(0, lv);
    double required = 1;
    if (lv != Text::npos) {
        const auto level = ParseNumber(TextView{term}.substr(lv + 2));
        if (level) required = *level;
    }
    if (name.starts_with(u'!')) {
        // The copy is cut from the whole term, not from the name, so the level survives: "!気力Lv2"
        // negates "気力Lv2".
        Text positive = term.substr(1);
        return !IsNecessarySkillSatisfied2(positive, pilot);
    }
    class Pilot* subject = SubjectPilot(*this, pilot);
    // Comes before the check for a missing pilot, so that terms about the unit itself, such as ＨＰ
    // or an area, work with nobody aboard.
    if (const auto value = KeywordValue(*this, name, subject)) return required <= *value;
    if (!subject) return false;
    double value = SkillValue(*this, name, *subject, pilot != nullptr);
    // Only an exact 0 gets the second chance; kNoValue passes by and fails any ordinary level.
    if (value == 0) value = FallbackValue(*this, name);
    return required <= value;
}

bool Unit::IsAvailable() {
    if (IsDisabled(Name())) return false;
    if (Status == UnitStatus::OtherForm && IsConditionSatisfied(u"行動不能")) return false;
    if (!IsFeatureAvailable(u"必要技能") && !IsFeatureAvailable(u"不必要技能")) return true;
    Unit& form = CurrentForm();
    // With no crew to test, the requirements are not applied.
    if (form.CountPilot() == 0) return true;
    // The features are this unit's, but the crew tested is that of the form in use. Every 必要技能
    // must hold, and a single 不必要技能 that holds is enough to refuse.
    for (int position = 1; position <= CountFeature(); ++position) {
        const struct FeatureData& feature = ActiveFeatures().At(position);
        if (feature.Name == u"必要技能" && !form.IsNecessarySkillSatisfied(feature.StrData, nullptr)) return false;
        if (feature.Name == u"不必要技能" && form.IsNecessarySkillSatisfied(feature.StrData, nullptr)) return false;
    }
    return true;
}

}  // namespace qel
