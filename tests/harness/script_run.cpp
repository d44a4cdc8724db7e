#include "harness/script_run.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "commands/registry.h"
#include "harness/answers.h"
#include "platform/answering.h"
#include "platform/window.h"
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

// Keeps the text of every error window and closes it, as a player reading on would.
class ErrorRecorder final : public Answerer {
public:
    void Answer(const Question& question, Millis) override {
        if (question.asked != Asked::Window || question.window->Title() != u"エラー") {
            ADD_FAILURE() << "the script asks for " << question.Describe();
            throw UnansweredQuestion{question.Describe()};
        }
        errors.push_back(question.window->ControlText(1));
        Simulate::Close(*question.window);
    }
    std::vector<Text> errors;
};

ErrorRecorder& Recorder() {
    static ErrorRecorder recorder;
    return recorder;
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
    StartOffscreen();
    RegisterOnce();
    Recorder().errors.clear();
    SetAnswerer(&Recorder());
    Qel::ScenarioPath = folder_.path();
    Qel::AppPath = program_.path();
    Event::GlobalVariableList.Clear();
    Event::LocalVariableList.Clear();
}

ScriptRun::~ScriptRun() {
    OpenFiles::CloseAll();
    SetAnswerer(nullptr);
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

const std::vector<Text>& ScriptRun::errors() const { return Recorder().errors; }

}  // namespace qel
