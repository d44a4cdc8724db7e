/*
 * Reads alias records, each a name line followed by entry lines up to an empty line, into an
 * AliasDataList. ReadAliases drives both Load and LoadText and hands each entry line to AddAlias,
 * which peels off the requirements, then the level modifier, and splits the rest into type, level
 * and data.
 */
#include "data/alias_data.h"

#include "base/errors.h"
#include "data/data_file.h"
#include "data/fields.h"
#include "data/name_level_data.h"
#include "data/vocabulary.h"

namespace qel {

namespace {

/// Turns the first "Lv+" into "Lv", else the first "Lv*", and says which it found.
Text TakeLevelModifier(TextView rest, AliasEntry& entry) {
    Text text{rest};
    if (const auto plus = text.find(u"Lv+"); plus != Text::npos) {
        // Removes just the sign: "Lv+2" becomes "Lv2" and the flag keeps the meaning, so the level
        // can then be split off like a plain one.
        text.erase(plus + 2, 1);
        entry.IsPlusMod = true;
    } else if (const auto times = text.find(u"Lv*"); times != Text::npos) {
        text.erase(times + 2, 1);
        entry.IsMultMod = true;
    }
    return text;
}

}  // namespace

void AliasData::AddAlias(TextView line) {
    AliasEntry entry;
    const Requirements requirements = SplitRequirements(line, ConditionSearch::InWholeText);
    entry.NecessarySkill = Text{requirements.skills};
    entry.NecessaryCondition = Text{requirements.condition};
    const Text rest = TakeLevelModifier(requirements.rest, entry);
    const NameLevelData parts = SplitNameLevelData(rest);
    entry.Type = Text{parts.name};
    entry.Level = parts.level ? ReadLevel(*parts.level) : kDefaultLevel;
    if (parts.data) entry.Data = Text{*parts.data};
    entries_.push_back(std::move(entry));
}

const AliasEntry& AliasData::Entry(int n) const {
    // Checked before the shift to a vector index, so 0 cannot wrap round to a huge one.
    if (n < 1 || n > Count()) throw RangeError{u"no such alias entry"};
    return entries_[static_cast<std::size_t>(n - 1)];
}

namespace {

void ReadAliases(AliasDataList& list, DataFile& file) {
    while (!file.AtEnd()) {
        const Text name = file.GetLine();
        if (name.empty()) continue;
        file.SetRecordName(name);
        CheckDefinitionName(file, name);
        // A repeated name replaces the earlier record; its old entries are not merged with the new
        // ones.
        if (list.IsDefined(TextView{name})) list.Delete(TextView{name});
        AliasData& alias = list.Add(name);
        while (!file.AtEnd()) {
            // Refers to the file's line buffer, which the next GetLine overwrites; the name above
            // is copied for that reason.
            const Text& entry = file.GetLine();
            if (entry.empty()) {
                if (alias.Count() == 0) file.Fail(u"エリアス対象のデータが定義されていません。");
                break;
            }
            alias.AddAlias(entry);
        }
    }
}

}  // namespace

void AliasDataList::Load(TextView path) {
    LoadDataFile(path, [this](DataFile& file) { ReadAliases(*this, file); });
}

void AliasDataList::LoadText(TextView fileName, Text content, DataReporter& reporter) {
    ParseDataText(fileName, std::move(content), reporter, [this](DataFile& file) { ReadAliases(*this, file); });
}

namespace Qel {
AliasDataList& AliasList() {
    static AliasDataList list;
    return list;
}
}  // namespace Qel

}  // namespace qel
