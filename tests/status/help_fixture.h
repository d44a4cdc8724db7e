// A small world for the help texts: a few units whose features the texts read, pilots made with
// the skills a test asks for, and the scenario's options.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "base/text.h"
#include "units/ports.h"

namespace qel {
class Pilot;
class Unit;
}  // namespace qel

namespace qel::status_tests {

class ErrorRecorder : public UnitView {
public:
    void ErrorMessage(TextView message) override { errors.emplace_back(message); }
    std::vector<Text> errors;
};

/// The weapons of 試験機, in their order.
enum TestWeapon { BeamGun = 1, JointSlash, ChargeGun, ChargeGunTwin };

class HelpTest : public testing::Test {
protected:
    HelpTest();
    ~HelpTest() override;

    struct Skill {
        TextView name;
        double level;
        TextView data = {};
    };
    /// A level-1 pilot with these skills, aboard a fresh unit of that definition when one is named.
    static Pilot& MakePilot(std::initializer_list<Skill> skills, TextView unit = u"素体機");
    /// A unit of that definition with nobody aboard.
    static Unit& MakeUnit(TextView name);
    /// A unit of that definition with a pilot without skills aboard.
    static Unit& MakeCrewedUnit(TextView name);
    static void DefineOption(TextView name);

    ErrorRecorder view;

private:
    ScopedUnitView installed_{view};
};

}  // namespace qel::status_tests
