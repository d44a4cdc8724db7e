/*
 * Covers the weapon and ability questions of Info: counts, the choice by position or name, single
 * fields, attribute letters with their levels, and the effects of abilities. Two helpers build the
 * argument lists for a live unit and for the definition of ジム, so that the same question can be
 * put to both. The live unit reflects its present state, such as the bullets left, while a
 * definition answers from what was loaded and has no names for its attribute letters.
 */
#include <gtest/gtest.h>

#include "data/item_data.h"
#include "data/weapon_data.h"
#include "harness/printers.h"
#include "info_fixture.h"
#include "rules/weapon_power.h"
#include "units/unit.h"

namespace qel::commands_tests {
namespace {

using InfoWeapons = InfoWorldTest;

// The letter is sent along even when it is empty, so these queries must treat an empty last
// argument as none given.
Text WeaponOf(const Unit& unit, TextView weapon, TextView sub, TextView letter = {}) {
    return Commands::AnswerInfo({u"ユニット", unit.ID, u"武器", Text{weapon}, Text{sub}, Text{letter}});
}

Text DefinedWeapon(TextView weapon, TextView sub, TextView letter = {}) {
    return Commands::AnswerInfo({u"ユニットデータ", u"ジム", u"武器", Text{weapon}, Text{sub}, Text{letter}});
}

TEST_F(InfoWeapons, APilotCountsTheWeaponsOfItsOwnDefinition) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    EXPECT_EQ(Info({u"ユニット", gm.ID, u"武器数"}), u"3");
    // ケイ is aboard a unit with three weapons, but the count looks at the pilot's own definition,
    // which has none.
    EXPECT_EQ(Info({u"パイロット", u"ケイ", u"武器数"}), u"0");
    EXPECT_EQ(Info({u"アイテムデータ", u"剣", u"武器数"}), u"1");
    EXPECT_EQ(Info({u"ユニットデータ", u"ジム", u"アビリティ数"}), u"1");
}

TEST_F(InfoWeapons, WeaponsAreChosenByPositionOrDefinitionName) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    // An empty sub-word answers the name, the same as 名称.
    EXPECT_EQ(WeaponOf(gm, u"2", u""), u"サーベル");
    EXPECT_EQ(WeaponOf(gm, u"サーベル", u"名称"), u"サーベル");
    EXPECT_EQ(WeaponOf(gm, u"サーベル", u"必要気力"), u"110");
    // There are three weapons, so 4 and 0 are out of range. Unlike a 特殊能力 index, a bad weapon
    // position gives the empty text and does not throw.
    EXPECT_EQ(WeaponOf(gm, u"4", u"名称"), u"");
    EXPECT_EQ(WeaponOf(gm, u"0", u"名称"), u"");
    EXPECT_EQ(WeaponOf(gm, u"ない武器", u"名称"), u"");
    EXPECT_EQ(WeaponOf(gm, u"1", u"ない項目"), u"");
    EXPECT_EQ(WeaponOf(gm, u"1", u"攻撃力"), ToText(WeaponPower(gm, 1)));
}

TEST_F(InfoWeapons, BulletsOfARuntimeWeaponAreSpentButNotThoseOfItsDefinition) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    EXPECT_EQ(DefinedWeapon(u"ライフル", u"最大弾数"), u"8");
    EXPECT_EQ(DefinedWeapon(u"ライフル", u"弾数"), u"8");
    // ライフル is weapon 1. Setting its count to 3 changes only 弾数 of this unit.
    gm.SetBullet(1, 3);
    EXPECT_EQ(WeaponOf(gm, u"ライフル", u"弾数"), u"3");
    EXPECT_EQ(WeaponOf(gm, u"ライフル", u"最大弾数"), ToText(gm.MaxBullet(1)));
}

TEST_F(InfoWeapons, AttributeLettersOfDefinitionsAndUnits) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    // 射BL12 reads as the letter 射 followed by B at level 12. A letter without a level, such as 射,
    // answers 0. 属性名称 and 属性解説 are empty for the definition, though the unit can name 射.
    const struct {
        TextView sub;
        TextView letter;
        TextView definition;
    } cases[] = {
        {u"属性", u"", u"射BL12"},    {u"属性所有", u"B", u"1"},    {u"属性所有", u"武", u"0"},
        {u"属性レベル", u"B", u"12"}, {u"属性レベル", u"射", u"0"}, {u"属性名称", u"B", u""},
        {u"属性解説", u"B", u""},     {u"使用可", u"", u"1"},       {u"修得", u"", u"1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefinedWeapon(u"ライフル", c.sub, c.letter), c.definition) << ToUtf8(c.sub);
    }
    EXPECT_EQ(WeaponOf(gm, u"ライフル", u"属性所有", u"B"), u"1");
    EXPECT_EQ(WeaponOf(gm, u"ライフル", u"属性レベル", u"B"), u"12");
    EXPECT_NE(WeaponOf(gm, u"ライフル", u"属性名称", u"射"), u"");
}

