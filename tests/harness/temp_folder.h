#pragma once

#include <string_view>

#include "base/text.h"

namespace qel {

/// A fresh folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// The engine path, with a closing backslash.
    const Text& path() const { return path_; }
    Text operator/(TextView relativePath) const { return Concat(path_, relativePath); }

    /// Writes code page 932, making folders as needed, and answers the full path.
    Text Write(TextView relativePath, TextView content) const;
    Text WriteBytes(TextView relativePath, std::string_view bytes) const;
    /// Empty when the file is missing.
    Text Read(TextView relativePath) const;

private:
    Text path_;
};

}  // namespace qel
