/*
 * Checks the help texts of pilot skills by asking Help::SkillHelpMessage about pilots made by
 * HelpTest. Explain serves the simple cases: it makes a new pilot with one skill in a unit without
 * features, and the tables run through it to cover arithmetic, rounding and signs. Tests that need
 * more call MakePilot themselves and vary what the text reads besides the skill, such as unit
 * features, script variables or further skills. An option stays in force for the rest of its test,
 * so the order of DefineOption and the checks matters.
 */
#include "status/skill_help.h"
#include "base/kana.h"
#include "data/unit_data.h"
#include "data/vocabulary.h"
#include "help_fixture.h"
#include "script/variables.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::status_tests {
namespace {

class SkillHelp : public HelpTest {
protected:
    /// The explanation of the one skill of a pilot aboard a plain unit.
    static Text Explain(TextView kind, double level, TextView data = {}) {
        // The unit is the default 素体機, which has no features, so nothing aboard can change the
        // wording. The kind serves both as the skill's name and as the request.
        Pilot& pilot = MakePilot({{kind, level, data}});
        return Help::SkillHelpMessage(pilot, kind);
    }
};

// The level may be kDefaultLevel, for a skill without a written level. That is not always the same
// as 1: 資金獲得 gives 50% by default, but ten percent for each written level.
struct LevelCase {
    TextView kind;
    double level;
    TextView expected;
};

// A chance is 100 times the level over 16: level 3 gives 18.75, shown as 18, and 2.5 gives 15.6,
// shown as 15. The bonus of 超感覚 is twice the level plus 3, so level 4 gives 11 and level 3 gives
// 9. 損傷時気力増加 adds one to its level, so -1 shows +0 and -3 shows -2, while 命中時気力増加 shows its level
// as it is. For 気力上限 level 0 stands for the usual bound of 150.
TEST_F(SkillHelp, WorksOutTheFiguresFromTheLevel) {
    const LevelCase cases[] = {
        // 100 × level, sixteen levels to a certainty, the fraction dropped.
        {u"切り払い", 3, u"格闘武器(武)、突進技(突)、実弾攻撃(実)による攻撃を 18% の確率で切り払って回避する。"},
        {u"切り払い", 8, u"格闘武器(武)、突進技(突)、実弾攻撃(実)による攻撃を 50% の確率で切り払って回避する。"},
        {u"切り払い", 2.5, u"格闘武器(武)、突進技(突)、実弾攻撃(実)による攻撃を 15% の確率で切り払って回避する。"},
        {u"超感覚", 4, u"命中・回避に +11 の修正を与える。;思念誘導攻撃(サ)の射程を1だけ延長する。"},
        {u"超感覚", 3, u"命中・回避に +9 の修正を与える。"},
        {u"知覚強化", 0, u"命中・回避に +0 の修正を与える。;精神不安定によりＳＰ消費量が20%増加する"},
        {u"術", 7, u"術属性を持つ武装・アビリティ及び必要技能が術の武装・アビリティの消費ＥＮを55%減少させる。"},
        {u"術", 12, u"術属性を持つ武装・アビリティ及び必要技能が術の武装・アビリティの消費ＥＮを70%減少させる。"},
        {u"技", 2.5, u"技属性を持つ武装・アビリティ及び必要技能が技の武装・アビリティの消費ＥＮを0%減少させる。"},
        {u"資金獲得", kDefaultLevel, u"敵を倒した時に得られる資金が 50% 増加する。"},
        {u"資金獲得", -2, u"敵を倒した時に得られる資金が 20% 減少する。"},
        {u"損傷時気力増加", -1, u"ダメージを受けた際に気力+0。"},
        {u"損傷時気力増加", -3, u"ダメージを受けた際に気力-2。"},
        {u"射撃サポート", -1, u"自分がサポートパイロットの時にメインパイロットの射撃に -2。"},
        {u"援護", 2, u"隣接するユニットにサポートアタックとサポートガードを１ターンにそれぞれ2回行う。"},
        {u"格闘成長", 1, u"レベルアップ時の格闘の増加量が2になる。"},
        {u"気力上限", 0, u"気力の上限が150になる。"},
        {u"耐久", -2, u"ダメージ計算の際に装甲を10%減少させる。"},
        {u"戦術", 1.5, u"思考パターン決定の際に用いられる技量初期値がレベル×10増加(+15)。"},
        {u"再攻撃", 4,
         u"自分の攻撃の直後に 25% の確率で再攻撃を行う。ただしパイロットの反応が相手を下回る場合、確率は半減。"},
        {u"超反応", -1, u"命中・回避・ＣＴ率にそれぞれ -2 の修正を与える。"},
        {u"超能力", 1,
         u"命中・回避・ＣＴ率にそれぞれ +5。;サイキック攻撃(超)の攻撃力に +100。;ＳＰ消費量を20%削減する。"},
        {u"広域サポート", 1, u"半径２マス以内にいる味方パイロットの命中・回避に +5。"},
        {u"統率", 1, u"自分から攻撃をかけた場合、サポートアタックが同時援護攻撃に変更される。;（１ターンに 1回）"},
        {u"素質", 3, u"入手する経験値が 30% 増加する。"},
        {u"防御成長", 1, u"レベルアップ時の防御の増加量が2になる。"},
        {u"起死回生", 1,
         u"ＳＰ、ＨＰ、ＥＮの全てが最大値の20%以下になると毎ターン最初に発動。ＳＰ、ＨＰ、ＥＮが全快する。"},
        {u"命中時気力増加", -1, u"攻撃を命中させた際に気力-1。(マップ攻撃は例外)"},
        {u"気力下限", -5, u"気力の下限が0になる。"},
        {u"浄化", 1, u"浄化技(浄)を使うことで敵の再生能力を無効化。"},
        {u"遊撃", 1, u"移動後使用可能な武器・アビリティを使った後に、残った移動力を使って移動できる。"},
    };
    // Each row makes a pilot of its own, so the order of the rows does not matter. The message
    // adds kind and level, as many rows share a kind.
    for (const LevelCase& c : cases) {
        EXPECT_EQ(Explain(c.kind, c.level), c.expected) << ToUtf8(c.kind) << " " << c.level;
    }
}

// The data repeats the kind as its first word, which is skipped; the words after it fill the text.
// ハンター thus names 竜 and 獣 as targets and adds ten percent a level, 20% at level 2. For 先手必勝 the
// second word is the morale it needs.
TEST_F(SkillHelp, ReadsTheWordsOfTheSkillData) {
    EXPECT_EQ(Explain(u"ハンター", 2, u"ハンター 竜 獣"),
              u"ターゲットが、竜や獣である場合、ターゲットに与えるダメージが20%増加する。");
    EXPECT_EQ(Explain(u"先手必勝", 1, u"先手必勝 110"),
              u"パイロットの気力が110以上で発動。反撃が必ずカウンター攻撃になり、相手の攻撃に先制して反撃を行う。");
    // A missing word leaves its piece empty.
    EXPECT_EQ(Explain(u"スペシャルパワー自動発動", 1, u"スペシャルパワー自動発動 必中"),
              u"気力が以上で発動し、毎ターン最初に「必中」が自動でかかる。（ＳＰは消費しない）");
}

// The request 切り払いLv8 picks the skill by name, and its level is ignored. The pilot has level 3, so
// the text says 18%; level 8 would have given 50%. The request 1 finds the same skill by position.
TEST_F(SkillHelp, ExplainsAtThePilotsOwnLevelWhateverTheRequestSays) {
    Pilot& pilot = MakePilot({{u"切り払い", 3}});
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"切り払いLv8"), Help::SkillHelpMessage(pilot, u"1"));
    EXPECT_NE(Help::SkillHelpMessage(pilot, u"1").find(u" 18% "), Text::npos);
}

