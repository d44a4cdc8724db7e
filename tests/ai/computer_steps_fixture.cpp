/*
 * Builds the field on which single steps of the computer are tested. Unit, pilot, special power
 * and terrain texts are put together from small pieces and loaded once per process; everything
 * else is global state, which is reset at both ends of each test. A test places units with Make,
 * names the acting one with Act, which writes it into the selection that the steps read, and may
 * add event labels with LoadLabels. Only after LoadLabels can it ask for script values.
 */
#include "computer_steps_fixture.h"

#include "base/dice.h"
#include "battle/special_powers/special_powers.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/rosters.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "script/functions.h"
#include "script/variables.h"
#include "shell/message_window.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "support/transcript.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/units_roster.h"

namespace qel::computer_steps_tests {
namespace {

// Weapons: name, power, ranges, precision, bullets, EN, morale, adaption, critical, attributes.
constexpr TextView kPlainGun = u"射撃砲, 1000, 1, 1, +0, -, -, -, AAAA, +0, 射\n";
// The units below carry it second, first or as their only weapon, so its number in the weapon list
// differs from unit to unit.
constexpr TextView kAllAround = u"全周砲, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｍ全\n";

// HP 3000 and EN 100 are the same for all; the defaults describe an ordinary land unit, and a form
// passes only what sets it apart. Abilities, where there are any, follow the weapons inside
// `armament` after a "===" line.
Text Definition(TextView name, TextView features, TextView armament, TextView moves = u"陸", int speed = 3,
                TextView adaption = u"AAAA", int armor = 500, int mobility = 60) {
    return Concat(name, u"\n", name, u", ", name, u", 汎用, 1, 2\n", moves, u", ", speed, u", M, 1000, 100\n", features,
                  u"\n3000, 100, ", armor, u", ", mobility, u"\n", adaption, u", ", name, u".bmp\n", armament, u"\n");
}

// Forms refer to each other by name, so a renamed form must be renamed in its partners' features
// too. The third letter of the adaption is water: `AA-A` is what keeps 超機改 out of the sea although
// it moves like 超機. 幽霊, the pilot that 幻機改 asks for, has to stay out of PilotDefinitions, because
// a test expects its absence to be reported.
Text UnitDefinitions() {
    return Concat(
        // Map weapons.
        Definition(u"砲撃機", u"特殊能力なし", Concat(kPlainGun, kAllAround)),
        Definition(u"前置砲機", u"特殊能力なし", Concat(kAllAround, kPlainGun)),
        Definition(u"専門砲機", u"特殊能力なし", kAllAround),
        Definition(u"識別砲機", u"特殊能力なし",
                   Concat(kPlainGun, u"識別砲, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｍ全識\n")),
        Definition(u"捨身砲機", u"特殊能力なし",
                   Concat(kPlainGun, u"自爆砲, 2000, 1, 2, +0, -, -, -, AAAA, +0, Ｍ全自\n")),
        Definition(u"直線砲機", u"特殊能力なし",
                   Concat(kPlainGun, u"直線砲, 2000, 1, 4, +0, -, -, -, AAAA, +0, Ｍ直\n")),
        Definition(u"投擲機", u"特殊能力なし",
                   Concat(kPlainGun, u"投擲弾, 2000, 1, 4, +0, -, -, -, AAAA, +0, Ｍ投L1\n")),
        Definition(u"突撃機", u"特殊能力なし", Concat(kPlainGun, u"突撃, 2000, 1, 3, +0, -, -, -, AAAA, +0, Ｍ移\n")),
        Definition(u"的機", u"特殊能力なし", kPlainGun), Definition(u"隠密機", u"特殊能力\nステルス", kPlainGun),
        Definition(u"薄隠密機", u"特殊能力\nステルスLv1.5", kPlainGun),
        // Repair and healing.
        Definition(u"修理機", u"特殊能力\n修理装置", kPlainGun),
        Definition(u"修理不可機", u"特殊能力\n修理不可=修理不可 修理装置", kPlainGun),
        Definition(u"専用修理機", u"特殊能力\n修理不可=修理不可 !修理装置", kPlainGun),
        Definition(u"他専用修理機", u"特殊能力\n修理不可=修理不可 !整備装置", kPlainGun),
        Definition(u"治療機", u"特殊能力なし",
                   Concat(kPlainGun, u"===\n治療, 回復Lv1, 1, -, -, -, -\n全域治療, 回復Lv1, 2, -, -, -, Ｍ全\n")),
        Definition(u"召喚機", u"特殊能力なし", Concat(kPlainGun, u"===\n召喚術, 召喚=使い魔, 0, -, -, -, -\n")),
        Definition(u"使い魔", u"特殊能力\n追加パイロット=使い魔(ザコ)", kPlainGun),
        Definition(u"強化機", u"特殊能力なし", Concat(kPlainGun, u"===\n加速, 状態=運動性ＵＰ, 0, -, -, -, -\n")),
        Definition(u"奮起機", u"特殊能力なし",
                   Concat(kPlainGun,
                          u"===\n遠隔奮起, 再行動 状態=運動性ＵＰ, 1, -, -, -, -\n"
                          u"奮起, 再行動 状態=運動性ＵＰ, 0, -, -, -, -\n")),
        // Forms.
        Definition(u"超機", u"特殊能力\nハイパーモードLv2=覚醒 超機改", kPlainGun, u"陸"),
        Definition(u"超機改", u"特殊能力\nノーマルモード=超機", kPlainGun, u"陸", 3, u"AA-A"),
        Definition(u"意志機", u"特殊能力\nハイパーモード=覚醒 意志機改 気力発動", kPlainGun),
        Definition(u"意志機改", u"特殊能力\nノーマルモード=意志機", kPlainGun),
        Definition(u"幻機", u"特殊能力\nハイパーモード=覚醒 幻機改", kPlainGun),
        Definition(u"幻機改", u"特殊能力\n追加パイロット=幽霊\nノーマルモード=幻機", kPlainGun),
        Definition(u"変形機", u"特殊能力\n変形=変形 高速形態 水上形態", kPlainGun, u"陸", 3, u"AA-A"),
        Definition(u"高速形態", u"特殊能力\n変形=変形 変形機 水上形態", kPlainGun, u"陸", 6, u"AA-A", 500, 80),
        Definition(u"水上形態", u"特殊能力\n変形=変形 変形機 高速形態", kPlainGun, u"陸水", 2, u"AAAA", 500, 50),
        Definition(u"水陸機", u"特殊能力\n変形=変形 水陸高速 水陸水上", kPlainGun),
        Definition(u"水陸高速", u"特殊能力\n変形=変形 水陸機 水陸水上", kPlainGun, u"陸", 3, u"AAAA", 500, 90),
        Definition(u"水陸水上", u"特殊能力\n変形=変形 水陸機 水陸高速", kPlainGun, u"陸水", 3, u"AAAA", 500, 40),
        Definition(u"鈍重機", u"特殊能力\n変形=変形 鈍重形態", kPlainGun, u"陸", 4),
        Definition(u"鈍重形態", u"特殊能力\n変形=変形 鈍重機", kPlainGun, u"陸", 2));
}

// `powers` is appended straight to the SP value, so it must begin with its own comma; left empty,
// it gives a pilot without special powers.
Text PilotDefinition(TextView name, TextView skills, TextView powers = {}) {
    return Concat(name, u"\n", name, u", ", name, u", 男性, 汎用, AAAA, 10\n", skills, u"\n",
                  u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40", powers, u"\n", name, u".bmp, -\n\n");
}

// 使い魔(ザコ) is the additional pilot named by the unit 使い魔 and has to keep that exact name.
Text PilotDefinitions() {
    return Concat(PilotDefinition(u"兵士(ザコ)", u"特殊能力なし", u", 根性, 1"),
                  PilotDefinition(u"隊長", u"特殊能力なし", u", 根性, 1, 鉄壁, 1, 激励, 1"),
                  PilotDefinition(u"走者", u"特殊能力なし", u", 加速, 1"),
                  PilotDefinition(u"軍師", u"特殊能力\n戦術Lv6, 1", u", 根性, 1"),
                  PilotDefinition(u"俊足", u"特殊能力\n戦術Lv6, 1", u", 加速, 1"),
                  PilotDefinition(u"使い魔(ザコ)", u"特殊能力なし"));
}

// Name and reading; name, SP, target, duration, condition, animation; effects; help.
constexpr TextView kSpecialPowers =
    u"根性, こんじょう\n根性, 10, 自分, 即効, -, -\nＨＰ回復Lv3\n説明\n\n"
    u"鉄壁, てっぺき\n鉄壁, 10, 自分, ターン, -, -\n被ダメージ低下Lv7.5\n説明\n\n"
    u"激励, げきれい\n激励, 10, 全味方, 即効, -, -\n気力増加Lv1\n説明\n\n"
    u"加速, かそく\n加速, 10, 自分, 移動, -, -\n移動力強化Lv3\n説明\n";

// Number 2 is the sea that ResetWorld lays in the last column.
constexpr TextView kTerrain = u"0\n平地, plain\n陸, 1, 0, 0\n\n2\n海, sea\n水, 1, 0, 0\n\n";

// Turns each warning of the loader into a test failure without stopping the load. As loading
// happens once, the failure is charged to whichever test builds the first fixture.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem& problem) override { ADD_FAILURE() << ToUtf8(problem.message); }
};

// The static runs the lambda only on the first call, so later tests share these definitions and
// must not alter them.
void LoadOnce() {
    static const bool loaded = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"computer_units.txt", UnitDefinitions(), quiet);
        Qel::SpecialPowerDefList().LoadText(u"computer_powers.txt", Text{kSpecialPowers}, quiet);
        Qel::PilotDefList().LoadText(u"computer_pilots.txt", PilotDefinitions(), quiet);
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
        SpecialPowers::InstallActions();
        return true;
    }();
    (void)loaded;
}

