/*
 * Checks the sentences and titles that explain an attribute code of a weapon or ability, comparing
 * whole texts so that a changed word or line mark shows up. Tables of codes go through Explain,
 * which uses a crewed plain unit and weapon 1. Tests that depend on a unit's own data or on a
 * certain weapon call Help directly. Options and reported errors last through a test, so the order
 * of steps inside one matters. The partner tests at the end build their units from feature text
 * instead of using the prepared ones.
 */
#include "status/attribute_help.h"
#include "feature_help_fixture.h"
#include "help_fixture.h"
#include "units/unit.h"

namespace qel::status_tests {
namespace {

class AttributeHelp : public HelpTest {
protected:
    /// The explanation for the beam gun of a crewed plain unit.
    Text Explain(TextView code, bool isAbility = false) {
        // The level travels inside the code, as in "縛L3", so the unit and the weapon can stay the
        // same for a whole table. Options that the test has defined before the call shape the text
        // as well.
        return Help::AttributeHelpMessage(MakeCrewedUnit(u"素体機"), code, 1, isAbility);
    }
};

struct HelpCase {
    TextView code;
    TextView expected;
};

TEST_F(AttributeHelp, WorksOutTheLevel) {
    // Several figures are the level times a step. ＲL5 gives 5 * 10 = 50%, 貫L3 leaves 100 - 3 * 10
    // = 70% of the armour, 再L4 is 4/16 = 25%, and 痛L1 is 150 + 25 = 175%. A negative level turns
    // the verb round: 脱L-2 raises morale by 2 * 5 = 10 where a positive level lowers it. Without a
    // level some codes have a wording of their own, as Ｒ and 貫 do with "half".
    const HelpCase cases[] = {
        {u"ＲL5", u"ユニットランクや特殊能力による攻撃力上昇が50％になる。"},
        {u"Ｒ", u"ユニットランクや特殊能力による攻撃力上昇が通常の半分。"},
        {u"改L5", u"ユニットランクによる攻撃力上昇が50％になる。"},
        {u"貫L3", u"相手の装甲を本来の70％の値とみなしてダメージ計算を行う。"},
        {u"貫", u"相手の装甲を半分とみなしてダメージ計算を行う。"},
        {u"再L4", u"25%の確率で再攻撃。"},
        {u"衰L2", u"クリティカル発生時に敵のＨＰを現在値の 1/2 まで減少させる。"},
        {u"衰L4", u"クリティカル発生時に敵のＨＰを現在値の  まで減少させる。"},
        {u"脱L-2", u"相手の気力を10増加させる。"},
        {u"Ｄ", u"相手の気力を10低下させ、その半分を吸収する。"},
        {u"吹L2", u"相手ユニットを２マス吹き飛ばす。;クリティカル発生時は吹き飛ばし距離＋１。"},
        {u"吹", u"クリティカル発生時に相手ユニットを１マス吹き飛ばす。"},
        {u"失L2", u"使用時に600のＨＰを失う。"},
        {u"銭L2", u"使用時に200の資金が必要。;資金が足りない場合は使用不可。"},
        {u"痛L1", u"クリティカル発生時に通常の 175% のダメージを与える。"},
        {u"尽L2", u"全ＥＮを使って攻撃し、使用後にＥＮが0になる。;(残りＥＮ－必要ＥＮ)×２だけ攻撃力が上昇。"},
        {u"小L2", u"最小射程が２になる。"},
        {u"Ｐ", u"射程にかかわらず移動後に使用可能。"},
        {u"音", u"声などの音を使った攻撃であることを示す｡沈黙状態の時には使用不能｡ "},
        {u"全", u""},
    };
    // EXPECT lets the loop go on after a mismatch, and the streamed code tells which row it was.
    for (const HelpCase& c : cases) EXPECT_EQ(Explain(c.code), c.expected) << ToUtf8(c.code);
}

TEST_F(AttributeHelp, CriticalEffectsLastTheirTurns) {
    // The turns used without a level belong to the effect: 縛 lasts 2, while 低移 and 剋 last 3. A
    // written level replaces them, so 縛L3 lasts 3 turns, and 縛L0 holds for the current battle
    // alone. 石 without a level names no duration at all, so a missing level and level 0 must be
    // kept apart.
    const HelpCase cases[] = {
        {u"縛", u"クリティカル発生時に相手を２ターン行動不能にする。"},
        {u"縛L0", u"クリティカル発生時に相手をその戦闘中のみ行動不能にする。"},
        {u"縛L3", u"クリティカル発生時に相手を３ターン行動不能にする。"},
        {u"石", u"クリティカル発生時に相手を石化させる。"},
        {u"石L2", u"クリティカル発生時に相手を２ターン石化させる。"},
        {u"低移", u"クリティカル発生時に相手の移動力を３ターン低下させる。。"},
        {u"凍L1",
         u"クリティカル発生時に相手を１ターン凍らせる。;"
         u"凍結した相手は装甲が半減するが、ダメージを与えると凍結は解除される。"},
        {u"剋サ", u"クリティカル発生時に相手の超感覚、知覚強化を３ターン使用不能にする。"},
        {u"剋火", u"クリティカル発生時に相手の火属性の武器、アビリティを３ターン使用不能にする。"},
        {u"弱火L1", u"クリティカル発生時に相手に火属性に対する弱点を１ターン付加する。"},
        // A level that is no number reads as 0.
        {u"縛Lx", u"クリティカル発生時に相手をその戦闘中のみ行動不能にする。"},
        {u"縛L", u"クリティカル発生時に相手をその戦闘中のみ行動不能にする。"},
    };
    for (const HelpCase& c : cases) EXPECT_EQ(Explain(c.code), c.expected) << ToUtf8(c.code);
}

TEST_F(AttributeHelp, WeaponsAndAbilitiesHaveTheirOwnWords) {
    EXPECT_EQ(Explain(u"時"), u"時の流れを操る攻撃。");
    EXPECT_EQ(Explain(u"時", true), u"時の流れを操るアビリティ。");
    EXPECT_EQ(Explain(u"斉", true), u"回数制のアビリティ全ての使用回数を消費する。");
    // The sentence about magic power strengthening the effect is part of the ability wording; the
    // weapon wording of 術 in RareLevelsAndWordings goes without it.
    EXPECT_EQ(Explain(u"術", true),
              u"術技能によってＥＮ消費量が減少。;パイロットの魔力によって威力が増減する。;沈黙状態の時には使用不能｡");
    // The second sentence comes from the level, which marks the group that shares its ammunition.
    // A plain 共 gets the first sentence alone.
    EXPECT_EQ(Explain(u"共L1"),
              u"複数の武器で弾薬を共有していることを示す。;同レベルの弾薬共有武器間で弾薬を共有している。");
}

TEST_F(AttributeHelp, AUnitWithoutAPilotIsExplainedAsOneWithoutSkills) {
    // This is MakeUnit, not MakeCrewedUnit, so there is no pilot whose skills could be asked. The
    // texts must then fall back on the standard words 射撃 and オーラ.
    Unit& unit = MakeUnit(u"素体機");
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"射", 1, false), u"パイロットの射撃を使って攻撃力を算出。");
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"オ", 1, false), u"パイロットのオーラレベルによって攻撃力が変化。");
}

