// Reading one data file record by record, and telling the author what is wrong with it.
#pragma once

#include <functional>

#include "base/errors.h"
#include "base/text.h"
#include "support/line_reader.h"

namespace qel {

/// What a loader found wrong, with everything the report names.
struct DataProblem {
    Text message;
    Text fileName;
    int lineNumber = 0;
    Text line;
    Text recordName;
};

/// A malformed record: loading stops. The message may be empty ("…のデータが不正です。" alone).
class DataFault : public EngineError {
public:
    explicit DataFault(DataProblem problem) : EngineError(problem.message), problem_(std::move(problem)) {}
    const DataProblem& problem() const { return problem_; }

private:
    DataProblem problem_;
};

/// Where the warnings of a load go. In play they open the error window; tests collect them.
class DataReporter {
public:
    virtual ~DataReporter() = default;
    virtual void Warn(const DataProblem& problem) = 0;
};

/// The reporter of play: the data-error window.
DataReporter& WindowReporter();

/// One open data file: its logical lines, the physical line counter, and the record being read.
class DataFile {
public:
    DataFile(Text fileName, Text content, DataReporter& reporter)
        : fileName_(std::move(fileName)), reader_(std::move(content)), reporter_(&reporter) {}

    bool AtEnd() const { return reader_.AtEnd(); }
    /// The next logical line, remembered for the reports. Empty for an empty line and at the end.
    const Text& GetLine();
    const Text& LastLine() const { return line_; }
    int LineNumber() const { return reader_.LineNumber(); }
    const Text& FileName() const { return fileName_; }

    /// The name that reports give the record being read.
    void SetRecordName(TextView name) { recordName_ = Text{name}; }
    const Text& RecordName() const { return recordName_; }

    /// A refused field: the report is shown and loading goes on.
    void Warn(TextView message) const;
    /// A malformed record: throws DataFault.
    [[noreturn]] void Fail(TextView message = {}) const;
    DataProblem Problem(TextView message) const;

private:
    Text fileName_;
    LineReader reader_;
    DataReporter* reporter_;
    Text line_;
    Text recordName_;
};

/// Reads a whole file with `parse`. A file that cannot be read is reported as "<path>が開けません。"
/// (the suffix may differ), a malformed record with the data-error report; both end the program.
/// Any other engine error inside a record (a number too large, say) is a malformed record too.
void LoadDataFile(TextView path, const std::function<void(DataFile&)>& parse, TextView cannotOpen = u"が開けません。");

/// Parses text as if it were a file, for loaders and tests: DataFault escapes instead of ending the program.
void ParseDataText(TextView fileName, Text content, DataReporter& reporter,
                   const std::function<void(DataFile&)>& parse);

}  // namespace qel
