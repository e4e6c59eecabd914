/*
 * Checks that a data folder has one lock holder at a time, whether the rival is in the same
 * process or another one. Acquire does not wait: it returns an object whose state tells held, held
 * by another, or failed. The lock lives as long as that object, moves with it, and ends with the
 * process that owns it.
 */
#include "engine/prefs/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>

#include "tests/support/TempFolder.h"

namespace {

using engine::DataFolderLock;

TEST(DataFolderLock, OneHolderAtATime) {
    testsupport::TempFolder folder;
    {
        DataFolderLock first = DataFolderLock::Acquire(folder.path());
        ASSERT_TRUE(first.held()) << first.problem();
        EXPECT_EQ(DataFolderLock::Acquire(folder.path()).state(), DataFolderLock::State::HeldByAnother);

        // Ownership passes to the new object, and the old one must report that it no longer holds
        // the lock, or both would let it go.
        const DataFolderLock moved = std::move(first);
        EXPECT_TRUE(moved.held());
        EXPECT_FALSE(first.held());
        EXPECT_EQ(DataFolderLock::Acquire(folder.path()).state(), DataFolderLock::State::HeldByAnother)
            << "moving the lock keeps it";
    }
    EXPECT_TRUE(DataFolderLock::Acquire(folder.path()).held()) << "let go with its holder";

    const DataFolderLock missing = DataFolderLock::Acquire(folder.path() / "absent");
    EXPECT_EQ(missing.state(), DataFolderLock::State::Failed);
    EXPECT_FALSE(missing.problem().empty());
}

TEST(DataFolderLock, NothingInTheFolderCanBeDeletedToLetASecondHolderIn) {
    testsupport::TempFolder folder;
    const DataFolderLock first = DataFolderLock::Acquire(folder.path());
    ASSERT_TRUE(first.held()) << first.problem();
    // Empties the folder while the lock is held; the lock must not depend on a file that could be
    // removed and created afresh.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        std::filesystem::remove_all(entry.path());
    EXPECT_EQ(DataFolderLock::Acquire(folder.path()).state(), DataFolderLock::State::HeldByAnother);
}

TEST(DataFolderLock, AKilledHolderLeavesNoStaleLock) {
    testsupport::TempFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock lock = DataFolderLock::Acquire(folder.path());
        const char held = lock.held() ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        // Never returns, so the lock object is never destroyed and only the death of the process
        // can free it.
        for (;;) pause();
    }
    // With the parent's writing end closed, the read below ends at once if the child dies early,
    // instead of waiting for ever.
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    ASSERT_EQ(held, 'y');
    EXPECT_EQ(DataFolderLock::Acquire(folder.path()).state(), DataFolderLock::State::HeldByAnother);

    kill(child, SIGKILL);
    // Waits until the child is really gone; kill only sends the signal, and the lock might still
    // be held just after it.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(DataFolderLock::Acquire(folder.path()).held());
}

}  // namespace
