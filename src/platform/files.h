// The file system behind engine paths: either separator, any letter case. Folder listings are
// cached; the engine's own writes refresh them at once, and changes from outside within a second.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "platform/paths.h"

namespace qel {

/// The absolute engine path of a host path, which may be relative to the working folder.
Text FromHostPath(std::string_view hostPath);
/// The host's spelling of as much of the path as exists, followed by the rest as written.
std::string ToHostPath(TextView path);
/// The executable's folder, with a closing backslash.
Text ProgramFolder();

inline namespace GeneralLib {
/// True for a file or a folder.
bool FileExists(TextView path);
}  // namespace GeneralLib
bool IsFile(TextView path);
bool IsFolder(TextView path);
/// The last component as the file system spells it; empty when it does not exist.
Text SpelledFileName(TextView path);
/// True when both lead to the same place, links followed.
bool IsSamePath(TextView a, TextView b);
/// True when the path, which need not exist, lies strictly inside the folder with all links followed.
bool IsInsideFolder(TextView path, TextView folder);

/// Counts the engine's own changes to files and folders (writes, copies, renames, removals and new
/// folders): what a caller learnt of the file system stays true while the count stays the same,
/// but for changes from outside.
std::uint64_t EngineFileChanges();

enum class Listing { Files, Folders, Both };
/// The matching names, sorted, without "." and "..".
std::vector<Text> ListFolder(TextView folder, TextView pattern = u"*", Listing kind = Listing::Files);

// Empty when the file cannot be read.
std::optional<std::string> ReadFileBytes(TextView path);
std::optional<Text> ReadTextFile(TextView path);

// Everything below throws FileError when it fails.

/// Writes beside the target, flushes and renames, so that a failure leaves the old file whole.
void WriteFileBytes(TextView path, std::string_view bytes);
void WriteTextFile(TextView path, TextView text);
/// Makes missing parents too; an existing folder is no error.
void CreateFolder(TextView path);
void RemoveFile(TextView path);
/// With all that it holds. Links inside it are removed, not followed.
void RemoveFolder(TextView path);
void RenameFile(TextView from, TextView to);
void CopyFile(TextView from, TextView to);

/// A text file that a script writes piece by piece, in the code page. A replaced file is written
/// beside its target and takes its place when closed, so that the old one stays whole until then.
/// It is closed when destroyed.
class OutputFile {
public:
    enum class Mode { Replace, Append };
    OutputFile(TextView path, Mode mode);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    void Write(TextView text);
    void Flush();
    /// Throws FileError when the file cannot be completed; closing twice is harmless.
    void Close();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::string hostPath_;
    /// Empty when appending.
    std::string tempPath_;
};

}  // namespace qel
