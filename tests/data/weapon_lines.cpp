/*
 * Checks how a single weapon or ability line is read into an Armament, and how the class field and
 * the effect list are taken apart. ReadLine wraps the line in a small file, runs the reader for
 * weapons or abilities, and returns the armament, the warnings and a possible fault together, so a
 * test can look at all three. The kind of definition file is passed along because it changes a
 * limit and the wording of a message. The later tests call SplitClassField, SetEffect and
 * AddWeapon directly.
 */
#include <gtest/gtest.h>

#include "data/weapon_data.h"
#include "data/weapon_line.h"
#include "harness/printers.h"
#include "load_support.h"

namespace qel {
namespace {

using data_tests::Warnings;

/// Reads one line as the third line of a file, so that reports carry a line number.
struct LineRead {
    Armament armament;
    Warnings warnings;
    // Set when reading was cut short; a warning alone leaves it empty.
    std::optional<DataProblem> fault;
};

LineRead ReadLine(TextView line, bool ability, DefinitionFile kind = DefinitionFile::Unit) {
    LineRead read;
    try {
        ParseDataText(u"unit.txt", Concat(u"x\ny\n", line), read.warnings, [&](DataFile& file) {
            file.GetLine();
            file.GetLine();
            // The record header is not parsed here, so the name that reports should carry is set
            // by hand, after the two filler lines have been passed.
            file.SetRecordName(u"ユニット");
            const Text& text = file.GetLine();
            if (ability) {
                ReadAbilityLine(file, text, read.armament, kind);
            } else {
                ReadWeaponLine(file, text, read.armament, kind);
            }
        });
    } catch (const DataFault& fault) {
        // The fault is kept and not thrown on, so the warnings gathered before it are returned
        // too.
        read.fault = fault.problem();
    }
    return read;
}

TEST(WeaponLine, ReadsEveryField) {
    const auto read = ReadLine(u"ビームライフル, 1400, 1, 4, +10, 8, -, 100, AABA, +5, B <状態> (技能)", false);
    ASSERT_FALSE(read.fault);
    EXPECT_TRUE(read.warnings.problems.empty());
    // The key is the name followed by the number of weapons before it, which is 0 for the first
    // one.
    const WeaponData& w = read.armament.Weapon(u"ビームライフル0");
    EXPECT_EQ(w.Power, 1400);
    EXPECT_EQ(w.MinRange, 1);
    EXPECT_EQ(w.MaxRange, 4);
    EXPECT_EQ(w.Precision, 10);
    EXPECT_EQ(w.Bullet, 8);
    EXPECT_EQ(w.ENConsumption, 0);
    EXPECT_EQ(w.NecessaryMorale, 100);
    EXPECT_EQ(w.Adaption, u"AABA");
    EXPECT_EQ(w.Critical, 5);
    EXPECT_EQ(w.Class, u"B");
    EXPECT_EQ(w.NecessaryCondition, u"状態");
    EXPECT_EQ(w.NecessarySkill, u"技能");
}

TEST(WeaponLine, AMissingCommaWarnsOnceAndShiftsTheWordBack) {
    // The comma between power and minimum range is lost, so one field holds "1000 1". The first
    // word is taken as the power and the second as the minimum range, which puts every later field
    // back in its place.
    const auto read = ReadLine(u"剣, 1000 1, 2, +10, -, -, -, AAAA, +0, 格", false);
    ASSERT_FALSE(read.fault);
    EXPECT_EQ(read.warnings.Messages(), std::vector<Text>{u"剣の攻撃力の設定が間違っています。"});
    EXPECT_EQ(read.warnings.problems[0].lineNumber, 3);
    EXPECT_EQ(read.warnings.problems[0].recordName, u"ユニット");
    const WeaponData& w = read.armament.Weapon(1);
    EXPECT_EQ(w.Power, 1000);
    EXPECT_EQ(w.MinRange, 1);
    EXPECT_EQ(w.MaxRange, 2);
    EXPECT_EQ(w.Precision, 10);
    EXPECT_EQ(w.Adaption, u"AAAA");
    EXPECT_EQ(w.Class, u"格");
}

TEST(WeaponLine, LimitsAndFallbacks) {
    // A number above its limit is cut without a warning, 123456 to 99999, while a word that is no
    // number warns and gives a fallback, here 1 for the maximum range. A morale of -5 is raised to
    // 0. The class 格Lv2 is warned about but stored as written. A refused adaption becomes ---- for
    // a weapon, where a unit gets AAAA.
    const auto read = ReadLine(u"砲, 123456, 120, x, 2000, 120, 5000, -5, AAA, y, 格Lv2", false);
    ASSERT_FALSE(read.fault);
    EXPECT_EQ(
        read.warnings.Messages(),
        (std::vector<Text>{u"砲の最大射程の設定が間違っています。", u"砲の地形適応の設定が間違っています。",
                           u"砲のクリティカル率の設定が間違っています。", u"砲の属性のレベル指定が間違っています。"}));
    const WeaponData& w = read.armament.Weapon(1);
    EXPECT_EQ(w.Power, 99999);
    EXPECT_EQ(w.MinRange, 120);  // Only items limit the minimum range.
    EXPECT_EQ(w.MaxRange, 1);
    EXPECT_EQ(w.Precision, 999);
    EXPECT_EQ(w.Bullet, 99);
    EXPECT_EQ(w.ENConsumption, 999);
    EXPECT_EQ(w.NecessaryMorale, 0);
    EXPECT_EQ(w.Adaption, u"----");
    EXPECT_EQ(w.Class, u"格Lv2");
    EXPECT_EQ(
        ReadLine(u"砲, 1, 120, 1, 0, -, -, -, AAAA, 0, -", false, DefinitionFile::Item).armament.Weapon(1).MinRange,
        99);
}

TEST(WeaponLine, ANumberIsLimitedBeforeItMustFitItsField) {
    // 1e10 is beyond a 32-bit integer and 50000 beyond a 16-bit one; they pass because the limit
    // comes first.
    const auto weapon = ReadLine(u"砲, 1e10, 1, 99999, +50000, 99999, 99999, 50000, AAAA, -50000, 格", false);
    ASSERT_FALSE(weapon.fault);
    EXPECT_TRUE(weapon.warnings.problems.empty());
    const WeaponData& w = weapon.armament.Weapon(1);
    EXPECT_EQ(w.Power, 99999);
    EXPECT_EQ(w.MaxRange, 99);
    EXPECT_EQ(w.Precision, 999);
    EXPECT_EQ(w.Bullet, 99);
    EXPECT_EQ(w.ENConsumption, 999);
    EXPECT_EQ(w.NecessaryMorale, 1000);
    EXPECT_EQ(w.Critical, -999);
    // Precision and critical rate are also limited from below, at -999, and the morale at 0.
    const auto inItem = ReadLine(u"砲, 1, 99999, 1, -50000, -, -, -50000, AAAA, 0, -", false, DefinitionFile::Item);
    ASSERT_FALSE(inItem.fault);
    EXPECT_EQ(inItem.armament.Weapon(1).MinRange, 99);
    EXPECT_EQ(inItem.armament.Weapon(1).Precision, -999);
    EXPECT_EQ(inItem.armament.Weapon(1).NecessaryMorale, 0);

    const auto ability = ReadLine(u"修理, 回復Lv1, 99999, 99999, 99999, 50000, -", true);
    ASSERT_FALSE(ability.fault);
    const AbilityData& a = ability.armament.Ability(1);
    EXPECT_EQ(a.MaxRange, 99);
    EXPECT_EQ(a.Stock, 99);
    EXPECT_EQ(a.ENConsumption, 999);
    EXPECT_EQ(a.NecessaryMorale, 1000);
    EXPECT_EQ(ReadLine(u"修理, 回復Lv1, 1, 1, 0, -50000, -", true).armament.Ability(1).NecessaryMorale, 0);
    // The stock has an upper limit but no lower one, so -40000 reaches the width check unchanged
    // and ends the load.
    EXPECT_TRUE(ReadLine(u"修理, 回復Lv1, 1, -40000, 0, 0, -", true).fault);
}

// Halves go to the even neighbour before the limit and the field's width are applied; a word
// recovered from a lost comma has no limit but must still fit.
TEST(WeaponLine, RoundingAndWidthAtTheEdges) {
    // These lambdas capture nothing, which lets the table hold them as plain function pointers.
    const auto minRange = [](const WeaponData& w) { return w.MinRange; };
    const auto power = [](const WeaponData& w) { return w.Power; };
    const auto precision = [](const WeaponData& w) { return w.Precision; };
    const auto morale = [](const WeaponData& w) { return w.NecessaryMorale; };
    struct Case {
        TextView line;
        int (*field)(const WeaponData&);
        std::optional<int> stored;  // nothing: the record is malformed
    };
    // Rounding comes first: 2.5 gives 2 and 3.5 gives 4. -32768.5 becomes -32768, which still fits
    // 16 bits, but 32767.5 becomes 32768 and does not. 999.5 rounds to 1000 and is then cut to
    // 999. In the last three rows a comma is lost: a power of 1000000 is kept although the limit
    // is 99999, 1e10 gives a power of 0, and a minimum range of 40000 is a fault.
    const Case cases[] = {
        {u"砲, 1, 2.5, 2, 0, -, -, -, AAAA, 0, 格", minRange, 2},
        {u"砲, 1, 3.5, 4, 0, -, -, -, AAAA, 0, 格", minRange, 4},
        {u"砲, 1, -32768.5, 2, 0, -, -, -, AAAA, 0, 格", minRange, -32768},
        {u"砲, 1, 32767.5, 2, 0, -, -, -, AAAA, 0, 格", minRange, std::nullopt},
        {u"砲, 1, 1, 2, 999.5, -, -, -, AAAA, 0, 格", precision, 999},
        {u"砲, 1, 1, 2, 0, -, -, 1000.5, AAAA, 0, 格", morale, 1000},
        {u"砲, 99999.5, 1, 2, 0, -, -, -, AAAA, 0, 格", power, 99999},
        {u"砲, -2147483648.5, 1, 2, 0, -, -, -, AAAA, 0, 格", power, INT32_MIN},
        {u"砲, -2147483649.5, 1, 2, 0, -, -, -, AAAA, 0, 格", power, std::nullopt},
        {u"砲, 1000000 1, 2, 0, -, -, -, AAAA, 0, 格", power, 1000000},
        {u"砲, 1e10 1, 2, 0, -, -, -, AAAA, 0, 格", power, 0},
        {u"砲, 1, 40000 2, 0, -, -, -, AAAA, 0, 格", minRange, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto read = ReadLine(c.line, false);
        if (!c.stored) {
            ASSERT_TRUE(read.fault) << ToUtf8(c.line);
            // A number that does not fit is reported without a message of its own.
            EXPECT_EQ(read.fault->message, u"") << ToUtf8(c.line);
            continue;
        }
        ASSERT_FALSE(read.fault) << ToUtf8(c.line);
        EXPECT_EQ(c.field(read.armament.Weapon(1)), *c.stored) << ToUtf8(c.line);
    }
}

TEST(WeaponLine, FatalFaults) {
    struct Case {
        TextView line;
        TextView message;
    };
    // A line without any comma is taken for text that follows the weapons without a blank line,
    // hence the first message. Later gaps are named by field, with the weapon's name in front.
    const Case cases[] = {
        {u"剣", u"武器データの終りには空行を置いてください。"},
        {u", 1", u"武器名の設定が間違っています。"},
        {u"剣, 1000", u"剣の最小射程が抜けています。"},
        {u"剣, 1000, 1, 2, 0, -, -, -, AAAA", u"剣のクリティカル率が抜けています。"},
        {u"剣, 1000, 1, 2, 0, -, -, -, AAAA, 0", u"剣の武器属性が抜けています。"},
        // Numbers that still do not fit once limited: a minimum range has no limit outside items,
        // and no field but the precision, the critical rate and the morale has a lower one.
        {u"剣, 1, 40000, 2, 0, -, -, -, AAAA, 0, 格", u""},
        {u"剣, -1e10, 1, 2, 0, -, -, -, AAAA, 0, 格", u""},
        {u"剣, 1, 1, 2, 0, -40000, -, -, AAAA, 0, 格", u""},
    };
    for (const auto& c : cases) {
        const auto read = ReadLine(c.line, false);
        ASSERT_TRUE(read.fault) << ToUtf8(c.line);
        EXPECT_EQ(read.fault->message, c.message);
        // The line member holds the text of the refused line; its number is in lineNumber.
        EXPECT_EQ(read.fault->line, c.line);
    }
}

TEST(WeaponLine, TheWeaponStaysWhenALaterFieldIsRefused) {
    // The last comma is there with nothing behind it, which gives a warning. A line that stops
    // before that comma gives the fault listed above. The weapon and its other fields are kept
    // either way the power is refused.
    const auto read = ReadLine(u"剣, x, 1, 2, 0, -, -, -, AAAA, 0, ", false);
    EXPECT_EQ(read.armament.CountWeapon(), 1);
    EXPECT_EQ(read.warnings.Messages(),
              (std::vector<Text>{u"剣の攻撃力の設定が間違っています。", u"剣の武器属性の設定が間違っています。"}));
}

TEST(ClassField, SplitsClassConditionAndSkills) {
    struct Case {
        TextView field, cls, condition, skills;
    };
    // A dash means no class and is stored as empty text, also when skills follow it. The blanks
    // between the three parts are optional and do not end up in them.
    const Case cases[] = {
        {u"格 <c> (s)", u"格", u"c", u"s"},
        {u"格(s)", u"格", u"", u"s"},
        {u"-", u"", u"", u""},
        {u"格<c>", u"格", u"c", u""},
        {u"- (アイテム)", u"", u"", u"アイテム"},
        // The skills follow the blank after the condition, whatever brackets the condition holds.
        {u"格 <a(b)> (s)", u"格", u"a(b)", u"s"},
        // Skills written before the condition are not recognised.
        {u"格 (s) <c>", u"格 (s)", u"c", u""},
    };
    for (const auto& c : cases) {
        const ClassField parts = SplitClassField(c.field);
        EXPECT_EQ(parts.Class, c.cls) << ToUtf8(c.field);
        EXPECT_EQ(parts.NecessaryCondition, c.condition) << ToUtf8(c.field);
        EXPECT_EQ(parts.NecessarySkill, c.skills) << ToUtf8(c.field);
    }
}

TEST(AbilityLine, ReadsFieldsAndEffects) {
    // The effects share one field and are parted by blanks, so 補給 is a second effect and not a new
    // field.
    const auto read = ReadLine(u"修理装置, 回復Lv2 補給, 1, 3, -, 110, 援 (アイテム)", true);
    ASSERT_FALSE(read.fault);
    const AbilityData& a = read.armament.Ability(u"修理装置0");
    EXPECT_EQ(a.MaxRange, 1);
    EXPECT_EQ(a.Stock, 3);
    EXPECT_EQ(a.NecessaryMorale, 110);
    EXPECT_EQ(a.Class, u"援");
    EXPECT_TRUE(a.IsItem());
    ASSERT_EQ(a.CountEffect(), 2);
    EXPECT_EQ(a.EffectType(1), u"回復");
    EXPECT_EQ(a.EffectLevel(1), 2);
    EXPECT_EQ(a.EffectType(2), u"補給");
    // An effect written without Lv has level 0.
    EXPECT_EQ(a.EffectLevel(2), 0);
    EXPECT_EQ(a.EffectData(2), u"");
}

TEST(AbilityLine, UnitAndPilotFilesWordTheMissingCommaDifferently) {
    // The messages differ in one particle, に for units and には for pilots, so merging them into one
    // text would fail here.
    EXPECT_EQ(ReadLine(u"修理", true, DefinitionFile::Unit).fault->message,
              u"アビリティデータの終りに空行を置いてください。");
    EXPECT_EQ(ReadLine(u"修理", true, DefinitionFile::Pilot).fault->message,
              u"アビリティデータの終りには空行を置いてください。");
    EXPECT_EQ(ReadLine(u"修理, 回復Lv1, 1, 1, 0, 0", true).fault->message,
              u"修理のアビリティ属性の設定が抜けています。");
    EXPECT_EQ(ReadLine(u"修理, 回復Lvx, 1, 1, 0, 0, -", true).fault->message, u"");
}

TEST(AbilityEffects, DataInTheirNormalForm) {
    struct Case {
        TextView effects;
        TextView type;
        double level;
        TextView data;
    };
    // Data with a level or an equals sign of its own becomes name, level and rest: 耐性Lv1=ビ turns
    // into "耐性 1 ビ", with or without quotes around it. X=Y has no level, so two blanks meet. A
    // bare name stays as it is behind 召喚 but gets -1000 behind 付加. The text of 解説 is only trimmed.
    const Case cases[] = {
        {u"付加=バリア", u"付加", 0, u"バリア -1000"},
        {u"付加=バリアLv2=x", u"付加", 0, u"バリア 2 x"},
        {u"付加Lv3=\"耐性Lv1=ビ\"", u"付加", 3, u"耐性 1 ビ"},
        {u"召喚=X=Y", u"召喚", 0, u"X  Y"},
        {u"召喚=X", u"召喚", 0, u"X"},
        {u"解説=\" 説明 です \"", u"解説", 0, u"説明 です"},
        {u"状態Lv3=装甲劣化", u"状態", 3, u"装甲劣化"},
    };
    for (const auto& c : cases) {
        AbilityData ability;
        Text effects{c.effects};
        ability.SetEffect(effects);
        ASSERT_EQ(ability.CountEffect(), 1) << ToUtf8(c.effects);
        EXPECT_EQ(ability.EffectType(1), c.type);
        EXPECT_EQ(ability.EffectLevel(1), c.level);
        EXPECT_EQ(ability.EffectData(1), c.data) << ToUtf8(c.effects);
    }
}

TEST(AbilityEffects, RepeatedTypesAreCountedInTheirKeys) {
    AbilityData ability;
    Text effects{u"  回復Lv1 補給 回復Lv2 回復Lv3  "};
    // SetEffect also trims the text it is given, so the caller needs a variable of its own, and
    // the next line checks what is left in it.
    ability.SetEffect(effects);
    EXPECT_EQ(effects, u"回復Lv1 補給 回復Lv2 回復Lv3");
    EXPECT_EQ(ability.EffectLevel(u"回復"), 1);
    // The suffix counts the uses of the type and not the position: 回復Lv2 is the third element but
    // answers to 回復2.
    EXPECT_EQ(ability.EffectLevel(u"回復2"), 2);
    EXPECT_EQ(ability.EffectLevel(u"回復3"), 3);
    Text unbalanced{u"回復 (補給"};
    AbilityData none;
    // With an unclosed bracket no effect is stored, not even the 回復 in front of it, and nothing is
    // thrown.
    none.SetEffect(unbalanced);
    EXPECT_EQ(none.CountEffect(), 0);
}

TEST(Armament, AClashOfGeneratedKeysIsRefused) {
    Armament armament;
    armament.AddWeapon(u"A1").Power = 1;
    // Repeating a name is allowed, because the count makes the keys differ: B1 to B9. With A1 in
    // front there are now ten weapons, so the next name gets the suffix 10.
    for (int i = 0; i < 9; ++i) armament.AddWeapon(u"B");
    EXPECT_THROW(armament.AddWeapon(u"A"), RangeError);  // keyed "A10" like the first
    // The refused weapon leaves nothing behind, and the key still leads to the first one.
    EXPECT_EQ(armament.CountWeapon(), 10);
    EXPECT_EQ(armament.Weapon(u"A10").Power, 1);
}

}  // namespace
}  // namespace qel