// Both 1.5 and 2.5 round to 2 and reach the second skill, 切り払い. Rounding halves upward would send
// 2.5 to the third, 分身. The three skills have different texts, so a wrong position would show.
TEST_F(SkillHelp, ANumericRequestIsAPositionRoundedToEven) {
    Pilot& pilot = MakePilot({{u"迎撃", 3}, {u"切り払い", 3}, {u"分身", 3}});
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"1.5"), Help::SkillHelpMessage(pilot, u"切り払い"));
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"2.5"), Help::SkillHelpMessage(pilot, u"切り払い"));
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"3"), Help::SkillHelpMessage(pilot, u"分身"));
}

// A named kind the pilot lacks still gets its text, with 0 / 16 as the chance, rather than an
// empty answer.
TEST_F(SkillHelp, ExplainsASkillThePilotLacksAtLevelZero) {
    Pilot& pilot = MakePilot({});
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"迎撃"), u"実弾攻撃(実)による攻撃を 0% の確率で迎撃する。");
}

// 試験機 calls ＨＰ 体力, and its feature 盾 turns the text of Ｓ防御 from a chance into a fixed reduction of
// damage. Without a unit the same level 2 gives 200 / 16 = 12.5, shown as 12%.
TEST_F(SkillHelp, UsesTheWordsAndFeaturesOfTheShownUnit) {
    Pilot& aboard = MakePilot({{u"再生", 8}, {u"Ｓ防御", 2}}, u"試験機");
    EXPECT_EQ(Help::SkillHelpMessage(aboard, u"再生"), u"体力が０になった時に50%の確率で復活する。");
    EXPECT_EQ(Help::SkillHelpMessage(aboard, u"Ｓ防御"), u"シールド防御を行い、ダメージを600減少させる。");

    // A pilot aboard no unit is explained in the global words, as if no feature were there.
    Pilot& alone = MakePilot({{u"再生", 8}, {u"Ｓ防御", 2}}, {});
    EXPECT_EQ(Help::SkillHelpMessage(alone, u"再生"), u"ＨＰが０になった時に50%の確率で復活する。");
    EXPECT_EQ(Help::SkillHelpMessage(alone, u"Ｓ防御"), u"12% の確率でシールド防御を行う。");
}