// Runs before and after each test, so nothing here may depend on what a test did. It also unloads
// the dice: a caller that wants its own must load them afterwards.
void ResetWorld() {
    LoadDice({});
    EmptyRosters();
    // Starting the count again gives units the same IDs whichever tests ran before.
    Units::IDCount = 0;
    Items::Clear();
    Event::GlobalVariableList.Clear();
    Map::SetMapSize(10, 10);
    // Has to follow SetMapSize, which lays out the squares written here.
    for (int y = 1; y <= 10; ++y) Map::MapData(10, y).terrain = 2;
    Map::MapFileName = u"test.map";
    Qel::Phase = u"敵";
    Qel::Turn = 1;
    Qel::Money = 0;
    Qel::IsScenarioFinished = false;
    Qel::IsCanceled = false;
    Commands::SelectedUnit = Commands::SelectedTarget = nullptr;
    Commands::SelectedPartners.assign(1, nullptr);
    Commands::SelectionStack.clear();
    Transcript::Clear();
}

// Lets an event label end the stage in the middle of a step, by raising the flag that is normally
// set when a scenario finishes. The empty string is there because a script function has to return
// a value.
Value EndStage(const FunctionCall&) {
    Qel::IsScenarioFinished = true;
    return Value::String({});
}

Value CancelCommand(const FunctionCall&) {
    Qel::IsCanceled = true;
    return Value::String({});
}

}  // namespace

