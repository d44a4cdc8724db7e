// What the two halves of the variables share inside the script layer: the reading of a name, the
// finding of a stored record by its name, and the name that an "eval(…)" name stands for.
#pragma once

#include <cstdint>
#include <memory>

#include "base/text.h"
#include "script/expression_tree.h"
#include "script/variables.h"

namespace qel::Script {

/// The reading of a name, made once per distinct text. Beyond the cache's size a new name's
/// reading is made in `temporary`, which the caller keeps for as long as it uses the reading.
const VariableName& NameOf(TextView name, std::unique_ptr<VariableName>& temporary);
/// The running call level's sub-local of exactly that name; null outside any call or when absent.
VarData* FindSubLocal(TextView name);
/// The innermost record of that (canonical) name, whose HashIgnoringCase is `hash`: sub-local,
/// local, then global; null when none.
VarData* FindStored(TextView name, std::uint32_t hash);
/// The name that an "eval(…)" name stands for; the name itself otherwise.
Text ResolveEvalName(TextView name);

}  // namespace qel::Script
