// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "commands/services.h"

namespace qel {

// No rosters and no main window yet: nothing to purge or lay out.
void Commands::PurgeRosters() {}
void Commands::LayOutMainWindow() {}

}  // namespace qel
