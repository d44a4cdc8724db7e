// Every entry of the intermission menu, on an installation as shipped, leads back to the menu with
// the army as it was.
#include <gtest/gtest.h>

#include "harness/list_steps.h"
#include "intermission_fixture.h"
#include "shell/list_box.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::intermission_tests {
namespace {

// Plays the intermission menu through a list of scripted answers and compares the army, written
// out as one string, before and after the screens are visited. Join flattens groups of answers
// into the single sequence that Play takes, so a ready-made group such as QuitFromMenu() can be
// appended whole. ArmyAsItWas() can stand between any two answers and reads the rosters afresh.
std::vector<Answer> Join(std::vector<std::vector<Answer>> parts) {
    std::vector<Answer> steps;
    for (auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

/// Who sits where: the army as the intermission keeps it.
Text Army() {
    Text army;
    for (int n = 1; n <= Units::Count(); ++n) {
        Unit& unit = Units::At(n);
        // The count is tested first because Pilot(1) needs a crew; an empty unit is written as
        // "name()".
        army += Concat(unit.Name(), u"(", unit.CountPilot() > 0 ? unit.Pilot(1).Name() : Text{}, u") ");
    }
    for (int n = 1; n <= Pilots::Count(); ++n) {
        Pilot& pilot = Pilots::At(n);
        army += Concat(pilot.Name(), u"@", pilot.Unit ? pilot.Unit->Name() : Text{u"-"}, u" ");
    }
    return army;
}

// Each seat appears twice, from the unit as 量産機(新兵) and from the pilot as 新兵@量産機, so a link broken
// on one side shows.
constexpr TextView kArmy = u"量産機(新兵) 飛行機(古兵) 新兵@量産機 古兵@飛行機 ";

Answer ArmyAsItWas() {
    return Check("the army", [] { EXPECT_EQ(Army(), kArmy); });
}

TEST(MenuFlow, TheStatusScreensLayTheArmyOutAndLeadBack) {
    Playthrough game{Campaign({})};
    // Sorting by 名称 must reorder the display only: the string follows roster order.
    const auto steps = Join({
        {ArmyAsItWas(), Choose(u"ユニットステータス"), PictureOfMap("intermission_unit_status"), OpenMapMenu(),
         ChooseMenuItem(u"インターミッションへ"), ArmyAsItWas()},
        {Choose(u"パイロットステータス"), PictureOfMap("intermission_pilot_status"), OpenMapMenu(),
         ChooseMenuItem(u"並べ替え"), Choose(u"名称"), OpenMapMenu(), ChooseMenuItem(u"インターミッションへ"),
         ArmyAsItWas()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty()) << ToUtf8(game.ErrorMessages().front());
}

TEST(MenuFlow, CancellingAndDecliningLeaveTheMenuUp) {
    Playthrough game{Campaign({})};
    const auto steps = Join({
        {CancelList(), Choose(u"データセーブ"), CancelDialog(), Choose(u"Qelを終了"), Confirm(false), ArmyAsItWas()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

}  // namespace
}  // namespace qel::intermission_tests