TEST_F(AttributeHelp, OptionsAddTheirSentences) {
    // Checked before the options are defined, to have the plain sentence to compare with. Options
    // stay in force once defined, so this line can't move down.
    EXPECT_EQ(Explain(u"実"), u"切り払いと迎撃の対象になる。");
    DefineOption(u"距離修正");
    DefineOption(u"ダメージ倍率低下");
    EXPECT_EQ(Explain(u"実"), u"切り払いと迎撃の対象になる。長距離の敵を攻撃する際もダメージが低下しない。");
    // The same level gives 175% in WorksOutTheLevel; here ダメージ倍率低下 brings it down to 130%.
    EXPECT_EQ(Explain(u"痛L1"), u"クリティカル発生時に通常の 130% のダメージを与える。");
}

TEST_F(AttributeHelp, TheUnitsOwnExplanationReplacesTheText) {
    Unit& unit = MakeCrewedUnit(u"試験機");
    // The code is given with its level, and the unit's own sentence is returned whole, with no
    // level or figure added to it.
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"ＢL1", BeamGun, false), u"光線で焼き切る。");
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"吸", BeamGun, false),
              u"与えたダメージの１／４を吸収し、自分の体力に変換。");
}

TEST_F(AttributeHelp, RechargeNamesWhatGoesOutOfUseWithIt) {
    Unit& unit = MakeCrewedUnit(u"素体機");
    // The 2 turns come from the level. The second sentence depends on the weapon asked about, as
    // the same unit and code show with the beam gun below, which has no weapon of the same name to
    // take along.
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"ＡL2", ChargeGun, false),
              u"使用すると2ターン後に再チャージが完了するまで使用不能。同名の武器も連動して使用不能になる。");
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"ＡL2", BeamGun, false),
              u"使用すると2ターン後に再チャージが完了するまで使用不能。");
}

