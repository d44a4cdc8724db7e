// The sentence that opens an attack and the line of its rates.
#include "battle/attack.h"
#include "exchange_fixture.h"
#include "support/transcript.h"

namespace qel::exchange_tests {
namespace {

class ExchangeNarration : public ExchangeTest {
protected:
    /// The first narration of a missed attack on a target hit at 60 %.
    Text Opening(int weapon, TextView attackMode = {}) {
        Transcript::Clear();
        Rolls({100, 100});
        Attack(attacker, weapon, quick, attackMode, u"", false);
        const std::vector<Text> said = Said();
        return said.empty() ? Text{} : said.front();
    }

    Unit& attacker = Make(u"標準機", Side::Ally, 5, 5);
    Unit& quick = Make(u"高速機", Side::Enemy, 5, 6);
};

TEST_F(ExchangeNarration, TheWeaponsNameChoosesTheVerb) {
    struct Case {
        Weapon weapon;
        TextView sentence;
    };
    const Case cases[] = {
        {Rifle, u"標準機は[ライフル]で攻撃をかけた。;"},
        {Charge, u"標準機は[突撃]をかけた。;"},
        {Missile, u"標準機は[ミサイル]を発射した。;"},
        {MegaBeam, u"標準機は[メガビーム]を放った。;"},
        // Containing a beam is not ending in one.
        {BeamGun, u"標準機は[ビーム砲]で攻撃をかけた。;"},
        {FireStaff, u"標準機は[火炎]の呪文を唱えた。;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Opening(c.weapon), Concat(c.sentence, u"命中率 = 60％（1％）")) << ToUtf8(c.sentence);
    }
}

TEST_F(ExchangeNarration, AFirstStrikeSaysSoAndAHighRateShowsAsAHundred) {
    EXPECT_EQ(Opening(Rifle, u"先制攻撃"),
              u"先制攻撃！;標準機は先手を取り[ライフル]で攻撃をかけた。;命中率 = 60％（1％）");
    Unit& slow = Make(u"標準機", Side::Enemy, 6, 5);
    Transcript::Clear();
    Rolls({100, 100});
    Attack(attacker, Rifle, slow, u"", u"", false);
    EXPECT_EQ(Said().front(), u"標準機は[ライフル]で攻撃をかけた。;命中率 = 100％（1％）");
}

TEST_F(ExchangeNarration, QuietModesSayNothingBeforeTheHit) {
    for (const TextView mode : {u"マップ攻撃", u"反射", u"当て身技", u"自動反撃"}) {
        Transcript::Clear();
        Rolls({100, 100});
        Attack(attacker, Rifle, quick, mode, u"", false);
        const std::vector<Text> said = Said();
        ASSERT_EQ(said.size(), 1U) << ToUtf8(mode);
        EXPECT_EQ(said.front(), u"高速機は攻撃をかわした。");
    }
}

}  // namespace
}  // namespace qel::exchange_tests

namespace qel::exchange_tests {
namespace {

TEST_F(ExchangeNarration, AnEventAttackShowsTheRateItsPilotForesees) {
    // A pilot of low tactics does not foresee a sure hit; the battle rolls with it.
    attacker.MakeSpecialPowerInEffect(u"必中");
    for (const bool isEvent : {false, true}) {
        Transcript::Clear();
        Rolls({100, 100});
        Attack(attacker, Rifle, quick, u"", u"回避", isEvent);
        EXPECT_EQ(Said().front(), isEvent ? u"標準機は[ライフル]で攻撃をかけた。;命中率 = 30％（1％）"
                                          : u"標準機は[ライフル]で攻撃をかけた。;命中率 = 100％（1％）");
    }
}

TEST_F(ExchangeNarration, ASecondStrikeOfAFirstStrikerSaysAgainButNotFirst) {
    Unit& striker = Make(u"標準機", Side::Ally, 1, 1, u"再攻撃者(ザコ)");
    Unit& target = Make(u"大型機", Side::Enemy, 1, 2);
    // The second strike comes on a roll of 8 of 32: the skill's level doubled for equal intuition.
    Rolls({100, 1, 100, 1}, {2, 8});
    Attack(striker, Rifle, target, u"カウンター", u"", false);
    std::vector<Text> openings;
    for (const Text& said : Said()) {
        if (Contains(said, u"命中率 = ")) openings.push_back(said);
    }
    ASSERT_EQ(openings.size(), 2U);
    EXPECT_EQ(openings[0], u"先制攻撃！;標準機は先手を取り[ライフル]で攻撃をかけた。;命中率 = 100％（1％）");
    EXPECT_EQ(openings[1], u"標準機は再度[ライフル]で攻撃をかけた。;命中率 = 100％（1％）");
}

}  // namespace
}  // namespace qel::exchange_tests
