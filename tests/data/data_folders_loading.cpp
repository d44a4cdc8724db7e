/*
 * Loads game data from two temporary folders, one standing for the scenario and one for the
 * program, and looks at what reaches the shared lists. The fixture points the global paths at them
 * and installs a step counter before each test. A test writes its files first and loads
 * afterwards. The flag IsScenarioDataLoaded is shared state too: it decides whether a script load
 * reads the scenario's own files.
 */
#include <gtest/gtest.h>

#include "base/scope.h"
#include "data/data_folders.h"
#include "data/item_data.h"
#include "data/message_data.h"
#include "data/special_power.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/printers.h"
#include "harness/temp_folder.h"
#include "script/ports.h"
#include "support/folders.h"
#include "support/game_state.h"

namespace qel {
namespace {

// Only the name varies, so the names in the list tell which files were read.
Text PowerRecord(TextView name) {
    return Concat(name, u"\n", name, u", 10, 自分, 即効, -, -\nＳＰ回復\n", name, u"。\n");
}

struct Steps : Qel::LoadingProgress {
    void Advance() override { ++count; }
    int count = 0;
};

class DataFolders : public testing::Test {
protected:
    DataFolders() {
        Qel::ScenarioPath = scenario.path();
        Qel::AppPath = program.path();
        // The extension path repeats the scenario folder, so no third place takes part in the
        // search.
        Qel::ExtDataPath = scenario.path();
        Qel::SetLoadingProgress(&steps);
    }
    // The shared pointer refers to a member, so it is cleared here, before the members are
    // destroyed.
    ~DataFolders() override { Qel::SetLoadingProgress(nullptr); }

