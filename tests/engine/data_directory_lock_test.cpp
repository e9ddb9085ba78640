/*
 * Checks the three states a DataDirectoryLock can report: Held, InUse and Unavailable. The first
 * and last tests skip on opposite values of PLATFORM_HAS_LOCKS, so one of them runs on any
 * platform, while the middle one runs everywhere.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/platform/DataDirectoryLock.h"
#include "prefs_test_support.h"

using namespace stackora;
using namespace stackora::prefs_test;

TEST(DataDirectoryLock, OneHolderAtATimeAndFreeAgainOnceItIsGone) {
    if (!DataDirectoryLock::PLATFORM_HAS_LOCKS) GTEST_SKIP() << "no file locks here";
    TempDir dir;
    const std::string folder = dir.File("data");  // made by the lock
    // Held by pointer so that the test can end this lock midway while the others live on.
    auto first = std::make_unique<DataDirectoryLock>(folder);
    EXPECT_EQ(first->GetState(), DataDirectoryLock::State::Held) << first->Problem();
    DataDirectoryLock second(folder);
    EXPECT_EQ(second.GetState(), DataDirectoryLock::State::InUse);
    DataDirectoryLock elsewhere(dir.File("other"));
    EXPECT_EQ(elsewhere.GetState(), DataDirectoryLock::State::Held);

    first.reset();
    // The second lock is still alive here, so this also shows that a failed attempt keeps no hold
    // on the folder.
    DataDirectoryLock third(folder);
    EXPECT_EQ(third.GetState(), DataDirectoryLock::State::Held);
}

TEST(DataDirectoryLock, AFolderThatCannotHoldTheLockFileLeavesItUnavailable) {
    TempDir dir;
    // Puts a plain file where the folder should be; the temporary stream closes at the end of this
    // statement, before the lock tries the path.
    std::ofstream(dir.File("not-a-folder")) << "x";
    DataDirectoryLock lock(dir.File("not-a-folder"));
    EXPECT_EQ(lock.GetState(), DataDirectoryLock::State::Unavailable);
    EXPECT_NE(lock.Problem().find(DataDirectoryLock::FILE_NAME), std::string::npos) << lock.Problem();
}

TEST(DataDirectoryLock, WithoutFileLocksEveryLockIsUnavailableAndTheFolderIsStillMade) {
    if (DataDirectoryLock::PLATFORM_HAS_LOCKS) GTEST_SKIP() << "this platform has file locks";
    TempDir dir;
    const std::string folder = dir.File("data");
    DataDirectoryLock first(folder);
    DataDirectoryLock second(folder);
    EXPECT_EQ(first.GetState(), DataDirectoryLock::State::Unavailable);
    // Unavailable rather than InUse: without file locks the second cannot tell that the first
    // exists.
    EXPECT_EQ(second.GetState(), DataDirectoryLock::State::Unavailable);
    EXPECT_NE(first.Problem().find(DataDirectoryLock::FILE_NAME), std::string::npos) << first.Problem();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}
