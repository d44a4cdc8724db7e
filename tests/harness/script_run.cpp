#include "harness/script_run.h"

#include "base/errors.h"
#include "commands/registry.h"
#include "script/call_frames.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/open_files.h"
#include "script/ports.h"
#include "script/registration.h"
#include "script/variables.h"
#include "support/folders.h"

namespace qel {
namespace {

// Collects what would have been shown instead of opening a window.
class RecordingScreen : public Script::ScreenPort {
public:
    void ShowError(TextView message) override { errors.emplace_back(message); }
    std::vector<Text> errors;
};

RecordingScreen& Screen() {
    static RecordingScreen screen;
    return screen;
}

void RegisterOnce() {
    static const bool registered = [] {
        Script::RegisterLanguage();
        Commands::RegisterScriptCommands();
        return true;
    }();
    (void)registered;
}

}  // namespace

ScriptRun::ScriptRun(TextView script) : eventFile_(folder_.Write(u"story.eve", script)) {
    RegisterOnce();
    Screen().errors.clear();
    Script::SetScreenPort(&Screen());
    Qel::ScenarioPath = folder_.path();
    Qel::AppPath = program_.path();
    Event::GlobalVariableList.Clear();
    Event::LocalVariableList.Clear();
}

ScriptRun::~ScriptRun() {
    OpenFiles::CloseAll();
    Script::SetScreenPort(nullptr);
}

bool ScriptRun::Run() {
    try {
        Event::LoadEventData(eventFile_);
        Event::HandleEvent(u"プロローグ");
    } catch (const ProgramExit&) {
        return false;
    }
    return true;
}

Text ScriptRun::Value(TextView expression) const { return Expression::GetValueAsString(expression); }

const std::vector<Text>& ScriptRun::errors() const { return Screen().errors; }

}  // namespace qel
