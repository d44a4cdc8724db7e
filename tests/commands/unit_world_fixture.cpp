/*
 * Builds the small world the command tests run in and gives them short ways to fill and question
 * it. The definitions are kept here as text in the layout of data files; they are loaded when the
 * first test is constructed and stay for the whole process. Rosters, script variables, selections
 * and the map are global as well, so they are reset before and after each test. Make and Deployed
 * fill the rosters, while Run hands a parsed line straight to its executor, which must have been
 * registered during the preparation.
 */
#include "unit_world_fixture.h"

#include "base/errors.h"
#include "battle/special_powers/special_powers.h"
#include "commands/registry.h"
#include "data/alias_data.h"
#include "data/data_file.h"
#include "data/item_data.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "script/cmd_data.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/registration.h"
#include "script/variables.h"
#include "support/game_state.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/script_world.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// Weapons: name, power, ranges, precision, bullets, EN, morale, adaption, critical, attributes.
// Abilities: name, effects, range, uses, EN, morale, attributes.
constexpr TextView kArmament =
    u"ビーム, 1000, 1, 3, +0, 4, -, -, AAAA, +0, Ｂ\n"
    u"マップ砲, 1500, 1, 3, +0, 1, -, -, AAAA, +0, Ｍ全\n"
    u"ビーム, 800, 1, 2, +0, 6, -, -, AAAA, +0, Ｂ\n"
    u"===\n"
    u"修理装置, 回復Lv1, 1, 2, -, -, -\n"
    u"広域修理, 回復Lv1, 1, -, -, -, Ｍ全\n";

// The features text is pasted in as it stands, so it must bring its own heading line. kArmament
// already ends its last line; the extra break here makes the blank line that parts one definition
// from the next.
Text Definition(TextView name, TextView features, TextView numbers = u"3000, 100, 1000, 60") {
    return Concat(name, u"\n", name, u", ", name, u", 汎用, 2, 2\n陸, 3, M, 1000, 100\n", features, u"\n", numbers,
                  u"\nAAAA, ", name, u".bmp\n", kArmament, u"\n");
}

// The combined unit and its two parts name one another, and the three entries must agree, because
// the RankUp tests depend on those links. 改造機 overrides the default numbers with higher ones, so
// that it differs from 試作機 in more than its name.
Text UnitDefinitions() {
    return Concat(
        Definition(u"試作機", u"特殊能力なし"), Definition(u"改造機", u"特殊能力なし", u"4000, 200, 1200, 70"),
        Definition(u"母艦機", u"特殊能力\n母艦=格納可能"), Definition(u"指揮機", u"特殊能力\n追加パイロット=ハル"),
        Definition(u"合体機", u"特殊能力\n主形態, 分離=分離 部品甲 部品乙"),
        Definition(u"部品甲", u"特殊能力\n合体=合体 合体機 部品乙"),
        Definition(u"部品乙", u"特殊能力\n合体=合体 合体機 部品甲"));
}

Text PilotDefinition(TextView name, TextView nickname, TextView skills = u"特殊能力なし", int sp = 40) {
    return Concat(name, u"\n", nickname, u", ", name, u", 男性, 汎用, AAAA, 10\n", skills,
                  u"\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, ", sp, u"\n", name, u".bmp, -\n\n");
}

// ナツ alone has a nickname that differs from the name, and フユ alone has 80 instead of the default
// 40.
Text PilotDefinitions() {
    return Concat(PilotDefinition(u"アキ", u"アキ"), PilotDefinition(u"ハル", u"ハル"),
                  PilotDefinition(u"ナツ", u"なっちゃん"), PilotDefinition(u"フユ", u"フユ", u"特殊能力なし", 80),
                  PilotDefinition(u"闘士", u"闘士", u"特殊能力\n闘争本能Lv2, 1"));
}

constexpr TextView kItems =
    u"増加装甲\n増加装甲, 汎用, 強化パーツ\n特殊能力なし\n2000, 0, 0, 0, 0\n"
    u"\n"
    u"迷彩布\n迷彩布, 汎用, 強化パーツ\n特殊能力, ユニット画像=camouflage.bmp\n0, 0, 0, 0, 0\n";
constexpr TextView kSpeakers = u"村人\n村人, villager.bmp\n";
constexpr TextView kAliases = u"守護\n底力Lv+1=守 a\n根性\n";
constexpr TextView kPowers =
    u"集中, しゅうちゅう\n集中, 10, 味方, ターン, -, -, -\n回避率増加Lv30\n説明\n\n"
    u"挑発, ちょうはつ\n挑発, 10, 敵, ターン, -, -, -\n挑発\n説明\n\n"
    u"根性, こんじょう\n根性, 10, 自分, 即効, -, -, -\nＨＰ回復Lv3\n説明\n";
constexpr TextView kTerrain = u"0\n平地, plain\n陸, 1, 0, 0\n\n";

