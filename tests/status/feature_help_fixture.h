// Units made with the features, pilot skills and names that a test of the help texts names.
#pragma once

#include "base/text.h"
#include "harness/answers.h"
#include "units/unit.h"

namespace qel::status_tests {

struct UnitSetup {
    /// The feature line of the unit definition, features separated by commas.
    TextView features = {};
    /// The pilot's skills, each with the level at which it is learnt ("Ｓ防御Lv2, 1").
    TextView skills = {};
    /// Written in parentheses for a character's own body.
    TextView unitClass = u"汎用";
    /// The shown name; the definition's name when empty.
    TextView nickname = {};
    int speed = 3;
    bool unmanned = false;
};

class FeatureHelpTest : public OffscreenTest {
protected:
    FeatureHelpTest();
    ~FeatureHelpTest() override;

    Unit& Make(const UnitSetup& setup);
    /// A unit definition that features may name as a form or a partner.
    static void DefineUnit(TextView name, TextView nickname, TextView features = {});
    static void DefinePilot(TextView name, TextView nickname);
    static void DefineOption(TextView name);
    static Text Explain(Unit& unit, TextView feature, bool granted = false);

private:
    int made_ = 0;
};

}  // namespace qel::status_tests
