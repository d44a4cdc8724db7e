// A small field for the computer's own steps: gunners with map weapons, repairers and healers,
// summoners, units with other forms and pilots with special powers, on a 10 × 10 plain with a
// strip of sea in the last column; the toolkit runs off screen so that what is narrated can be read.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/text.h"
#include "harness/answers.h"
#include "harness/script_run.h"
#include "units/unit.h"

namespace qel::computer_steps_tests {

class ComputerStepsTest : public OffscreenTest {
protected:
    ComputerStepsTest();
    ~ComputerStepsTest() override;

    /// A unit of that definition on (x, y) with a pilot of that definition aboard; every statistic
    /// of the pilot 100, morale 100.
    static Unit& Make(TextView unit, int x, int y, Side side = Side::Enemy, TextView pilot = u"兵士(ザコ)");
    /// The acting unit of the steps under test.
    static Unit& Act(Unit& unit);
    static void SetHPPercent(Unit& unit, int percent);
    static void DefineOption(TextView name);
    /// What the message window has narrated since the test began, in order.
    static std::vector<Text> Narrated();
    /// Loads a scenario whose event labels follow; its prologue sets 回数 to 0. EndStage() in a
    /// label ends the stage and CancelCommand() cancels the action.
    void LoadLabels(TextView labels);
    /// A script expression evaluated now.
    Text Value(TextView expression);

private:
    std::unique_ptr<ScriptRun> run_;
};

}  // namespace qel::computer_steps_tests
