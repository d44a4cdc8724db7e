// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "intermission/intermission.h"
#include "units/unit.h"

namespace qel {

namespace InterMission {
void ExchangeUnitCommand() {}
void ExchangeItemCommand(Unit*, TextView) {}
void ExchangeFormCommand() {}
}  // namespace InterMission

}  // namespace qel