// The variable is keyed by the pilot's ID and holds the ID of the unit whose words apply. The
// pilot stays aboard the dummy unit throughout; just the variable changes. Defined but not yet
// set, it leaves the global word ＨＰ, and the ID of 試験機 brings in 体力.
TEST_F(SkillHelp, ADummyUnitStandsForTheUnitItsVariableNames) {
    Pilot& pilot = MakePilot({{u"再生", 8}}, kDummyUnitName);
    Unit& real = MakeUnit(u"試験機");
    const Text variable = Concat(u"搭乗ユニット[", pilot.ID, u"]");
    Expression::DefineLocalVariable(variable);
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"再生"), u"ＨＰが０になった時に50%の確率で復活する。");
    Expression::SetVariableAsString(variable, real.ID);
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"再生"), u"体力が０になった時に50%の確率で復活する。");
    // A name of no unit leaves the global words.
    Expression::SetVariableAsString(variable, u"どこにもない機体");
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"再生"), u"ＨＰが０になった時に50%の確率で復活する。");
}

TEST_F(SkillHelp, TheScenarioExplainsWithDataOfItsOwn) {
    // A kind without a text of its own, from the pilot's data, the quotes taken off.
    EXPECT_EQ(Explain(u"念動波", 1, u"解説 \"念じて波を起こす。\""), u"念じて波を起こす。");
    // Without data, a kind that has no text of its own yields an empty text, not an error.
    EXPECT_EQ(Explain(u"念動波", 1), u"");
    // The pilot's data also replaces a kind's own text.
    EXPECT_EQ(Explain(u"迎撃", 1, u"解説 \"弾を撃ち落とす。\""), u"弾を撃ち落とす。");
    // So does a feature of the shown unit named like the skill.
    Pilot& pilot = MakePilot({{u"切り払い", 3}}, u"試験機");
    // The pilot's skill holds no explaining data here, so the replacement can come from nowhere
    // but the unit's feature.
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"切り払い"), u"機体が切り払う。");
    // A lone quote leaves nothing rather than reaching past the text.
    EXPECT_EQ(Explain(u"念動波", 1, u"解説 \""), u"");
}

// The wording changes by whole terms: メインパイロット becomes ユニット and サポートパイロット becomes サポート, so no
// mixture such as メインユニット appears. 命中サポート gives two a level, hence +4. In ＳＰ回復 level 1 over 8
// drops to 0, which leaves +5. 先手必勝 has no data here and falls back to a morale of 120.
TEST_F(SkillHelp, LifeSizePlayCallsThePilotTheUnit) {
    DefineOption(u"等身大基準");
    EXPECT_EQ(Explain(u"命中サポート", 2), u"自分がサポートの時にユニットの命中に +4。");
    EXPECT_EQ(Explain(u"ＳＰ回復", 1), u"毎ターンＳＰがレベル/8+5回復する(+5)。");
    EXPECT_EQ(Explain(u"先手必勝", 1),
              u"ユニットの気力が120以上で発動。反撃が必ずカウンター攻撃になり、相手の攻撃に先制して反撃を行う。");
}

