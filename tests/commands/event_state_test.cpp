#include "base/records.h"
#include "harness/printers.h"
#include "harness/script_run.h"
#include "script/events.h"
#include "script/line_table.h"
#include "script/saved_variables.h"
#include "support/game_state.h"

namespace qel {
namespace {

constexpr TextView kScenario =
    u"プロローグ:\nRequire extra.eve\nClearEvent \"ターン 2 味方\"\nkept = \"a\"\"b\"\nExit\n"
    u"ターン 2 味方:\nExit\nターン 3 味方:\nExit\n";

// Suspend data brings back the variables, the labels switched off and the files that Require added,
// into a table loaded afresh from the scenario's files.
TEST(EventState, RestoresVariablesSwitchesAndRequiredFiles) {
    ScriptRun run{kScenario};
    run.AddFile(u"extra.eve", u"追加:\nReturn 済み\n");
    ASSERT_TRUE(run.Run()) << run.errors();
    ASSERT_FALSE(Event::IsEventDefined(u"ターン 2 味方"));
    RecordWriter out;
    Event::SaveEventData(out);

    Event::LoadEventData(run.folder() / u"story.eve", u"リストア");
    EXPECT_TRUE(Event::IsEventDefined(u"ターン 2 味方"));
    EXPECT_EQ(run.Value(u"追加()"), u"追加()");
    RecordReader in{out.text()};
    Event::RestoreEventData(in, Qel::kVersionNumber);

    EXPECT_FALSE(Event::IsEventDefined(u"ターン 2 味方"));
    EXPECT_TRUE(Event::IsEventDefined(u"ターン 3 味方"));
    EXPECT_EQ(run.Value(u"kept"), u"a\"\"b");
    EXPECT_EQ(run.Value(u"追加()"), u"済み");
}

}  // namespace
}  // namespace qel
