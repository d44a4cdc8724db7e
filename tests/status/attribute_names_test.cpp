/*
 * Checks the short names of attribute codes, first from the built-in wording with no unit given,
 * then with a unit that brings names of its own. The last table covers the rule that turns a
 * weapon's name into an ability's by changing its ending.
 */
#include "status/attribute_names.h"
#include "help_fixture.h"
#include "units/unit.h"

namespace qel::status_tests {
namespace {

using AttributeNames = HelpTest;

struct NameCase {
    TextView code;
    bool isAbility;
    TextView expected;
};

TEST_F(AttributeNames, NamesEveryKindOfRow) {
    // 弱, 効 and 剋 are prefixes: what follows them is put before 属性, so 弱火 gives 火属性弱点付加攻撃, and 弱
    // alone leaves that place empty. Unknown and empty codes both give an empty name.
    const NameCase cases[] = {
        {u"弱火", false, u"火属性弱点付加攻撃"},
        {u"効光", false, u"光属性有効付加攻撃"},
        {u"剋オ", false, u"オ属性使用妨害攻撃"},
        {u"弱", false, u"属性弱点付加攻撃"},
        {u"Ｂ", false, u"ビーム攻撃"},
        {u"Ｂ", true, u"ビームアビリティ"},
        {u"竜", true, u"竜殺しのアビリティ"},
        {u"永", true, u"永続アビリティ"},
        {u"共", false, u"弾薬共有武器"},
        {u"共", true, u"使用回数共有アビリティ"},
        {u"音", true, u"音波アビリティ"},
        {u"吸", false, u"ＨＰ吸収攻撃"},
        {u"尽", false, u"全ＥＮ消費攻撃"},
        {u"援", false, u"支援専用アビリティ"},
        {u"Ｍ直", false, u"直線型マップ攻撃"},
        {u"火", false, u"火属性"},
        {u"銃", true, u"銃アビリティ"},
        {u"ほげ", false, u""},
        {u"ほげ", true, u""},
        {u"", false, u""},
    };
    // The flag is printed too, because codes such as Ｂ and 共 stand in the table once for each
    // kind.
    for (const NameCase& c : cases)
        EXPECT_EQ(Help::AttributeName(nullptr, c.code, c.isAbility), c.expected) << ToUtf8(c.code) << c.isAbility;
}

TEST_F(AttributeNames, AUnitNamesInItsOwnWords) {
    const Unit& unit = MakeUnit(u"試験機");
    EXPECT_EQ(Help::AttributeName(&unit, u"吸", false), u"体力吸収攻撃");
    // The unit's own name for a code stands as written, for abilities too.
    EXPECT_EQ(Help::AttributeName(&unit, u"Ｂ", false), u"光線");
    // No ending is exchanged or added here, unlike the built-in ビームアビリティ for the same code.
    EXPECT_EQ(Help::AttributeName(&unit, u"Ｂ", true), u"光線");
    // Having names of its own does not make the unit answer for a code it does not know.
    EXPECT_EQ(Help::AttributeName(&unit, u"ほげ", true), u"");
}

TEST_F(AttributeNames, AnAbilitysNameEndsInTheAbilityWordWhateverBuiltIt) {
    // The ending rule also reads names made from a prefix, a term or a plain row.
    const NameCase cases[] = {
        {u"弱火", true, u"火属性弱点付加アビリティ"},
        {u"剋オ", true, u"オ属性使用妨害アビリティ"},
        {u"全", true, u"全てのアビリティ"},
        {u"低攻", true, u"攻撃力低下アビリティ"},
        {u"吸", true, u"ＨＰ吸収アビリティ"},
        {u"Ｍ直", true, u"直線型マップアビリティ"},
        {u"Ｒ", true, u"低改造アビリティ"},
        {u"告", true, u"死の宣告"},
        {u"化", true, u"変化"},
        {u"援", true, u"支援専用アビリティ"},
    };
    // Names without the ending 攻撃, such as 死の宣告 for 告 and 変化 for 化, come through unchanged.
    for (const NameCase& c : cases)
        EXPECT_EQ(Help::AttributeName(nullptr, c.code, c.isAbility), c.expected) << ToUtf8(c.code);
}

}  // namespace
}  // namespace qel::status_tests
