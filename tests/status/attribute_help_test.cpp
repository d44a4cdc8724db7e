#include "status/attribute_help.h"
#include "help_fixture.h"
#include "units/unit.h"

namespace qel::status_tests {
namespace {

class AttributeHelp : public HelpTest {
protected:
    /// The explanation for the beam gun of a crewed plain unit.
    Text Explain(TextView code, bool isAbility = false) {
        return Help::AttributeHelpMessage(MakeCrewedUnit(u"素体機"), code, 1, isAbility);
    }
};

struct HelpCase {
    TextView code;
    TextView expected;
};

TEST_F(AttributeHelp, WorksOutTheLevel) {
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
    for (const HelpCase& c : cases) EXPECT_EQ(Explain(c.code), c.expected) << ToUtf8(c.code);
}

TEST_F(AttributeHelp, CriticalEffectsLastTheirTurns) {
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
    EXPECT_EQ(Explain(u"術", true),
              u"術技能によってＥＮ消費量が減少。;パイロットの魔力によって威力が増減する。;沈黙状態の時には使用不能｡");
    EXPECT_EQ(Explain(u"共L1"),
              u"複数の武器で弾薬を共有していることを示す。;同レベルの弾薬共有武器間で弾薬を共有している。");
}

TEST_F(AttributeHelp, AUnitWithoutAPilotIsExplainedAsOneWithoutSkills) {
    Unit& unit = MakeUnit(u"素体機");
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"射", 1, false), u"パイロットの射撃を使って攻撃力を算出。");
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"オ", 1, false), u"パイロットのオーラレベルによって攻撃力が変化。");
}

TEST_F(AttributeHelp, OptionsAddTheirSentences) {
    EXPECT_EQ(Explain(u"実"), u"切り払いと迎撃の対象になる。");
    DefineOption(u"距離修正");
    DefineOption(u"ダメージ倍率低下");
    EXPECT_EQ(Explain(u"実"), u"切り払いと迎撃の対象になる。長距離の敵を攻撃する際もダメージが低下しない。");
    EXPECT_EQ(Explain(u"痛L1"), u"クリティカル発生時に通常の 130% のダメージを与える。");
}

TEST_F(AttributeHelp, TheUnitsOwnExplanationReplacesTheText) {
    Unit& unit = MakeCrewedUnit(u"試験機");
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"ＢL1", BeamGun, false), u"光線で焼き切る。");
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"吸", BeamGun, false),
              u"与えたダメージの１／４を吸収し、自分の体力に変換。");
}

TEST_F(AttributeHelp, RechargeNamesWhatGoesOutOfUseWithIt) {
    Unit& unit = MakeCrewedUnit(u"素体機");
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"ＡL2", ChargeGun, false),
              u"使用すると2ターン後に再チャージが完了するまで使用不能。同名の武器も連動して使用不能になる。");
    EXPECT_EQ(Help::AttributeHelpMessage(unit, u"ＡL2", BeamGun, false),
              u"使用すると2ターン後に再チャージが完了するまで使用不能。");
}

TEST_F(AttributeHelp, CombinationsNameTheirPartners) {
    Unit& partnered = MakeCrewedUnit(u"試験機");
    EXPECT_EQ(Help::AttributeHelpMessage(partnered, u"合", JointSlash, false), u"僚機と協力して行う技。");
    EXPECT_TRUE(view.errors.empty());

    Unit& alone = MakeCrewedUnit(u"素体機");
    EXPECT_EQ(Help::AttributeHelpMessage(alone, u"合", JointSlash, false), u"");
    ASSERT_EQ(view.errors.size(), 1U);
    EXPECT_EQ(view.errors[0], u"素体機の合体技「連携斬り」に対応した合体技能力がありません");
}

TEST_F(AttributeHelp, AnOwnExplanationDoesNotStandInForMissingPartners) {
    Unit& explained = MakeCrewedUnit(u"解説機");
    EXPECT_EQ(Help::AttributeHelpMessage(explained, u"合", JointSlash, false), u"");
    ASSERT_EQ(view.errors.size(), 1U);
    EXPECT_EQ(view.errors[0], u"解説機の合体技「連携斬り」に対応した合体技能力がありません");
}

TEST_F(AttributeHelp, LifeSizePlayCallsThePilotTheUnit) {
    DefineOption(u"等身大基準");
    EXPECT_EQ(Explain(u"対L3"), u"相手ユニットのレベルが３の倍数の場合にのみ有効な攻撃。");
    EXPECT_EQ(Explain(u"格"), u"ユニットの格闘を使って攻撃力を算出。");
}

TEST_F(AttributeHelp, FormsAndPartnersAreNamedByTheirDefinitions) {
    Unit& changing = MakeCrewedUnit(u"変形機");
    EXPECT_EQ(Help::AttributeHelpMessage(changing, u"変", JointSlash, false), u"使用後に僚機へ変化する。");
    EXPECT_EQ(Help::AttributeHelpMessage(changing, u"合", JointSlash, false),
              u"以下のユニットと協力して行う技。;僚機  素体機  ");
}

TEST_F(AttributeHelp, TheTitleCarriesTheLevelInFullWidth) {
    const Unit& unit = MakeCrewedUnit(u"素体機");
    EXPECT_EQ(Help::AttributeHelpTitle(unit, u"ＢL1", false), u"ビーム攻撃レベル１");
    EXPECT_EQ(Help::AttributeHelpTitle(unit, u"ＢL1.5", true), u"ビームアビリティレベル１．５");
    EXPECT_EQ(Help::AttributeHelpTitle(unit, u"弱火", false), u"火属性弱点付加攻撃");
}

}  // namespace
}  // namespace qel::status_tests