// A letter written as the argument of 弱, 効 or 剋 is not the weapon's own, except at the start.
TEST_F(InfoWeapons, LettersOfADefinitionSkipThoseAfterAPrefix) {
    // A reference into the shared definition list: the loop overwrites the letters in place, so
    // the written text is saved and restored after it.
    WeaponData& blade = Qel::ItemDefList().Item(u"剣")->Weapon(1);
    const Text written = blade.Class;
    // In 弱BL3BL2 the first B belongs to 弱, so its level 3 is passed over and the second B gives 2.
    // In 弱B no B is left, so 属性所有 is 0, while the leading B of B弱B counts. A level without digits
    // is 0, and a sign is kept as written, so BL+5 gives +5.
    const struct {
        TextView classes;
        TextView sub;
        TextView answer;
    } cases[] = {
        {u"弱B射B", u"属性所有", u"1"},     {u"弱B", u"属性所有", u"0"},     {u"B弱B", u"属性所有", u"1"},
        {u"弱BL3BL2", u"属性レベル", u"2"}, {u"効BL3", u"属性レベル", u"0"}, {u"BL12射", u"属性レベル", u"12"},
        {u"BLx", u"属性レベル", u"0"},      {u"BL", u"属性レベル", u"0"},    {u"BL+5", u"属性レベル", u"+5"},
    };
    for (const auto& c : cases) {
        blade.Class = Text{c.classes};
        EXPECT_EQ(Info({u"アイテムデータ", u"剣", u"武器", u"1", Text{c.sub}, u"B"}), c.answer) << ToUtf8(c.classes);
    }
    blade.Class = written;
}

TEST_F(InfoWeapons, AFractionalLevelInADefinitionAnswersItsWholeDigits) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    const auto ability = [](std::vector<Text> rest) {
        std::vector<Text> arguments{u"ユニットデータ", u"ジム", u"アビリティ", u"修理装置"};
        arguments.insert(arguments.end(), rest.begin(), rest.end());
        return Commands::AnswerInfo(arguments);
    };
    // The live unit gives 1.5 for the same letter; the definition's answer stops before the
    // decimal point.
    EXPECT_EQ(ability({u"属性レベル", u"術"}), u"1");
    EXPECT_EQ(Info({u"ユニット", gm.ID, u"アビリティ", u"1", u"属性レベル", u"術"}), u"1.5");
    EXPECT_EQ(ability({u"最大射程"}), u"1");
    EXPECT_EQ(ability({u"使用回数"}), u"3");
}

TEST_F(InfoWeapons, EffectsOfAbilitiesCountFromOne) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    for (const TextView kind : {u"ユニット", u"ユニットデータ"}) {
        // The live unit is asked by its ID and the definition by its name, and both have to give
        // the same effects.
        const Text name = kind == u"ユニット" ? gm.ID : Text{u"ジム"};
        const auto effect = [&](TextView sub, TextView n) {
            return Commands::AnswerInfo({Text{kind}, name, u"アビリティ", u"修理装置", Text{sub}, Text{n}});
        };
        EXPECT_EQ(effect(u"効果数", u""), u"2");
        EXPECT_EQ(effect(u"効果タイプ", u"1"), u"回復");
        EXPECT_EQ(effect(u"効果レベル", u"1"), u"1.5");
        EXPECT_EQ(effect(u"効果タイプ", u"2"), u"補給");
        // There are two effects, so 0 and 3 lie just outside. These, and the non-number 一, give
        // the empty text.
        EXPECT_EQ(effect(u"効果タイプ", u"0"), u"");
        EXPECT_EQ(effect(u"効果タイプ", u"3"), u"");
        EXPECT_EQ(effect(u"効果データ", u"一"), u"");
    }
}

}  // namespace
}  // namespace qel::commands_tests
