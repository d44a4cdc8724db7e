/*
 * Writes an event file and its companions to a folder, loads them with the script language and
 * commands registered, and keeps the reported errors as text. The constructor does the whole load;
 * RunPrologue and Value then work on the global state it leaves behind.
 */
#include "script_fixture.h"

#include <gtest/gtest.h>

#include <utility>

#include "base/errors.h"
#include "commands/registry.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/ports.h"
#include "script/registration.h"
#include "support/folders.h"

namespace qel {
namespace {

/// Keeps what scripts report instead of opening the error window.
class RecordingScreen : public Script::ScreenPort {
public:
    void ShowError(TextView message) override {
        ScriptFixture::Shown() += ToUtf8(message);
        ScriptFixture::Shown() += '\n';
    }
};
// The screen port still points here after a fixture is gone, so the object has to live as long as
// the program.
RecordingScreen g_screen;

/// What was shown since the last call.
std::string TakeShown() { return std::exchange(ScriptFixture::Shown(), {}); }

}  // namespace

// One text serves all fixtures, so it must be emptied before each use.
std::string& ScriptFixture::Shown() {
    static std::string shown;
    return shown;
}

ScriptFixture::ScriptFixture(TextView eventFile, std::initializer_list<File> files, TextView fileName) {
    for (const File& file : files) folder.Write(file.path, file.content);
    Script::RegisterLanguage();
    Commands::RegisterScriptCommands();
    Qel::ScenarioPath = folder.path();
    path = folder.Write(fileName, eventFile);
    Script::SetScreenPort(&g_screen);
    // Drops messages from earlier work, so loadErrors holds this load alone.
    TakeShown();
    try {
        Event::InitEventData();
        Event::LoadEventData(path);
    } catch (const ProgramExit&) {
        loadEnded = true;
    }
    loadErrors = TakeShown();
}

std::string ScriptFixture::RunPrologue() {
    TakeShown();
    Event::HandleEvent(u"プロローグ");
    return TakeShown();
}

Text ScriptFixture::Value(TextView expression) const { return Expression::GetValueAsString(expression); }

}  // namespace qel
