/*
 * Runs a script's prologue against the engine's global state and gathers what reaches standard
 * error. The constructor writes the script, points the engine at temporary folders, installs an
 * answerer that closes windows, and clears both variable lists; Run() then loads and raises the
 * event, and Value() evaluates against the state left behind. Since paths and variables are
 * global, constructing a second ScriptRun takes them over from the first.
 */
#include "harness/script_run.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "commands/registry.h"
#include "harness/answers.h"
#include "platform/answering.h"
#include "script/call_frames.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/open_files.h"
#include "script/registration.h"
#include "script/variables.h"
#include "support/folders.h"

namespace qel {
namespace {

// Closes every window the engine waits on, as a player dismissing error messages would; what they
// said reaches standard error as well.
class ClosingAnswers final : public Answerer {
public:
    void Answer(const Question& question, Millis) override {
        if (question.window != nullptr) Simulate::Close(*question.window);
    }
};

void RegisterOnce() {
    static const bool registered = [] {
        Script::RegisterLanguage();
        Commands::RegisterScriptCommands();
        return true;
    }();
    (void)registered;
}

}  // namespace

// folder_ is declared before eventFile_, so it already exists when this initialiser writes into
// it.
ScriptRun::ScriptRun(TextView script) : eventFile_(folder_.Write(u"story.eve", script)) {
    StartOffscreen();
    // Static because the engine keeps being pointed at it after this constructor has returned.
    static ClosingAnswers answers;
    SetAnswerer(&answers);
    RegisterOnce();
    Qel::ScenarioPath = folder_.path();
    Qel::AppPath = program_.path();
    Event::GlobalVariableList.Clear();
    Event::LocalVariableList.Clear();
}

ScriptRun::~ScriptRun() { OpenFiles::CloseAll(); }

bool ScriptRun::Run() {
    // The error window writes each message to standard error as well.
    testing::internal::CaptureStderr();
    bool finished = true;
    try {
        Event::InitEventData();
        Event::LoadEventData(eventFile_);
        Event::HandleEvent(u"プロローグ");
    } catch (const ProgramExit&) {
        // Caught here so that the capture below still ends and its messages are kept.
        finished = false;
    }
    errors_ += testing::internal::GetCapturedStderr();
    return finished;
}

Text ScriptRun::Value(TextView expression) {
    testing::internal::CaptureStderr();
    Text value = Expression::GetValueAsString(expression);
    errors_ += testing::internal::GetCapturedStderr();
    return value;
}

}  // namespace qel
