// Loading a scenario of 100,000 lines: reading, cutting comments, joining, labels, parsing and
// the block check.
#include <benchmark/benchmark.h>

#include "base/errors.h"
#include "commands/registry.h"
#include "harness/target.h"
#include "harness/temp_folder.h"
#include "script/line_table.h"
#include "script/registration.h"
#include "support/folders.h"

namespace qel {
namespace {

// Each round adds ten lines under a label of its own (Sub0, Sub10, ...), so n counts lines. For
// 100,000 lines the loop ends at n = 100,000, after 10,000 rounds. A round has at most 142
// characters, 1.42 million in all, so the bound of 2 million characters is not what stops it.
Text LongScenario(int lines) {
    Text text = u"プロローグ:\n";
    for (int n = 0; text.size() < static_cast<std::size_t>(lines) * 20 && n < lines; n += 10) {
        text += Concat(u"Sub", n, u":\n");
        text += u"Local a = Args(1) * 2 // doubled\n";
        text += u"If a > 10 Then\n";
        text += u"  b[a] = \"long \" & a\n";
        text += u"Else\n";
        text += u"  Call Other a _\n";
        text += u"    1\n";
        text += u"EndIf\n";
        text += u"Return b[a]\n";
        text += u"# a comment line\n";
    }
    return text;
}

void LoadHundredThousandLines(benchmark::State& state) {
    SetTarget(state, 200ms);
    Script::RegisterLanguage();
    Commands::RegisterScriptCommands();
    static TempFolder folder;
    Qel::ScenarioPath = folder.path();
    const Text path = folder.Write(u"long.eve", LongScenario(100'000));
    // Called once, outside the timed loop: each iteration loads the same file again with no reset
    // in between.
    Event::InitEventData();
    for (auto _ : state) Event::LoadEventData(path);
    state.counters["lines"] = Event::LastLine();
}
BENCHMARK(LoadHundredThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
