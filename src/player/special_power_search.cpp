// The map command that finds the allied pilots who know a power, and shows the chosen one's unit.
#include "base/general_lib.h"
#include "data/special_power.h"
#include "player/commands.h"
#include "player/special_power_lists.h"
#include "script/expression.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "status/status_panel.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// A pilot in seat 1 who is not the unit's main pilot does not fight, so has no powers to offer.
bool KnowsAndFights(Pilot& pilot, TextView power) {
    Unit* unit = pilot.Unit;
    // The order matters: a pilot without a unit has to be turned away before the unit's status is
    // read.
    if (pilot.Party != Side::Ally || unit == nullptr || unit->Status != UnitStatus::Deployed) return false;
    if (!pilot.IsSpecialPowerAvailable(power)) return false;
    // This agrees with FightingCrew, which leaves the same pilot out. Otherwise a power marked as
    // unknown and this list could disagree.
    if (unit->CountPilot() > 0 && &unit->Pilot(1) == &pilot && unit->MainPilot() != &pilot) return false;
    return true;
}

Text ShortNames(Pilot& pilot) {
    Text names;
    for (int i = 1; i <= pilot.CountSpecialPower(); ++i) {
        // All defined powers are named here, whether or not the pilot has the SP for them.
        if (const SpecialPowerData* known = Qel::SpecialPowerDefList().Item(pilot.SpecialPower(i)))
            names += known->ShortName;
    }
    return names;
}

Text KnowerRow(Pilot& pilot, TextView power) {
    Text row =
        Concat(RightPaddedString(pilot.Nickname(), 19), RightPaddedString(Concat(pilot.SP(), u"/", pilot.MaxSP()), 10),
               RightPaddedString(ShortNames(pilot), 12));
    // A knower who is short of SP stays in the list with a note, as the search asks who knows the
    // power, not who can use it now.
    if (pilot.SP() < pilot.SpecialPowerCost(power)) row += Concat(u" ", Expression::Term(u"ＳＰ"), u"不足");
    // The unit is read without a test; KnowsAndFights has already made sure there is one.
    if (pilot.Unit->Action() == 0) row += u" 行動済";
    return row;
}

// Null when the player goes back to the powers.
Pilot* ChooseKnower(TextView power) {
    std::vector<Pilot*> knowers;
    std::vector<Text> rows{Text{}};
    for (Pilot* pilot : Pilots::Snapshot()) {
        if (!KnowsAndFights(*pilot, power)) continue;
        knowers.push_back(pilot);
        rows.push_back(KnowerRow(*pilot, power));
    }
    const bool lifeSize = Expression::IsOptionDefined(u"等身大基準");
    const Text sp = Expression::Term(u"SP", nullptr, 2);
    // The label fills 19 columns with full-width letters counted as two (5 x 2 + 9, or 4 x 2 +
    // 11), the width KnowerRow gives the nickname.
    const Text heading = Concat(lifeSize ? u"ユニット           " : u"パイロット         ", sp, u"/Max", sp, u"  ",
                                Expression::Term(u"スペシャルパワー"));
    GUI::ListItemFlag.clear();
    GUI::ListItemComment.clear();
    GUI::TopItem = 1;
    // The height is changed for this list alone, so the reduction must follow before any return.
    GUI::EnlargeListBoxHeight();
    const int chosen = GUI::ListBox(lifeSize ? u"ユニット選択" : u"パイロット選択", rows, heading);
    GUI::ReduceListBoxHeight();
    if (chosen < 1 || chosen > static_cast<int>(knowers.size())) return nullptr;
    return knowers[static_cast<std::size_t>(chosen - 1)];
}

void ShowTheUnitOf(Pilot& pilot) {
    // Only for a pilot that ChooseKnower answered, whose unit is known to exist and to be
    // deployed.
    Unit& unit = *pilot.Unit;
    GUI::Center(unit.X, unit.Y);
    GUI::RefreshScreen();
    Status::DisplayUnitStatus(unit, 0);
    if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"ユニット選択", &unit);
}

}  // namespace

void SearchSpecialPowerCommand() {
    GUI::GUILocked lock;
    // Unlike the choice of a borrowed power, the search includes the powers that call an ally's.
    const std::vector<const SpecialPowerData*> powers = PowersByReading(true);
    std::vector<bool> unknown;
    unknown.reserve(powers.size());
    // Worked out once, before the loop: looking through the lists does not change who knows what.
    for (const SpecialPowerData* power : powers) unknown.push_back(!IsKnownByAllyOnTheMap(power->Name));
    // A cancel among the pilots brings the powers back; only a cancel among the powers or a chosen
    // pilot ends the search.
    for (;;) {
        const SpecialPowerData* power = ChooseFromPowerList(powers, unknown);
        if (power == nullptr) {
            CancelCommand();
            return;
        }
        if (Pilot* pilot = ChooseKnower(power->Name)) {
            SelectedSpecialPower.clear();
            ShowTheUnitOf(*pilot);
            return;
        }
    }
}

}  // namespace qel::Commands