TEST_F(AttributeHelp, CombinationsNameTheirPartners) {
    Unit& partnered = MakeCrewedUnit(u"試験機");
    EXPECT_EQ(Help::AttributeHelpMessage(partnered, u"合", JointSlash, false), u"僚機と協力して行う技。");
    // Errors gather in the view over the whole test, so this shows that the one counted below
    // comes from the second unit.
    EXPECT_TRUE(view.errors.empty());

    Unit& alone = MakeCrewedUnit(u"素体機");
    EXPECT_EQ(Help::AttributeHelpMessage(alone, u"合", JointSlash, false), u"");
    // ASSERT ends the test when the count is wrong; with EXPECT the next line could read past the
    // end of an empty list.
    ASSERT_EQ(view.errors.size(), 1U);
    EXPECT_EQ(view.errors[0], u"素体機の合体技「連携斬り」に対応した合体技能力がありません");
}

TEST_F(AttributeHelp, AnOwnExplanationDoesNotStandInForMissingPartners) {
    Unit& explained = MakeCrewedUnit(u"解説機");
    // Missing partners win over the unit's own wording: the answer is empty and the error is
    // reported, just as for a unit that has no explanation of its own.
    EXPECT_EQ(Help::AttributeHelpMessage(explained, u"合", JointSlash, false), u"");
    ASSERT_EQ(view.errors.size(), 1U);
    EXPECT_EQ(view.errors[0], u"解説機の合体技「連携斬り」に対応した合体技能力がありません");
}

TEST_F(AttributeHelp, LifeSizePlayCallsThePilotTheUnit) {
    // Under this option the wording says ユニット where it would otherwise say パイロット; compare 射 in the
    // test of the unit without a pilot.
    DefineOption(u"等身大基準");
    EXPECT_EQ(Explain(u"対L3"), u"相手ユニットのレベルが３の倍数の場合にのみ有効な攻撃。");
    EXPECT_EQ(Explain(u"格"), u"ユニットの格闘を使って攻撃力を算出。");
}

TEST_F(AttributeHelp, FormsAndPartnersAreNamedByTheirDefinitions) {
    Unit& changing = MakeCrewedUnit(u"変形機");
    EXPECT_EQ(Help::AttributeHelpMessage(changing, u"変", JointSlash, false), u"使用後に僚機へ変化する。");
    // With more than one partner the sentence turns into a list after the line mark ";". Two
    // spaces follow every name, the last one included, so the trailing spaces are part of the
    // expected text.
    EXPECT_EQ(Help::AttributeHelpMessage(changing, u"合", JointSlash, false),
              u"以下のユニットと協力して行う技。;僚機  素体機  ");
}

TEST_F(AttributeHelp, TheTitleCarriesTheLevelInFullWidth) {
    const Unit& unit = MakeCrewedUnit(u"素体機");
    // The title is the attribute's name followed by レベル and the level in full width digits, where
    // 1.5 becomes １．５ with a full width point. A code without a level, such as 弱火 below, gets the
    // name alone.
    EXPECT_EQ(Help::AttributeHelpTitle(unit, u"ＢL1", false), u"ビーム攻撃レベル１");
    EXPECT_EQ(Help::AttributeHelpTitle(unit, u"ＢL1.5", true), u"ビームアビリティレベル１．５");
    EXPECT_EQ(Help::AttributeHelpTitle(unit, u"弱火", false), u"火属性弱点付加攻撃");
}

