// Scripts asking about units while the roster is full: HP(…) and Info, 500 units in play.
#include "commands/info/info_frame.h"
#include "commands/registry.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/target.h"
#include "script/expression.h"
#include "script/registration.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/script_world.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// Carries the weapon サーベル and the range that the weapon queries below ask for, so a change of name
// here must be made there too.
constexpr TextView kUnit =
    u"試験機\n試験機, しけんき, 汎用, 1, 2\n陸, 5, M, 1000, 100\n特殊能力\nバリアLv2=ビーム, シールド\n"
    u"4000, 200, 1200, 100\nAAAA, test.bmp\n"
    u"ライフル, 1500, 1, 5, +10, 8, -, -, AABA, +5, 射実\n"
    u"サーベル, 1600, 1, 1, +20, -, 5, -, AAAA, +10, 武\n";

// Two pilots, so that 試験者 names exactly one person in the roster while the soldier's definition
// crews all the other units.
constexpr TextView kPilots =
    u"試験者\n試験者, しけんしゃ, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
    u"150, 150, 150, 150, 150, 150, 普通\nＳＰ, 40\ntester.bmp, -\n"
    u"\n"
    u"兵士(ザコ)\n兵士, へいし, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 0\nsoldier.bmp, -\n";

constexpr int kUnitsInPlay = 500;

class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

/// 499 units crewed by generic soldiers, then the one the script asks about, last in the roster.
const Unit& CrowdedRoster() {
    // Built at the first call and kept for the whole process, so the benchmarks share one roster
    // and the order in which they run does not matter.
    static const Unit* last = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnit}, quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, quiet);
        Script::RegisterLanguage();
        Commands::RegisterScriptCommands();
        InstallUnitScriptWorld();
        Commands::InstallInfoQuery();
        Unit* unit = nullptr;
        for (int n = 1; n <= kUnitsInPlay; ++n) {
            unit = Units::Add(u"試験機", 0, Side::Ally);
            // Pilots 1 to 499 are soldiers and number 500 is 試験者, whose unit is the one left in
            // the pointer when the loop ends.
            Pilots::Add(n < kUnitsInPlay ? u"兵士(ザコ)" : u"試験者", 10, Side::Ally)->Ride(*unit);
        }
        return unit;
    }();
    return *last;
}

void Evaluate(benchmark::State& state, TextView expression) {
    SetTarget(state, 1us);
    // Called for its effect, since an expression given as a plain literal has not built the roster
    // yet.
    CrowdedRoster();
    for (auto _ : state) benchmark::DoNotOptimize(Expression::GetValueAsString(expression));
}

void HPOfAPilotsUnit(benchmark::State& state) { Evaluate(state, u"HP(試験者)"); }

void InfoOfAUnitByID(benchmark::State& state) {
    // The ID exists only once the roster does, so the text is put together at run time. Being
    // static, it is built once, before the timed loop.
    static const Text expression = Concat(u"Info(ユニット, ", CrowdedRoster().ID, u", 最大ＨＰ)");
    Evaluate(state, expression);
}

// Gives no kind such as ユニット before the name, unlike the queries by ID.
void InfoOfABareName(benchmark::State& state) { Evaluate(state, u"Info(試験者, レベル)"); }

void InfoOfAWeapon(benchmark::State& state) {
    static const Text expression = Concat(u"Info(ユニット, ", CrowdedRoster().ID, u", 武器, サーベル, 射程)");
    Evaluate(state, expression);
}

/// The answerer alone, given arguments already evaluated.
void AnswerOfAWeapon(benchmark::State& state) {
    SetTarget(state, 1us);
    // Holds the same question as InfoOfAWeapon, already split into its parts. The difference
    // between the two results is therefore the cost of evaluating the expression around the
    // answer.
    const std::vector<Text> arguments{u"ユニット", CrowdedRoster().ID, u"武器", u"サーベル", u"射程"};
    for (auto _ : state) benchmark::DoNotOptimize(Commands::AnswerInfo(arguments));
}

}  // namespace

BENCHMARK(HPOfAPilotsUnit);
BENCHMARK(InfoOfAUnitByID);
BENCHMARK(InfoOfABareName);
BENCHMARK(InfoOfAWeapon);
BENCHMARK(AnswerOfAWeapon);

}  // namespace qel
