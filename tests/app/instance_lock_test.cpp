/*
 * Takes the lock of an installation folder and checks when it can be taken again: not while it is
 * held, but as soon as its holder is destroyed or its process has ended. The lock lives as long as
 * the object that Acquire returns, so the tests keep that object in a named variable wherever the
 * lock must stay held.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/temp_folder.h"

namespace qel {
namespace {

TEST(InstanceLock, RefusesASecondInstanceOfTheSameFolderOnly) {
    TempFolder first;
    TempFolder second;
    auto held = InstanceLock::Acquire(first.path());
    ASSERT_TRUE(held);
    EXPECT_FALSE(InstanceLock::Acquire(first.path()));
    // Another spelling of the same folder is the same installation.
    EXPECT_FALSE(InstanceLock::Acquire(Concat(first.path(), u"Sub\\..\\")));
    EXPECT_TRUE(InstanceLock::Acquire(second.path()));
}

TEST(InstanceLock, IsFreeAgainOnceReleased) {
    TempFolder folder;
    { auto held = InstanceLock::Acquire(folder.path()); }
    EXPECT_TRUE(InstanceLock::Acquire(folder.path()));
}

TEST(InstanceLock, LeavesNothingStaleAfterACrash) {
    TempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto held = InstanceLock::Acquire(folder.path());
        // Dies with the lock held: no destructor, no clean-up.
        _exit(held ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Exit code 0 tells that the child really held the lock when it died. Without this, a child
    // that never got the lock would let the last check pass for nothing.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(InstanceLock::Acquire(folder.path()));
}

}  // namespace
}  // namespace qel
