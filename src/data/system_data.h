// The definition lists that the system's data files fill, one loader for each file.
#pragma once

#include "base/text.h"

namespace qel::Qel {

void LoadAliasFile(TextView path);
/// sp.txt or mind.txt.
void LoadSpecialPowerFile(TextView path);
void LoadItemFile(TextView path);
/// Records of numbers already defined replace them.
void LoadTerrainFile(TextView path);
void LoadBattleConfigFile(TextView path);

/// Empties every definition list.
void ReleaseDefinitions();

}  // namespace qel::Qel