TEST_F(AttributeHelp, RareLevelsAndWordings) {
    // More steps worked out: 失L0.5 costs 150 HP where level 2 costs 600, so 300 a level for this
    // unit. 気L2 costs 2 * 5 = 10 morale, 痛L0.5 gives 150 + 12.5 = 162.5%, and 痛L-2 gives 150 - 50
    // = 100%. 脱L0.5 works out at 2.5 and is shown as 2. The money row 銭L2.5 counts as 2 and costs
    // 200. For Ｋ the sign decides the sentence: level 1 pushes on a hit and one square further on
    // a critical, level -1 on a critical alone.
    const HelpCase cases[] = {
        {u"ＲL0.5", u"ユニットランクや特殊能力による攻撃力上昇が5％になる。"},
        {u"改", u"ユニットランクによる攻撃力上昇が通常の半分。"},
        {u"貫L0.5", u"相手の装甲を本来の95％の値とみなしてダメージ計算を行う。"},
        {u"貫L-1", u"相手の装甲を半分とみなしてダメージ計算を行う。"},
        {u"気L2", u"使用時に気力10を消費。"},
        {u"霊L2", u"使用時に10霊力を消費。"},
        {u"失L0.5", u"使用時に150のＨＰを失う。"},
        // The money factor is never below one.
        {u"銭", u"使用時に100の資金が必要。;資金が足りない場合は使用不可。"},
        {u"銭L0.4", u"使用時に100の資金が必要。;資金が足りない場合は使用不可。"},
        {u"銭L2.5", u"使用時に200の資金が必要。;資金が足りない場合は使用不可。"},
        {u"尽", u"全ＥＮを使って攻撃し、使用後にＥＮが0になる。"},
        {u"共", u"複数の武器で弾薬を共有していることを示す。"},
        {u"連L3",
         u"3回連続して攻撃を行う。;攻撃によって与えるダメージは下記の式で計算される。;  通常のダメージ量 × 命中回数 ／ "
         u"攻撃回数"},
        {u"難L2.5", u"25%の確率で失敗する。"},
        {u"痛L0.5", u"クリティカル発生時に通常の 162.5% のダメージを与える。"},
        {u"痛L-2", u"クリティカル発生時に通常の 100% のダメージを与える。"},
        // The fractions go by the level rounded half to even.
        {u"衰L1.5", u"クリティカル発生時に敵のＨＰを現在値の 1/2 まで減少させる。"},
        {u"滅L2.5", u"クリティカル発生時に敵のＥＮを現在値の 1/2 まで減少させる。"},
        {u"滅L3", u"クリティカル発生時に敵のＥＮを現在値の 1/4 まで減少させる。"},
        {u"脱L0.5", u"相手の気力を2低下させる。"},
        {u"脱L0", u"相手の気力を0低下させる。"},
        {u"ＤL-1", u"相手の気力を5増加させ、その半分を与える。"},
        {u"ＫL-1", u"クリティカル発生時に相手ユニットを１マス吹き飛ばす。サイズ制限あり。"},
        {u"ＫL1", u"相手ユニットを１マス吹き飛ばす。;クリティカル発生時は吹き飛ばし距離＋１。サイズ制限あり。"},
        {u"転L2.5",
         u"クリティカル発生時に相手ユニットを２マス強制テレポートさせる。テレポート先はランダムに選ばれる。"},
        {u"告", u"クリティカル発生時に相手のＨＰを１にする。"},
        {u"告L3", u"クリティカル発生時に相手を「死の宣告」状態にし、３ターン後にＨＰを１にする。"},
        {u"Ｈ",
         u"レーダー等でターゲットを追尾する攻撃。;"
         u"ＥＣＭによる影響を強く受ける。攻撃側が撹乱等の状態に陥っても命中率が低下しない。"},
        {u"爆", u"爆発によりダメージを与える攻撃。;"},
        {u"光", u"光の力を使った攻撃。"},
        {u"水", u"水を使った攻撃。"},
        {u"冷", u"冷気による攻撃。"},
        {u"銃", u"銃を使った攻撃。"},
        {u"魔", u"魔力を帯びた攻撃。"},
        {u"除", u"クリティカル発生時に相手にかけられたアビリティによる特殊効果を打ち消す。"},
        {u"術", u"術技能によってＥＮ消費量が減少。;沈黙状態の時には使用不能｡"},
        {u"技", u"技技能によってＥＮ消費量が減少。"},
        {u"浄", u"敵の再生能力を無効化。"},
    };
    for (const HelpCase& c : cases) EXPECT_EQ(Explain(c.code), c.expected) << ToUtf8(c.code);
}

