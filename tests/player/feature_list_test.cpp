// The unit command 特殊能力一覧: which skills and features it lists, in what order, and the help
// text of the one chosen.
#include "player/feature_list.h"
#include "lists_fixture.h"
#include "script/expression.h"
#include "status/skill_help.h"
#include "units/pilot.h"

namespace qel {
namespace {

using namespace list_steps;

class FeatureListTest : public ListsWorld {
protected:
    static std::vector<Text> RowTexts(Unit& unit) {
        std::vector<Text> texts;
        for (const Commands::FeatureListRow& row : Commands::FeatureListRows(unit)) texts.push_back(row.text);
        return texts;
    }
    static void ExpectBackOnTheMap() {
        EXPECT_FALSE(GUI::IsListBoxVisible());
        EXPECT_FALSE(GUI::IsMessageFormVisible());
        EXPECT_FALSE(Script::Screen().IsGUILocked());
        EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    }
};

using Texts = std::vector<Text>;

TEST_F(FeatureListTest, SkillsComeFirstThenOwnFeaturesInactiveOnesIncludedThenLentOnes) {
    Unit& unit = PlaceUnit(u"観測機", u"ナギ", Side::Ally, 5, 5);
    EXPECT_EQ(RowTexts(unit), (Texts{u"底力Lv2", u"格闘強化Lv0.5", u"ＥＮ強化Lv1", u"シールド"}));

    // A lent feature follows the unit's own; a skill the pilot has already is not listed again.
    unit.AddCondition(u"ＨＰ回復付加", 3, 1);
    unit.AddCondition(u"底力付加２", 3, 2);
    unit.Update();
    ASSERT_GE(unit.AdditionalFeaturesNum, 1);
    EXPECT_EQ(RowTexts(unit), (Texts{u"底力Lv2", u"格闘強化Lv0.5", u"ＥＮ強化Lv1", u"シールド", u"ＨＰ回復Lv1"}));
}

TEST_F(FeatureListTest, ALentSkillThatIsHiddenOrOnlyExplainsItselfIsNotListed) {
    Unit& unit = PlaceUnit(u"観測機", u"ナギ", Side::Ally, 5, 5);
    // Data long enough to live outside the text's own buffer, as the scenario's words often are.
    unit.AddCondition(u"集中力付加２", 3, 1, u"非表示 この能力は一覧には出ない");
    unit.AddCondition(u"見切り付加２", 3, 1, u"解説 説明だけの能力で一覧には出ない");
    unit.AddCondition(u"ＨＰ回復付加", 3, 1, u"回復 この能力は貸されて一覧に出る");
    unit.Update();
    // The lent feature goes by the name its data gives.
    EXPECT_EQ(RowTexts(unit), (Texts{u"底力Lv2", u"格闘強化Lv0.5", u"ＥＮ強化Lv1", u"シールド", u"回復"}));
}

TEST_F(FeatureListTest, EquipmentClassesAreListedOnlyWhenItemsAreExchanged) {
    Unit& unit = PlaceUnit(u"観測機", u"ナギ", Side::Ally, 5, 5);
    unit.AddCondition(u"武器クラス付加", -1, 1, u"剣");
    unit.Update();
    ASSERT_TRUE(unit.IsFeatureAvailable(u"武器クラス"));
    EXPECT_NE(RowTexts(unit).front(), u"武器・防具クラス");
    Expression::DefineGlobalVariable(u"Option(アイテム交換)");
    EXPECT_EQ(RowTexts(unit).front(), u"武器・防具クラス");
}

TEST_F(FeatureListTest, AUnitWithoutCrewListsItsFeaturesOnly) {
    Unit& unit = PlaceUnit(u"観測機", u"", Side::Ally, 5, 5);
    EXPECT_EQ(RowTexts(unit), (Texts{u"格闘強化Lv0.5", u"ＥＮ強化Lv1", u"シールド"}));
}

// From the unit's menu: the list, a feature's explanation, a skill's, and the list closed.
TEST_F(FeatureListTest, ChoosingARowShowsItsHelpAndTheListComesBack) {
    GUI::MouseX = GUI::MouseY = 40;
    Unit& unit = PlaceUnit(u"観測機", u"ナギ", Side::Ally, GUI::PixelToMapX(40), GUI::PixelToMapY(40));
    ShownList shown;
    ScriptedAnswers answers{ChooseMenuItem(u"特殊能力一覧"),
                            Noting(shown, Choose(u"格闘強化Lv0.5"), "feature_list"),
                            ReadMessage("feature_help"),
                            Choose(u"底力Lv2"),
                            ReadMessage(),
                            CancelList()};
    Commands::ProceedCommand(false);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(shown.caption, u"特殊能力一覧");
    EXPECT_EQ(shown.heading, u"能力名");
    EXPECT_EQ(shown.rows, (Texts{u"底力Lv2", u"格闘強化Lv0.5", u"ＥＮ強化Lv1", u"シールド"}));
    const Text skillHelp = Help::SkillHelpMessage(*unit.MainPilot(), u"底力");
    ASSERT_FALSE(skillHelp.empty());
    EXPECT_EQ(SystemMessages(),
              (Texts{u"<b>格闘強化Lv0.5</b>;パイロットの格闘を+2。", Concat(u"<b>底力Lv2</b>;", skillHelp)}));
    ExpectBackOnTheMap();
}

TEST_F(FeatureListTest, ASingleRowIsExplainedAtOnceAndNoRowShowsNothing) {
    Unit& shield = PlaceUnit(u"盾機", u"アキ", Side::Ally, 3, 3);
    Commands::SelectedUnit = &shield;
    {
        ScriptedAnswers answers{ReadMessage()};
        Commands::FeatureListCommand();
        EXPECT_TRUE(answers.finished());
    }
    ASSERT_EQ(SystemMessages().size(), 1u);
    EXPECT_TRUE(SystemMessages().front().starts_with(u"<b>シールド</b>;"));
    ExpectBackOnTheMap();

    Unit& plain = PlaceUnit(u"試作機", u"ハル", Side::Ally, 4, 4);
    Commands::SelectedUnit = &plain;
    ScriptedAnswers none;
    Commands::FeatureListCommand();
    EXPECT_TRUE(none.asked().empty());
    ExpectBackOnTheMap();
}

}  // namespace
}  // namespace qel
