/*
 * Skills and special powers are stored with the pilot level that unlocks them, and queries that
 * take lv answer for that level. AddSkill turns one written skill into one stored entry, or into
 * one for each entry of its alias. CurrentEntry picks the entry in force for SkillLevel,
 * SkillLevel2 and SkillData, and SkillName makes its choice in a loop of its own. Both scans stop
 * at the first matching entry not yet learnt, so a skill's entries must be added in rising level
 * order.
 */
#include "data/pilot_data.h"

#include "base/lists.h"
#include "base/numbers.h"
#include "data/alias_data.h"
#include "data/names.h"
#include "data/nickname_index.h"
#include "data/retired.h"
#include "data/special_power.h"
#include "data/vocabulary.h"

namespace qel {

Text PilotData::Nickname() const { return ExpandNickname(nickname_); }
void PilotData::SetNickname(TextView nickname) {
    nickname_ = Text{nickname};
    NicknameIndex::NoteChange();
}
Text PilotData::KanaName() const { return ExpandKanaName(kanaName_); }

void PilotData::Clear() {
    powers_.clear();
    // The old list goes to Retire instead of being destroyed here. The move leaves skills_ null,
    // and other methods use it unchecked, so a new list must follow at once.
    Definitions::Retire(std::move(skills_));
    skills_ = std::make_unique<KeyedList<struct SkillData>>();
    ClearFeatures();
    ClearArmament();
}

void PilotData::AppendSkill(TextView writtenName, struct SkillData skill) {
    // The key is the written name and a count, whatever the entry is called after expansion.
    // A name ending in digits can form a key taken before: "A1" second and "A" twelfth are both "A11".
    skills_->AddNew(Concat(writtenName, skills_->Count()), std::move(skill));
}

void PilotData::AddSkill(TextView name, double level, TextView data, int lv) {
    Text written{data};
    // Data left out is taken from the previous call for the same skill: "X", then two calls
    // without data, gives "X" three times. Another skill in between ends this.
    if (name == lastSkillName_ && written.empty()) written = lastSkillData_;
    lastSkillName_ = Text{name};
    lastSkillData_ = written;

    const AliasData* alias = Qel::AliasList().Item(name);
    // Data that begins with 解説 keeps the skill as written even when an alias exists.
    if (!alias || LIndex(written, 1) == u"解説") {
        AppendSkill(name, {Text{name}, level, written, lv});
        return;
    }
    // A missing level taken as 1 by a "Lv+" or "Lv*" entry stays 1 for the entries after it.
    double writtenLevel = level;
    for (int n = 1; n <= alias->Count(); ++n) {
        const AliasEntry& entry = alias->Entry(n);
        const bool explains = LIndex(entry.Data, 1) == u"解説";
        struct SkillData skill;
        skill.Name = explains && !written.empty() ? Text{LIndex(written, 1)} : entry.Type;
        // With a written level of 3 and an entry level of 2, plus gives 5 and times gives 6; a
        // plain entry takes the written 3.
        if (entry.IsPlusMod || entry.IsMultMod) {
            if (writtenLevel == kDefaultLevel) writtenLevel = 1;
            skill.Level = entry.IsPlusMod ? writtenLevel + entry.Level : writtenLevel * entry.Level;
        } else {
            skill.Level = writtenLevel != kDefaultLevel ? writtenLevel : entry.Level;
        }
        skill.StrData = entry.Data;
        if (!written.empty() && entry.Data != u"非表示" && !explains) {
            // Written data takes the place of the entry's first word: "X" over "Y Z" gives "X Z".
            skill.StrData = Text{TrimBlanks(Concat(written, u" ", ListTail(entry.Data, 2)))};
            // This adds the level as written, not the computed one. When the text is a single
            // word, SkillName then finds "Lv" in it and adds no level of its own.
            if (entry.IsPlusMod || entry.IsMultMod) skill.StrData += Concat(u"Lv", FormatGeneral(writtenLevel));
        }
        skill.NecessaryLevel = lv;
        AppendSkill(name, std::move(skill));
    }
}

Text PilotData::Skill(int lv) const {
    constexpr std::size_t kMostNames = 32;
    std::vector<TextView> names;
    for (int position = 1; position <= skills_->Count() && names.size() < kMostNames; ++position) {
        const auto& skill = skills_->At(position);
        if (skill.NecessaryLevel > lv) continue;
        if (std::find(names.begin(), names.end(), TextView{skill.Name}) == names.end()) names.push_back(skill.Name);
    }
    Text list;
    for (const TextView name : names) list += Concat(name, u" ");
    return list;
}

bool PilotData::IsSkillAvailable(int lv, TextView name) const {
    for (int position = 1; position <= skills_->Count(); ++position) {
        const auto& skill = skills_->At(position);
        if (skill.Name == name && skill.NecessaryLevel <= lv) return true;
    }
    return false;
}

const struct SkillData* PilotData::CurrentEntry(int lv, TextView name, bool matchData) const {
    const struct SkillData* current = nullptr;
    int currentLevel = 0;
    for (int position = 1; position <= skills_->Count(); ++position) {
        const auto& skill = skills_->At(position);
        if (skill.Name != name && !(matchData && skill.StrData == name)) continue;
        // Entries are written in the order they are learnt, so the scan stops at the first one not yet learnt.
        if (skill.NecessaryLevel > lv) break;
        // The strict test lets the first of equal levels win and passes over an entry at level 0.
        // With entries at 1, 10 and 20, lv 15 gives the one at 10.
        if (skill.NecessaryLevel > currentLevel) {
            current = &skill;
            currentLevel = skill.NecessaryLevel;
        }
    }
    return current;
}

double PilotData::SkillLevel(int lv, TextView name) const {
    const auto* skill = CurrentEntry(lv, name, false);
    if (!skill) return 0;
    // A skill without a written level counts as 1, which keeps it apart from 0 for one not learnt.
    return skill->Level == kDefaultLevel ? 1 : skill->Level;
}

int PilotData::SkillLevel2(int lv, TextView name) const {
    const auto* skill = CurrentEntry(lv, name, true);
    if (!skill) return 0;
    return RoundToInt(skill->Level == kDefaultLevel ? 1 : skill->Level);
}

Text PilotData::SkillData(int lv, TextView name) const {
    const auto* skill = CurrentEntry(lv, name, false);
    return skill ? skill->StrData : Text{};
}

Text PilotData::SkillName(int lv, TextView name) const {
    Text shown{name};
    int currentLevel = 0;
    for (int position = 1; position <= skills_->Count(); ++position) {
        const auto& skill = skills_->At(position);
        if (skill.Name != name) continue;
        if (skill.NecessaryLevel > lv) break;
        if (skill.NecessaryLevel <= currentLevel) continue;
        currentLevel = skill.NecessaryLevel;
        bool showLevel = true;
        if (skill.StrData.empty()) {
            shown = Text{name};
        } else {
            shown = Text{LIndex(skill.StrData, 1)};
            // A hidden entry answers at once; the entries after it are not looked at.
            if (shown == u"非表示" || shown == u"解説") return Text{u"非表示"};
            if (name == u"階級") showLevel = false;
        }
        const bool levelless = name == u"同調率" || name == u"霊力";
        if (showLevel && !levelless && skill.Level != kDefaultLevel && !Contains(shown, u"Lv")) {
            shown += Concat(u"Lv", FormatGeneral(skill.Level));
        }
    }
    if (shown.starts_with(u'(')) shown = Text{Mid(shown, 2, Length(shown) - 2)};
    return shown;
}

Text PilotData::SkillType(TextView name) const {
    for (int position = 1; position <= skills_->Count(); ++position) {
        const auto& skill = skills_->At(position);
        // Data is compared whole, and the first match decides.
        if (skill.Name == name || skill.StrData == name) return skill.Name;
    }
    return Text{name};
}

void PilotData::AddSpecialPower(TextView name, int lv, int cost) { powers_.push_back({Text{name}, lv, cost}); }

int PilotData::CountSpecialPower(int lv) const {
    return static_cast<int>(
        std::count_if(powers_.begin(), powers_.end(), [lv](const PowerRow& row) { return row.level <= lv; }));
}

Text PilotData::SpecialPower(int lv, int index) const {
    int seen = 0;
    for (const PowerRow& row : powers_) {
        // The index counts just the learnt rows: with rows at levels 1, 20 and 5 and lv 10, index
        // 2 is the third row. An index out of range gives an empty text.
        if (row.level <= lv && ++seen == index) return row.name;
    }
    return {};
}

bool PilotData::IsSpecialPowerAvailable(int lv, TextView name) const {
    for (const PowerRow& row : powers_) {
        // The first row of that name decides, whatever later rows hold.
        if (row.name == name) return row.level <= lv;
    }
    return false;
}

int PilotData::SpecialPowerCost(TextView name) const {
    for (const PowerRow& row : powers_) {
        if (row.name != name) continue;
        // A cost of 0 leads, like a name without a row, to the general definition, which must then
        // exist.
        if (row.cost != 0) return row.cost;
        break;
    }
    const auto* power = Qel::SpecialPowerDefList().Item(name);
    if (!power) throw RangeError{u"no such special power"};
    return power->SPConsumption;
}

}  // namespace qel
