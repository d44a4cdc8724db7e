#include "player/commands.h"
#include "shell/main_window_input.h"
#include "status/status_panel.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// The main window's clicks drive the command machine; its status panel shows units.
class PlayerWindowPort final : public GUI::MainWindowPort {
public:
    void ProceedCommand(bool byRightClick) override { Commands::ProceedCommand(byRightClick); }
    void CancelCommand() override { Commands::CancelCommand(); }
    void InstantUnitStatusDisplay(int x, int y) override { Status::InstantUnitStatusDisplay(x, y); }
    void ClearUnitStatus() override { Status::ClearUnitStatus(); }
    Unit* DisplayedUnit() override { return Status::DisplayedUnit; }
    int DisplayedPilotIndex() override { return Status::DisplayedPilotIndex; }
    void DisplayUnitStatus(Unit& unit, int crewIndex) override { Status::DisplayUnitStatus(unit, crewIndex); }
    // A press on the face pages on to the additional support too.
    int CrewCount(Unit& unit) override { return CountCrew(unit); }
};

}  // namespace

void InstallMainWindowPort() {
    static PlayerWindowPort port;
    GUI::SetMainWindowPort(&port);
}

}  // namespace qel::Commands
