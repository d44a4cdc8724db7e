#include "script_fixture.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "commands/registry.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/registration.h"
#include "support/folders.h"

namespace qel {

ScriptFixture::ScriptFixture(TextView eventFile, std::initializer_list<File> files, TextView fileName) {
    for (const File& file : files) folder.Write(file.path, file.content);
    Script::RegisterLanguage();
    Commands::RegisterScriptCommands();
    Qel::ScenarioPath = folder.path();
    path = folder.Write(fileName, eventFile);
    testing::internal::CaptureStderr();
    try {
        Event::InitEventData();
        Event::LoadEventData(path);
    } catch (const ProgramExit&) {
        loadEnded = true;
    }
    loadErrors = testing::internal::GetCapturedStderr();
}

std::string ScriptFixture::RunPrologue() {
    testing::internal::CaptureStderr();
    Event::HandleEvent(u"プロローグ");
    return testing::internal::GetCapturedStderr();
}

Text ScriptFixture::Value(TextView expression) const { return Expression::GetValueAsString(expression); }

}  // namespace qel
