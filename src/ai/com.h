// The computer's side: what an enemy, neutral or NPC unit does when its turn to act comes.
#pragma once

namespace qel::COM {

/// One action of Commands::SelectedUnit, decided and carried out.
void OperateUnit();

}  // namespace qel::COM
