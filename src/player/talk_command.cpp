// Talk: a conversation that the scenario has written for two neighbours.
#include "map/map_grid.h"
#include "player/adjacent_target.h"
#include "player/command_endings.h"
#include "player/commands.h"
#include "script/event_outcome.h"
#include "script/events.h"
#include "shell/gui_lock.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

Text ConversationLabel(Unit& user, Unit& partner) {
    return Concat(u"会話 ", MainPilotID(user), u" ", MainPilotID(partner));
}

bool HasConversation(Unit& user, Unit& neighbour) {
    return Event::IsEventDefined(ConversationLabel(user, neighbour), false);
}

// The last partner in the scan order of the area.
Unit* LastPartner(Unit& user) {
    Unit* last = nullptr;
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            Unit* unit = Map::UnitAtPoint(x, y);
            if (unit != nullptr && unit != &user && Map::MaskData(x, y) == Map::kInArea) last = unit;
        }
    }
    return last;
}

}  // namespace

void StartTalkCommand() { StartAdjacentTargetCommand({u"会話", u"", HasConversation, LastPartner, true}); }

void FinishTalkCommand() {
    Unit* user = SelectedUnit;
    Unit* partner = SelectedTarget;
    if (user == nullptr || partner == nullptr) return;
    GUI::GUILocked lock;
    Pilot* talker = user->CountPilot() > 0 ? &user->Pilot(1) : nullptr;
    const auto outcome = Qel::RaiseEvent(u"会話", {MainPilotID(*user), MainPilotID(*partner)});
    if (outcome == Qel::EventOutcome::Finished) {
        // As every early end of a command: the screen is given back unlocked.
        Qel::IsScenarioFinished = false;
        return;
    }
    // A cancel has nothing left to stop: the conversation is over and the action ends.
    Qel::IsCanceled = false;
    // The conversation may have moved the pilot into another unit.
    if (talker != nullptr && talker->Unit != nullptr) SelectedUnit = talker->Unit;
    lock.Release();
    WaitCommand(false);
}

}  // namespace qel::Commands
