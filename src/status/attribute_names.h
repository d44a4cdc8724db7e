// The display names of weapon and ability attribute codes, as the help texts give them.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {
class Unit;
}

namespace qel::Help {

/// "全" gives "全ての攻撃", "格" "格闘系攻撃", and so on; empty for a code it does not know. With a
/// unit, its feature named like the code whose data begins with "解説" names the code instead.
Text AttributeName(const Unit* unit, TextView code, bool isAbility);

/// Every attribute code that has a name of its own, the heads that take another code included.
std::vector<TextView> KnownAttributeCodes();

}  // namespace qel::Help
