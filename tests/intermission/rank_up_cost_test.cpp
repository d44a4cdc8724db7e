// What the next rank costs and how far a unit may rise, by the options and the unit's features.
#include <gtest/gtest.h>

#include "data/data_file.h"
#include "data/unit_data.h"
#include "harness/script_run.h"
#include "intermission/intermission.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::InterMission {
namespace {

// Checks RankUpCost and MaxRank on units made from small definitions under different option
// variables. The fixture runs a minimal script, loads the definitions with their warnings dropped,
// and clears the unit roster afterwards. A case sets its options first, then makes its unit and
// asks for both numbers.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// The stats are the same for each name, so only the features can change a result. They are
// inserted as whole lines.
Text Definition(TextView name, TextView features) {
    return Concat(name, u"\n", name, u", ", name, u", 汎用, 1, 1\n陸, 3, M, 1000, 100\n", features,
                  u"\n2000, 100, 600, 60\nAAAA, a.bmp\n\n");
}

class RankUpCostTest : public testing::Test {
protected:
    RankUpCostTest() : run_{u"プロローグ:\nExit\n"} {
        EXPECT_TRUE(run_.Run()) << run_.errors();
        Quiet quiet;
        Qel::UnitDefList().LoadText(
            u"unit.txt",
            Concat(Definition(u"標準機", u"特殊能力なし"), Definition(u"上限機", u"特殊能力\n最大改造数Lv3"),
                   Definition(u"割高機", u"特殊能力\n改造費修正Lv5"),
                   Definition(u"割安機", u"特殊能力\n改造費修正Lv-5"),
                   Definition(u"時限機", u"特殊能力\n分離=分離 標準機 割高機\n制限時間Lv3"),
                   Definition(u"副形態", u"特殊能力\n分離=分離 標準機 割高機")),
            quiet);
    }
    ~RankUpCostTest() override {
        // The roster is shared by the whole program, so units left here would still be there for
        // the next test.
        Units::Clear();
        Units::ReleaseRetired();
    }

    static void SetOptions(std::initializer_list<TextView> options) {
        // The variables are global, so the options of the previous case are removed first. An
        // option newly used by a case has to be added to this list too.
        for (TextView name : {u"５段階改造", u"１５段階改造", u"低改造費"}) {
            Expression::UndefineVariable(Concat(u"Option(", name, u")"));
        }
        for (TextView name : options) {
            const Text variable = Concat(u"Option(", name, u")");
            Expression::DefineGlobalVariable(variable);
            Expression::SetVariableAsString(variable, u"1");
        }
    }

    static Unit& Make(TextView name, int rank) { return *Units::Add(name, rank, Side::Ally); }

private:
    ScriptRun run_;
};

struct CostCase {
    // The list does not own its names; they live as long as the array it is initialised in, so a
    // case should not be copied out of it.
    std::initializer_list<TextView> options;
    const char16_t* unit;
    int rank;
    int cost;
    int maxRank;
};

TEST_F(RankUpCostTest, TheTableTheCapAndTheModifierDecide) {
    // The price that means no further rank. It comes at the cap, but also for 時限機 and 副形態, whose
    // cap stays at 10.
    constexpr int kNone = 999'999'999;
    // One level of 改造費修正 moves the price by a tenth: 10000 becomes 15000 at Lv5 and 5000 at Lv-5.
    const CostCase cases[] = {
        {{}, u"標準機", 0, 10000, 10},
        {{}, u"標準機", 3, 40000, 10},
        {{}, u"標準機", 9, 500000, 10},
        {{}, u"標準機", 10, kNone, 10},
        {{u"１５段階改造"}, u"標準機", 5, 120000, 15},
        {{u"１５段階改造"}, u"標準機", 14, 550000, 15},
        {{u"低改造費"}, u"標準機", 3, 30000, 10},
        // The cheap table wins over the fifteen-step one, and its prices go on to rank 14.
        {{u"低改造費", u"１５段階改造"}, u"標準機", 14, 200000, 15},
        {{u"低改造費", u"１５段階改造", u"５段階改造"}, u"標準機", 4, 40000, 5},
        {{u"低改造費", u"１５段階改造", u"５段階改造"}, u"標準機", 5, kNone, 5},
        {{}, u"上限機", 2, 20000, 3},
        {{}, u"上限機", 3, kNone, 3},
        {{}, u"割高機", 0, 15000, 10},
        {{}, u"割安機", 0, 5000, 10},
        // 40000 × 1.5 and 150000 × 0.5, exactly.
        {{}, u"割高機", 3, 60000, 10},
        {{}, u"割安機", 5, 75000, 10},
        {{}, u"時限機", 0, kNone, 10},
        {{}, u"副形態", 0, kNone, 10},
    };
    for (const CostCase& c : cases) {
        SetOptions(c.options);
        Unit& unit = Make(c.unit, c.rank);
        SCOPED_TRACE(testing::Message() << ToUtf8(c.unit) << " rank " << c.rank << " options " << c.options.size());
        EXPECT_EQ(RankUpCost(unit), c.cost);
        EXPECT_EQ(MaxRank(unit), c.maxRank);
    }
}

TEST_F(RankUpCostTest, AUnitDisabledForUpgradesCannotRiseAtAll) {
    SetOptions({});
    Unit& unit = Make(u"標準機", 0);
    // The cap drops to 0, which the unit at rank 0 has already reached, so there is no price.
    // Removing the variable brings back 10000 for the same unit, so the answer follows the
    // variable at each call.
    Expression::DefineGlobalVariable(u"Disable(標準機,改造)");
    EXPECT_EQ(MaxRank(unit), 0);
    EXPECT_EQ(RankUpCost(unit), 999'999'999);
    Expression::UndefineVariable(u"Disable(標準機,改造)");
    EXPECT_EQ(RankUpCost(unit), 10000);
}

}  // namespace
}  // namespace qel::InterMission
