// One running program for each installation folder.
#pragma once

#include <optional>

#include "base/text.h"

namespace qel {

/// Held while this process is the running instance of an installation. The system drops it when the
/// process ends, however it ends, so a crash leaves nothing stale behind.
class InstanceLock {
public:
    /// Empty when another process already holds the lock of this folder. A folder that cannot be
    /// locked at all (no place to keep the lock) is let through rather than refused.
    static std::optional<InstanceLock> Acquire(TextView folder);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

}  // namespace qel
