/*
 * Prepares the world that the unit command tests run in and runs their scripts. Unit, pilot and
 * terrain definitions are read once from the texts below and shared by the tests, while rosters,
 * selections, event queue and map size are global state that is reset before and after each test.
 * A run empties the rosters first and keeps its script in the fixture, so that a test can raise
 * further events, evaluate expressions and look up units by their pilot afterwards. References to
 * units and pilots hold only until the next run.
 */
#include "unit_commands_fixture.h"

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "script/ports.h"
#include "shell/view_pictures.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/script_world.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::unit_commands_tests {
namespace {

// Units: name line, profile (nickname, reading, class, seats, items), movement, features,
// numbers, adaption and picture.
constexpr TextView kUnits =
    u"量産機\n量産機, りょうさんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
    u"2000, 100, 600, 60\nAAAA, mass.bmp\n"
    u"\n"
    u"小型機\n小型機, こがたき, 汎用, 1, 1\n陸, 3, S, 1000, 100\n特殊能力なし\n"
    u"1500, 100, 600, 60\nAAA-, small.bmp\n"
    u"\n"
    u"飛行機\n飛行機, ひこうき, 汎用, 1, 1\n空陸, 5, L, 1000, 100\n特殊能力なし\n"
    u"1800, 100, 500, 70\nAAAA, plane.bmp\n"
    u"\n"
    u"宇宙機\n宇宙機, うちゅうき, 宇宙用, 1, 1\n宇宙, 4, M, 1000, 100\n特殊能力なし\n"
    u"1800, 100, 500, 70\n---A, space.bmp\n"
    u"\n"
    u"複座機\n複座機, ふくざき, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
    u"2500, 100, 600, 60\nAAAA, twin.bmp\n"
    u"\n"
    u"輸送艦\n輸送艦, ゆそうかん, 汎用, 1, 1\n陸, 3, LL, 1000, 100\n特殊能力\n母艦\n"
    u"8000, 300, 900, 40\nAAAA, ship.bmp\n"
    u"\n"
    u"変身前\n変身前, へんしんまえ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n変形=変形 変身後\n"
    u"3000, 100, 600, 60\nAAAA, before.bmp\n"
    u"\n"
    u"変身後\n変身後, へんしんご, 汎用, 1, 1\n空陸, 4, M, 1000, 100\n特殊能力\n変形=変形 変身前\n"
    u"5000, 200, 800, 70\nAAAA, after.bmp\n"
    u"\n"
    u"ハイパー機\nハイパー機, はいぱーき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"ハイパーモードLv0=ハイパーモード ハイパー体 自動発動 気力発動\n2000, 100, 600, 60\nAAAA, h.bmp\n"
    u"\n"
    u"ハイパー体\nハイパー体, はいぱーたい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"ノーマルモード=ハイパー機\n4000, 100, 600, 60\nAAAA, h2.bmp\n"
    u"\n"
    u"合体後\n合体後, がったいご, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\n分離=分離 前パーツ 後パーツ\n"
    u"6000, 200, 900, 60\nAAAA, whole.bmp\n"
    u"\n"
    u"前パーツ\n前パーツ, まえぱーつ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 合体後 後パーツ\n"
    u"2000, 100, 600, 60\nAAAA, front.bmp\n"
    u"\n"
    u"後パーツ\n後パーツ, うしろぱーつ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 合体後 前パーツ\n"
    u"2000, 100, 600, 60\nAAAA, back.bmp\n";

// The pilots differ only in name, reading, sex and picture, so a test can choose among them by
// name without bringing in other numbers.
constexpr TextView kPilots =
    u"新兵\n新兵, しんぺい, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nrookie.bmp, -\n"
    u"\n"
    u"古兵\n古兵, こへい, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nveteran.bmp, -\n"
    u"\n"
    u"アン\nアン, あん, 女性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nan.bmp, -\n"
    u"\n"
    u"ベン\nベン, べん, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nben.bmp, -\n"
    u"\n"
    u"シン\nシン, しん, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nshin.bmp, -\n"
    u"\n"
    u"ダン\nダン, だん, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\ndan.bmp, -\n";

// The record numbers 0 to 4 must match the terrain constants of the header, which stand for them
// in the tests.
constexpr TextView kTerrain =
    u"0\n平地, plain\n陸, 1, 0, 0\n\n1\n室内, room\n屋内, 1, 0, 0\n\n2\n空, sky\n空, 1, 0, 0\n\n"
    u"3\n宇宙空間, space\n宇宙, 1, 0, 0\n\n4\n瓦礫, rubble\n瓦礫, 1, 0, 0\n\n";

// LoadText wants a reporter; this one drops what it is told, so a mistyped entry above gives no
// message while loading.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

void LoadDefinitionsOnce() {
    // A static local is initialised only on the first call, so later tests reuse the lists, and a
    // test that altered a definition would pass the change on.
    static const bool loaded = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, quiet);
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
        return true;
    }();
    (void)loaded;
}

