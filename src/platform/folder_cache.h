// Cached listings of host folders, so that finding a name whose letter case differs costs a hash
// look-up instead of a scan. Used only inside the file layer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/text.h"

namespace qel::host {

enum class Kind { Missing, File, Folder };

struct Found {
    Kind kind = Kind::Missing;
    /// The host path: the file system's spelling of what exists, then the rest as written.
    std::string hostPath;
    /// The last component as the file system spells it; empty when it is missing.
    Text spelledName;
};

/// What a normalised engine path leads to. `withNames` also fills the host path and the spelling.
Found Find(TextView normalisedPath, bool withNames);
Kind KindOf(TextView normalisedPath);

struct Listed {
    Text name;
    bool isFolder = false;
};
/// What the folder holds, in the order of Windows listings; empty when it is missing.
std::vector<Listed> ListingOf(TextView normalisedFolder);

/// How often the engine has said that it changed something.
std::uint64_t ChangesMade();
/// The engine has changed what this host folder holds.
void FolderChanged(const std::string& hostFolder);
/// The engine has removed or moved this host folder and all below it.
void TreeChanged(const std::string& hostFolder);

}  // namespace qel::host
