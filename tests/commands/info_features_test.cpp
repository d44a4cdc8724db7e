/*
 * Asks Info about the features and skills of units, pilots and items and compares the text it
 * answers. Kinds that end in データ are looked up in the definitions, while the others need a live
 * object, which Crewed or NewItem creates first. The expected values follow from the definition
 * texts in the fixture, so a change there changes the answers here.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "info_fixture.h"
#include "units/item.h"
#include "units/unit.h"

namespace qel::commands_tests {
namespace {

using InfoFeatures = InfoWorldTest;

TEST_F(InfoFeatures, CountsAndPositionsOfFeaturesAndSkills) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"}, 10);
    NewItem(u"剣");
    // ケイ is at level 10, short of the 20 that 援護 needs, so the live pilot has one skill and the
    // definition two. A position past the end, or a name where a position belongs, gives empty
    // text.
    const struct {
        std::vector<Text> arguments;
        Text answer;
    } cases[] = {
        {{u"ユニット", gm.ID, u"特殊能力数"}, ToText(gm.CountFeature())},
        {{u"ユニットデータ", u"ジム", u"特殊能力数"}, u"2"},
        {{u"ユニットデータ", u"ジム", u"特殊能力", u"2"}, u"シールド"},
        {{u"ユニットデータ", u"ジム", u"特殊能力", u"シールド"}, u""},
        {{u"パイロット", u"ケイ", u"特殊能力数"}, u"1"},
        {{u"パイロット", u"ケイ", u"特殊能力", u"1"}, u"底力"},
        // 底力 is written twice, at two levels; 援護 comes at 20.
        {{u"パイロットデータ", u"ケイ", u"特殊能力数"}, u"2"},
        {{u"パイロットデータ", u"ケイ", u"特殊能力", u"2"}, u"援護"},
        {{u"パイロットデータ", u"ケイ", u"特殊能力", u"3"}, u""},
        {{u"アイテム", u"剣", u"特殊能力数"}, u"1"},
        {{u"アイテムデータ", u"剣", u"特殊能力", u"1"}, u"格闘強化"},
        {{u"非戦闘員", u"ナレーター", u"特殊能力数"}, u""},
    };
    for (const auto& c : cases) EXPECT_EQ(Info(c.arguments), c.answer) << ToUtf8(c.arguments.back());
}

TEST_F(InfoFeatures, LevelsDataAndPresenceByNameOrPosition) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"}, 10);
    // A feature written without a level, such as シールド, counts as 1, and an absent one as 0. 底力 is
    // defined at Lv2 and Lv3, and the definition answers 3.
    const struct {
        std::vector<Text> arguments;
        TextView answer;
    } cases[] = {
        {{u"ユニットデータ", u"ジム", u"特殊能力レベル", u"バリア"}, u"2"},
        {{u"ユニットデータ", u"ジム", u"特殊能力レベル", u"1"}, u"2"},
        {{u"ユニットデータ", u"ジム", u"特殊能力レベル", u"シールド"}, u"1"},
        {{u"ユニットデータ", u"ジム", u"特殊能力レベル", u"ない能力"}, u"0"},
        {{u"ユニットデータ", u"ジム", u"特殊能力データ", u"バリア"}, u"非表示"},
        {{u"パイロット", u"ケイ", u"特殊能力レベル", u"底力"}, u"3"},
        {{u"パイロットデータ", u"ケイ", u"特殊能力レベル", u"1"}, u"3"},
        {{u"パイロットデータ", u"ケイ", u"特殊能力所有", u"援護"}, u"1"},
        {{u"パイロット", u"ケイ", u"特殊能力所有", u"援護"}, u"0"},
        {{u"アイテムデータ", u"剣", u"特殊能力レベル", u"格闘強化"}, u"1"},
        {{u"ユニット", gm.ID, u"特殊能力所有", u"シールド"}, u"1"},
    };
    // The failure text reads the third and fourth arguments, so a case added here needs at least
    // four.
    for (const auto& c : cases) {
        EXPECT_EQ(Info(c.arguments), c.answer) << ToUtf8(c.arguments[2]) << " " << ToUtf8(c.arguments[3]);
    }
}

TEST_F(InfoFeatures, AnAliasIsAskedAsItsEntryThatBeginsWithItsNameElseItsFirst) {
    // ボール has シールド but no バリア, and 守り is asked as バリア, so it answers 0 although シールド is the
    // alias's first entry. 防壁 falls back to that first entry and answers 1.
    Unit& ball = Crewed(u"ボール");
    Unit& gm = Crewed(u"ジム");
    // 守り: the entry バリア=守り begins with the alias's name. 防壁: none does, so シールド.
    EXPECT_EQ(Info({u"ユニット", ball.ID, u"特殊能力所有", u"守り"}), u"0");
    EXPECT_EQ(Info({u"ユニット", gm.ID, u"特殊能力所有", u"守り"}), u"1");
    EXPECT_EQ(Info({u"ユニット", ball.ID, u"特殊能力所有", u"防壁"}), u"1");
    EXPECT_EQ(Info({u"ユニットデータ", u"ジム", u"特殊能力レベル", u"守り"}), u"2");
}

TEST_F(InfoFeatures, HelpTextsAndNecessarySkillsOnlyWhereTheyExist) {
    Crewed(u"ジム", {u"ケイ"}, 10);
    EXPECT_EQ(Info({u"ユニットデータ", u"ジム", u"特殊能力解説", u"バリア"}), u"");
    EXPECT_EQ(Info({u"パイロット", u"ケイ", u"特殊能力必要技能", u"底力"}), u"");
    // Only the presence of a help text is checked, so its wording may change freely.
    EXPECT_NE(Info({u"パイロット", u"ケイ", u"特殊能力解説", u"底力"}), u"");
    EXPECT_EQ(Info({u"ユニットデータ", u"ジム", u"特殊能力必要技能", u"バリア"}), u"");
}

}  // namespace
}  // namespace qel::commands_tests
