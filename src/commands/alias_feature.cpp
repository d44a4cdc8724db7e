/*
 * Resolves a name through the alias list in one step; the result is not looked up again.
 */
#include "commands/alias_feature.h"

#include "data/alias_data.h"

namespace qel::Commands {

Text FeatureOfAlias(TextView name, bool firstEntryOnly) {
    const AliasData* alias = Qel::AliasList().Item(name);
    // Without entries, the fallback to entry 1 would have nothing to read.
    if (!alias || alias->Count() == 0) return Text{name};
    if (!firstEntryOnly) {
        for (int entry = 1; entry <= alias->Count(); ++entry) {
            if (alias->EntryData(entry).starts_with(name)) return alias->AliasType(entry);
        }
    }
    return alias->AliasType(1);
}

}  // namespace qel::Commands
