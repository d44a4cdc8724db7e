// Runs one script workload once and prints what it left in `result`, so that the workload can be
// counted in instructions beside the same work in other languages (tools/count_instructions.py).
//     qel_script_workload FILE.eve
// The prologue runs under Event::HandleEvent, the one function that the count collects in: the
// registrations, the roster and the load before it are no part of the figure.
#include <cstdio>
#include <optional>
#include <string>

#include "commands/registry.h"
#include "commands/unit_foreach_world.h"
#include "harness/stage_definitions.h"
#include "harness/temp_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/registration.h"
#include "support/folders.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/script_world.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// The allied units that the workloads walk, the same in every language: unit n has
// 500 + (n × 37) mod 1500 HP and a pilot of level 1 + n mod 30.
constexpr int kAllies = 100;

void DeployAllies() {
    LoadStageDefinitions(kMassUnit, kSoldierPilot, kPlainTerrain);
    for (int n = 1; n <= kAllies; ++n) {
        Unit& unit = *Units::Add(u"量産機", 0, Side::Ally);
        Pilots::Add(u"兵士(ザコ)", 1 + n % 30, Side::Ally)->Ride(unit);
        unit.SetHP(500 + (n * 37) % 1500);
        unit.Status = UnitStatus::Deployed;
    }
}

int RunOnce(const std::string& workload) {
    const std::optional<std::string> bytes = ReadFileBytes(FromHostPath(workload));
    if (!bytes) {
        std::fprintf(stderr, "cannot read %s\n", workload.c_str());
        return 1;
    }
    Script::RegisterLanguage();
    Commands::RegisterScriptCommands();
    // The units answer the script as in play: unit functions, data names and ForEach's sets.
    InstallUnitScriptWorld();
    RegisterUnitSystemVariables();
    Commands::InstallRosterForEachWorld();
    DeployAllies();
    // Kept as UTF-8 beside the other languages' files; scenarios are written in the code page.
    const TempFolder scenario;
    const Text file = scenario.Write(u"workload.eve", FromUtf8(*bytes));
    Qel::ScenarioPath = Text{FolderOf(file)};
    Qel::AppPath = Qel::ScenarioPath;
    Event::InitEventData();
    Event::LoadEventData(file);
    Event::HandleEvent(u"プロローグ");
    // Every workload sets done at its end; a run that did not get there measured nothing.
    if (Expression::GetValueAsString(u"done") != u"1") {
        std::fprintf(stderr, "%s did not run to its end\n", workload.c_str());
        return 1;
    }
    std::printf("%s\n", ToUtf8(Expression::GetValueAsString(u"result")).c_str());
    return 0;
}

}  // namespace
}  // namespace qel

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.eve\n", argv[0]);
        return 2;
    }
    return qel::RunOnce(argv[1]);
}
