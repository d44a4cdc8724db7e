// Aliases: one name for a bundle of features or skills, read from alias files.
#pragma once

#include <vector>

#include "base/text.h"
#include "data/definition_list.h"

namespace qel {

struct AliasEntry {
    Text Type;
    /// kDefaultLevel when none was written.
    double Level = 0;
    /// Written "Lv+": added to the level written where the alias is used.
    bool IsPlusMod = false;
    /// Written "Lv*": multiplies the level written where the alias is used.
    bool IsMultMod = false;
    Text Data;
    Text NecessarySkill;
    Text NecessaryCondition;
};

class AliasData {
public:
    Text Name;

    /// Parses one entry line and appends it. RecordError for a level that is not a number.
    void AddAlias(TextView line);

    int Count() const { return static_cast<int>(entries_.size()); }
    /// Entries count from 1; RangeError outside 1..Count().
    const AliasEntry& Entry(int n) const;
    const Text& AliasType(int n) const { return Entry(n).Type; }
    double AliasLevel(int n) const { return Entry(n).Level; }
    bool AliasLevelIsPlusMod(int n) const { return Entry(n).IsPlusMod; }
    bool AliasLevelIsMultMod(int n) const { return Entry(n).IsMultMod; }
    /// The entry's data (a member cannot share the class's name).
    const Text& EntryData(int n) const { return Entry(n).Data; }
    const Text& AliasNecessarySkill(int n) const { return Entry(n).NecessarySkill; }
    const Text& AliasNecessaryCondition(int n) const { return Entry(n).NecessaryCondition; }

private:
    std::vector<AliasEntry> entries_;
};

class AliasDataList : public DefinitionList<AliasData> {
public:
    /// Reads one alias file; a malformed record ends the program.
    void Load(TextView path);
    /// The same from text: DataFault escapes.
    void LoadText(TextView fileName, Text content, class DataReporter& reporter);
};

namespace Qel {
/// The program-wide aliases, made on first use.
AliasDataList& AliasList();
}  // namespace Qel

}  // namespace qel
