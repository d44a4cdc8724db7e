// A small world for the tests of the unit commands: unit, pilot and terrain definitions, empty
// rosters, a 20 × 15 map of plain land, and a script run whose prologue sets the scene.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/text.h"
#include "harness/answers.h"
#include "harness/script_run.h"

namespace qel {

class Unit;
class Pilot;

namespace unit_commands_tests {

/// Terrain numbers of the definitions: plain land, a room, open sky, space, and rubble, whose class
/// is none of the usual ones.
inline constexpr int kPlain = 0;
inline constexpr int kRoom = 1;
inline constexpr int kSky = 2;
inline constexpr int kSpace = 3;
inline constexpr int kRubble = 4;

class UnitCommandsTest : public testing::Test {
protected:
    UnitCommandsTest();
    ~UnitCommandsTest() override;

    // Each run starts from empty rosters; the map and its terrain stay as the test made them.

    /// Runs the lines as the prologue and answers what the error windows showed.
    std::string Run(TextView lines);
    /// Runs a whole event file: the prologue and any other labels.
    std::string RunScript(TextView script);
    /// Runs the lines as the prologue with the player's answers to what it asks.
    std::string RunAnswered(TextView lines, std::initializer_list<ScriptedAnswers::Step> steps);
    /// Raises an event after the run, as the phase cycle would, and answers what the error windows
    /// showed meanwhile.
    std::string Raise(TextView kind, const std::vector<Text>& parameters = {});
    /// The value of an expression after the run.
    Text Value(TextView expression) { return run_->Value(expression); }

    static Unit& UnitOf(TextView pilot);
    static Pilot& PilotNamed(TextView pilot);
    /// Fills every square with one terrain.
    static void FillMap(int terrain);

private:
    std::unique_ptr<ScriptRun> run_;
};

}  // namespace unit_commands_tests
}  // namespace qel