// The grid points into the roster, so it is emptied with it.
void ClearRosters() {
    for (int y = 1; y <= Map::MapHeight; ++y) {
        for (int x = 1; x <= Map::MapWidth; ++x) Map::UnitGrid(x, y) = nullptr;
    }
    Units::Clear();
    Units::ReleaseRetired();
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
}

void ResetWorld() {
    // Runs before SetMapSize, since it walks the grid at the size the test left. The selections
    // cleared next could otherwise still point at units that are gone.
    ClearRosters();
    Event::SelectedUnitForEvent = nullptr;
    Event::SelectedTargetForEvent = nullptr;
    Event::EventQueue.clear();
    Commands::SelectedUnit = nullptr;
    Commands::SelectedTarget = nullptr;
    Commands::SelectionStack.clear();
    GUI::IsPictureDrawn = false;
    Map::MapFileName.clear();
    Map::SetMapSize(20, 15);
}

}  // namespace

UnitCommandsTest::UnitCommandsTest() {
    LoadDefinitionsOnce();
    InstallUnitScriptWorld();
    ResetWorld();
}

UnitCommandsTest::~UnitCommandsTest() {
    ResetWorld();
    Script::SetWorldPort(nullptr);
}

// Given the line Split, this builds a script of three lines: the プロローグ label, Split and Exit.
std::string UnitCommandsTest::Run(TextView lines) { return RunScript(Concat(u"プロローグ:\n", lines, u"\nExit\n")); }

std::string UnitCommandsTest::RunScript(TextView script) {
    ClearRosters();
    run_ = std::make_unique<ScriptRun>(script);
    // A command error does not make Run fail: tests that expect error text pass this check as
    // well, so errors have to be read from the returned text.
    EXPECT_TRUE(run_->Run());
    return run_->errors();
}

std::string UnitCommandsTest::RunAnswered(TextView lines, std::initializer_list<ScriptedAnswers::Step> steps) {
    ClearRosters();
    run_ = std::make_unique<ScriptRun>(Concat(u"プロローグ:\n", lines, u"\nExit\n"));
    ScriptedAnswers answers{steps};
    EXPECT_TRUE(run_->Run());
    EXPECT_TRUE(answers.finished());
    return run_->errors();
}

std::string UnitCommandsTest::Raise(TextView kind, const std::vector<Text>& parameters) {
    // The event runs outside ScriptRun::Run, so its error text is caught from stderr; GoogleTest
    // allows one capture at a time, and the last call here ends it.
    testing::internal::CaptureStderr();
    Event::HandleEvent(kind, parameters);
    return testing::internal::GetCapturedStderr();
}

Unit& UnitCommandsTest::UnitOf(TextView pilot) {
    Pilot* found = Pilots::Item(pilot);
    // A pilot who rides nothing counts as missing here too. Throwing lets GoogleTest report a
    // failed test, where dereferencing null would be undefined.
    if (found == nullptr || found->Unit == nullptr) throw std::runtime_error{"no unit for the pilot"};
    return *found->Unit;
}

Pilot& UnitCommandsTest::PilotNamed(TextView pilot) {
    Pilot* found = Pilots::Item(pilot);
    if (found == nullptr) throw std::runtime_error{"no such pilot"};
    return *found;
}

void UnitCommandsTest::FillMap(int terrain) {
    for (int y = 1; y <= Map::MapHeight; ++y) {
        for (int x = 1; x <= Map::MapWidth; ++x) Map::MapData(x, y).terrain = terrain;
    }
}

}  // namespace qel::unit_commands_tests
