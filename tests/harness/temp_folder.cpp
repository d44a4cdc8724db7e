#include "harness/temp_folder.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/cp932.h"
#include "platform/files.h"

namespace qel {

// Made through the engine rather than mkdtemp, so that its cached listing of the parent knows of it at
// once. The process number, a count and the time keep the names apart.
TempFolder::TempFolder() {
    static int made = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string name =
        "qel-" + std::to_string(getpid()) + "-" + std::to_string(++made) + "-" + std::to_string(now % 1'000'000'007);
    path_ = AsFolder(FromHostPath((std::filesystem::temp_directory_path() / name).string()));
    CreateFolder(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(ToHostPath(path_), ignored);
}

Text TempFolder::Write(TextView relativePath, TextView content) const {
    return WriteBytes(relativePath, EncodeCp932(content));
}

Text TempFolder::WriteBytes(TextView relativePath, std::string_view bytes) const {
    Text path = *this / relativePath;
    CreateFolder(FolderOf(path));
    WriteFileBytes(path, bytes);
    return path;
}

Text TempFolder::Read(TextView relativePath) const { return ReadTextFile(*this / relativePath).value_or(u""); }

}  // namespace qel