// Turns a loader's warning into a test failure, so a slip in the texts above is reported.
// ADD_FAILURE does not stop the run: loading goes on, and the failure is booked on the test that
// happened to trigger it.
class FailOnWarnings : public DataReporter {
public:
    void Warn(const DataProblem& problem) override { ADD_FAILURE() << ToUtf8(problem.message); }
};

// The initialiser of a local static runs on the first call only, so later tests skip the loading.
// An exception leaving the lambda would leave the static unset, and the next test would try again.
void PrepareOnce() {
    static const bool prepared = [] {
        Script::RegisterLanguage();
        Commands::RegisterScriptCommands();
        SpecialPowers::InstallActions();
        InstallUnitScriptWorld();
        RegisterUnitSystemVariables();
        FailOnWarnings warnings;
        Qel::UnitDefList().LoadText(u"unit.txt", UnitDefinitions(), warnings);
        Qel::PilotDefList().LoadText(u"pilot.txt", PilotDefinitions(), warnings);
        Qel::ItemDefList().LoadText(u"item.txt", Text{kItems}, warnings);
        Qel::NonPilotDefList().LoadText(u"non_pilot.txt", Text{kSpeakers}, warnings);
        Qel::AliasList().LoadText(u"alias.txt", Text{kAliases}, warnings);
        Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{kPowers}, warnings);
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, warnings);
        return true;
    }();
    (void)prepared;
}

// Leaves the loaded definitions alone, so a test that changed them would affect those after it.
// The ID counters go back to 0 to make the identifiers in one test independent of the tests run
// before it.
void ResetWorld() {
    Units::Clear();
    Units::ReleaseRetired();
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
    Items::Clear();
    Items::ReleaseRetired();
    Items::IDCount = 0;
    Event::GlobalVariableList.Clear();
    Event::LocalVariableList.Clear();
    Event::EventQueue.clear();
    Event::SelectedUnitForEvent = nullptr;
    Event::SelectedTargetForEvent = nullptr;
    Map::SetMapSize(10, 10);
    Map::MapFileName = u"test.map";
    Qel::Phase = u"味方";
    // Selections are plain pointers to units, so they must not outlive the rosters cleared above.
    Commands::SelectedUnit = nullptr;
    Commands::SelectedTarget = nullptr;
    Commands::SelectionStack.clear();
}

}  // namespace

// Members are built before this body runs, so the counting view is already in place during the
// preparation and the reset.
UnitWorldTest::UnitWorldTest() {
    PrepareOnce();
    ResetWorld();
}

UnitWorldTest::~UnitWorldTest() {
    ResetWorld();
    // Has to follow the reset, which sets the name to test.map again.
    Map::MapFileName.clear();
}

// The crew boards in list order, so the first name becomes the first pilot. An empty list gives a
// unit without pilots. A test with several units should name different crews, since it finds
// pilots by name.
Unit& UnitWorldTest::Make(TextView unitName, Side side, std::initializer_list<TextView> crew) {
    Unit* unit = Units::Add(unitName, 0, side);
    if (unit == nullptr) throw RangeError{Concat(u"no unit ", unitName)};
    for (TextView name : crew) {
        Pilot* pilot = Pilots::Add(name, 10, side);
        if (pilot == nullptr) throw RangeError{Concat(u"no pilot ", name)};
        pilot->Ride(*unit);
    }
    return *unit;
}

Unit& UnitWorldTest::Deployed(TextView unitName, int x, int y, Side side, std::initializer_list<TextView> crew) {
    Unit& unit = Make(unitName, side, crew);
    unit.StandBy(x, y);
    return unit;
}

Pilot& UnitWorldTest::PilotNamed(TextView name) {
    Pilot* pilot = Pilots::Item(name);
    if (pilot == nullptr) throw RangeError{Concat(u"no pilot ", name)};
    return *pilot;
}

// Catches nothing: an error raised by the executor reaches the caller. A command without an
// executor throws as well, so a misspelt line cannot pass unnoticed.
int UnitWorldTest::Run(TextView text) {
    CmdData line{1};
    line.Parse(text);
    const Executor executor = Script::FindExecutor(line.Name());
    if (executor == nullptr) throw RangeError{Concat(u"no executor for ", text)};
    return executor(line);
}

// The line is really run, and whatever it changed before failing stays changed. Exceptions of
// types other than ScriptError pass through.
Text UnitWorldTest::ErrorOf(TextView text) {
    try {
        Run(text);
    } catch (const ScriptError& error) {
        return error.message();
    }
    return {};
}

Text UnitWorldTest::Global(TextView name) {
    const VarData* variable = Event::GlobalVariableList.Find(name);
    return variable == nullptr ? Text{u"(none)"} : variable->value.AsText();
}

void UnitWorldTest::DefineOption(TextView name) { Expression::DefineGlobalVariable(Concat(u"Option(", name, u")")); }

}  // namespace qel
