// Each part of a unit reaches the whole record through one cast, defined where Unit is complete.
#include "units/unit.h"

namespace qel {

// These casts check nothing at run time: each holds only while the part really is the base of a
// Unit, so a part object created on its own must not call AsUnit. Unit has to be a complete type
// here, because the compiler needs its layout to get from the address of the part to that of the
// whole.
Unit& UnitFeatures::AsUnit() { return static_cast<Unit&>(*this); }
const Unit& UnitFeatures::AsUnit() const { return static_cast<const Unit&>(*this); }
Unit& UnitConditions::AsUnit() { return static_cast<Unit&>(*this); }
const Unit& UnitConditions::AsUnit() const { return static_cast<const Unit&>(*this); }
Unit& UnitCrew::AsUnit() { return static_cast<Unit&>(*this); }
Unit& UnitWeapons::AsUnit() { return static_cast<Unit&>(*this); }
const Unit& UnitWeapons::AsUnit() const { return static_cast<const Unit&>(*this); }
Unit& UnitParameters::AsUnit() { return static_cast<Unit&>(*this); }
const Unit& UnitParameters::AsUnit() const { return static_cast<const Unit&>(*this); }
Unit& UnitForms::AsUnit() { return static_cast<Unit&>(*this); }
const Unit& UnitForms::AsUnit() const { return static_cast<const Unit&>(*this); }
Unit& UnitCompanions::AsUnit() { return static_cast<Unit&>(*this); }
Unit& UnitItems::AsUnit() { return static_cast<Unit&>(*this); }
const Unit& UnitItems::AsUnit() const { return static_cast<const Unit&>(*this); }

}  // namespace qel
