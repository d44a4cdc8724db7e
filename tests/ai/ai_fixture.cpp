/*
 * Loads the terrain, unit and pilot definitions shared by the tests of the computer's decisions
 * and puts units on a map made from them. The definitions are read once per process, by the first
 * AiWorld, while rosters, selection, stage flags and dice are reset before and after each test. A
 * test that wants its own ground calls DrawMap or OpenMap first, then Deploy, then Act, which
 * hands the unit to the computer through the global selection.
 */
#include "ai_fixture.h"

#include "ai/com.h"
#include "base/dice.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/rosters.h"
#include "map/map_grid.h"
#include "script/variables.h"
#include "shell/message_window.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/units_roster.h"

namespace qel::ai_tests {
namespace {

// The number that opens each block is what TerrainOf returns for a letter, so the two have to
// change together.
constexpr TextView kTerrain =
    u"0\n平地, plain\n陸, 1, 0, 0\n\n"
    u"1\n森林, forest\n陸, 2, 15, 10\n\n"
    u"2\n海, sea\n水, 1, 0, 0\n\n"
    u"3\n基地, base\n陸, 1, 10, 0\nＨＰ回復Lv2, ＥＮ回復Lv2\n\n"
    u"4\n壁, wall\n陸, -, 0, 0\n\n";

// Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes.
constexpr TextView kArms =
    u"ソード, 1200, 1, 1, +0, -, -, -, AAAA, +0, 武\n"
    u"ライフル, 900, 2, 4, +0, -, -, -, AAAA, +0, 射\n";

// What differs from one unit to the next, as raw definition text. `features` brings its own
// heading line and line breaks; `values` is HP, EN, armor and mobility.
struct Kind {
    TextView name;
    TextView move;
    TextView features;
    TextView values;
};

constexpr Kind kKinds[] = {
    {u"歩兵機", u"陸, 3", u"特殊能力なし", u"3000, 100, 800, 60"},
    {u"脆弱機", u"陸, 3", u"特殊能力なし", u"900, 100, 100, 0"},
    {u"修理機", u"陸, 3", u"特殊能力\n修理装置", u"900, 100, 100, 0"},
    {u"水陸機", u"陸水, 3", u"特殊能力なし", u"3000, 100, 800, 60"},
    {u"瞬間機", u"陸, 3", u"特殊能力\nテレポート=テレポート 30", u"3000, 100, 800, 60"},
    {u"跳躍機", u"陸, 3", u"特殊能力\nジャンプ=ジャンプ 0", u"3000, 100, 800, 60"},
    {u"跳空機", u"空陸, 3", u"特殊能力\nジャンプ=ジャンプ 0", u"3000, 100, 800, 60"},
    {u"隠密機", u"陸, 3", u"特殊能力\nステルス", u"3000, 100, 800, 60"},
    {u"薄隠密機", u"陸, 3", u"特殊能力\nステルスLv1.5", u"3000, 100, 800, 60"},
    {u"飛行機", u"空陸, 3", u"特殊能力なし", u"3000, 100, 800, 60"},
};

// The arms close each definition in the order of kArms, which is what makes the numbers of the
// Weapon enum right for every kind.
Text UnitDefinitions() {
    Text text;
    for (const Kind& kind : kKinds) {
        text += Concat(kind.name, u"\n", kind.name, u", ", kind.name, u", 汎用, 1, 2\n", kind.move, u", M, 1000, 100\n",
                       kind.features, u"\n", kind.values, u"\nAAAA, unit.bmp\n", kArms, u"\n");
    }
    return text;
}

Text PilotDefinition(TextView name, TextView skills, TextView technique) {
    return Concat(name, u"\n", name, u", へい, 男性, 汎用, AAAA, 10\n", skills, u"\n100, 100, 100, 100, ", technique,
                  u", 100, 普通\nＳＰ, 40\npilot.bmp, -\n\n");
}

Text PilotDefinitions() {
    return Concat(
        PilotDefinition(u"兵(ザコ)", u"特殊能力なし", u"100"), PilotDefinition(u"策士(ザコ)", u"特殊能力なし", u"200"),
        PilotDefinition(u"指揮官(ザコ)", u"特殊能力\n指揮Lv1, 1", u"100"),
        PilotDefinition(u"護衛", u"特殊能力\n援護防御Lv1, 1", u"100"),
        PilotDefinition(u"遊撃手", u"特殊能力\n遊撃, 1", u"100"), PilotDefinition(u"隊長", u"特殊能力なし", u"100"),
        PilotDefinition(u"姫", u"特殊能力なし", u"100"), PilotDefinition(u"刺客", u"特殊能力なし", u"100"));
}

// Drops whatever the loader warns about, so a mistyped definition is not reported while it loads.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// Every letter without a case of its own, '.' among them, is plain.
int TerrainOf(char16_t letter) {
    switch (letter) {
        case u'f': return 1;
        case u'~': return 2;
        case u'B': return 3;
        case u'#': return 4;
        default: return 0;
    }
}

// The selection is nulled together with the rosters, so that it keeps no pointer to a unit of the
// previous test; the empty dice take away those a test has loaded.
void ClearWorld() {
    EmptyRosters();
    Commands::SelectedUnit = Commands::SelectedTarget = nullptr;
    Commands::SelectedUnitMoveCost = 0;
    Qel::IsScenarioFinished = Qel::IsCanceled = false;
    LoadDice({});
}

}  // namespace

AiWorld::AiWorld() {
    static const bool loaded = [] {
        Quiet quiet;
        Qel::TerrainList().Clear();
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
        Qel::UnitDefList().LoadText(u"ai_unit.txt", UnitDefinitions(), quiet);
        Qel::PilotDefList().LoadText(u"ai_pilot.txt", PilotDefinitions(), quiet);
        return true;
    }();
    (void)loaded;
    ClearWorld();
    GUI::MessageWait = 0;
    OpenMap(10, 10);
}

AiWorld::~AiWorld() { ClearWorld(); }

// The first row sets the width, so there must be at least one row and the others must be as long.
// Squares count from 1: the third letter of the first row goes to (3, 1).
void AiWorld::DrawMap(std::initializer_list<TextView> rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.begin()->size());
    Map::SetMapSize(width, height);
    int y = 1;
    for (const TextView row : rows) {
        for (int x = 1; x <= width; ++x) Map::MapData(x, y).terrain = TerrainOf(row[static_cast<std::size_t>(x - 1)]);
        ++y;
    }
}

void AiWorld::OpenMap(int width, int height) { Map::SetMapSize(width, height); }

// Both names must come from the definitions above, because what Add returns is used at once.
Unit& AiWorld::Deploy(TextView name, Side side, int x, int y, TextView pilot) {
    Unit& unit = *Units::Add(name, 0, side);
    Pilots::Add(pilot, 1, side)->Ride(unit);
    unit.FullRecover();
    unit.StandBy(x, y);
    unit.Update();
    return unit;
}

void AiWorld::ClearUnits() {
    ClearWorld();
    // The grid holds unit pointers of its own, so each square is nulled too; size and terrain stay
    // for the next case.
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) Map::UnitGrid(x, y) = nullptr;
    }
}

void AiWorld::Act(Unit& unit) {
    Commands::SelectedUnit = &unit;
    COM::OperateUnit();
}

}  // namespace qel::ai_tests
