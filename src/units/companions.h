// The units a unit carries, the units it has summoned (its servants), the units it controls by
// charm or possession (its slaves), and the two units it answers to.
#pragma once

#include "units/name_or_position.h"
#include "units/unit_list.h"

namespace qel {

class Unit;

class UnitCompanions {
public:
    /// The unit that summoned this one, and the one that charms or possesses it.
    Unit* Summoner = nullptr;
    Unit* Master = nullptr;

    // Carried units. Loading and unloading edit the list only; placement moves the units.
    void LoadUnit(Unit& unit) { onBoard_.Add(unit); }
    void UnloadUnit(NameOrPosition index) { onBoard_.Remove(index); }
    int CountUnitOnBoard() const { return onBoard_.Count(); }
    Unit* UnitOnBoard(NameOrPosition index) const { return onBoard_.Find(index); }

    // Servants.
    /// Nothing when a servant of that ID is already listed.
    void AddServant(Unit& unit);
    void DeleteServant(NameOrPosition index) { servants_.Remove(index); }
    int CountServant() const { return servants_.Count(); }
    Unit* Servant(NameOrPosition index) const { return servants_.Find(index); }
    /// Ends the summoning: the servants vanish from play.
    void DismissServant();

    // Slaves.
    void AddSlave(Unit& unit) { slaves_.Add(unit); }
    void DeleteSlave(NameOrPosition index) { slaves_.Remove(index); }
    int CountSlave() const { return slaves_.Count(); }
    Unit* Slave(NameOrPosition index) const { return slaves_.Find(index); }
    /// Frees every slave from this unit's control.
    void DismissSlave();

    const UnitList& UnitsOnBoard() const { return onBoard_; }
    const UnitList& Servants() const { return servants_; }
    const UnitList& Slaves() const { return slaves_; }
    UnitList& MutableUnitsOnBoard() { return onBoard_; }
    UnitList& MutableServants() { return servants_; }
    UnitList& MutableSlaves() { return slaves_; }

private:
    Unit& AsUnit();

    UnitList onBoard_;
    UnitList servants_;
    UnitList slaves_;
};

/// The first unit of the roster that carries this one; null when none does.
Unit* FindCarrier(const Unit& unit);

}  // namespace qel
