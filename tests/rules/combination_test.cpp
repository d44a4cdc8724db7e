// Partners of combination weapons: the cells searched, the tests each candidate passes, and the
// check made for a unit that is not on the map.
#include "rules/combination.h"

#include <gtest/gtest.h>

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

Text Definition(TextView name, TextView features, TextView weapons) {
    return Concat(name, u"\n", name, u", ", name, u", 汎用, 1, 2\n陸, 3, M, 1000, 100\n", features,
                  u"\n3000, 100, 1000, 60\nAAAA, ", name, u".bmp\n", weapons, u"\n");
}

// Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes.
constexpr TextView kClose = u"連携斬り, 3000, 1, 1, +0, -, -, -, AAAA, +0, 武合\n";
constexpr TextView kFar = u"連携砲, 3000, 1, 2, +0, -, -, -, AAAA, +0, 射合\n";
constexpr TextView kSpirit = u"連携斬り, 3000, 1, 1, +0, -, -, -, AAAA, +0, 武合霊L2\n";
constexpr TextView kSpiritAndPsychic = u"連携斬り, 3000, 1, 1, +0, -, -, -, AAAA, +0, 武合霊プL3\n";
constexpr TextView kPsychic = u"連携斬り, 3000, 1, 1, +0, -, -, -, AAAA, +0, 武合プL3\n";

Text Definitions() {
    return Concat(Definition(u"主機", u"特殊能力\n合体技=連携斬り 僚機 僚機 僚機", kClose),
                  Definition(u"四人機", u"特殊能力\n合体技=連携斬り 僚機 僚機 僚機 僚機", kClose),
                  Definition(u"砲撃機", u"特殊能力\n合体技=連携砲 僚機 僚機 僚機 僚機", kFar),
                  Definition(u"二人機", u"特殊能力\n合体技=連携斬り 僚機 アヤ", kClose),
                  Definition(u"霊主機", u"特殊能力\n合体技=連携斬り 霊機", kClose),
                  Definition(u"絆機", u"特殊能力\n合体技Lv2=連携斬り アヤ", kClose),
                  Definition(u"僚機", u"特殊能力なし", u"格闘, 1000, 1, 1, +0, -, -, -, AAAA, +0, 武\n"),
                  Definition(u"霊機", u"特殊能力なし", kSpirit),
                  Definition(u"霊プ主機", u"特殊能力\n合体技=連携斬り 僚機", kSpiritAndPsychic),
                  Definition(u"プ主機", u"特殊能力\n合体技=連携斬り 僚機", kPsychic),
                  Definition(u"霊プ相方主機", u"特殊能力\n合体技=連携斬り 霊プ機", kClose),
                  Definition(u"プ相方主機", u"特殊能力\n合体技=連携斬り プ機", kClose),
                  Definition(u"霊プ機", u"特殊能力なし", kSpiritAndPsychic),
                  Definition(u"プ機", u"特殊能力なし", kPsychic),
                  Definition(u"追加絆機", u"特殊能力\n合体技Lv2=連携斬り アヤ\n追加パイロット=ケン", kClose),
                  Definition(u"敵機", u"特殊能力なし", u"格闘, 1000, 1, 1, +0, -, -, -, AAAA, +0, 武\n"));
}

constexpr TextView kPilots =
    u"兵(ザコ)\n兵, へい, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nhei.bmp, "
    u"-\n"
    u"\n"
    u"アヤ\nアヤ, あや, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\naya.bmp, -\n"
    u"\n"
    u"ケン\nケン, けん, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nken.bmp, -\n";

class IgnoreWarnings : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

