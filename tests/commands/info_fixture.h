// A small world for the unit functions and the Info queries: units with weapons and abilities,
// pilots, characters, items, special powers and an alias, loaded once; empty rosters and a 20 × 15
// map for each test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "base/text.h"
#include "commands/info/info_frame.h"
#include "harness/script_run.h"
#include "units/ports.h"

namespace qel {
class Unit;
class Pilot;
class Item;
}  // namespace qel

namespace qel::commands_tests {

class QuietUnitView : public UnitView {
public:
    void ErrorMessage(TextView message) override { errors.emplace_back(message); }
    std::vector<Text> errors;
};

class InfoWorldTest : public testing::Test {
protected:
    InfoWorldTest();
    ~InfoWorldTest() override;

    /// A unit of that definition on the ally side, with pilots aboard in order.
    static Unit& Crewed(TextView unit, std::vector<TextView> pilots = {}, int level = 1);
    static Pilot& Walker(TextView pilot, int level = 1);
    static Item& NewItem(TextView name);

    /// The value of an expression, as a script would see it.
    Text Eval(TextView expression) { return run_.Value(expression); }
    /// Info with these arguments.
    static Text Info(const std::vector<Text>& arguments);

    QuietUnitView view;

private:
    ScopedUnitView installed_{view};
    ScriptRun run_{u"プロローグ:\nExit\n"};
};

}  // namespace qel::commands_tests
