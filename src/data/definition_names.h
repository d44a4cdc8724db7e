// The count of changes to the names by which definitions are found.
#pragma once

#include <cstdint>

namespace qel::Definitions {

/// Rises whenever a definition is added or removed or a stored nickname changes, so that what was
/// found by a definition's name or nickname is known to be stale.
inline std::uint64_t NamesVersion = 1;

}  // namespace qel::Definitions
