// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.

namespace qel {}  // namespace qel