// The dice go in last because ResetWorld removes them. They answer by the number of sides alone: a
// roll of 100 gives 1, a roll of 6 gives 6, so a step takes the same course in each run.
ComputerStepsTest::ComputerStepsTest() {
    LoadOnce();
    ResetWorld();
    GUI::MessageWait = 0;
    Qel::BattleAnimation = false;
    Transcript::Watch(true);
    // Every hit lands; no chance of anything else reaches the lowest face.
    LoadDice([](int sides) { return sides == 100 ? 1 : sides; });
}

ComputerStepsTest::~ComputerStepsTest() {
    GUI::CloseMessageForm();
    Transcript::Watch(false);
    // The scenario is released before the globals are reset. The map name is cleared last, since
    // ResetWorld sets it to test.map.
    run_.reset();
    ResetWorld();
    Map::MapFileName.clear();
}

// Places the unit by hand instead of through StandBy, and throws with the name in the message if a
// definition is not found, so a typing error in a test is easy to trace.
Unit& ComputerStepsTest::Make(TextView name, int x, int y, Side side, TextView pilotName) {
    Unit* unit = Units::Add(name, 0, side);
    if (!unit) throw RangeError{Concat(u"no unit ", name)};
    Pilot* pilot = Pilots::Add(pilotName, 10, side);
    if (!pilot) throw RangeError{Concat(u"no pilot ", pilotName)};
    pilot->Ride(*unit);
    // Overwrites what level and definition gave, so that pilots differ only in skills and special
    // powers.
    pilot->Infight = pilot->Shooting = pilot->Hit = pilot->Dodge = pilot->Intuition = pilot->Technique = 100;
    pilot->SetMoraleRaw(100);
    pilot->MoraleMod = 0;
    unit->X = x;
    unit->Y = y;
    unit->Area = Area::Ground;
    unit->Status = UnitStatus::Deployed;
    // The grid and the unit's own X and Y must agree. Update comes after all of this, because it
    // works out the weapon and ability lists from the crew and the present state.
    Map::UnitGrid(x, y) = unit;
    unit->Update();
    return *unit;
}

// Only selects; nothing is carried out yet. Returning the unit lets a test write Act(Make(...)).
Unit& ComputerStepsTest::Act(Unit& unit) {
    Commands::SelectedUnit = &unit;
    return unit;
}

// Widened to 64 bits before the multiplication, so a large maximum cannot overflow; the division
// drops fractions.
void ComputerStepsTest::SetHPPercent(Unit& unit, int percent) {
    unit.SetHP(std::int64_t{unit.MaxHP()} * percent / 100);
}

// An option is a global variable named after it, for example Option(X). ResetWorld clears the
// list, so it lasts for one test.
void ComputerStepsTest::DefineOption(TextView name) {
    Expression::DefineGlobalVariable(Concat(u"Option(", name, u")"));
}

std::vector<Text> ComputerStepsTest::Narrated() {
    std::vector<Text> said;
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        if (entry.channel == Transcript::Channel::Said) said.push_back(entry.text);
    }
    return said;
}

// The functions are registered before the scenario that may call them is run. A failed ASSERT_TRUE
// leaves only this method, not the test that called it.
void ComputerStepsTest::LoadLabels(TextView labels) {
    Script::RegisterFunction(u"endstage", EndStage);
    Script::RegisterFunction(u"cancelcommand", CancelCommand);
    run_ = std::make_unique<ScriptRun>(Concat(u"プロローグ:\n回数 = 0\nExit\n", labels));
    ASSERT_TRUE(run_->Run());
    // The steps under test belong to the enemy's phase, so it is set again once the prologue has
    // run.
    Qel::Phase = u"敵";
}

Text ComputerStepsTest::Value(TextView expression) { return run_->Value(expression); }

}  // namespace qel::computer_steps_tests
