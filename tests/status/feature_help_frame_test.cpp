// How a feature is found and explained, whatever its kind.
#include <gtest/gtest.h>

#include "base/errors.h"
#include "feature_help_fixture.h"
#include "harness/printers.h"
#include "platform/answering.h"
#include "platform/window.h"
#include "shell/message_window.h"
#include "status/help/feature_help.h"
#include "status/skill_help.h"
#include "support/transcript.h"

namespace qel::status_tests {
namespace {

using FeatureHelpFrame = FeatureHelpTest;

TEST_F(FeatureHelpFrame, ABoostIsWorkedOutFromItsLevel) {
    Unit& unit = Make({.features = u"格闘強化Lv0.5"});
    EXPECT_EQ(Explain(unit, u"格闘強化"), u"パイロットの格闘を+2。");
}

TEST_F(FeatureHelpFrame, FeaturesOfAStackingKindWithEqualDataAddTheirLevels) {
    Unit& same = Make({.features = u"フィールドLv2=壁 全, フィールドLv3=壁 全"});
    EXPECT_EQ(Explain(same, u"フィールド"), u"攻撃のダメージを2500減少させる。");
    EXPECT_EQ(Explain(same, u"2"), u"攻撃のダメージを2500減少させる。");

    Unit& different = Make({.features = u"フィールドLv2=壁 全, フィールドLv3=盾 全"});
    EXPECT_EQ(Explain(different, u"1"), u"攻撃のダメージを1000減少させる。");
    EXPECT_EQ(Explain(different, u"2"), u"攻撃のダメージを1500減少させる。");
}

TEST_F(FeatureHelpFrame, AFeatureNeverStacksWithItselfBehindAnInactiveOne) {
    // The first record waits for a skill the pilot lacks, so it is not active.
    Unit& unit = Make({.features = u"アーマーLv1=装甲 全 <念動力>, 攻撃回避Lv1=回避 全, 攻撃回避Lv2=回避 全"});
    ASSERT_EQ(unit.CountAllFeature(), 3);
    ASSERT_EQ(unit.CountFeature(), 2);
    EXPECT_EQ(Explain(unit, u"攻撃回避"), u"攻撃の命中率を本来の70%に減少させる。");
    EXPECT_EQ(Explain(unit, u"攻撃回避:3"), u"攻撃の命中率を本来の70%に減少させる。");
}

TEST_F(FeatureHelpFrame, APositionCountsInactiveFeaturesToo) {
    Unit& unit = Make({.features = u"ＨＰ強化Lv1, ＥＮ強化Lv1 <念動力>, 装甲強化Lv1"});
    EXPECT_EQ(Explain(unit, u"2"), u"最大ＥＮを10増加。");
    EXPECT_EQ(Explain(unit, u"3"), u"装甲を100増加。");
    EXPECT_EQ(Explain(unit, u"2.6"), u"装甲を100増加。");
    // A position that holds no feature fails as the look-up; a name the unit lacks has no help.
    for (const TextView nowhere : {u"4", u"0", u"99999", u"32767.5"}) {
        EXPECT_THROW(Explain(unit, nowhere), RangeError) << ToUtf8(nowhere);
    }
    EXPECT_EQ(Explain(unit, u"運動性強化"), u"");
}

TEST_F(FeatureHelpFrame, AScenarioTextUnderTheDisplayNameReplacesTheText) {
    Unit& unit = Make({.features = u"バリア=Ｉフィールド 全, Ｉフィールド=解説 \"ビームを弾く。\""});
    EXPECT_EQ(Explain(unit, u"バリア"), u"ビームを弾く。");
    // A feature whose own data begins with the word explains itself.
    Unit& self = Make({.features = u"謎=解説 \"正体不明\""});
    EXPECT_EQ(Explain(self, u"謎"), u"正体不明");
    // Such a feature has no display name, so it is its last word that explains it, not all of them.
    Unit& words = Make({.features = u"謎=解説 甲 乙"});
    EXPECT_EQ(Explain(words, u"謎"), u"乙");
}

TEST_F(FeatureHelpFrame, LifeSizeScenariosSpeakOfTheUnit) {
    Unit& unit = Make({.features = u"反応強化Lv1"});
    DefineOption(u"等身大基準");
    EXPECT_EQ(Explain(unit, u"反応強化"), u"ユニットの反応を+5。");
}

TEST_F(FeatureHelpFrame, AKindWithoutATextExplainsItselfByItsLastWord) {
    Unit& unit = Make({.features = u"独自能力=甲 乙 丙, 空能力, 引用=甲 \"乙 丙\", 半端=\""});
    ASSERT_EQ(unit.AllFeatureData(u"半端"), u"\"");
    EXPECT_EQ(Explain(unit, u"独自能力"), u"丙");
    EXPECT_EQ(Explain(unit, u"独自能力", true), u"丙");
    EXPECT_EQ(Explain(unit, u"引用"), u"乙 丙");
    EXPECT_EQ(Explain(unit, u"空能力"), u"");
    EXPECT_EQ(Explain(unit, u"空能力", true), u"");
    // Cutting the quotes off a lone quote leaves nothing.
    EXPECT_EQ(Explain(unit, u"半端"), u"");
}

TEST_F(FeatureHelpFrame, AGrantedSkillIsExplainedAsThePilotsSkill) {
    Unit& unit = Make({.features = u"サイボーグ=機械化 改造人間"});
    unit.AddCondition(Symbol{u"サイボーグ付加"}, -1, kDefaultLevel, u"強化 人造体");
    unit.Update();
    ASSERT_EQ(unit.AdditionalFeaturesNum, 1);
    const Text skill = Help::SkillHelpMessage(*unit.MainPilot(), u"サイボーグ");
    ASSERT_FALSE(skill.empty());
    EXPECT_EQ(Explain(unit, u"1", true), skill);
    // The unit's own feature of that kind is not granted: it explains itself from its data.
    EXPECT_EQ(Explain(unit, u"2"), u"改造人間");
}

TEST_F(FeatureHelpFrame, AUnitWithNobodyAboardIsExplainedWithSkillLevelZero) {
    Unit& unit =
        Make({.features = u"シールド, バリア=バリア 全 10 0 霊力 同調率 念動力, 射撃強化Lv1", .unmanned = true});
    EXPECT_EQ(Explain(unit, u"シールド"), u"Ｓ防御Lv/16の確率(0%)で防御を行い、ダメージを半減。");
    EXPECT_EQ(Explain(unit, u"バリア"),
              u"ダメージ1000以下の攻撃を無効化。;発動時に10ＥＮ消費。;パイロットの霊力により強度が増加(+0)。"
              u";パイロットの念動力レベルにより強度が増加(+0)。");
    EXPECT_EQ(Explain(unit, u"射撃強化"), u"パイロットの射撃を+5。");
}

TEST_F(FeatureHelpFrame, TheEquipmentClassesListTheirWeaponsAndArmour) {
    Unit& plain = Make({});
    EXPECT_EQ(Explain(plain, Help::kEquipmentClasses), u"武器【-】;防具【-】");
    Unit& armed = Make({.features = u"武器クラス=剣 槍, 防具クラス=鎧"});
    EXPECT_EQ(Explain(armed, Help::kEquipmentClasses), u"武器【剣 槍】;防具【鎧】");
}

TEST_F(FeatureHelpFrame, TheHelpIsShownUnderTheDisplayName) {
    Unit& unit = Make({.features = u"バリア=Ｉフィールド 全, Ｉフィールド=解説 \"ビームを弾く。\""});
    Transcript::Watch(true);
    Transcript::Clear();
    ScriptedAnswers answers{scripted::OnWindow([](Window& window) { Simulate::Click(window, {250, 40}); })};
    SetAnswerer(&answers);
    Help::FeatureHelp(unit, u"バリア", false);
    SetAnswerer(nullptr);
    EXPECT_TRUE(answers.finished());
    bool shown = false;
    for (const Transcript::Entry& entry : Transcript::Entries()) {
        if (entry.channel == Transcript::Channel::Said && Contains(entry.text, u"ビームを弾く。")) {
            shown = true;
            EXPECT_TRUE(Contains(entry.text, u"Ｉフィールド")) << ToUtf8(entry.text);
        }
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(GUI::MessageWindow().IsVisible());
}

}  // namespace
}  // namespace qel::status_tests
