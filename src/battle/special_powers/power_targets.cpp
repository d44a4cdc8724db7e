/*
 * Decides how a unit stands towards the user of a special power, whether the power's usage
 * conditions hold, and which conditions a cure would lift. The side tests start from the user's
 * side and read a unit's Party and, for allied users, in part its Party0 as well. They are
 * separate rules, not opposites of each other, so a friendly unit can also count as hostile for
 * use. Nothing is kept between calls.
 */
#include "battle/special_powers/power_targets.h"

#include <cstdlib>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/special_power.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::SpecialPowers {

Side UserSide(const Pilot* user, Unit& target) { return user ? user->Party : target.Party(); }

bool IsFriendly(Side userSide, Unit& unit) {
    // For an allied user one allied side is enough: a unit whose Party is an enemy but whose
    // Party0 is allied is friendly here, yet IsHostileForUse also accepts it. For other users
    // Party0 plays no part.
    if (IsAllySide(userSide)) return IsAllySide(unit.Party()) || IsAllySide(unit.Party0());
    return unit.Party() == userSide;
}

bool IsHostileForExecute(Side userSide, Unit& unit) {
    if (IsAllySide(userSide)) return !IsAllySide(unit.Party());
    return unit.Party() != userSide;
}

bool IsHostileForUse(Side userSide, Unit& unit) {
    if (IsAllySide(userSide)) {
        const bool bothAlly = unit.Party() == Side::Ally && unit.Party0() == Side::Ally;
        const bool bothNpc = unit.Party() == Side::Npc && unit.Party0() == Side::Npc;
        return !bothAlly && !bothNpc;
    }
    return unit.Party() != userSide;
}

namespace {

// Without a user's unit (a power ending on a crewless unit) the tests that compare with it pass.
bool FailsCondition(TextView word, const Pilot* user, Unit& target) {
    const Unit* own = user ? user->Unit : nullptr;
    const int distance = own ? std::abs(own->X - target.X) + std::abs(own->Y - target.Y) : 0;
    if (word == u"技量") {
        const Pilot* other = target.CountPilot() > 0 ? target.MainPilot() : nullptr;
        // Equal technique passes, and so does a target without pilots.
        return user && other && user->Technique < other->Technique;
    }
    if (word == u"非ボス") return target.BossRank() >= 0;
    if (word == u"支援") return own == &target;
    // Exactly one step is needed, so the user's own square, at distance 0, fails too.
    if (word == u"隣接") return own && distance != 1;
    // The number follows the four characters of the prefix: "射程Lv3" accepts a distance of 3 and
    // refuses 4.
    if (word.starts_with(u"射程Lv")) return own && StrToDbl(word.substr(4)) < distance;
    return false;
}

// The conditions that "状態回復" lifts, besides every "…属性使用不能".
constexpr TextView kCurable[] = {
    u"攻撃不能",
    u"移動不能",
    u"装甲劣化",
    u"混乱",
    u"魅了",
    u"憑依",
    u"石化",
    u"凍結",
    u"麻痺",
    u"睡眠",
    u"毒",
    u"盲目",
    u"撹乱",
    u"恐怖",
    u"沈黙",
    u"ゾンビ",
    u"回復不能",
    u"オーラ使用不能",
    u"超能力使用不能",
    u"同調率使用不能",
    u"超感覚使用不能",
    u"知覚強化使用不能",
    u"霊力使用不能",
    u"術使用不能",
    u"技使用不能",
};

}  // namespace

bool MeetsUsageConditions(const SpecialPowerData& power, const Pilot* user, Unit& target) {
    // The words are joined by "and": the first that fails refuses the target, while an empty list
    // or an unknown word refuses nothing.
    for (TextView word : LSplit(power.NecessaryCondition)) {
        if (FailsCondition(word, user, target)) return false;
    }
    return true;
}

std::vector<Symbol> CurableConditions(Unit& unit) {
    std::vector<Symbol> curable;
    for (TextView name : kCurable) {
        if (unit.IsConditionSatisfied(name) && unit.ConditionLifetime(name) > 0) curable.emplace_back(name);
    }
    for (const UnitCondition& condition : unit.Conditions().Entries()) {
        const TextView name = condition.Name.text();
        // The suffix itself has 6 characters, so something must stand before it. No name in
        // kCurable ends with it, so this pass does not repeat an entry of the first.
        if (name.size() > 6 && name.ends_with(u"属性使用不能") && condition.Lifetime > 0) {
            curable.push_back(condition.Name);
        }
    }
    return curable;
}

}  // namespace qel::SpecialPowers
