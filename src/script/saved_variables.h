// The script's part of the save files: the global and local variables, which event labels are
// switched off and which event files Require added.
#pragma once

#include <optional>

#include "base/records.h"
#include "base/text.h"

namespace qel {

namespace Script {

/// What reading very old saves needs of the definitions, which live in a higher layer.
class SavedVariablesPort {
public:
    virtual ~SavedVariablesPort() = default;
    /// The first feature name of the alias of that name; empty when there is no such alias.
    virtual std::optional<Text> FirstFeatureOfAlias(TextView /*name*/) { return std::nullopt; }
    /// Called after the global variables were replaced, as options live among them.
    virtual void GlobalsReplaced() {}
};
/// Null restores the default.
void SetSavedVariablesPort(SavedVariablesPort* port);

}  // namespace Script

namespace Event {

/// A count line, then one line for each variable: its name and its value, both quoted.
void SaveGlobalVariables(RecordWriter& out);
void SaveLocalVariables(RecordWriter& out);
/// Each replaces the whole set of its scope. `version` is that of the file being read.
void LoadGlobalVariables(RecordReader& in, int version);
void LoadLocalVariables(RecordReader& in, int version);

/// The event state of suspend data: both variable sections, the label switches and the files
/// that Require added.
void SaveEventData(RecordWriter& out);
/// After the scenario's files have been loaded again.
void RestoreEventData(RecordReader& in, int version);
/// Reads past the section, for the later passes of a restore.
void SkipEventData(RecordReader& in, int version);

}  // namespace Event
}  // namespace qel
