// A unit that can change shape is a group of Unit records, one per form, each linked to all the
// others. The form in use carries the unit's status; the others are "他形態".
#pragma once

#include "units/name_or_position.h"
#include "units/unit_list.h"

namespace qel {

class Unit;

class UnitForms {
public:
    /// Callers never add a form twice.
    void AddOtherForm(Unit& form) { otherForms_.Add(form); }
    /// By ID, position or name; nothing when none matches.
    void DeleteOtherForm(NameOrPosition index) { otherForms_.Remove(index); }
    int CountOtherForm() const { return otherForms_.Count(); }
    /// By ID, position or name, making a form that is missing but defined; null (after a message)
    /// when there is no such definition.
    Unit* OtherForm(NameOrPosition index);
    bool IsOtherFormDefined(TextView unitName) const;
    /// The form in use. Code that held a unit across anything that may run script asks this first.
    Unit& CurrentForm();
    /// Changes into the linked form of that name, carrying the unit's state across.
    void Transform(TextView newForm);
    /// Drops the linked forms that the features in force no longer name.
    void DeleteTemporaryOtherForm();

    const UnitList& OtherForms() const { return otherForms_; }
    UnitList& MutableOtherForms() { return otherForms_; }

private:
    Unit& AsUnit();
    const Unit& AsUnit() const;

    UnitList otherForms_;
};

}  // namespace qel
