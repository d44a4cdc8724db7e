// Runs one script workload once and prints what it left in `result`, so that the whole run can be
// counted in instructions beside the same work in other languages (tools/count_instructions.py).
//     qel_script_workload FILE.eve
#include <cstdio>
#include <optional>
#include <string>

#include "commands/registry.h"
#include "harness/temp_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/registration.h"
#include "support/folders.h"

namespace qel {
namespace {

int RunOnce(const std::string& workload) {
    const std::optional<std::string> bytes = ReadFileBytes(FromHostPath(workload));
    if (!bytes) {
        std::fprintf(stderr, "cannot read %s\n", workload.c_str());
        return 1;
    }
    Script::RegisterLanguage();
    Commands::RegisterScriptCommands();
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
