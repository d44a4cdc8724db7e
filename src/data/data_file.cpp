/*
 * Runs a parser over the text of a data file and turns failures into reports that name file, line
 * and record. LoadDataFile reads the file and passes the text to ParseDataText, which wraps it in
 * a DataFile for the parser. Warnings go to the reporter and parsing continues, while a DataFault
 * travels up to LoadDataFile.
 */
#include "data/data_file.h"

#include "platform/files.h"
#include "support/error_report.h"

namespace qel {

const Text& DataFile::GetLine() {
    line_ = reader_.GetLine();
    return line_;
}

DataProblem DataFile::Problem(TextView message) const {
    // Taken from the current reading position, so a problem must be raised before the next line is
    // read.
    return {Text{message}, fileName_, LineNumber(), line_, recordName_};
}

void DataFile::Warn(TextView message) const { reporter_->Warn(Problem(message)); }

void DataFile::Fail(TextView message) const { throw DataFault{Problem(message)}; }

namespace {

void ShowDataError(const DataProblem& problem) {
    GUI::DataErrorMessage(problem.message, problem.fileName, problem.lineNumber, problem.line, problem.recordName);
}

class ErrorWindowReporter final : public DataReporter {
public:
    void Warn(const DataProblem& problem) override { ShowDataError(problem); }
};

}  // namespace

DataReporter& WindowReporter() {
    static ErrorWindowReporter reporter;
    return reporter;
}

void ParseDataText(TextView fileName, Text content, DataReporter& reporter,
                   const std::function<void(DataFile&)>& parse) {
    DataFile file{Text{fileName}, std::move(content), reporter};
    try {
        parse(file);
    } catch (const DataFault&) {
        // DataFault is itself an EngineError; without this handler the next one would replace its
        // message with an empty one.
        throw;
    } catch (const EngineError&) {
        // A number too large for its field, a level that is not a number, and the like.
        file.Fail();
    }
}

void LoadDataFile(TextView path, const std::function<void(DataFile&)>& parse, TextView cannotOpen) {
    auto content = ReadTextFile(path);
    if (!content) {
        GUI::ErrorMessage(Concat(path, cannotOpen));
        Qel::TerminateQel(ExitStatus::Failure);
    }
    try {
        ParseDataText(path, std::move(*content), WindowReporter(), parse);
    } catch (const DataFault& fault) {
        // The fault carries its own copy of the details, since the DataFile is already gone here.
        ShowDataError(fault.problem());
        Qel::TerminateQel(ExitStatus::Failure);
    }
}

}  // namespace qel