class Combination : public testing::Test {
protected:
    Combination() {
        static const bool loaded = [] {
            IgnoreWarnings warnings;
            Qel::UnitDefList().LoadText(u"unit.txt", Definitions(), warnings);
            Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, warnings);
            return true;
        }();
        (void)loaded;
        Reset();
        Map::SetMapSize(10, 10);
        Map::MapFileName = u"combination.map";
    }
    ~Combination() override {
        Reset();
        Map::MapFileName.clear();
    }

    static void Reset() {
        Units::Clear();
        Units::ReleaseRetired();
        Pilots::Clear();
        Pilots::ReleaseRetired();
        Event::GlobalVariableList.Clear();
        Commands::SelectedPartners.assign(1, nullptr);
    }

    /// A unit of that definition with a generic pilot, on (x, y) when x is above 0.
    static Unit& Make(TextView name, int x, int y, Side side = Side::Ally, TextView pilot = u"兵(ザコ)") {
        Unit& unit = *Units::Add(name, 0, side);
        Pilots::Add(pilot, 1, side)->Ride(unit);
        if (x > 0) {
            unit.X = x;
            unit.Y = y;
            unit.Area = Area::Ground;
            unit.Status = UnitStatus::Deployed;
            Map::UnitGrid(x, y) = &unit;
        }
        return unit;
    }
};

TEST_F(Combination, TheNumberOfNamesAndTheRangeChooseTheCellsSearched) {
    // Around the target at (5, 5): partners on its orthogonal cells and one on a diagonal.
    Unit& user = Make(u"主機", 4, 5);
    Make(u"敵機", 5, 5, Side::Enemy);
    Make(u"僚機", 6, 5);
    Make(u"僚機", 5, 4);
    Unit& diagonal = Make(u"僚機", 6, 6);
    // Three names, four cells: the diagonal partner is out of reach.
    EXPECT_TRUE(CombinationPartner(user, u"武装", 1, 5, 5).empty());
    Make(u"僚機", 5, 6);
    EXPECT_EQ(CombinationPartner(user, u"武装", 1, 5, 5).size(), 3u);
    ASSERT_EQ(Commands::SelectedPartners.size(), 4u) << "counted from 1";

    // Four names: eight cells, the diagonal included.
    Unit& four = Make(u"四人機", 3, 3);
    const std::vector<Unit*> found = CombinationPartner(four, u"武装", 1, 5, 5);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found.back(), &diagonal);

    // The same four names with a weapon of range 2 search four cells around the user.
    Unit& gunner = Make(u"砲撃機", 2, 8);
    for (auto [x, y] : {std::pair{1, 8}, std::pair{3, 8}, std::pair{2, 7}, std::pair{1, 7}}) Make(u"僚機", x, y);
    EXPECT_TRUE(CombinationPartner(gunner, u"武装", 1).empty());
    Expression::DefineGlobalVariable(u"Option(合体技斜め隣接可)");
    EXPECT_EQ(CombinationPartner(gunner, u"武装", 1).size(), 4u);
}

TEST_F(Combination, CandidatesMustBeDistinctFriendlyFreeAndAbleToPay) {
    Unit& user = Make(u"二人機", 5, 5);
    Unit& wing = Make(u"僚機", 4, 5);
    EXPECT_TRUE(CombinationPartner(user, u"武装", 1).empty()) << "one unit cannot stand for two names";
    Unit& aya = Make(u"僚機", 6, 5, Side::Ally, u"アヤ");
    // アヤ matches by her pilot's name; the first name takes the first cell that fits.
    EXPECT_EQ(CombinationPartner(user, u"武装", 1), (std::vector<Unit*>{&wing, &aya}));

    wing.AddCondition(u"恐怖", 1);
    EXPECT_TRUE(CombinationPartner(user, u"武装", 1).empty());
    wing.DeleteCondition(u"恐怖");
    wing.SetParty(Side::Enemy);
    EXPECT_TRUE(CombinationPartner(user, u"武装", 1).empty());
    wing.SetParty(Side::Ally);
    user.AddCondition(u"混乱", 1);
    EXPECT_TRUE(CombinationPartner(user, u"武装", 1).empty());
}

TEST_F(Combination, APartnerWithTheSameWeaponIsJudgedByItsOwnCosts) {
    // The user's weapon costs nothing, but the partner's own needs 10 霊力, which its pilot lacks.
    Unit& user = Make(u"霊主機", 5, 5);
    Make(u"霊機", 4, 5);
    EXPECT_TRUE(CombinationPartner(user, u"武装", 1).empty());
    EXPECT_EQ(CombinationPartner(user, u"武装", 1, 0, 0, true).size(), 1u) << "formation alone";
}

