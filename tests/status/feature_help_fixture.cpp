/*
 * Builds units and pilots from definition text put together on the spot, so that a test can ask
 * for the help text of a single feature. Make loads a definition, adds the unit to the roster,
 * places it on the map, seats a pilot unless the setup says unmanned, and calls Update last.
 * Rosters, global variables and the map are shared state, so they are reset both before and after
 * a test. The definition lists are not reset here, while the name counter starts again with each
 * test object, so names such as 試験機1 are loaded anew by later tests.
 */
#include "feature_help_fixture.h"

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "script/variables.h"
#include "status/help/feature_help.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/units_roster.h"

namespace qel::status_tests {
namespace {

// Swallows each problem the loader reports, so odd feature data, such as a lone quote, is judged
// by its help text alone.
class IgnoreWarnings : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

void ResetWorld() {
    Units::Clear();
    Units::ReleaseRetired();
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
    // DefineOption stores options as global variables, so clearing this list keeps one test's
    // option out of the next.
    Event::GlobalVariableList.Clear();
    // The map must be large enough to hold cell (5, 5), where Make puts its units.
    Map::SetMapSize(10, 10);
}

// Without features the line 特殊能力なし stands in for the heading 特殊能力 and the feature line below it.
Text UnitDefinition(TextView name, TextView nickname, TextView unitClass, int speed, TextView features) {
    const Text featureLines = features.empty() ? Text{u"特殊能力なし"} : Concat(u"特殊能力\n", features);
    return Concat(name, u"\n", nickname, u", ", name, u", ", unitClass, u", 1, 2\n陸, ", speed, u", M, 1000, 100\n",
                  featureLines, u"\n3000, 100, 1000, 60\nAAAA, ", name, u".bmp\n",
                  u"剣, 1000, 1, 1, +0, -, -, -, AAAA, +0, 武\n");
}

}  // namespace

FeatureHelpTest::FeatureHelpTest() { ResetWorld(); }
FeatureHelpTest::~FeatureHelpTest() { ResetWorld(); }

Unit& FeatureHelpTest::Make(const UnitSetup& setup) {
    // The counter rises before use, so the first unit is 試験機1 and its pilot, named further down,
    // 乗員1. Units of one test thus never share a definition.
    const Text name = Concat(u"試験機", ++made_);
    const TextView nickname = setup.nickname.empty() ? TextView{name} : setup.nickname;
    IgnoreWarnings warnings;
    Qel::UnitDefList().LoadText(u"unit.txt",
                                UnitDefinition(name, nickname, setup.unitClass, setup.speed, setup.features), warnings);
    Unit* unit = Units::Add(name, 0, Side::Ally);
    if (!unit) throw RangeError{Concat(u"no unit ", name)};
    // Coordinates and grid cell must agree. When a test makes several units, the cell holds the
    // newest one.
    unit->X = unit->Y = 5;
    unit->Area = Area::Ground;
    unit->Status = UnitStatus::Deployed;
    Map::UnitGrid(5, 5) = unit;
    if (setup.unmanned) {
        unit->Update();
        return *unit;
    }

    const Text pilotName = Concat(u"乗員", made_);
    const Text pilotDefinition =
        Concat(pilotName, u"\n", pilotName, u", じょういん, 男性, 汎用, AAAA, 10\n",
               setup.skills.empty() ? Text{u"特殊能力なし"} : Concat(u"特殊能力\n", setup.skills),
               u"\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\np.bmp, -\n");
    Qel::PilotDefList().LoadText(u"pilot.txt", pilotDefinition, warnings);
    Pilot* pilot = Pilots::Add(pilotName, 1, Side::Ally);
    pilot->Ride(*unit);
    pilot->SetMoraleRaw(100);
    // Update comes after the pilot is aboard, because a feature may require a pilot's skill.
    unit->Update();
    return *unit;
}

// Adds just a definition, with a fixed class and speed; no unit joins the roster.
void FeatureHelpTest::DefineUnit(TextView name, TextView nickname, TextView features) {
    IgnoreWarnings warnings;
    Qel::UnitDefList().LoadText(u"unit.txt", UnitDefinition(name, nickname, u"汎用", 3, features), warnings);
}

void FeatureHelpTest::DefinePilot(TextView name, TextView nickname) {
    IgnoreWarnings warnings;
    Qel::PilotDefList().LoadText(u"pilot.txt",
                                 Concat(name, u"\n", nickname,
                                        u", よみ, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, "
                                        u"普通\nＳＰ, 40\np.bmp, -\n"),
                                 warnings);
}

void FeatureHelpTest::DefineOption(TextView name) { Expression::DefineGlobalVariable(Concat(u"Option(", name, u")")); }

Text FeatureHelpTest::Explain(Unit& unit, TextView feature, bool granted) {
    return Help::FeatureHelpMessage(unit, feature, granted);
}

}  // namespace qel::status_tests
