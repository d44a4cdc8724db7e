/*
 * Turns the skill-granting features in force on a unit into permanent conditions, named after the
 * skill with 付加２ or 強化２ behind it. The features are collected first, then tested; one whose tests
 * hold has its text parsed and is granted directly or, when the skill names an alias, entry by
 * entry. The unit's conditions are the only state that grants share. A later strengthening reads
 * the level an earlier one left.
 */
#include "units/granted_skills.h"

#include <vector>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/alias_data.h"
#include "units/unit.h"

namespace qel {

namespace {

enum class Grant { Add, Strengthen };

/// A grant as its data writes it: skill, optional "Lv" and level, optional "=" and data.
struct Written {
    Text skill;
    // kDefaultLevel marks a level that was not written; later steps compare against it and never
    // add it up.
    double level = kDefaultLevel;
    Text data;
    // Stays false for "A=" with nothing behind the sign, which then counts as a grant without
    // data.
    bool hasData = false;
};

// For example, ALv3=B C gives skill A, level 3 and data "B C".
Written ReadGrant(TextView text, Grant grant) {
    if (text.size() >= 2 && text.front() == u'"') text = text.substr(1, text.size() - 2);
    Written written;
    const std::size_t equals = text.find(u'=');
    if (equals != TextView::npos) {
        written.data = Text{text.substr(equals + 1)};
        written.hasData = !written.data.empty();
        // The data is cut off before "Lv" is looked for, so an "Lv" inside the data is not taken
        // for the skill's level.
        text = text.substr(0, equals);
    }
    const std::size_t lv = text.find(u"Lv");
    written.skill = Text{text.substr(0, lv)};
    if (lv == TextView::npos) {
        // A strengthening needs an amount to add, so an unwritten level counts as 1 there; an
        // addition keeps the marker, so that an alias entry can supply its own level.
        written.level = grant == Grant::Strengthen ? 1 : kDefaultLevel;
    } else {
        written.level = ParseNumber(text.substr(lv + 2)).value_or(1);
    }
    return written;
}

bool IsBlocked(Unit& unit, TextView skill) { return unit.ConditionLifetime(Concat(skill, u"使用不能")) > 0; }

void GrantCondition(Unit& unit, TextView skill, TextView suffix, double level, TextView data) {
    unit.AddCondition(Concat(skill, suffix), UnitCondition::kPermanent, level, data);
}

/// A strengthening adds to what an earlier one of the same skill gave.
void Strengthen(Unit& unit, TextView skill, double level, TextView data) {
    const Text name = Concat(skill, u"強化２");
    // The earlier condition is folded in and deleted before the new one is added, leaving one per
    // skill: level 2 followed by level 1 ends as a single condition of level 3. Only the level
    // accumulates; the data is that of the latest grant.
    if (unit.IsConditionSatisfied(name)) {
        const double earlier = unit.ConditionLevel(name);
        if (earlier != kDefaultLevel) level += earlier;
        unit.DeleteCondition0(name);
    }
    GrantCondition(unit, skill, u"強化２", level, data);
}

/// An alias entry's data, with the grant's own data in front of what it replaces.
Text EntryData(const Written& written, TextView entryData) {
    if (!written.hasData || entryData.starts_with(u"非表示")) return Text{entryData};
    // Words are replaced by position: a grant with "A B" over an entry "X Y Z" gives "A B Z".
    const int replaced = LLength(written.data);
    return Concat(written.data, u" ", ListTail(entryData, replaced + 1));
}

void GrantThroughAlias(Unit& unit, const Written& written, const AliasData& alias, Grant grant) {
    for (int j = 1; j <= alias.Count(); ++j) {
        Text type = alias.AliasType(j);
        const Text& entryData = alias.EntryData(j);
        const double entryLevel = alias.AliasLevel(j);
        const bool describes = LIndex(entryData, 1) == u"解説";
        // A blocked skill ends the whole alias: entries already granted stay, the later ones are
        // not reached.
        if (grant == Grant::Strengthen && IsBlocked(unit, type)) return;
        if (describes) {
            // A description goes under the first word of the grant's data, if it has any, so the
            // block has to be tested again for that name.
            if (written.hasData) type = Text{LIndex(written.data, 1)};
            if (IsBlocked(unit, type)) return;
            GrantCondition(unit, type, u"付加２", kDefaultLevel, entryData);
            continue;
        }
        const Text data = EntryData(written, entryData);
        if (grant == Grant::Strengthen) {
            // The entry's own level counts only as a factor: a written 2 with a factor of 1.5
            // strengthens by 3.
            const double level = alias.AliasLevelIsMultMod(j) ? written.level * entryLevel : written.level;
            Strengthen(unit, type, level, data);
            continue;
        }
        // An unwritten level is 1 when combined with the entry's level, but yields to it when the
        // entry is plain. With an entry level of 2, a written 3 gives 5 for a plus entry, 6 for a
        // multiplying one and 3 for a plain one; unwritten, it gives 3, 2 and 2.
        const double own = written.level == kDefaultLevel ? 1 : written.level;
        double level = written.level == kDefaultLevel ? entryLevel : written.level;
        Text shown = data;
        if (alias.AliasLevelIsPlusMod(j) || alias.AliasLevelIsMultMod(j)) {
            level = alias.AliasLevelIsPlusMod(j) ? own + entryLevel : own * entryLevel;
            // The text carries the grant's own level, not the combined one, right after the first
            // word. Trimming removes the blank left when the data has no second word.
            shown = Text{TrimBlanks(Concat(LIndex(data, 1), u"Lv", LevelText(own), u" ", ListTail(data, 2)))};
        }
        if (IsBlocked(unit, type)) return;
        GrantCondition(unit, type, u"付加２", level, shown);
    }
}

void GrantOne(Unit& unit, const FeatureData& feature, Grant grant) {
    const Written written = ReadGrant(feature.StrData, grant);
    if (const AliasData* alias = Qel::AliasList().Item(written.skill)) {
        GrantThroughAlias(unit, written, *alias, grant);
    } else if (grant == Grant::Strengthen) {
        Strengthen(unit, written.skill, written.level, written.data);
    } else if (!IsBlocked(unit, written.skill)) {
        GrantCondition(unit, written.skill, u"付加２", written.level, written.data);
    }
}

bool TestsHold(Unit& unit, const FeatureData& feature) {
    // An empty test counts as satisfied; when both are present, both have to hold.
    return (feature.NecessarySkill.empty() || unit.IsNecessarySkillSatisfied(feature.NecessarySkill, nullptr)) &&
           (feature.NecessaryCondition.empty() || unit.IsNecessarySkillSatisfied(feature.NecessaryCondition, nullptr));
}

}  // namespace

void GrantPilotSkills(Unit& unit) {
    if (!unit.IsFeatureAvailable(u"パイロット能力付加") && !unit.IsFeatureAvailable(u"パイロット能力強化")) return;
    // The records, not positions: granting skills never changes the feature list, but a test may run script.
    std::vector<std::pair<const FeatureData*, Grant>> grants;
    const UnitFeatureList& features = unit.ActiveFeatures();
    for (int position = 1; position <= features.Count(); ++position) {
        const FeatureData& feature = features.At(position);
        if (feature.Name == u"パイロット能力付加") grants.emplace_back(&feature, Grant::Add);
        if (feature.Name == u"パイロット能力強化") grants.emplace_back(&feature, Grant::Strengthen);
    }
    std::vector<bool> done(grants.size(), false);
    // Two passes do not settle longer chains: if A needs B and B needs C, listed in that order,
    // the first pass grants C, the second grants B, and A stays ungranted.
    for (int pass = 1; pass <= 2; ++pass) {
        bool failed = false;
        for (std::size_t i = 0; i < grants.size(); ++i) {
            if (done[i]) continue;
            if (!TestsHold(unit, *grants[i].first)) {
                failed = true;
                continue;
            }
            // Keeps the second pass from granting it again, which would add a strengthening's
            // level twice.
            done[i] = true;
            GrantOne(unit, *grants[i].first, grants[i].second);
        }
        if (!failed) return;
    }
}

}  // namespace qel
