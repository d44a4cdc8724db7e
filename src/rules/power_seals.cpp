#include "rules/power_seals.h"

namespace qel {

Symbol ChargingCondition(TextView nickname) { return Symbol{Concat(nickname, u"充填中")}; }

}  // namespace qel
