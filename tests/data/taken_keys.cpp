// Keys made from a name and a count can meet an earlier key; the definition is then malformed.
#include <gtest/gtest.h>

#include "data/feature.h"
#include "data/item_data.h"
#include "data/pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/printers.h"
#include "load_support.h"

namespace qel {
namespace {

using data_tests::FaultOf;
using data_tests::Warnings;

constexpr TextView kUnitHead = u"U\nU, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力なし\n1, 1, 1, 1\nAAAA, u.bmp\n";
constexpr TextView kPilotHead = u"P\nP, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\np.bmp, -\n";
constexpr TextView kItemHead = u"I\nI, 剣, 片手\n特殊能力なし\n0, 0, 0, 0, 0\n";

/// Eleven lines: "A1" first, keyed A1 and its position 0, and "A" last, keyed A and its position 10.
Text ElevenWeapons() {
    Text lines;
    for (const TextView name : {u"A1", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"A"})
        lines += Concat(name, u", 100, 1, 1, 0, -, -, -, AAAA, 0, 格\n");
    return lines;
}
Text ElevenAbilities() {
    Text lines;
    for (const TextView name : {u"A1", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"A"})
        lines += Concat(name, u", 回復Lv1, 1, -, -, -, 回\n");
    return lines;
}

enum class File { Unit, Pilot, Item };

struct Case {
    const char* what;
    File file;
    Text content;
    int line;  // of the definition that meets the taken key
};

void LoadInto(File file, const Text& content, DataReporter& reporter) {
    switch (file) {
        case File::Unit: UnitDataList{}.LoadText(u"unit.txt", content, reporter); return;
        case File::Pilot: PilotDataList{}.LoadText(u"pilot.txt", content, reporter); return;
        case File::Item: Qel::ItemDefList().LoadText(u"item.txt", content, reporter); return;
    }
}

TEST(TakenKey, EndsTheLoadAsAMalformedRecord) {
    const Case cases[] = {
        {"unit weapons", File::Unit, Concat(kUnitHead, ElevenWeapons()), 17},
        {"unit abilities", File::Unit, Concat(kUnitHead, u"===\n", ElevenAbilities()), 18},
        {"pilot weapons", File::Pilot, Concat(kPilotHead, u"===\n===\n", ElevenWeapons()), 19},
        {"item abilities", File::Item, Concat(kItemHead, u"===\n", ElevenAbilities()), 16},
        // Exact names: "a" is not "A", so it is keyed "a", which the case-blind keys hold already.
        {"pilot features", File::Pilot, Concat(kPilotHead, u"===\nA, a\n"), 8},
        {"item features", File::Item, Text{u"I\nI, 剣, 片手\n特殊能力, X, Y, X, X2\n0, 0, 0, 0, 0\n"}, 3},
        // A unit tests the key itself, but the key with the count can be taken too.
        {"unit features", File::Unit,
         Text{u"U\nU, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力, X3, Y, X, X\n1, 1, 1, 1\nAAAA, u.bmp\n"}, 4},
        // "A1" second is keyed A11, and so is "A" twelfth.
        {"pilot skills", File::Pilot,
         Text{u"P\nP, C, AAAA, 1\n特殊能力, Z, 1, A1, 1, B, 1, C, 1, D, 1, E, 1, F, 1, G, 1, H, 1, I, 1, J, 1, A, 1\n"
              u"1, 1, 1, 1, 1, 1, 普通\nＳＰなし\np.bmp, -\n"},
         3},
    };
    for (const Case& c : cases) {
        const DataProblem fault = FaultOf([&](Warnings& w) { LoadInto(c.file, c.content, w); });
        EXPECT_EQ(fault.message, u"") << c.what;
        EXPECT_EQ(fault.lineNumber, c.line) << c.what;
        EXPECT_EQ(fault.recordName, Left(c.content, 1)) << c.what;
    }
    Qel::ItemDefList().Clear();
}

TEST(TakenKey, UnitsGiveATakenNameTheCountAndGoOn) {
    // "a" finds the unit's key "A", so it is keyed "a1"; "A1" then finds that key and becomes "A12".
    FeatureList unit{FeatureNameTest::Key, FeatureDisplay::LevelAboveZero};
    for (const TextView definition : {u"A=1", u"a=2", u"A1=3"}) unit.AddFeature(definition);
    EXPECT_EQ(unit.FeatureKey(2), u"a1");
    EXPECT_EQ(unit.FeatureKey(3), u"A12");
    EXPECT_EQ(unit.FeatureData(u"A12"), u"3");

    FeatureList pilot{FeatureNameTest::ExactName, FeatureDisplay::WrittenLevel};
    pilot.AddFeature(u"A");
    EXPECT_THROW(pilot.AddFeature(u"a"), EngineError);
    EXPECT_EQ(pilot.CountFeature(), 1);
}

TEST(TakenKey, ASkillKeyTakenBeforeFails) {
    PilotData p;
    p.AddSkill(u"Z", kDefaultLevel, u"", 1);
    p.AddSkill(u"A1", kDefaultLevel, u"", 1);  // keyed "A11"
    for (int n = 3; n <= 11; ++n) p.AddSkill(Concat(u"B", n), kDefaultLevel, u"", 1);
    EXPECT_THROW(p.AddSkill(u"A", 3, u"", 1), EngineError);  // "A" and the count before it: "A11" again
    EXPECT_EQ(p.CountSkillEntries(), 11);
}

}  // namespace
}  // namespace qel
