// Paths as scripts and saves see them: with backslashes. Nothing here touches the disk.
#pragma once

#include "base/text.h"

namespace qel {

/// True for a path that starts at the root or with a drive letter.
bool IsAbsolutePath(TextView path);
/// Up to and including the last separator; empty when there is none.
TextView FolderOf(TextView path);
TextView FileNameOf(TextView path);
/// A non-empty path with a closing backslash.
Text AsFolder(TextView path);
/// True when any component is "..".
bool ClimbsOut(TextView path);
/// "*" and "?" as on Windows: letter case is ignored and "*.*" also matches names without a dot.
bool MatchesWildcard(TextView name, TextView pattern);

}  // namespace qel
