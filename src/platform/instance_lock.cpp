#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/files.h"

namespace qel {
namespace {

/// The lock lives outside the installation, so that a read-only installation can be locked too;
/// its name comes from the folder's real path, so that two spellings of one folder share it.
std::string LockFilePath(TextView folder) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::weakly_canonical(ToHostPath(folder), error);
    if (error) real = ToHostPath(folder);
    std::string spelled = real.string();
    while (spelled.size() > 1 && spelled.back() == '/') spelled.pop_back();

    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : spelled) hash = (hash ^ c) * 1099511628211ULL;

    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path base = runtime != nullptr && *runtime != '\0' && std::filesystem::is_directory(runtime)
                                           ? std::filesystem::path{runtime}
                                           : std::filesystem::temp_directory_path(error);
    return (base / ("qel-" + std::to_string(getuid()) + "-" + std::to_string(hash) + ".lock")).string();
}

}  // namespace

std::optional<InstanceLock> InstanceLock::Acquire(TextView folder) {
    const std::string path = LockFilePath(folder);
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) return InstanceLock{-1};
    // flock belongs to the open file, so it is dropped with the last descriptor when the process dies.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(descriptor);
        if (held) return std::nullopt;
        return InstanceLock{-1};
    }
    return InstanceLock{descriptor};
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace qel