    TempFolder scenario;
    TempFolder program;
    Steps steps;
};

TEST_F(DataFolders, TheScenarioFolderComesFirstAndSpWinsOverMind) {
    // 共通 exists in both places and holds both file names in the scenario, while 旧式 has only a
    // mind.txt. The expected list is therefore 必中 and 根性: 閃き loses to sp.txt in its own folder,
    // and 熱血 is never reached because the program's 共通 is not merged in.
    scenario.Write(u"Data\\共通\\sp.txt", PowerRecord(u"必中"));
    scenario.Write(u"Data\\共通\\mind.txt", PowerRecord(u"閃き"));
    program.Write(u"Data\\共通\\sp.txt", PowerRecord(u"熱血"));
    program.Write(u"Data\\旧式\\mind.txt", PowerRecord(u"根性"));

    EXPECT_EQ(Qel::SearchDataFolder(u"共通"), scenario / u"Data\\共通\\");
    EXPECT_EQ(Qel::SearchDataFolder(u"旧式"), program / u"Data\\旧式\\");
    // A folder that is not found gives an empty path, while a found one ends in a backslash.
    EXPECT_EQ(Qel::SearchDataFolder(u"無い"), u"");

    Qel::IncludeNamedData(u"共通");
    Qel::IncludeData(Qel::SearchDataFolder(u"旧式"));
    const SpecialPowerDataList& powers = Qel::SpecialPowerDefList();
    ASSERT_EQ(powers.Count(), 2);
    EXPECT_EQ(powers.Item(1)->Name, u"必中");
    EXPECT_EQ(powers.Item(2)->Name, u"根性");
    // One step before a folder's files and one after its unit files.
    EXPECT_EQ(steps.count, 4);
}

TEST_F(DataFolders, TheScenarioOwnDataLeavesTheSystemFilesAlone) {
    scenario.Write(u"Data\\item.txt", u"石\n石, 石, 体\n特殊能力なし\n0, 0, 0, 0, 0\n");
    scenario.Write(u"Data\\effect.txt", u"汎用\n攻撃, 光\n");
    scenario.Write(u"Data\\terrain.txt", u"1\n森, wood\n陸, 1, 0, 0\n");
    scenario.Write(u"Data\\battle.txt", u"ダメージ\n1\n");

    Qel::LoadScenarioData();
    EXPECT_TRUE(Qel::IsScenarioDataLoaded);
    EXPECT_TRUE(Qel::ItemDefList().IsDefined(u"石"));
    EXPECT_TRUE(Qel::EffectList().IsDefined(u"汎用"));
    // Terrain 1 is written in the scenario's file and still stays undefined.
    EXPECT_FALSE(Qel::TerrainList().IsDefined(1));
    EXPECT_EQ(steps.count, 2);
}

TEST_F(DataFolders, AScriptLoadBringsTheScenarioOwnDataOnceAndARestoreNone) {
    // The name is left out so that two units can share the rest of the record.
    const TextView unitRecord =
        u"\n機体, 汎用, 1, 4\n陸, 5, M, 100, 10\n特殊能力なし\n1000, 100, 800, 70\nAAAA, a.bmp\n";
    scenario.Write(u"Data\\unit.txt", Concat(u"初号機", unitRecord));
    // Set by hand, since a flag left on would make the load below skip the scenario's files.
    Qel::IsScenarioDataLoaded = false;
    Qel::IncludeDataFoldersOnScriptLoads();
    // Runs on every way out of the test, including the early return of a failed ASSERT, so the
    // port does not stay wired for later tests.
    const ScopeExit unwire{[] { Script::SetScenarioPort(nullptr); }};

    // The third argument リストア marks a restore, which leaves the scenario's units unread.
    Script::Scenario().LoadDataAndMap({}, u"restored.eve", u"リストア");
    EXPECT_FALSE(Qel::UnitDefList().IsDefined(u"初号機"));
    EXPECT_TRUE(Qel::AnimationList().IsDefined(u"汎用"));

    // An ordinary load reads them and turns the flag on.
    Script::Scenario().LoadDataAndMap({}, u"stage.eve", u"");
    EXPECT_TRUE(Qel::IsScenarioDataLoaded);
    EXPECT_TRUE(Qel::UnitDefList().IsDefined(u"初号機"));

    // A later stage without new folders does not read the scenario's files again.
    scenario.Write(u"Data\\unit.txt", Concat(u"弐号機", unitRecord));
    Script::Scenario().LoadDataAndMap({}, u"next.eve", u"");
    // The file on disk now names 弐号機, so its absence proves that the file was not read again.
    EXPECT_FALSE(Qel::UnitDefList().IsDefined(u"弐号機"));
}

TEST_F(DataFolders, AMalformedFileEndsTheProgram) {
    StartOffscreen();
    scenario.Write(u"Data\\壊れ\\pilot_message.txt", u"アオイ\n格闘\n");
    scenario.Write(u"Data\\System\\terrain.txt", u"2000\n森, wood\n");
    Text malformed, missing, terrain;
    // One answer for each window, in the order of the three loads below; each stores the text of
    // its window for the checks at the end.
    ScriptedAnswers answers{scripted::CloseErrorWindow(&malformed), scripted::CloseErrorWindow(&missing),
                            scripted::CloseErrorWindow(&terrain)};
    // The end of the program arrives as an exception, which lets the test carry on to the next
    // load.
    EXPECT_THROW(Qel::IncludeNamedData(u"壊れ"), ProgramExit);
    EXPECT_THROW(Qel::IncludeNamedData(u"無い"), ProgramExit);
    // The terrain table too ends through the orderly shut-down.
    EXPECT_THROW(Qel::TerrainList().Load(scenario / u"Data\\System\\terrain.txt"), ProgramExit);
    EXPECT_THAT(ToUtf8(malformed), testing::HasSubstr("アオイのデータが不正です。"));
    EXPECT_THAT(ToUtf8(missing), testing::HasSubstr("無い"));
    EXPECT_THAT(ToUtf8(terrain), testing::HasSubstr("番号の設定が間違っています。"));
}

}  // namespace
}  // namespace qel
