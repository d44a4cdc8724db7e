// A small world for the unit tests: a few unit and pilot definitions, empty rosters, a 10 × 10
// map, and a view that records what would have been shown.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "base/text.h"
#include "units/ports.h"

namespace qel::units_tests {

class RecordingView : public UnitView {
public:
    void ErrorMessage(TextView message) override { errors.emplace_back(message); }
    void DisplaySysMessage(TextView text) override { said.emplace_back(text); }
    void DisplayMessage(TextView speaker, TextView message) override {
        said.push_back(Concat(speaker, u"：", message));
    }
    void OpenMessageForm(Unit*, Unit*) override { ++messageWindowsOpened; }
    void DieAnimation(Unit&) override { ++destructionAnimations; }

    std::vector<Text> errors;
    std::vector<Text> said;
    int messageWindowsOpened = 0;
    int destructionAnimations = 0;
};

class UnitsTest : public testing::Test {
protected:
    UnitsTest();
    ~UnitsTest() override;

    /// Defines an option ("Option(name)") or any other global variable for this test.
    static void DefineGlobal(TextView name);

    RecordingView view;

private:
    ScopedUnitView installed_{view};
};

}  // namespace qel::units_tests
