/*
 * Shows what a special power does to one unit and words the messages for it. Gain and Loss keep
 * one order: value on the map, panels, then message. In event mode the PowerReport methods that
 * show or wait do nothing, so callers need no test of their own, while the free functions build
 * their text regardless.
 */
#include "battle/special_powers/power_reports.h"

#include "platform/clock.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/view_text.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::SpecialPowers {

bool PowerReport::IsWindowOpen() const { return GUI::IsMessageFormVisible(); }

void PowerReport::Show(bool thenPause) {
    if (isEvent_) return;
    // The selected unit is left out when it is the target, so that one unit does not fill both
    // places.
    Unit* beside = Commands::SelectedUnit == &target_ ? nullptr : Commands::SelectedUnit;
    if (!GUI::IsMessageFormVisible()) {
        GUI::OpenMessageForm(&target_, beside);
    } else {
        UpdatePanels();
    }
    if (thenPause) Sleep(150);
}

void PowerReport::UpdatePanels() {
    if (isEvent_) return;
    if (Commands::SelectedUnit && Commands::SelectedUnit != &target_) {
        GUI::UpdateMessageForm(&target_, Commands::SelectedUnit);
    } else {
        GUI::UpdateMessageForm(&target_);
    }
}

void PowerReport::Pause(int milliseconds) {
    if (!isEvent_) Sleep(milliseconds);
}

void PowerReport::Draw(const Text& change) {
    // A second change in the same report still reaches the panels and the message, but not the
    // map. In event mode drawn_ stays false.
    if (isEvent_ || drawn_) return;
    GUI::DrawSysString(target_.X, target_.Y, change, false);
    drawn_ = true;
}

void PowerReport::Message(const Text& message) {
    if (!isEvent_) GUI::DisplaySysMessage(message);
}

void PowerReport::Gain(double level, int change, TextView term, TextView name) {
    // The level, not the change, picks the form: level 1 with change 30 draws "+30", level -1 with
    // change -30 draws "-30", which GainMessage negates to print 30.
    Draw(level >= 0 ? Concat(u"+", change) : ToText(change));
    UpdatePanels();
    Message(GainMessage(name, term, change, level));
}

void PowerReport::Loss(int loss, const Text& message) {
    Draw(ToText(loss));
    UpdatePanels();
    Message(message);
}

Text GainMessage(TextView name, TextView term, int change, double level) {
    if (level < 0) return Concat(name, u"の", term, u"が", -change, u"減少した。");
    return Concat(name, u"の", term, u"が", change, u"回復した。");
}

Text LossMessage(Unit& target, TextView term, int loss) {
    const bool ownLoss = Commands::SelectedUnit == &target;
    return Concat(target.Nickname(), u"の", term, ownLoss ? u"が" : u"を", loss,
                  ownLoss ? u"減少した。" : u"減少させた。");
}

Text DamageMessage(TextView name, int loss) { return Concat(name, u"に", loss, u"のダメージを与えた。"); }

Text UserPilotID(Pilot* user) {
    // Without a user the ID is empty; a user without a unit, or whose unit has no pilots, gives
    // their own ID.
    if (!user || !user->Unit) return user ? user->ID : Text{};
    Unit& unit = *user->Unit;
    Pilot* main = unit.CountPilot() > 0 ? unit.MainPilot() : nullptr;
    return main ? main->ID : user->ID;
}

}  // namespace qel::SpecialPowers
