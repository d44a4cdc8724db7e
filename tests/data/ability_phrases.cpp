/*
 * Builds small abilities and compares the phrase for their first effect with the expected words,
 * with and without a pilot to ask. The phrase builder takes its pilot data from a shared port,
 * which SetAbilityPhrasePort installs and a null pointer removes. Each test therefore sets the
 * port before it calls Phrase.
 */
#include <gtest/gtest.h>

#include "data/ability_phrases.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "harness/printers.h"
#include "load_support.h"

namespace qel {
namespace {

// Answers with constants, apart from the two fields that a test may change while the port is
// installed. An empty favourite makes the pilot lack 得意技 altogether.
struct Pilot : AbilityPhrasePort {
    bool HasPilot() const override { return true; }
    bool PilotHasSkill(TextView skill) const override { return skill == u"得意技" ? !favourite.empty() : false; }
    Text PilotSkillData(TextView skill) const override { return skill == u"得意技" ? favourite : Text{}; }
    double PilotSkillLevel(TextView skill) const override { return skill == u"修理" ? repair : 0; }
    Text PilotSkillType(TextView skill) const override { return Text{skill}; }
    Text PilotSkillName0(TextView) const override { return u"プラーナ"; }
    int PilotShooting() const override { return 150; }
    bool HasWeaponNicknamed(TextView nickname) const override { return nickname == u"ビーム砲"; }
    Text AttributeName(TextView code, bool) const override { return code == u"B" ? Text{u"ビーム"} : Text{}; }

    Text favourite;
    double repair = 0;
};

// The defaults give a range of 1 and no class, so a case writes these only when the phrase depends
// on them.
Text Phrase(TextView effects, int range = 1, TextView cls = u"-") {
    AbilityData ability;
    ability.MaxRange = range;
    ability.Class = Text{cls};
    Text list{effects};
    ability.SetEffect(list);
    return ability.EffectName(1);
}

TEST(AbilityPhrase, WithoutAPilot) {
    SetAbilityPhrasePort(nullptr);
    struct Case {
        TextView effects, phrase;
        int range = 1;
    };
    // The level scales the amount and its sign picks the verb: 補給Lv0.5 gives 25 and 回復Lv-1 gives
    // 500減少. At level 0 the amount and the verb both fall away. A duration of 3 is written out,
    // one of 12 is not, and 再行動 changes its words at range 0.
    const Case cases[] = {
        {u"状態Lv3=装甲劣化", u"装甲劣化(3ターン)"},
        {u"状態Lv12=運動性ＵＰ", u"運動性ＵＰ"},
        {u"回復Lv0", u"ＨＰを"},
        {u"回復Lv-1", u"ＨＰを500減少"},
        {u"補給Lv0.5", u"ＥＮを25回復"},
        {u"霊力回復Lv1", u"霊力を10回復"},
        {u"気力増加Lv-2", u"気力を20減少"},
        {u"治癒=\"装甲劣化 毒\"", u"装甲劣化 毒を回復"},
        {u"治癒", u"状態回復"},
        {u"装填", u"武器の弾数を回復"},
        {u"再行動", u"行動非消費", 0},
        {u"再行動", u"行動済みユニットを再行動"},
        {u"付加=\"地形適応固定変更=3 -1 -1 -1 強制\"", u"空への適応を強制的に変化"},
        {u"付加=\"地形適応変更=0 1 0 0\"", u"陸への適応を強化"},
        {u"付加Lv3=バリアLv2", u"バリアLv2付加(3ターン)"},
        {u"付加=\"耐性=B\"", u"Bのダメージを半減"},
        {u"付加=\"武器強化Lv2=格 射\"", u"格射属性攻撃の攻撃力を+200"},
        {u"付加=\"命中率強化Lv-1=射撃 装備\"", u"射撃の命中率を-5"},
        {u"付加=\"射程延長Lv-1=全\"", u"武器の射程を-1"},
        {u"付加=パイロット愛称", u""},
        {u"強化Lv2=\"ＳＰ消費減少Lv2\"", u"ＳＰ消費減少Lv2強化(2ターン)"},
        {u"解説=\"何かが起きる\"", u"何かが起きる"},
        {u"未知の効果", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(Phrase(c.effects, c.range), c.phrase) << ToUtf8(c.effects);
}

TEST(AbilityPhrase, ScaledForTheActingPilot) {
    Pilot pilot;
    pilot.repair = 2;
    SetAbilityPhrasePort(&pilot);
    EXPECT_EQ(Phrase(u"回復Lv1"), u"ＨＰを600回復");
    // A favourite that matches the class 格 lifts 600 to 720. For the class 術 it does not match,
    // and the shooting value counts instead: 600 * 150 / 100 = 900.
    pilot.favourite = u"格";
    EXPECT_EQ(Phrase(u"回復Lv1", 1, u"格"), u"ＨＰを720回復");
    EXPECT_EQ(Phrase(u"回復Lv1", 1, u"術"), u"ＨＰを900回復");  // shooting 150
    // ビーム砲 is a weapon nickname the port knows, so it is named directly; 実弾 is not, and is read as
    // an attribute.
    EXPECT_EQ(Phrase(u"装填=ビーム砲"), u"ビーム砲の弾数を回復");
    EXPECT_EQ(Phrase(u"装填=実弾"), u"実弾属性を持つ武器の弾数を回復");
    EXPECT_EQ(Phrase(u"霊力回復Lv2"), u"プラーナを20回復");
    EXPECT_EQ(Phrase(u"付加=\"耐性=B\""), u"ビームのダメージを半減");
    // The port points at the local pilot, so it must be removed before the pilot goes out of
    // scope.
    SetAbilityPhrasePort(nullptr);
}

TEST(AbilityPhrase, SummonsAndTransformationsNameTheirUnits) {
    SetAbilityPhrasePort(nullptr);
    data_tests::Warnings warnings;
    Qel::UnitDefList().LoadText(
        u"unit.txt", u"使い魔\n使い魔くん, 汎用, 1, 4\n陸, 5, M, 0, 0\n特殊能力なし\n1, 1, 1, 1\nAAAA, a.bmp\n",
        warnings);
    // The phrase uses the nickname from the unit's second line, and a count appears only where a
    // level is written.
    EXPECT_EQ(Phrase(u"召喚Lv2=使い魔"), u"使い魔くんを２体召喚");
    EXPECT_EQ(Phrase(u"召喚=使い魔"), u"使い魔くんを召喚");
    EXPECT_EQ(Phrase(u"変身Lv3=使い魔"), u"使い魔くんに変身(3ターン)");
    // The list is shared, so the unit is taken out again.
    Qel::UnitDefList().Delete(u"使い魔");
}

}  // namespace
}  // namespace qel