TEST_F(Combination, SpiritWithoutALevelAsksTheUserNothingButLeavesAPartnersPsychicLevelToCount) {
    // Every pilot here has no 霊力. As the user's requirement, 霊プL3 carries 霊 without a level:
    // it needs 5 × 0, and the level of プ is not looked at. As a partner's own weapon, the missing
    // level of 霊 lets the level of プ count: it needs 15, as プL3 alone does.
    struct Case {
        TextView user;
        TextView partner;
        bool joins;
    };
    const Case cases[] = {
        {u"霊プ主機", u"僚機", true},         // the partner pays the user's requirement
        {u"プ主機", u"僚機", false},          //
        {u"霊プ相方主機", u"霊プ機", false},  // the partner pays with its own weapon
        {u"プ相方主機", u"プ機", false},      //
    };
    for (const Case& c : cases) {
        Reset();
        Unit& user = Make(c.user, 5, 5);
        Make(c.partner, 4, 5);
        EXPECT_EQ(CombinationPartner(user, u"武装", 1).size(), c.joins ? 1u : 0u) << ToUtf8(c.user);
        Map::UnitGrid(5, 5) = Map::UnitGrid(4, 5) = nullptr;
    }
}

TEST_F(Combination, ALevelIsTheRelationBothPilotsMustFeelForEachOther) {
    Unit& user = Make(u"絆機", 5, 5, Side::Ally, u"ケン");
    Make(u"僚機", 4, 5, Side::Ally, u"アヤ");
    EXPECT_TRUE(CombinationPartner(user, u"武装", 1).empty());
    Expression::SetVariableAsLong(u"関係:ケン:アヤ", 2);
    Expression::SetVariableAsLong(u"関係:アヤ:ケン", 1);
    EXPECT_TRUE(CombinationPartner(user, u"武装", 1).empty()) << "one way is not enough";
    Expression::SetVariableAsLong(u"関係:アヤ:ケン", 2);
    EXPECT_EQ(CombinationPartner(user, u"武装", 1).size(), 1u);
}

TEST_F(Combination, AUserCommandedOnlyByItsAdditionalPilotFeelsThroughThatPilot) {
    // Nobody sits in 追加絆機: ケン commands it as its additional pilot, and his relation to アヤ is
    // the one that counts.
    Unit& user = *Units::Add(u"追加絆機", 0, Side::Ally);
    user.X = 5;
    user.Y = 5;
    user.Area = Area::Ground;
    user.Status = UnitStatus::Deployed;
    Map::UnitGrid(5, 5) = &user;
    ASSERT_EQ(user.CountPilot(), 0);
    ASSERT_EQ(CommanderOf(user)->Name(), u"ケン");
    Unit& partner = Make(u"僚機", 4, 5, Side::Ally, u"アヤ");
    Expression::SetVariableAsLong(u"関係:ケン:アヤ", 2);
    Expression::SetVariableAsLong(u"関係:アヤ:ケン", 2);
    EXPECT_EQ(CombinationPartner(user, u"武装", 1), (std::vector<Unit*>{&partner}));
}

TEST_F(Combination, OffTheMapOnlyThePartnersExistenceCounts) {
    Unit& user = Make(u"二人機", 0, 0);
    Make(u"僚機", 0, 0);
    EXPECT_TRUE(CombinationPartner(user, u"武装", 1).empty()) << "アヤ is not in play";
    Make(u"僚機", 9, 9, Side::Ally, u"アヤ");
    const std::vector<Unit*> found = CombinationPartner(user, u"武装", 1);
    EXPECT_EQ(found, (std::vector<Unit*>{nullptr, nullptr}));
    EXPECT_TRUE(IsCombinationAttackAvailable(user, 1));
}

TEST_F(Combination, AOneSquareWeaponLooksForAnEnemyBesideTheUser) {
    Unit& user = Make(u"主機", 5, 5);
    for (auto [x, y] : {std::pair{7, 5}, std::pair{6, 4}, std::pair{6, 6}}) Make(u"僚機", x, y);
    EXPECT_FALSE(IsCombinationAttackAvailable(user, 1)) << "no enemy beside it";
    Make(u"敵機", 6, 5, Side::Enemy);
    EXPECT_TRUE(IsCombinationAttackAvailable(user, 1));
}

}  // namespace
}  // namespace qel
