/*
 * Builds the stage for the weapon and defence choice tests. A table of units is expanded into the
 * text of a unit data file, and this goes with a block of pilot text into the program-wide
 * definition lists the first time a test is constructed. Tests then create units from those
 * definitions by name and set them on the map. Because the lists are shared and loaded once, a
 * change to a definition reaches each test that uses it.
 */
#include "choice_fixture.h"

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"

namespace qel::rules_tests {
namespace {

// Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes.
struct ChoiceUnit {
    // Written into the key line, the two names after it and the bitmap file name, so it must be
    // unique in the table.
    TextView name;
    // Carries its own heading line but no final newline, which Definitions() adds.
    TextView features;
    // One line per weapon, each ending in a newline. The order matters, since tests pick weapons
    // by position counted from 1: for 攻防機, 重砲 is weapon 2 and 地図砲 is weapon 6.
    TextView weapons;
};

// Figures are chosen around the 3000 HP and 100 EN that each unit gets. A 固 weapon of power 3000
// destroys a fresh unit in one hit while 2900 leaves it 100 HP, and EN costs of 25 and 24 lie at
// and just under a quarter of the full EN.
constexpr ChoiceUnit kChoiceUnits[] = {
    {u"二択機", u"特殊能力なし",
     u"確殺砲, 3000, 1, 3, +0, -, -, -, AAAA, +0, 固\n重殺砲, 4000, 1, 3, +0, -, -, -, AAAA, +0, 固\n"},
    {u"命中機", u"特殊能力なし",
     u"必殺砲, 3000, 1, 3, +0, -, -, -, AAAA, +0, 固\n削り砲, 2900, 1, 3, +0, -, -, -, AAAA, +0, 固\n"},
    {u"二発機", u"特殊能力なし", u"二発砲, 3000, 1, 3, +0, 2, -, -, AAAA, +0, 固\n"},
    {u"八発機", u"特殊能力なし", u"八発砲, 3000, 1, 3, +0, 8, -, -, AAAA, +0, 固\n"},
    {u"永弾機", u"特殊能力なし", u"永弾砲, 3000, 1, 3, +0, 2, -, -, AAAA, +0, 固永\n"},
    {u"半EN機", u"特殊能力なし", u"半EN砲, 3000, 1, 3, +0, -, 25, -, AAAA, +0, 固\n"},
    {u"低EN機", u"特殊能力なし", u"低EN砲, 3000, 1, 3, +0, -, 24, -, AAAA, +0, 固\n"},
    {u"尽機", u"特殊能力なし", u"尽砲, 3000, 1, 3, +0, -, -, -, AAAA, +0, 固尽\n"},
    {u"自爆機", u"特殊能力なし",
     u"通常砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 固\n自爆, 5000, 1, 3, +0, -, -, -, AAAA, +0, 固自\n"},
    {u"消耗機", u"特殊能力なし", u"消砲, 3000, 1, 3, +0, -, -, -, AAAA, +0, 固消\n"},
    {u"豆機", u"特殊能力なし", u"豆鉄砲, 10, 1, 3, +0, -, -, -, AAAA, +0, 固\n"},
    {u"眠機", u"特殊能力なし",
     u"眠り砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 固眠\n普通砲, 1150, 1, 3, +0, -, -, -, AAAA, +0, 固\n"},
    {u"先制機", u"特殊能力なし",
     u"通常砲, 3000, 1, 3, +0, -, -, -, AAAA, +0, 固\n先制砲, 3000, 1, 3, +0, -, -, -, AAAA, +0, 固先\n"},
    {u"再攻機", u"特殊能力なし",
     u"通常砲, 1700, 1, 3, +0, -, -, -, AAAA, +0, 固\n連撃砲, 1600, 1, 3, +0, -, -, -, AAAA, +0, 固再L2\n"},
    {u"攻防機", u"特殊能力なし",
     u"軽砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 固\n重砲, 2500, 1, 3, +0, -, -, -, AAAA, +0, 固\n"
     u"殺砲, 2500, 1, 3, +0, -, -, -, AAAA, +0, 固殺\n先制砲, 3000, 1, 3, +0, -, -, -, AAAA, +0, 固先\n"
     u"後手砲, 3000, 1, 3, +0, -, -, -, AAAA, +0, 固後\n地図砲, 1000, 1, 3, +0, 2, -, -, AAAA, +0, Ｍ直\n"},
    {u"反撃機", u"特殊能力なし", u"中砲, 1500, 1, 3, +0, -, -, -, AAAA, +0, 固\n"},
    {u"分身機", u"特殊能力\n分身", u"軽砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 固\n"},
    {u"効果機", u"特殊能力なし",
     u"効果1, 1000, 1, 3, +0, -, -, -, AAAA, +0, 眠\n効果2, 1000, 1, 3, +0, -, -, -, AAAA, +0, 縛痺\n"
     u"効果3, 1000, 1, 3, +0, -, -, -, AAAA, +0, 石\n効果4, 1000, 1, 3, +0, -, -, -, AAAA, +0, 衰L2\n"
     u"効果5, 1000, 1, 3, +0, -, -, -, AAAA, +0, 滅L3\n効果6, 1000, 1, 3, +0, -, -, -, AAAA, +0, 低攻低移\n"
     u"効果7, 1000, 1, 3, +0, -, -, -, AAAA, +0, 化\n効果8, 1000, 1, 3, +0, -, -, -, AAAA, +0, 除\n"
     u"効果9, 1000, 1, 3, +0, -, -, -, AAAA, +0, 弱火弱火\n効果10, 1000, 1, 3, +0, -, -, -, AAAA, +0, 剋火\n"
     u"効果11, 1000, 1, 3, +0, -, -, -, AAAA, +0, 衰L3\n"},
    {u"火炎機", u"特殊能力なし", u"火炎砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 火\n"},
    {u"斬撃機", u"特殊能力なし",
     u"斬撃, 3000, 1, 3, +0, -, -, -, AAAA, +0, 固武\n射撃, 2000, 1, 3, +0, -, -, -, AAAA, +0, 固\n"},
    {u"剣士機", u"特殊能力なし", u"剣, 1000, 1, 1, +0, -, -, -, AAAA, +0, 武\n"},
    {u"囮機", u"特殊能力\nダミーLv1", u"軽砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 固\n"},
    {u"無策機", u"特殊能力\n防御不可, 回避不可", u"軽砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 固\n"},
    {u"地図機", u"特殊能力なし", u"地図砲, 1000, 1, 3, +0, 2, -, -, AAAA, +0, Ｍ直\n"},
};

// Wraps each table row in the same body, so units differ only in name, features and weapons.
Text Definitions() {
    Text text;
    for (const ChoiceUnit& unit : kChoiceUnits) {
        // The newline after the weapons leaves an empty line that separates this record from the
        // next.
        text += Concat(unit.name, u"\n", unit.name, u", ", unit.name, u", 汎用, 1, 2\n陸, 3, M, 1000, 100\n",
                       unit.features, u"\n3000, 100, 1000, 60\nAAAA, ", unit.name, u".bmp\n", unit.weapons, u"\n");
    }
    return text;
}

// Records are separated by empty lines. 隊長 is the one without the (ザコ) mark, which makes him the
// named pilot that PutVeteran needs.
constexpr TextView kPilots =
    u"隊長\n隊長, たいちょう, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\ncaptain.bmp, -\n"
    u"\n"
    u"援護兵(ザコ)\n援護兵, えんごへい, 男性, 汎用, AAAA, 10\n特殊能力\n援護攻撃Lv1, 1\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nsupporter.bmp, -\n"
    u"\n"
    u"剣士(ザコ)\n剣士, けんし, 男性, 汎用, AAAA, 10\n特殊能力\n切り払いLv4, 1\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nfencer.bmp, -\n";

// Drops the warnings raised while loading, so a slip in the data above shows only in the tests
// that use it.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

}  // namespace

ChoiceTest::ChoiceTest() {
    // The constructor runs for each test, but a static local is initialised once per process, so
    // the definitions are not loaded again.
    static const bool loaded = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"choice.txt", Definitions(), quiet);
        Qel::PilotDefList().LoadText(u"choice_pilot.txt", Text{kPilots}, quiet);
        return true;
    }();
    (void)loaded;
}

Unit& ChoiceTest::Put(TextView name, Side side, int x, int y, TextView pilot) {
    // The side is set before the unit goes on the map, so it never stands there under the wrong
    // party.
    Unit& unit = Make(name, pilot);
    unit.SetParty(side);
    Place(unit, x, y);
    return unit;
}

Unit& ChoiceTest::PutVeteran(TextView name, Side side, int x, int y) {
    Unit& unit = Make(name, u"隊長");
    unit.SetParty(side);
    // Tactics are technique less level, so 200 at level 1 gives 199. This changes the pilot of
    // this unit, and a test may lower it afterwards to probe a threshold.
    unit.MainPilot()->TechniqueBase = 200;
    Place(unit, x, y);
    return unit;
}

void ChoiceTest::TakeOff(Unit& unit) {
    // The cell is emptied only if it still holds this unit, since another may have been placed
    // there since. X and Y must be those of its last placing.
    if (Map::UnitGrid(unit.X, unit.Y) == &unit) Map::UnitGrid(unit.X, unit.Y) = nullptr;
    // The unit itself lives on, so references to it stay valid.
    unit.Status = UnitStatus::Waiting;
}

}  // namespace qel::rules_tests
