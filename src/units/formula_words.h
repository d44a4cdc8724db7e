// The words of a battle formula that read units: the identifiers of the two sides, and the values
// of the unit whose figure is being computed and of its main pilot.
#pragma once

namespace qel {

/// Makes the formula words of the units readable while a formula is computed. Called once at
/// start-up.
void InstallUnitFormulaWords();

}  // namespace qel
