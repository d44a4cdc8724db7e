/*
 * The player's selection is a set of globals with a stack behind it, and these tests check that
 * saving, restoring, swapping and replacing keep the two in step. A save copies the present
 * selection and leaves it in place, a restore puts back the most recent copy, and a scope object
 * pairs the two. Units that changed form or were replaced in between must not come back as stale
 * pointers. As the globals outlive a test, values set here are cleared at the end where needed.
 */
#include <gtest/gtest.h>

#include "script/events.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"
#include "units_fixture.h"

namespace qel::units_tests {
namespace {

using SelectionTest = UnitsTest;

TEST_F(SelectionTest, APopRestoresTheOuterLevelsExactly) {
    Unit& a = *Units::Add(u"ジム", 0, Side::Ally);
    Unit& b = *Units::Add(u"ジム", 0, Side::Enemy);
    Commands::SelectedUnit = &a;
    Commands::SelectedX = 3;
    Commands::SelectedY = 4;
    Commands::SelectedWeapon = 2;
    Commands::SelectedWeaponName = u"剣";
    Commands::SaveSelections();
    Commands::SelectedTarget = &b;
    Commands::SelectedX = 7;
    // Two levels now lie on the stack: below, unit a without a target at (3, 4); above, the same
    // unit with target b at (7, 4). The changes that follow touch the live globals alone.
    Commands::SaveSelections();
    Commands::SelectedUnit = nullptr;
    Commands::SelectedWeapon = 0;
    Commands::SelectedCommand = u"攻撃";
    Commands::RestoreSelections();
    EXPECT_EQ(Commands::SelectedUnit, &a);
    EXPECT_EQ(Commands::SelectedTarget, &b);
    EXPECT_EQ(Commands::SelectedX, 7);
    Commands::RestoreSelections();
    EXPECT_EQ(Commands::SelectedTarget, nullptr);
    EXPECT_EQ(Commands::SelectedX, 3);
    EXPECT_EQ(Commands::SelectedY, 4);
    EXPECT_EQ(Commands::SelectedWeapon, 2);
    EXPECT_EQ(Commands::SelectedWeaponName, u"剣");
    EXPECT_EQ(Commands::SelectedCommand, u"攻撃") << "not part of the saved selection";
    // The stack is already empty at this third pop, so the values of the second one must stand.
    Commands::RestoreSelections();
    EXPECT_EQ(Commands::SelectedUnit, &a) << "a pop on an empty stack changes nothing";
    // No restore resets the command, so it is cleared by hand.
    Commands::SelectedCommand.clear();
}

TEST_F(SelectionTest, AUnitThatChangedFormComesBackAsTheFormInUse) {
    Unit& tank = *Units::Add(u"ガンタンク", 0, Side::Ally);
    Unit& other = *tank.OtherForm(1);
    Event::SelectedUnitForEvent = &tank;
    {
        // The constructor saves and the destructor restores, so the inner braces set the moment:
        // the forms change while the copy is held, and the restore at the closing brace has to
        // follow tank to the form in use. The event's unit is therefore part of what is saved.
        const Commands::SelectionsSaved saved;
        tank.Status = UnitStatus::OtherForm;
        other.Status = UnitStatus::Waiting;
    }
    EXPECT_EQ(Event::SelectedUnitForEvent, &other);
}

TEST_F(SelectionTest, SwappingTwiceGivesBackUnitTargetAndWeapons) {
    Unit& a = *Units::Add(u"ジム", 0, Side::Ally);
    Unit& b = *Units::Add(u"ジム", 0, Side::Enemy);
    Commands::SelectedUnit = &a;
    Commands::SelectedTarget = &b;
    Commands::SelectedWeapon = 1;
    Commands::SelectedTargetWeaponName = u"盾";
    // The swap exchanges whole sides. The weapon name 盾 moves with b to the selected side, and
    // weapon 1 moves with a to the target's side.
    Commands::SwapSelections();
    EXPECT_EQ(Commands::SelectedUnit, &b);
    EXPECT_EQ(Commands::SelectedWeaponName, u"盾");
    EXPECT_EQ(Commands::SelectedTargetWeapon, 1);
    Commands::SwapSelections();
    EXPECT_EQ(Commands::SelectedUnit, &a);
    EXPECT_EQ(Commands::SelectedWeapon, 1);
    Commands::SelectedWeapon = 0;
    Commands::SelectedTargetWeaponName.clear();
}

TEST_F(SelectionTest, AReplacedUnitIsReplacedAtEveryLevel) {
    Unit& old = *Units::Add(u"ジム", 0, Side::Ally);
    Unit& replacement = *Units::Add(u"ジム", 0, Side::Ally);
    Commands::SelectedUnit = &old;
    Commands::SaveSelections();
    Commands::SaveSelections();
    // Three places hold the old unit at this point: the live selection and two saved copies. The
    // two pops below reach the oldest copy.
    Commands::ReplaceUnitInSelections(old, &replacement);
    EXPECT_EQ(Commands::SelectedUnit, &replacement);
    Commands::RestoreSelections();
    Commands::RestoreSelections();
    EXPECT_EQ(Commands::SelectedUnit, &replacement);
}

}  // namespace
}  // namespace qel::units_tests
