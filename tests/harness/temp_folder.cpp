#include "harness/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "base/cp932.h"
#include "base/errors.h"
#include "platform/files.h"

namespace qel {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "qel-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw FileError{u"cannot make a temporary folder"};
    path_ = AsFolder(FromHostPath(name));
    // Made again through the file layer, so that its cached listing of the parent shows it at once.
    std::filesystem::remove(name);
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
