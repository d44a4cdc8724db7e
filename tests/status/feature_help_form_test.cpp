// Forms, combinations, dominion and the fixed kinds of unit.
#include <gtest/gtest.h>

#include "feature_help_fixture.h"
#include "platform/answering.h"

namespace qel::status_tests {
namespace {

using FormFeatureHelp = FeatureHelpTest;

// A period such as 前期型 is cut from the form's name, and the parentheses go too when nothing else
// is in them: 機体(前期型) becomes 機体, but 機体(改・前期型) becomes 機体(改).
TEST_F(FormFeatureHelp, ATransformationNamesItsFormsWithoutTheirPeriod) {
    DefineUnit(u"機体(前期型)", u"機体");
    DefineUnit(u"機体(改・前期型)", u"機体");
    DefineUnit(u"別機体(後期型)", u"別名(後期型)");
    // The unit and the form share the nickname 機体. The next case shows that the text is then taken
    // from the form's definition name, since 改 appears nowhere in the nickname.
    Unit& unit = Make({.features = u"変形=変形 機体(前期型)", .nickname = u"機体"});
    EXPECT_EQ(Explain(unit, u"変形"), u"<B>機体</B>に変形。");
    Unit& other = Make({.features = u"変形=変形 機体(改・前期型)", .nickname = u"機体"});
    EXPECT_EQ(Explain(other, u"変形"), u"<B>機体(改)</B>に変形。");
    // A nickname of its own is trimmed too, except in the list of several forms.
    Unit& nicked = Make({.features = u"変形=変形 別機体(後期型)", .nickname = u"機体"});
    EXPECT_EQ(Explain(nicked, u"変形"), u"<B>別名</B>に変形。");
    // A condition may lend a form that no definition holds: it is named as written.
    Unit& unknown = Make({});
    // The condition's name is the feature's kind followed by 付加, and its data gives the form.
    // After Update the feature counts as an additional one, which is why Explain is called with
    // granted set to true.
    unknown.AddCondition(Symbol{u"変形付加"}, -1, kDefaultLevel, u"変形 幻の形態");
    unknown.Update();
    ASSERT_EQ(unknown.AdditionalFeaturesNum, 1);
    EXPECT_EQ(Explain(unknown, u"変形", true), u"<B>幻の形態</B>に変形。");
}

// 重装形態 requires the skill 念動力, which the pilot made here lacks, so it drops out of the list. A
// unit class in parentheses changes the verb from 変形 to 変化.
TEST_F(FormFeatureHelp, AListOfFormsShowsOnlyUsableOnes) {
    DefineUnit(u"飛行形態", u"飛行形態");
    DefineUnit(u"重装形態", u"重装形態", u"必要技能=念動力");
    Unit& unit = Make({.features = u"変形=変形 飛行形態 重装形態"});
    EXPECT_EQ(Explain(unit, u"変形"), u"以下の形態に変形; 飛行形態  ");
    Unit& hero = Make({.features = u"変形=変形 飛行形態 重装形態", .unitClass = u"(汎用)"});
    EXPECT_EQ(Explain(hero, u"変形"), u"以下の形態に変化; 飛行形態  ");
}

TEST_F(FormFeatureHelp, PartsAndHyperForms) {
    DefineUnit(u"コア", u"コア");
    DefineUnit(u"本体", u"本体");
    DefineUnit(u"覚醒体", u"覚醒体");
    struct Case {
        TextView features;
        TextView feature;
        TextView expected;
    };
    // The chance on destruction is ten times the level, 5 giving 50%, and without a level that
    // sentence is left out. A hyper mode's morale is 100 plus ten per level, so level 1 gives 110;
    // at level 6 the text names the HP condition alone. The word 気力発動 removes the HP condition,
    // and 自動発動 makes the change automatic.
    for (const Case& c : {
             Case{u"パーツ分離Lv5=分離 コア", u"パーツ分離",
                  u"パーツを分離しコアに変形。;ユニット破壊時に50%の確率で発動。"},
             Case{u"パーツ分離=分離 コア", u"パーツ分離", u"パーツを分離しコアに変形。"},
             Case{u"パーツ合体=本体", u"パーツ合体", u"パーツと合体し本体に変形。"},
             Case{u"ハイパーモードLv1=覚醒 覚醒体", u"ハイパーモード",
                  u"気力110、もしくはＨＰが最大ＨＰの1/4以下で特殊形態<B>覚醒体</B>に変形。"},
             Case{u"ハイパーモードLv6=覚醒 覚醒体", u"ハイパーモード",
                  u"ＨＰが最大ＨＰの1/4以下で特殊形態<B>覚醒体</B>に変形。"},
             Case{u"ハイパーモードLv1=覚醒 覚醒体 気力発動 自動発動", u"ハイパーモード",
                  u"気力110で特殊形態<B>覚醒体</B>に自動変形。"},
         }) {
        Unit& unit = Make({.features = c.features});
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
    // A hyper form shown under the unit's own name is not named again.
    Unit& same =
        Make({.features = u"ハイパーモードLv1=覚醒 覚醒体 気力発動", .unitClass = u"(汎用)", .nickname = u"覚醒体"});
    EXPECT_EQ(Explain(same, u"ハイパーモード"), u"気力110で特殊形態に変身。");
}

// The first word after the kind is the resulting form and the rest are partners. One partner is
// named within the sentence, two become a list. Defined units appear by nickname, so 僚機 reads 僚機改,
// while names such as 三号機 stay as written.
TEST_F(FormFeatureHelp, CombinationAndSplitNameTheirUnits) {
    DefineUnit(u"合体機", u"グレート合体機");
    DefineUnit(u"僚機", u"僚機改");
    Unit& pair = Make({.features = u"合体=合体 合体後 相方"});
    EXPECT_EQ(Explain(pair, u"合体"), u"相方と合体し合体後に変形。");
    Unit& trio = Make({.features = u"合体=合体 合体機 僚機 三号機"});
    EXPECT_EQ(Explain(trio, u"合体"), u"以下のユニットと合体し<B>グレート合体機</B>に変形。; 僚機改  三号機  ");
    Unit& split = Make({.features = u"分離=分離 僚機 三号機"});
    EXPECT_EQ(Explain(split, u"分離"), u"以下のユニットに分離。; 僚機改  三号機  ");
}

TEST_F(FormFeatureHelp, DominionNamesItsPilotsOrTellsOfAMissingOne) {
    DefinePilot(u"使い魔", u"クロ");
    DefinePilot(u"式神", u"シロ");
    Unit& one = Make({.features = u"支配=支配 使い魔"});
    EXPECT_EQ(Explain(one, u"支配"), u"クロの存在を維持し、仕えさせている。");
    Unit& two = Make({.features = u"支配=支配 使い魔 式神"});
    EXPECT_EQ(Explain(two, u"支配"), u"以下のユニットの存在を維持し、仕えさせている。;クロ  シロ  ");

    // The feature 幽霊 explains the word but defines no pilot. Unlike a form without a definition, a
    // missing pilot ends in an error window and an empty text.
    Unit& broken = Make({.features = u"支配=支配 使い魔 幽霊, 幽霊=解説 \"出ない\""});
    Text shown;
    ScriptedAnswers answers{scripted::CloseErrorWindow(&shown)};
    SetAnswerer(&answers);
    EXPECT_EQ(Explain(broken, u"支配"), u"");
    // The answerer is a pointer to a local object, so it is taken back before that object goes out
    // of scope.
    SetAnswerer(nullptr);
    EXPECT_EQ(shown, u"支配対象のパイロット「幽霊」のデータが定義されていません");
}

// With no words after the kind or the form, the sentence keeps its frame: 合体 begins at と, and the
// two lists end after their heading. The separator 分離 leaves has a space after it, that of 支配 has
// none.
TEST_F(FormFeatureHelp, ListsWithoutTheirWords) {
    struct Case {
        TextView features, feature, expected;
    };
    for (const Case& c : {
             Case{u"合体=合体 合体後", u"合体", u"と合体し合体後に変形。"},
             Case{u"分離=分離", u"分離", u"以下のユニットに分離。; "},
             Case{u"支配=支配", u"支配", u"以下のユニットの存在を維持し、仕えさせている。;"},
         }) {
        Unit& unit = Make({.features = c.features});
        EXPECT_EQ(Explain(unit, c.feature), c.expected) << ToUtf8(c.features);
    }
}

// These kinds need neither level nor data, so one unit can carry them together.
TEST_F(FormFeatureHelp, FixedTexts) {
    Unit& unit = Make({.features = u"母艦, 格納不可, 両手利き, 部隊ユニット, 召喚ユニット, 不安定"});
    EXPECT_EQ(Explain(unit, u"母艦"), u"他のユニットを格納し、修理・運搬可能。");
    EXPECT_EQ(Explain(unit, u"格納不可"), u"母艦に格納することが出来ない。");
    EXPECT_EQ(Explain(unit, u"両手利き"), u"両手に武器を装備可能。");
    EXPECT_EQ(Explain(unit, u"部隊ユニット"), u"複数のユニットによって構成された部隊ユニット。");
    EXPECT_EQ(Explain(unit, u"召喚ユニット"), u"召喚されたユニット。");
    EXPECT_EQ(Explain(unit, u"不安定"), u"ＨＰが最大値の1/4以下になると暴走する。");
}

}  // namespace
}  // namespace qel::status_tests