TEST_F(AttributeHelp, RareCriticalEffects) {
    // Positive levels are rounded for display, so 1.5 reads as 2 turns and 0.4 as 0. The choice of
    // wording looks at the level before rounding: 0.4 still gets the counted sentence, while -1
    // gets the one for the current battle, as level 0 does. 劣 and 害 without a level describe a
    // lasting effect and turn to a number of turns once a level is written.
    const HelpCase cases[] = {
        // Any positive level counts its turns, even one that rounds to none.
        {u"縛L1.5", u"クリティカル発生時に相手を２ターン行動不能にする。"},
        {u"縛L0.4", u"クリティカル発生時に相手を０ターン行動不能にする。"},
        {u"縛L-1", u"クリティカル発生時に相手をその戦闘中のみ行動不能にする。"},
        {u"Ｓ", u"クリティカル発生時に相手を１ターン行動不能にする。"},
        {u"劣", u"クリティカル発生時に相手の装甲を半減させる。"},
        {u"劣L2", u"クリティカル発生時に相手の装甲を２ターン半減させる。"},
        {u"害", u"クリティカル発生時に相手の自己回復能力を破壊する。"},
        {u"害L2", u"クリティカル発生時に相手を２ターン自己回復不能状態にする。"},
        {u"憑L1", u"クリティカル発生時に相手を１ターン乗っ取って支配する。"},
        {u"眠L1",
         u"クリティカル発生時に相手を１ターン眠らせる。;眠った相手への攻撃のダメージは１."
         u"５倍になるが、睡眠も解除される。;"
         u"性格が機械の敵には無効。"},
        {u"中", u"クリティカル発生時に相手が持つバリア等の防御能力を１ターン無効化する。"},
        {u"撹", u"クリティカル発生時に相手を２ターン撹乱する。"},
        {u"効光L2", u"クリティカル発生時に相手に光属性に対する有効を２ターン付加する。"},
        {u"弱", u"クリティカル発生時に相手に属性に対する弱点を３ターン付加する。"},
        {u"剋オ", u"クリティカル発生時に相手のオーラを３ターン使用不能にする。"},
        {u"剋霊", u"クリティカル発生時に相手の霊力を３ターン使用不能にする。"},
        {u"剋シ", u"クリティカル発生時に相手の同調率を３ターン使用不能にする。"},
        {u"剋", u"クリティカル発生時に相手の属性の武器、アビリティを３ターン使用不能にする。"},
    };
    for (const HelpCase& c : cases) EXPECT_EQ(Explain(c.code), c.expected) << ToUtf8(c.code);
}

TEST_F(AttributeHelp, AbilitiesHaveRareWordsOfTheirOwn) {
    const HelpCase cases[] = {
        {u"尽", u"使用後にＥＮが0になる。"},
        {u"共L1",
         u"複数のアビリティで使用回数を共有していることを示す。;"
         u"同レベルの使用回数共有アビリティ間で使用回数を共有している"
         u"。"},
        {u"音", u"声などの音を使ったアビリティであることを示す｡沈黙状態の時には使用不能｡ "},
        {u"除", u"アビリティ実行時に、それまでに相手にかけられていたアビリティによる特殊効果が解除される。"},
        {u"魔", u"魔法によるアビリティ。"},
        {u"地", u"大地の力を借りたアビリティ。"},
        {u"瀕", u"瀕死時にのみ使用可能なアビリティ。"},
    };
    // The flag is set here, so a code such as 音 or 除 gets a different sentence from the one it has
    // for a weapon in the tables above.
    for (const HelpCase& c : cases) EXPECT_EQ(Explain(c.code, true), c.expected) << ToUtf8(c.code);
}

