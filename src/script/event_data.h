// The event scripts loaded into the line table.
#pragma once

namespace qel::Event {

/// Builds the line table from the system's own scripts.
void InitEventData();

}  // namespace qel::Event
