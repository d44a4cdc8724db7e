#pragma once

#include <exception>
#include <string>

#include "base/text.h"

namespace qel {

/// Anything that an author's input can cause. The command frame and the loaders catch this type.
class EngineError : public std::exception {
public:
    explicit EngineError(Text message = {});
    const Text& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    Text message_;
    std::string utf8_;
};

/// Ends the running label; the message is shown with the script's file and line.
class ScriptError : public EngineError {
public:
    using EngineError::EngineError;
};

/// A bad index or a number that does not fit. Its message is for developers, not for the screen.
class RangeError : public EngineError {
public:
    using EngineError::EngineError;
};

/// The file system refused an operation. Its message is for developers, not for the screen.
class FileError : public EngineError {
public:
    using EngineError::EngineError;
};

/// A save or map file does not hold what its reader expects.
class RecordError : public EngineError {
public:
    using EngineError::EngineError;
};

enum class ExitStatus { Success = 0, Failure = 1 };

/// Unwinds to main. Deliberately no std::exception, so that no error trap can swallow it.
struct ProgramExit {
    ExitStatus status;
};

}  // namespace qel