TEST_F(AttributeHelp, OptionsForGuidanceAndAltitude) {
    // Both options have to be defined before the loop, as they are read when a text is built. The
    // expected sentences on hit chance at long range and against airborne targets are those with
    // both in force.
    DefineOption(u"距離修正");
    DefineOption(u"高度修正");
    const HelpCase cases[] = {
        {u"サ",
         u"パイロットの超感覚レベルによって射程が変化。距離による命中率低下がない。また、ＥＣＭによる影響を受けない。"},
        {u"有",
         u"有線による誘導でターゲットを追尾する攻撃。;"
         u"長距離の敵を攻撃する際も命中率が低下しない。また、ＥＣＭによる影響を受け"
         u"ない。しかし、スペシャルパワーやアイテムの効果によって射程が増加しない。"},
        {u"空",
         u"空中にいるターゲットを攻撃することを目的とした攻撃。地上から空中にいる敵を攻撃する際に命中率が低下しない。"},
    };
    for (const HelpCase& c : cases) EXPECT_EQ(Explain(c.code), c.expected) << ToUtf8(c.code);
}

TEST_F(AttributeHelp, RechargeAlsoNamesTheSharedStock) {
    Unit& unit = MakeCrewedUnit(u"素体機");
    // This weapon draws two additions, one for weapons of the same name and one for those that
    // share its ammunition. ChargeGun, asked with the same code further up, draws the first alone.
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"ＡL2", ChargeGunTwin, false),
              u"使用すると2ターン後に再チャージが完了するまで使用不能。同名の武器も連動して使用不能になる。"
              u"同レベルの弾薬共有武器も連動して使用不能になる。");
}

using AttributeHelpOfPartners = FeatureHelpTest;

TEST_F(AttributeHelpOfPartners, NamesTheOtherOneOfTheSameName) {
    DefineUnit(u"僚機", u"僚機改");
    // The unit shows the same name as its partner, so the sentence needs 他の to tell the two apart.
    // The partner is written as 僚機 in the feature and shown as 僚機改, the second name given to
    // DefineUnit.
    Unit& twin = Make({.features = u"合体技=剣 僚機", .nickname = u"僚機改"});
    EXPECT_EQ(Help::AttributeHelpMessage(twin, u"合", 1, false), u"他の僚機改と協力して行う技。");
}

TEST_F(AttributeHelpOfPartners, AFormFallsBackOnTheNormalMode) {
    DefineUnit(u"僚機", u"僚機改");
    DefineUnit(u"僚機2", u"僚機弐");
    // The 変形技 entry is for 斧, whereas weapon 1 answers to 剣, as the entries for 剣 in these tests
    // show. No form matches, so ノーマルモード supplies 僚機, shown as 僚機改; 僚機弐 must not appear.
    Unit& hyper = Make({.features = u"変形技=斧 僚機2, ノーマルモード=僚機"});
    EXPECT_EQ(Help::AttributeHelpMessage(hyper, u"変", 1, false), u"使用後に僚機改へ変化する。");
    // A form shown under the unit's own name is told by its definition name.
    Unit& same = Make({.features = u"変形技=剣 僚機", .nickname = u"僚機改"});
    EXPECT_EQ(Help::AttributeHelpMessage(same, u"変", 1, false), u"使用後に僚機へ変化する。");
}

TEST_F(AttributeHelpOfPartners, APartnerWithoutADefinitionOrNoPartnerAtAll) {
    Unit& stranger = Make({.features = u"合体技=剣 謎の機体"});
    // Without a definition there is no other name to look up, so the partner is shown as the
    // feature writes it.
    EXPECT_EQ(Help::AttributeHelpMessage(stranger, u"合", 1, false), u"謎の機体と協力して行う技。");
    Unit& alone = Make({.features = u"合体技=剣"});
    // The singular sentence is kept for exactly one partner. An entry that names none takes the
    // list form with nothing after the line mark, and so differs from a unit with no matching
    // entry, which gets an empty text.
    EXPECT_EQ(Help::AttributeHelpMessage(alone, u"合", 1, false), u"以下のユニットと協力して行う技。;");
}

}  // namespace
}  // namespace qel::status_tests