// The two options touch different kinds, so they can be set together. The sentence about supplying
// after a move belongs to the option 移動後補給不可; without it the text of 補給 has just the recovery
// figure.
TEST_F(SkillHelp, OptionsChangeTheRules) {
    DefineOption(u"ダメージ倍率低下");
    DefineOption(u"移動後補給不可");
    EXPECT_EQ(Explain(u"潜在力開放", 1), u"気力130以上で発動し、ダメージを 20% 増加させる。");
    EXPECT_EQ(Explain(u"補給", 1),
              u"移動後に補給装置を使用できるようになる。また、補給アビリティを使った際のＥＮ回復量が 10% 増加する。");
}

// A missing level of 闘争本能 counts as 1. The morale is 100 plus five a level, so the default gives
// 105, level 2 gives 110 and level -2 gives 90, told as a decrease.
TEST_F(SkillHelp, ThresholdsAndMoraleReadThePilotAndTheOptions) {
    Pilot& pilot = MakePilot({{u"精神統一", kDefaultLevel}, {u"闘争本能", kDefaultLevel}, {u"底力", kDefaultLevel}});
    // The figures come from the pilot's own MaxSP, with whole-number division that drops the
    // fraction, so the expectation holds whatever that maximum is.
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"精神統一"),
              Concat(u"ＳＰが最大ＳＰの20%未満(", pilot.MaxSP() / 5,
                     u"未満)の場合、ターン開始時にＳＰが最大ＳＰの10%分回復する(+", pilot.MaxSP() / 10, u")。"));
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"闘争本能"), u"出撃時の気力が105に増加する。");
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"底力"),
              u"ＨＰが最大ＨＰの1/4以下の時に発動。;命中＆回避 +30%、クリティカル発生率 +50%。");
    EXPECT_EQ(Explain(u"闘争本能", 2), u"出撃時の気力が110に増加する。");
    EXPECT_EQ(Explain(u"闘争本能", -2), u"出撃時の気力が90に減少する。");
    // Set after the checks above, so that the text of 底力 and the others is read without the
    // option.
    DefineOption(u"ダメージ倍率低下");
    EXPECT_EQ(Explain(u"覚悟", 1), u"ＨＰが最大ＨＰの1/4以下の時に発動。;攻撃力10%アップ、クリティカル発生率 +50%。");
}

// The aura converter of 試験機 adds the second sentence to オーラ, which also uses the unit's word 体力.
// The strength is 100 a level, so level 2 gives 200. For 階級 the radius is asked from the pilot and
// turned into full-width digits, as the text writes it.
TEST_F(SkillHelp, OtherKindsReadTheUnitsFeatures) {
    Pilot& pilot = MakePilot({{u"オーラ", 2}, {u"同調率", 1}, {u"階級", 3}}, u"試験機");
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"オーラ"),
              u"オーラ技「オ」の攻撃力の強度に200の修正を与える。また、体力、ＥＮ、装甲、運動性がレベルに合わせてそれぞ"
              u"れ増加する。");
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"同調率"), u"機体に同調し運動性・攻撃力を強化する。");
    EXPECT_EQ(Help::SkillHelpMessage(pilot, u"階級"),
              Concat(u"階級レベル３に相当する。;半径", ToFullWidth(ToText(pilot.CommandRange())),
                     u"マス以内にいるザコ及び階級所有パイロットに指揮効果を与える。"));
}

