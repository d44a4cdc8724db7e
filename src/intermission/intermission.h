#pragma once

namespace qel::InterMission {

/// With `skipUpdate` the rosters are not updated for the end of a stage, as after loading a save.
void RunInterMission(bool skipUpdate);

}  // namespace qel::InterMission
