/*
 * Sets up a small game in the program's global state, runs a scenario in it and wraps saving and
 * loading for the tests. The constructor loads the definitions, sizes the map and fixes the dice;
 * Play then needs these to deploy units and leaves a game worth saving. Dump and Restore work on
 * that same global state, so a test can change it between the two and see what comes back. The
 * destructor clears it again, because it outlives each test.
 */
#include "saves_fixture.h"

#include <optional>

#include "base/dice.h"
#include "base/errors.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/rosters.h"
#include "map/map_grid.h"
#include "platform/files.h"
#include "script/events.h"
#include "script/ports.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "stage/save_files.h"
#include "stage/stage_flow.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "units/pilots_roster.h"
#include "units/script_world.h"
#include "units/selection.h"
#include "units/units_roster.h"

namespace qel::saves_tests {
namespace {

// A blank line parts the entries. The last two units name a pilot in their feature line, 通信士 and
// 隊長, and both names must match entries in kPilots.
constexpr TextView kUnits =
    u"量産機\n量産機, りょうさんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
    u"2000, 100, 600, 60\nAAAA, mass.bmp\n"
    u"\n"
    u"飛行機\n飛行機, ひこうき, 汎用, 1, 1\n空陸, 5, L, 1000, 100\n特殊能力なし\n"
    u"1800, 100, 500, 70\nAAAA, plane.bmp\n"
    u"\n"
    u"通信機\n通信機, つうしんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n追加サポート=通信士\n"
    u"2000, 100, 600, 60\nAAAA, radio.bmp\n"
    u"\n"
    u"指揮機\n指揮機, しきき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n追加パイロット=隊長\n"
    u"2000, 100, 600, 60\nAAAA, command.bmp\n";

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
    u"支援兵\n支援兵, しえんへい, 男性, 汎用(サポート), AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nhelper.bmp, -\n"
    u"\n"
    u"通信士\n通信士, つうしんし, 女性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nradio.bmp, -\n"
    u"\n"
    u"隊長\n隊長, たいちょう, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\ncaptain.bmp, -\n";

constexpr TextView kTerrain = u"0\n平地, plain\n陸, 1, 0, 0\n\n";

// Drops each problem reported while loading, so a mistake in the tables above gives no message
// here.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

void LoadDefinitions() {
    Quiet quiet;
    Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, quiet);
    Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, quiet);
    Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
}

void ClearWorld() {
    // Map cells count from 1 up to and including the width and height. Cells and selections let go
    // of their units before the rosters are emptied, so that none of them points at a unit that is
    // gone.
    for (int y = 1; y <= Map::MapHeight; ++y) {
        for (int x = 1; x <= Map::MapWidth; ++x) Map::UnitGrid(x, y) = nullptr;
    }
    Commands::SelectedUnit = nullptr;
    Commands::SelectedTarget = nullptr;
    Event::SelectedUnitForEvent = nullptr;
    Event::SelectedTargetForEvent = nullptr;
    EmptyRosters();
}

}  // namespace

SavesTest::SavesTest() {
    LoadDefinitions();
    InstallUnitScriptWorld();
    Map::SetMapSize(20, 15);
    // The seed is set before the series is made, so each test starts from the same dice.
    RndSeed = 12345;
    RandomizeSeries();
}

// The body runs before the members are destroyed, so run_ is still there while the world and the
// windows are taken down.
SavesTest::~SavesTest() {
    ClearWorld();
    Qel::IsSubStage = false;
    // The windows go before the toolkit does, as at the end of the program.
    GUI::UnloadListBoxes();
    GUI::UnloadMessageForm();
    GUI::UnloadMainForm();
    Script::SetWorldPort(nullptr);
}

std::string SavesTest::Play(TextView lines) { return PlayAnswered(lines, {}); }

std::string SavesTest::PlayAnswered(TextView lines, std::initializer_list<ScriptedAnswers::Step> steps) {
    // The lines may hold an Exit and further labels of their own, as in a prologue followed by a
    // start event; the Exit added here then closes the last of them.
    run_ = std::make_unique<ScriptRun>(Concat(u"プロローグ:\n", lines, u"\nExit\n"));
    std::optional<ScriptedAnswers> answers;
    // Without steps no ScriptedAnswers is made at all. With steps, each one must be used up by the
    // end of the run.
    if (steps.size() > 0) answers.emplace(steps);
    Qel::ScenarioFileName = InScenario(u"story.eve");
    Qel::Phase = u"味方";
    Qel::Turn = 3;
    Qel::TotalTurn = 17;
    Qel::Money = 12'345;
    EXPECT_TRUE(run_->Run());
    if (answers) {
        EXPECT_TRUE(answers->finished());
    }
    return run_->errors();
}

Text SavesTest::InScenario(TextView name) const { return Concat(Qel::ScenarioPath, name); }

Text SavesTest::FileText(TextView path) { return ReadTextFile(path).value_or(Text{}); }

Text SavesTest::Dump(TextView path) {
    // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    // After a failed write the file is still read, so the result may be the text of an older save.
    EXPECT_TRUE(Qel::TryDumpData(path));
    return FileText(path);
}

bool SavesTest::Restore(TextView path, bool isQuickLoad, std::string* errors) {
    // gtest allows one capture of standard error at a time, so a caller must not have its own
    // running.
    testing::internal::CaptureStderr();
    bool wentOn = true;
    try {
        Qel::RestoreData(path, isQuickLoad);
    } catch (const ProgramExit&) {
        wentOn = false;
    }
    const std::string shown = testing::internal::GetCapturedStderr();
    if (errors) *errors = shown;
    return wentOn;
}

std::vector<int> SavesTest::Rolls(int count) {
    std::vector<int> rolls;
    // Each throw moves the shared series on. Tests compare the throws after a save with those
    // after a load, or ignore the result and just advance the series.
    for (int i = 0; i < count; ++i) rolls.push_back(Dice(1000));
    return rolls;
}

}  // namespace qel::saves_tests
