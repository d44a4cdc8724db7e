// Whether a unit could change into one of its forms where it stands.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// The form of that name may stand on the unit's square. A form that no definition describes
/// counts as one that cannot, and asking shows no message.
bool CanFormStandHere(Unit& unit, TextView formName);

/// A weapon or ability that transforms its user ("変") may be used: the form that its "変形技"
/// names, or else the "ノーマルモード" form, may stand here, and no condition fixes the form.
bool CanTransformAfterUse(Unit& unit, TextView armamentName);

}  // namespace qel
