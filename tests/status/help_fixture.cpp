/*
 * Loads a fixed set of unit definitions once and makes pilots whose skills are written straight
 * into their data. The constructor loads the definitions and then clears rosters and script
 * variables; the destructor clears them again, so units, pilots and options do not pass from test
 * to test. MakePilot seats its pilot in a new unit from MakeUnit when a unit is named, and
 * MakeCrewedUnit returns the unit of a pilot made that way.
 */
#include "help_fixture.h"

#include "data/data_file.h"
#include "data/pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "data/vocabulary.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/script_world.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::status_tests {
namespace {

// Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes.
constexpr TextView kArmament =
    u"ビーム砲, 2000, 1, 4, +0, 8, -, -, AAAA, +0, Ｂ\n"
    u"連携斬り, 2000, 1, 1, +0, -, -, -, AAAA, +0, 武合\n"
    u"充填砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, ＡL2\n"
    u"充填砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, ＡL2共\n"
    u"===\n"
    u"修理, 回復Lv1, 1, 1, 0, 0, Ｂ\n";

// Each unit carries the same armament, whose order the numbers of TestWeapon follow. 試験機 has
// features that the skill texts react to: a shield, an aura converter, 体力 as its word for ＨＰ, and
// a text of its own for 切り払い. 素体機 has none, so it leaves the texts alone.
Text UnitDefinitions() {
    const auto unit = [](TextView name, TextView features) {
        return Concat(name, u"\n", name, u", ", name, u", 汎用, 1, 2\n陸, 3, M, 1000, 100\n", features,
                      u"\n3000, 100, 1000, 60\nAAAA, ", name, u".bmp\n", kArmament, u"\n");
    };
    return Concat(unit(u"素体機", u"特殊能力なし"), unit(u"僚機", u"特殊能力なし"),
                  unit(u"変形機", u"特殊能力\n変形技=連携斬り 僚機, 合体技=連携斬り 僚機 素体機"),
                  unit(u"試験機",
                       u"特殊能力\n盾, オーラ変換器, 用語名=ＨＰ 体力, 合体技=連携斬り 僚機, "
                       u"Ｂ=解説 光線 \"光線で焼き切る。\", 切り払い=解説 \"機体が切り払う。\""),
                  unit(u"解説機", u"特殊能力\n合=解説 連携 \"二機で斬る。\""));
}

class IgnoreWarnings : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

void LoadDefinitionsOnce() {
    // A local static runs its initializer once, so later tests find the definitions already there;
    // ResetWorld does not touch them.
    static const bool loaded = [] {
        IgnoreWarnings warnings;
        Qel::UnitDefList().LoadText(u"unit.txt", UnitDefinitions(), warnings);
        // The help texts speak in the words that a unit's features give the game terms.
        InstallUnitScriptWorld();
        return true;
    }();
    (void)loaded;
}

void ResetWorld() {
    Units::Clear();
    Units::ReleaseRetired();
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
    Event::GlobalVariableList.Clear();
    // Local variables are cleared as well, because a test may link a dummy unit to a real one
    // through such a variable.
    Event::LocalVariableList.Clear();
}

// Never reset, since pilot definitions outlive a test. A new number gives each pilot a definition
// that holds no skills from an earlier one.
int pilotSerial = 0;

}  // namespace

HelpTest::HelpTest() {
    LoadDefinitionsOnce();
    ResetWorld();
}

HelpTest::~HelpTest() { ResetWorld(); }

Pilot& HelpTest::MakePilot(std::initializer_list<Skill> skills, TextView unit) {
    const Text name = Concat(u"試験者", ++pilotSerial);
    PilotData& data = Qel::PilotDefList().Add(name);
    data.Name = name;
    data.SetNickname(name);
    data.Sex = u"男性";
    data.Class = u"汎用";
    data.Adaption = u"AAAA";
    data.Infight = data.Shooting = data.Hit = data.Dodge = data.Technique = data.Intuition = 100;
    data.SP = 40;
    // The skills go into the definition before the pilot is made from it in the next step.
    for (const Skill& skill : skills) data.AddSkill(skill.name, skill.level, skill.data, 1);
    Pilot& pilot = *Pilots::Add(name, 1, Side::Ally);
    // An empty name leaves the pilot aboard no unit, which some tests need.
    if (!unit.empty()) pilot.Ride(MakeUnit(unit));
    return pilot;
}

Unit& HelpTest::MakeUnit(TextView name) {
    Unit* unit = Units::Add(name, 0, Side::Ally);
    if (!unit) throw RangeError{Concat(u"no unit ", name)};
    return *unit;
}

// The name must not be empty, or the pilot would board nothing and there would be no unit to
// return.
Unit& HelpTest::MakeCrewedUnit(TextView name) { return *MakePilot({}, name).Unit; }

void HelpTest::DefineOption(TextView name) { Expression::DefineGlobalVariable(Concat(u"Option(", name, u")")); }

}  // namespace qel::status_tests
