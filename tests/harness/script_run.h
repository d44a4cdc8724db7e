// Runs a scenario's prologue in a temporary scenario folder, so that a test can read what the
// script computed, wrote and reported.
#pragma once

#include <string>

#include "base/text.h"
#include "harness/temp_folder.h"

namespace qel {

class ScriptRun {
public:
    /// Writes `script` as the scenario's event file; Run() then loads it and raises its prologue.
    explicit ScriptRun(TextView script);
    ScriptRun(const ScriptRun&) = delete;
    ScriptRun& operator=(const ScriptRun&) = delete;
    ~ScriptRun();

    /// Another file of the scenario folder, written before Run().
    void AddFile(TextView relativePath, TextView content) const { folder_.Write(relativePath, content); }
    /// Loads the event file, checks its blocks and raises the prologue. False when the program
    /// would have ended (a load error, Quit).
    bool Run();

    /// The value of an expression, evaluated now.
    Text Value(TextView expression);
    /// Everything the error window showed, in order, as UTF-8.
    const std::string& errors() const { return errors_; }
    const TempFolder& folder() const { return folder_; }

private:
    TempFolder folder_;
    TempFolder program_;
    Text eventFile_;
    std::string errors_;
};

}  // namespace qel
