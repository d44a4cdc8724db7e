// Names that an author ties to script variables, such as the hero's chosen name.
#include <gtest/gtest.h>

#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/printers.h"
#include "load_support.h"
#include "script/variables.h"

namespace qel {
namespace {

TEST(ScriptNames, AHeroNicknameReadsItsVariableEachTime) {
    Expression::SetVariableAsString(u"主人公愛称", u"アキラ");
    UnitData unit;
    unit.SetNickname(u"主人公");
    unit.SetKanaName(u"主人公");
    EXPECT_EQ(unit.Nickname(), u"アキラ");
    // With no reading variable set, the reading is made from the nickname as shown; once set, that
    // variable wins.
    EXPECT_EQ(unit.KanaName(), u"あきら");
    Expression::SetVariableAsString(u"主人公読み仮名", u"あきらくん");
    EXPECT_EQ(unit.KanaName(), u"あきらくん");
    Expression::SetVariableAsString(u"主人公愛称", u"ユウ");
    EXPECT_EQ(unit.Nickname(), u"ユウ");
    // Script variables outlive the test, so they are removed to keep later tests from seeing them.
    Expression::UndefineVariable(u"主人公愛称");
    Expression::UndefineVariable(u"主人公読み仮名");
}

TEST(ScriptNames, PilotsAreFoundByTheNicknameAsShown) {
    Expression::SetVariableAsString(u"主人公愛称", u"アキラ");
    PilotDataList list;
    data_tests::Warnings warnings;
    list.LoadText(u"pilot.txt",
                  u"ヒーロー\n主人公, C, AAAA, 1\n特殊能力なし\n1, 1, 1, 1, 1, 1, 普通\nＳＰなし\na.bmp, -\n",
                  warnings);
    EXPECT_EQ(list.Item(u"ヒーロー")->KanaName(), u"あきら");  // made from the nickname as shown
    EXPECT_EQ(list.Item(u"アキラ")->Name, u"ヒーロー");
    // The list is not loaded again, so the lookup itself has to notice the new value: the old
    // nickname must fail and the new one succeed.
    Expression::SetVariableAsString(u"主人公愛称", u"ユウ");
    EXPECT_FALSE(list.IsDefined(u"アキラ"));
    EXPECT_TRUE(list.IsDefined(u"ユウ"));
    Expression::UndefineVariable(u"主人公愛称");
}

TEST(ScriptNames, WeaponNicknamesExpandAndDropTheirNote) {
    Expression::SetVariableAsString(u"武器名", u"光剣");
    WeaponData weapon;
    // The variable is filled in first, giving 光剣(改), and then the bracketed note at the end is
    // dropped.
    weapon.Name = u"$(武器名)(改)";
    EXPECT_EQ(weapon.Nickname(), u"光剣");
    Expression::UndefineVariable(u"武器名");
}

}  // namespace
}  // namespace qel