TEST_F(SkillHelp, RoundsHalvesToEvenAndTellsNegativeLevels) {
    const LevelCase cases[] = {
        // The chance of a negative level is cut toward zero: -100 / 16 is -6.
        {u"分身", -1, u"-6% の確率で分身し、攻撃を回避する。"},
        {u"再生", -1, u"ＨＰが０になった時に-6%の確率で復活する。"},
        {u"先読み", 4, u"25%の確率で反撃がカウンター攻撃になり、相手の攻撃に先制して反撃を行う。"},
        // The extra range is the rounded level divided by four.
        {u"超感覚", 7.5, u"命中・回避に +18 の修正を与える。;思念誘導攻撃(サ)の射程を2だけ延長する。"},
        {u"超感覚", 3.5, u"命中・回避に +10 の修正を与える。;思念誘導攻撃(サ)の射程を1だけ延長する。"},
        {u"超感覚", -2, u"命中・回避に +0 の修正を与える。"},
        {u"知覚強化", 4,
         u"命中・回避に +11 "
         u"の修正を与える。;思念誘導攻撃(サ)の射程を1だけ延長する。精神不安定によりＳＰ消費量が20%増加する"},
        {u"念力", 0.75, u"命中・回避に +4 の修正を与える。"},
        {u"超反応", 0, u"命中・回避・ＣＴ率にそれぞれ +0 の修正を与える。"},
        {u"超反応", 1.25, u"命中・回避・ＣＴ率にそれぞれ +2 の修正を与える。"},
        {u"超能力", 0.125,
         u"命中・回避・ＣＴ率にそれぞれ +5。;サイキック攻撃(超)の攻撃力に +12。;ＳＰ消費量を20%削減する。"},
        {u"サポート", -1, u"自分がサポートパイロットの時にメインパイロットの命中・回避に -3。"},
        {u"回避サポート", 1.25, u"自分がサポートパイロットの時にメインパイロットの回避に +2。"},
        {u"広域サポート", 0.5, u"半径２マス以内にいる味方パイロットの命中・回避に +2。"},
        {u"援護攻撃", 2.5, u"隣接するユニットにサポートアタックを１ターンに2回行う。"},
        {u"援護防御", 3.5, u"隣接するユニットにサポートガードを１ターンに4回行う。"},
        {u"カウンター", 0.5, u"１ターンに 0回反撃がカウンター攻撃になり、相手の攻撃に先制して反撃を行う。"},
        {u"素質", -1, u"入手する経験値が 10% 減少する。"},
        {u"資金獲得", 0.25, u"敵を倒した時に得られる資金が 2.5% 増加する。"},
        {u"同調率成長", -2, u"同調率の成長率が 20% 減少する。"},
        {u"霊力成長", 1, u"霊力の成長率が 10% 増加する。"},
        {u"修理", 1.5, u"修理装置や回復アビリティを使った際のＨＰ回復量が 15% 増加する。"},
        {u"補給", -1, u"補給アビリティを使った際のＥＮ回復量が 10% 減少する。"},
        {u"命中成長", 1, u"レベルアップ時の命中の増加量が3になる。"},
        {u"技量成長", 0.5, u"レベルアップ時の技量の増加量が1.5になる。"},
        {u"射撃成長", 1, u"レベルアップ時の射撃の増加量が2になる。"},
        // Below -1 the sign is the number's own, and a rounded -0.5 is plain 0.
        {u"損傷時気力増加", -1.5, u"ダメージを受けた際に気力0。"},
        {u"損傷時気力増加", -2.5, u"ダメージを受けた際に気力-2。"},
        {u"命中時気力増加", 0.5, u"攻撃を命中させた際に気力+0。(マップ攻撃は例外)"},
        {u"失敗時気力増加", 2.5, u"攻撃を外してしまった際に気力+2。(マップ攻撃は例外)"},
        {u"回避時気力増加", -0.5, u"攻撃を回避した際に気力0。"},
        {u"気力上限", 130.5, u"気力の上限が130になる。"},
        // Only a level of exactly 0 means the usual bound.
        {u"気力下限", 0.4, u"気力の下限が0になる。"},
        {u"術", 7.5, u"術属性を持つ武装・アビリティ及び必要技能が術の武装・アビリティの消費ＥＮを0%減少させる。"},
        {u"技", 10.5, u"技属性を持つ武装・アビリティ及び必要技能が技の武装・アビリティの消費ＥＮを70%減少させる。"},
        {u"術", -3, u"術属性を持つ武装・アビリティ及び必要技能が術の武装・アビリティの消費ＥＮを0%減少させる。"},
        {u"術", 1, u"術属性を持つ武装・アビリティ及び必要技能が術の武装・アビリティの消費ＥＮを0%減少させる。"},
        {u"耐久", 0.5, u"ダメージ計算の際に装甲を2%増加させる。"},
        {u"耐久", -0.5, u"ダメージ計算の際に装甲を2%減少させる。"},
        {u"戦術", -1, u"思考パターン決定の際に用いられる技量初期値がレベル×10減少(-10)。"},
        {u"闘争本能", 1.5, u"出撃時の気力が107.5に増加する。"},
        {u"霊力", 1, u"現在の霊力値にあわせてＨＰ・ＥＮ・装甲・移動力を強化する。"},
        {u"２回行動", 1, u"１ターンに２回、行動が可能になる。"},
    };
    for (const LevelCase& c : cases) {
        EXPECT_EQ(Explain(c.kind, c.level), c.expected) << ToUtf8(c.kind) << " " << c.level;
    }
}

