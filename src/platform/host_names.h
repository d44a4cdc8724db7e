// Between engine paths (backslashes, UTF-16) and host paths (slashes, the bytes that the file
// system holds). Used only inside the file layer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"

namespace qel::host {

/// The absolute form "\a\b\c" with "." and ".." taken away lexically, either separator accepted, a
/// drive letter read as the root, the dots and blanks that end a name dropped, and a relative path
/// taken from the working folder. "\" is the root.
/// Empty for an empty path or one that holds a character no file name can hold.
Text Normalised(TextView path);

/// A name as the file system holds it: UTF-8 when it is valid, else bytes in the code page.
Text DecodeName(std::string_view bytes);
std::string EncodeName(TextView name);

/// "/a/b" for "a/b" relative to the working folder; the host path unchanged when it is absolute.
std::string AbsoluteHostPath(std::string_view hostPath);

/// Up to and without the last slash ("/" for a child of the root).
std::string HostParent(const std::string& hostPath);
std::string HostJoin(const std::string& folder, std::string_view name);

/// The host path with every link followed, also a dangling one; what does not exist is appended as
/// written. Empty when the links loop.
std::string RealHostPath(const std::string& hostPath);

}  // namespace qel::host
