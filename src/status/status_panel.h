#pragma once

namespace qel::Status {

/// The status panel without a unit: turn, money and the terrain under the pointer.
void DisplayGlobalStatus();

}  // namespace qel::Status
