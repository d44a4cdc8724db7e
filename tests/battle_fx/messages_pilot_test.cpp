// What the crew says for a situation: the keys tried, lines set by script, conditions that
// silence or change the speech, dialogs, and the placeholders of a line.
#include <gtest/gtest.h>

#include "battle_fx/battle_view.h"
#include "battle_fx/pilot_messages.h"
#include "data/message_data.h"
#include "fx_fixture.h"
#include "harness/printers.h"
#include "script/expression.h"
#include "script/variables.h"
#include "support/game_state.h"
#include "support/transcript.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/units_roster.h"

namespace qel::fx_tests {
namespace {

using Lines = std::vector<Text>;

class PilotMessages : public FxTest {};

// The phase decides the role of this ally unit: in 味方 its strike is an attack, in 敵 it is a
// counter. The mode カウンター moves on to the plain kind without trying 格闘(反撃).
TEST_F(PilotMessages, StrikesTryTheWeaponThenItsKindWithCountersFirst) {
    struct Case {
        const char* what;
        TextView phase;
        TextView mode;
        TextView records;
        TextView said;
    };
    // Each record holds two of the keys; the one tried first is said.
    const Case cases[] = {
        {"attacking side: name before kind", u"味方", u"攻撃", u"ビームサーベル, 名\n格闘, 種\n", u"名"},
        {"the kind for close combat", u"味方", u"攻撃", u"射撃, 射\n格闘, 種\n", u"種"},
        {"any attack answers the kind", u"味方", u"攻撃", u"攻撃, 攻\n", u"攻"},
        {"counter: the name's counter first", u"敵", u"攻撃", u"ビームサーベル, 名\nビームサーベル(反撃), 反\n", u"反"},
        {"counter: the kind's counter before the kind", u"敵", u"攻撃", u"格闘, 種\n格闘(反撃), 種反\n", u"種反"},
        {"pre-emptive counter skips the kind's counter", u"敵", u"カウンター", u"格闘(反撃), 種反\n格闘, 種\n", u"種"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadMessages(Concat(u"アキラ\n", c.records));
        Unit& unit = Make(u"演出機", u"アキラ");
        Qel::Phase = c.phase;
        Transcript::Clear();
        PilotMessage(unit, u"ビームサーベル", c.mode);
        // The ID is read from the pilot, because each row makes a new one and the comparison
        // should not depend on the ID it was given.
        EXPECT_EQ(Said(), (Lines{Concat(unit.MainPilot()->ID, u":", c.said)}));
        // The next row puts its unit on the same square and loads another record for the same
        // pilot, so everything from this row has to go. The reference `unit` must not be used
        // after this.
        Units::Clear();
        Pilots::Clear();
        Qel::MessageList().Clear();
    }
}

// The record has no entry under either weapon's name. The name is replaced by its kind and the
// (とどめ) suffix is kept, so the rifle finds 射撃(とどめ) and the sabre 格闘(とどめ).
TEST_F(PilotMessages, OutcomesFallBackToTheKindOfTheWeapon) {
    LoadMessages(u"アキラ\n射撃(とどめ), 撃ち抜く！\n格闘(とどめ), 斬る！\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    PilotMessage(unit, u"ライフル(とどめ)");
    PilotMessage(unit, u"ビームサーベル(とどめ)");
    EXPECT_EQ(Said(), (Lines{u"アキラ:撃ち抜く！", u"アキラ:斬る！"}));
}

TEST_F(PilotMessages, ALineSetByScriptIsSaidOnceAndThenGone) {
    LoadMessages(u"アキラ\n回避, いつもの\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    SetLocal(u"Message(アキラ,回避)", u"今だ！");
    // Asking does not use the line up. It is the first PilotMessage that says it and removes the
    // variable, which leaves the second call to the record.
    EXPECT_TRUE(IsMessageDefined(unit, u"回避"));
    PilotMessage(unit, u"回避");
    PilotMessage(unit, u"回避");
    EXPECT_EQ(Said(), (Lines{u"アキラ:今だ！", u"アキラ:いつもの"}));
    EXPECT_FALSE(Expression::IsLocalVariableDefined(u"Message(アキラ,回避)"));
}

// The script line under the general key 攻撃 comes before the record's more exact 格闘. It is used up
// by the first strike, so the second strike falls back to the record.
TEST_F(PilotMessages, ALineSetForAnyAttackServesAStrikeOfEitherKind) {
    LoadMessages(u"アキラ\n格闘, 記録の台詞\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    SetLocal(u"Message(アキラ,攻撃)", u"覚悟！");
    PilotMessage(unit, u"ビームサーベル", u"攻撃");
    PilotMessage(unit, u"ビームサーベル", u"攻撃");
    EXPECT_EQ(Said(), (Lines{u"アキラ:覚悟！", u"アキラ:記録の台詞"}));
}

// A number counts only the entries of the same situation: 2 gives 二つ目, although ダメージ小 stands
// between the two. The name of another situation borrows that entry, text before :: replaces the
// speaker, and a dash says nothing even though the record has lines.
TEST_F(PilotMessages, ASetLineNamesAnEntryByNumberOrIsSaidAsWritten) {
    LoadMessages(u"アキラ\n回避, 一つ目\nダメージ小, 別\n回避, 二つ目\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    SetLocal(u"Message(アキラ,回避)", u"2");
    PilotMessage(unit, u"回避");
    SetLocal(u"Message(アキラ,回避)", u"ダメージ小");
    PilotMessage(unit, u"回避");
    SetLocal(u"Message(アキラ,回避)", u"謎の声::そこだ");
    PilotMessage(unit, u"回避");
    SetLocal(u"Message(アキラ,回避)", u"-");
    PilotMessage(unit, u"回避");
    EXPECT_EQ(Said(), (Lines{u"アキラ:二つ目", u"アキラ:別", u"謎の声:そこだ"}));
}

// Asleep, the pilot snores when damaged and says nothing about a hit. Under 沈黙, damage is spoken
// by the hurt face with an exclamation mark and a dodge by the normal face without one. Paralysis
// allows no speech. Each condition is removed before the next is added, so that they act singly.
TEST_F(PilotMessages, ConditionsSilenceOrReplaceTheLine) {
    LoadMessages(u"アキラ\nダメージ中, 痛い\nライフル(命中), 当たった\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    unit.AddCondition(u"睡眠", 1);
    PilotMessage(unit, u"ダメージ中");
    PilotMessage(unit, u"ライフル(命中)");
    unit.DeleteCondition(u"睡眠");
    unit.AddCondition(u"沈黙", 1);
    PilotMessage(unit, u"ダメージ中");
    PilotMessage(unit, u"回避");
    unit.DeleteCondition(u"沈黙");
    unit.AddCondition(u"麻痺", 1);
    PilotMessage(unit, u"ダメージ中");
    EXPECT_EQ(Said(), (Lines{u"アキラ:ＺＺＺ……", u"アキラ(ダメージ):…………！", u"アキラ:…………"}));
    // The unit is still paralysed here, so the line counts as undefined although the record has
    // it.
    EXPECT_FALSE(IsMessageDefined(unit, u"ダメージ中"));
}

TEST_F(PilotMessages, FearScreamsByTheSpeakersSex) {
    Unit& man = Make(u"演出機", u"ケン", Side::Ally, 1, 1);
    Unit& woman = Make(u"演出機", u"ミサキ", Side::Ally, 2, 2);
    Unit& machine = Make(u"演出機", u"ロボ", Side::Ally, 3, 3);
    for (Unit* unit : {&man, &woman, &machine}) unit->AddCondition(u"恐怖", 1);
    // Two rolls serve four calls: ケン uses the 3 and ミサキ the 4. ロボ and the message about a hit must
    // neither speak nor roll, because a further roll would fail the test.
    FixDice({3, 4});
    PilotMessage(man, u"ダメージ小");
    PilotMessage(woman, u"ダメージ小");
    PilotMessage(machine, u"ダメージ小");
    PilotMessage(man, u"ライフル(命中)");
    EXPECT_EQ(Said(), (Lines{u"ケン:ひ、ひいいいっ！", u"ミサキ:た、助けてええっ！"}));
}

// Lines recorded under 恐怖 replace the scream, and they also go before the entry for the situation
// asked for.
TEST_F(PilotMessages, FearWithItsOwnLinesSpeaksThem) {
    LoadMessages(u"アキラ\n恐怖, 来るな！\nダメージ小, 平気だ\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    unit.AddCondition(u"恐怖", 1);
    PilotMessage(unit, u"ダメージ小");
    EXPECT_EQ(Said(), (Lines{u"アキラ:来るな！"}));
}

TEST_F(PilotMessages, AShoutIsLeftOutOneTimeInThree) {
    LoadMessages(u"アキラ\nかけ声, はっ！\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    // A roll of 1 drops the shout and a roll of 2 lets it through. The single entry needs no
    // further draw, so two calls use exactly two rolls.
    FixDice({1, 2});
    PilotMessage(unit, u"かけ声");
    PilotMessage(unit, u"かけ声");
    EXPECT_EQ(Said(), (Lines{u"アキラ:はっ！"}));
}

// A dialog goes before a plain message for the same situation. $(パイロット) names アキラ even in ミサキ's
// line, because it means the pilot of the unit and not the speaker. The dash ends the second
// dialog before ミサキ's last line.
TEST_F(PilotMessages, ADialogOfTheCrewIsPlayedUpToALineOfDash) {
    LoadDialogs(
        u"アキラ\n回避\nアキラ, $(武器)なんて当たるか\nミサキ, $(パイロット)、油断しないで\n"
        u"ダメージ小\nアキラ, くっ\nアキラ, -\nミサキ, 聞こえない\n");
    LoadMessages(u"アキラ\n回避, 使われない\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    Unit& enemy = Make(u"演出機", u"ケン", Side::Enemy, 6, 5);
    // ミサキ has to be deployed, or the first dialog could not be chosen.
    Make(u"演出機", u"ミサキ", Side::Ally, 1, 1);
    Commands::SelectedUnit = &enemy;
    Commands::SelectedWeapon = Rifle;
    // アキラ is the one attacked, so $(武器) refers to the target's weapon. That is still zero from the
    // reset, which is why the line starts with なんて.
    Commands::SelectedTarget = &unit;
    PilotMessage(unit, u"回避");
    PilotMessage(unit, u"ダメージ小");
    EXPECT_EQ(Said(), (Lines{u"アキラ:なんて当たるか", u"ミサキ:アキラ、油断しないで", u"アキラ:くっ"}));
}

// The answer changes with the state of the second speaker: undefined while ミサキ is absent, defined
// once she is deployed, and undefined again when she sleeps. Passing true as the last argument
// makes the answer disregard the sleep.
TEST_F(PilotMessages, ADialogWithAnAbsentOrSleepingSpeakerIsNotChosen) {
    LoadDialogs(u"アキラ\n回避\nアキラ, 頼む\nミサキ, 任せて\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    EXPECT_FALSE(IsMessageDefined(unit, u"回避"));
    Unit& other = Make(u"演出機", u"ミサキ", Side::Ally, 1, 1);
    EXPECT_TRUE(IsMessageDefined(unit, u"回避"));
    other.AddCondition(u"睡眠", 1);
    EXPECT_FALSE(IsMessageDefined(unit, u"回避"));
    EXPECT_TRUE(IsMessageDefined(unit, u"回避", true));
}

TEST_F(PilotMessages, PlaceholdersNameTheUnitsPilotsWeaponsAndDamage) {
    Unit& unit = Make(u"演出専用機", u"アキラ");
    Unit& enemy = Make(u"演出機", u"ケン", Side::Enemy, 6, 5);
    // A quarter of the HP is left, so $(相手損傷率) has to read 75.
    enemy.SetHP(enemy.MaxHP() / 4);
    Commands::SelectedUnit = &unit;
    Commands::SelectedTarget = &enemy;
    Commands::SelectedTargetWeapon = 0;
    Text line{u"$(ユニット)の$(武器)で$(相手パイロット)を撃つ、$(相手損傷率)%[$(相手武器)]"};
    // The text is replaced in place in `line`. The weapon name passed in loses its bracketed
    // parts, so ライフル(改)<試作> appears as ライフル.
    PlayMessage(unit, unit.MainPilot(), line, u"ライフル(改)<試作>");
    EXPECT_EQ(line, u"カスタム改のライフルでケンを撃つ、75%[]");
}

// The fixture leaves no target selected. The opponent's placeholder then remains as text, while
// those of the unit itself are still filled in.
TEST_F(PilotMessages, WithoutAnOpponentItsPlaceholdersStay) {
    Unit& unit = Make(u"演出機", u"アキラ");
    Text line{u"$(パイロット)対$(相手パイロット)、$(損傷率)"};
    PlayMessage(unit, unit.MainPilot(), line, {});
    EXPECT_EQ(line, u"アキラ対$(相手パイロット)、0");
}

TEST_F(PilotMessages, AskingWhetherALineIsDefinedRollsAsTheChoiceDoes) {
    LoadMessages(u"アキラ\n回避, 一\n回避, 二\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    // The question takes the 2 and the spoken message takes the 1. The line said is therefore 一,
    // not the one drawn while asking, and a question that did not roll would leave a die unused
    // and fail the test.
    FixDice({2, 1});
    EXPECT_TRUE(IsMessageDefined(unit, u"回避"));
    PilotMessage(unit, u"回避");
    EXPECT_EQ(Said(), (Lines{u"アキラ:一"}));
}

TEST_F(PilotMessages, TheUnitsSpeakThroughTheBattleView) {
    LoadMessages(u"アキラ\n脱出, さらばだ\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    BattleUnitView view;
    // Installs the view for this scope. It is declared after `view` and so is destroyed first,
    // which keeps the installed view alive for as long as it is in use.
    const ScopedUnitView installed{view};
    EXPECT_TRUE(View().IsMessageDefined(unit, u"脱出"));
    View().PilotMessage(unit, u"脱出");
    EXPECT_EQ(Said(), (Lines{u"アキラ:さらばだ"}));
}

TEST_F(PilotMessages, DefencesAndAbilitiesFallBackToTheirGeneralSituation) {
    struct Case {
        const char* what;
        TextView phase;
        TextView situation;
        TextView mode;
        TextView records;
        TextView said;
    };
    // An empty `said` means that silence is expected. In the counter rows the order is the
    // weapon's own outcome, then the kind's counter, then the plain kind.
    const Case cases[] = {
        {"a dodge by a feature speaks as a dodge", u"味方", u"分身", u"", u"回避, 避\n", u"避"},
        {"a shield speaks as small damage", u"味方", u"シールド防御", u"", u"ダメージ小, 小\n", u"小"},
        {"heavy damage has no fallback", u"味方", u"ダメージ大", u"", u"ダメージ小, 小\n", u""},
        {"an ability speaks as any ability", u"味方", u"修理", u"アビリティ", u"アビリティ, 技\n", u"技"},
        {"a counter's outcome: the kind's counter before the kind", u"敵", u"ビームサーベル(クリティカル)", u"",
         u"格闘(クリティカル), 普\n格闘(クリティカル)(反撃), 反\n", u"反"},
        {"a counter's outcome: the weapon before the kind's counter", u"敵", u"ビームサーベル(クリティカル)", u"",
         u"格闘(クリティカル)(反撃), 反\nビームサーベル(クリティカル), 名\n", u"名"},
        {"an attacker's outcome never tries a counter's line", u"味方", u"ビームサーベル(命中)", u"",
         u"格闘(命中)(反撃), 反\n格闘(命中), 普\n", u"普"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadMessages(Concat(u"アキラ\n", c.records));
        Unit& unit = Make(u"演出機", u"アキラ");
        Qel::Phase = c.phase;
        Transcript::Clear();
        PilotMessage(unit, c.situation, c.mode);
        const Lines expected = c.said.empty() ? Lines{} : Lines{Concat(unit.MainPilot()->ID, u":", c.said)};
        EXPECT_EQ(Said(), expected);
        Units::Clear();
        Pilots::Clear();
        Qel::MessageList().Clear();
    }
}

// In the enemy phase the general script key is 攻撃(反撃). It serves once, before the record's 格闘(反撃),
// which answers the second counter.
TEST_F(PilotMessages, ALineSetForAnyCounterServesACounterOfEitherKind) {
    LoadMessages(u"アキラ\n格闘(反撃), 記録の台詞\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    Qel::Phase = u"敵";
    SetLocal(u"Message(アキラ,攻撃(反撃))", u"返り討ちだ！");
    PilotMessage(unit, u"ビームサーベル", u"攻撃");
    PilotMessage(unit, u"ビームサーベル", u"攻撃");
    EXPECT_EQ(Said(), (Lines{u"アキラ:返り討ちだ！", u"アキラ:記録の台詞"}));
}

// The shout and the hit vanish entirely, while the strike is still shown as dots and not as its
// recorded line. No dice are fixed here.
TEST_F(PilotMessages, SilenceMutesShoutsAndOutcomesButNotAStrike) {
    LoadMessages(u"アキラ\nかけ声, はっ！\nビームサーベル(命中), 当たれ\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    unit.AddCondition(u"沈黙", 1);
    PilotMessage(unit, u"かけ声");
    PilotMessage(unit, u"ビームサーベル(命中)");
    PilotMessage(unit, u"ビームサーベル", u"攻撃");
    EXPECT_EQ(Said(), (Lines{u"アキラ:…………"}));
}

// Fear hides the record's other situations, so ダメージ小 counts as undefined even though it is written
// there. Adding confusion hides the fear lines too, and the roll of 2 then selects the scream.
// With fear removed, the 混乱 line is spoken in place of ダメージ小.
TEST_F(PilotMessages, FearWithConfusionScreamsForItsLinesAreNotDefinedThen) {
    LoadMessages(u"アキラ\n恐怖, 怖い\n混乱, 目が回る\nダメージ小, 平気だ\n");
    Unit& unit = Make(u"演出機", u"アキラ");
    unit.AddCondition(u"恐怖", 1);
    EXPECT_TRUE(IsMessageDefined(unit, u"恐怖"));
    EXPECT_FALSE(IsMessageDefined(unit, u"ダメージ小"));
    // Confused as well, the unit has no fear lines to speak, so it screams.
    unit.AddCondition(u"混乱", 1);
    EXPECT_FALSE(IsMessageDefined(unit, u"恐怖"));
    FixDice({2});
    PilotMessage(unit, u"ダメージ小");
    EXPECT_EQ(Said(), (Lines{u"アキラ(ダメージ):うわあああっ！"}));
    // Confusion alone speaks its own lines.
    unit.DeleteCondition(u"恐怖");
    Transcript::Clear();
    PilotMessage(unit, u"ダメージ小");
    EXPECT_EQ(Said(), (Lines{u"アキラ:目が回る"}));
}

// The fixture defines a hurt face for アキラ and no crying one, so the scream is attributed to
// アキラ(ダメージ). The roll of 1 picks the wording.
TEST_F(PilotMessages, AScreamIsSpokenByTheHurtFaceWhenThereIsNoCryingOne) {
    Unit& unit = Make(u"演出機", u"アキラ");
    unit.AddCondition(u"恐怖", 1);
    FixDice({1});
    PilotMessage(unit, u"ダメージ小");
    EXPECT_EQ(Said(), (Lines{u"アキラ(ダメージ):う、うわああああっ！"}));
}

}  // namespace
}  // namespace qel::fx_tests
