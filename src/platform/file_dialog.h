// The desktop's dialogs that choose a file to open or to save, opened without blocking and waited
// for in `WaitUntil`. Paths are engine paths.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

/// One entry of the list of file types.
struct FileType {
    Text label;
    /// "*." and the extension, or "*.*" for all files.
    Text pattern;
    friend bool operator==(const FileType&, const FileType&) = default;
};

namespace FileDialog {

/// Extensions come without the dot; an empty type name ends the list.
struct Request {
    Text title;
    Text folder;
    Text fileName;
    /// 1 all files, 2 to 4 the given types; 0 the first entry.
    int filterIndex = 0;
    Text typeName1, extension1, typeName2, extension2, typeName3, extension3;
};

/// All files first, then the given types in order.
std::vector<FileType> FileTypes(const Request& request);
/// The entry of the list shown first, from 0.
int SelectedType(const Request& request);

/// The chosen full path; empty when the player cancels. The file must exist.
Text LoadFileDialog(TextView title, TextView folder, TextView fileName, int filterIndex, TextView typeName1,
                    TextView extension1, TextView typeName2 = {}, TextView extension2 = {}, TextView typeName3 = {},
                    TextView extension3 = {});
/// The chosen full path; empty when the player cancels. The folder must exist.
Text SaveFileDialog(TextView title, TextView folder, TextView fileName, int filterIndex, TextView typeName1,
                    TextView extension1, TextView typeName2 = {}, TextView extension2 = {}, TextView typeName3 = {},
                    TextView extension3 = {});

}  // namespace FileDialog
}  // namespace qel