// Targets are joined by や after the first and by 、 after that. A negative level of ＳＰ消費減少 turns
// the saving into an increase. 得意技 and チーム take their data whole, without a leading word that
// repeats the kind.
TEST_F(SkillHelp, ReadsEveryWordOfTheSkillData) {
    struct DataCase {
        TextView kind;
        double level;
        TextView data;
        TextView expected;
    };
    const DataCase cases[] = {
        {u"ハンター", 2, u"ハンター 竜 獣 鳥",
         u"ターゲットが、竜や獣、鳥である場合、ターゲットに与えるダメージが20%増加する。"},
        {u"ハンター", -1, u"ハンター 竜", u"ターゲットが、竜である場合、ターゲットに与えるダメージが10%減少する。"},
        {u"ＳＰ消費減少", 2, u"ＳＰ消費減少 熱血 必中", u"スペシャルパワー「熱血」「必中」のＳＰ消費量が20%減少する。"},
        {u"ＳＰ消費減少", -1, u"ＳＰ消費減少 熱血", u"スペシャルパワー「熱血」のＳＰ消費量が10%増加する。"},
        // Only a data of exactly two words names the morale.
        {u"先手必勝", 1, u"先手必勝 110 140",
         u"パイロットの気力が120以上で発動。反撃が必ずカウンター攻撃になり、相手の攻撃に先制して反撃を行う。"},
        {u"スペシャルパワー自動発動", 1, u"スペシャルパワー自動発動 必中 130",
         u"気力が130以上で発動し、毎ターン最初に「必中」が自動でかかる。（ＳＰは消費しない）"},
        {u"得意技", 1, u"格闘",
         u"「格闘」属性を持つ武器・アビリティによるダメージ・効果量が 20% 増加。また、アビリティの継続時間が 40% "
         u"増加。"},
        {u"チーム", 1, u"白組", u"白組に所属する。同じ白組のユニットに対してのみ援護や指揮を行う。"},
    };
    // The message shows the data instead of the level, since rows of one kind differ mainly there.
    for (const DataCase& c : cases) {
        EXPECT_EQ(Explain(c.kind, c.level, c.data), c.expected) << ToUtf8(c.kind) << " " << ToUtf8(c.data);
    }
}

// Both texts come from the pilot's data and contain パイロット. 念動波 has no text of its own, so its
// words stay as given, while for the known kind 迎撃 the word becomes ユニット.
TEST_F(SkillHelp, AnUnknownKindsOwnTextSkipsTheLifeSizeWording) {
    DefineOption(u"等身大基準");
    EXPECT_EQ(Explain(u"念動波", 1, u"解説 \"パイロットが念じる。\""), u"パイロットが念じる。");
    EXPECT_EQ(Explain(u"迎撃", 1, u"解説 \"パイロットが撃ち落とす。\""), u"ユニットが撃ち落とす。");
}

// The lower bound of 110 takes the place of the usual starting morale of 100. The default level
// then gives 110 + 5 = 115, and level -2 gives 110 - 10 = 100, which shows that the result may end
// below the bound.
TEST_F(SkillHelp, MoraleAtSortieStartsFromTheLowerBound) {
    Pilot& plain = MakePilot({{u"闘争本能", kDefaultLevel}, {u"気力下限", 110}});
    EXPECT_EQ(Help::SkillHelpMessage(plain, u"闘争本能"), u"出撃時の気力が115に増加する。");
    Pilot& lowered = MakePilot({{u"闘争本能", -2}, {u"気力下限", 110}});
    EXPECT_EQ(Help::SkillHelpMessage(lowered, u"闘争本能"), u"出撃時の気力が100に減少する。");
}

}  // namespace
}  // namespace qel::status_tests
