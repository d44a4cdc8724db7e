// Choosing a line of a record: the attack forms, the speaker's own qualifiers, and the lines
// written for an opponent, which against another side are said about one time in two.
#include <gtest/gtest.h>

#include "battle_fx/message_choice.h"
#include "data/message_data.h"
#include "fx_fixture.h"
#include "harness/printers.h"
#include "units/selection.h"

namespace qel::fx_tests {
namespace {

class MessageChoice : public FxTest {
protected:
    static const MessageData& Record(TextView lines) {
        LoadMessages(Concat(u"記録\n", lines));
        return *Qel::MessageList().Item(u"記録");
    }
    /// The speaker attacks the opponent; the opponent answers with its rifle.
    void Face(Unit& speaker, Unit& opponent) {
        Commands::SelectedUnit = &speaker;
        Commands::SelectedWeapon = Rifle;
        Commands::SelectedTarget = &opponent;
        Commands::SelectedTargetWeapon = Rifle;
    }
};

TEST_F(MessageChoice, AnAttackOfEitherKindAnswersToLinesForAnyAttack) {
    const MessageData& record = Record(u"攻撃(命中), 当たれ\n攻撃, 行くぞ\n");
    EXPECT_EQ(SelectMessage(record, u"格闘(命中)", nullptr), u"当たれ");
    EXPECT_EQ(SelectMessage(record, u"射撃", nullptr), u"行くぞ");
    // The entry for a hit only begins with the request: it is no answer to it.
    const MessageData& hitOnly = Record(u"攻撃(命中), 当たれ\n");
    EXPECT_EQ(SelectMessage(hitOnly, u"攻撃", nullptr), u"");
}

TEST_F(MessageChoice, TheSpeakersOwnQualifiersArePooledWithThePlainLines) {
    const MessageData& record = Record(u"回避, 素\n回避(演出機), 機体\n回避(演出汎用), 分類\n回避(別機), 他\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    FixDice({3});
    EXPECT_EQ(SelectMessage(record, u"回避", &unit), u"分類");
    // Without a speaker only the plain line answers, and a pool of one draws nothing.
    EXPECT_EQ(SelectMessage(record, u"回避", nullptr), u"素");
}

TEST_F(MessageChoice, AnOpponentsLineAgainstAnotherSideIsKeptOnTheSecondDrawOfOne) {
    const MessageData& record = Record(u"回避, 素\n回避(対ケン), 宿敵\n回避(対ミサキ), 別人\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    Unit& enemy = Make(u"演出機", u"ケン", Side::Enemy, 6, 5);
    Face(unit, enemy);
    // A pool of one draws nothing: the one draw is the second.
    FixDice({1});
    EXPECT_EQ(SelectMessage(record, u"回避", &unit), u"宿敵");
    FixDice({2});
    EXPECT_EQ(SelectMessage(record, u"回避", &unit), u"素");
}

TEST_F(MessageChoice, AnOpponentsLineIsAlwaysKeptForFinishingBlowsAndOwnSide) {
    const MessageData& record = Record(u"回避, 素\n回避(対ケン), 宿敵\nライフル(とどめ)(対ケン), 終わりだ\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    Unit& rival = Make(u"演出機", u"ケン", Side::Enemy, 6, 5);
    Face(unit, rival);
    FixDice({2});
    EXPECT_EQ(SelectMessage(record, u"ライフル(とどめ)", &unit), u"終わりだ");
    rival.SetParty(Side::Ally);
    FixDice({2});
    EXPECT_EQ(SelectMessage(record, u"回避", &unit), u"宿敵");
}

TEST_F(MessageChoice, AnOpponentOffTheMapGetsNoLineOfItsOwn) {
    const MessageData& record = Record(u"回避, 素\n回避(対ケン), 宿敵\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    Unit& rival = Make(u"演出機", u"ケン", Side::Enemy, 6, 5);
    Face(unit, rival);
    rival.Status = UnitStatus::Waiting;
    FixDice({});
    EXPECT_EQ(SelectMessage(record, u"回避", &unit), u"素");
}

TEST_F(MessageChoice, AttributeLevelsOfTheOpponentsWeaponAreComparedAsText) {
    // The rifle is "射2", the freezer "冷1": "2" sorts after "127", "1" does not.
    const MessageData& record = Record(u"回避(対2属性), 二\n回避(対1属性), 一\n回避(対射属性), 射\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    Unit& rival = Make(u"演出機", u"ケン", Side::Enemy, 6, 5);
    Face(unit, rival);
    FixDice({2, 1});
    EXPECT_EQ(SelectMessage(record, u"回避", &unit), u"射");
    Commands::SelectedTargetWeapon = Freezer;
    FixDice({});
    EXPECT_EQ(SelectMessage(record, u"回避", &unit), u"");
}

TEST_F(MessageChoice, ALineForOneselfAnswersAnActOnTheSpeakerItself) {
    const MessageData& record = Record(u"修理, 素\n修理(対自分), 自分で直す\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    Commands::SelectedUnit = &unit;
    Commands::SelectedTarget = &unit;
    FixDice({});
    EXPECT_EQ(SelectMessage(record, u"修理", &unit), u"自分で直す");
}

}  // namespace
}  // namespace qel::fx_tests
