#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "game/progress/ProgressStore.h"
#include "game/progress/SaveFolder.h"

using namespace Tessarn;

namespace {

constexpr std::int64_t kNow = 1700000000;

// The child rewrites the progress as fast as it can, each version a little larger, until killed.
[[noreturn]] void WriteUntilKilled(const std::string& path) {
    platform::MainThreadQueue queue;
    platform::FileSystemDataFolder folder(path, queue);
    ProgressStore store(folder);
    store.Load(kNow);
    for (std::int32_t round = 1;; ++round) {
        store.Progress()->UnixTime = round;
        store.Progress()->CompletedTutorModules.assign(static_cast<std::size_t>(round), "Module");
        store.ForceSaveProgress();
        folder.Flush();
    }
}

}  // namespace

// A process killed at any point of a write leaves the last whole save readable: never a torn
// file, never a fall back to the backup.
TEST(KillMidWrite, EveryKillLeavesAWholeSave) {
    support::SaveFolder save;
    {
        ProgressStore first(*save.Folder);
        first.Load(kNow);
        first.ForceSaveProgress();
        save.Folder->Flush();
    }
    std::int32_t lastSeen = 0;
    for (int attempt = 0; attempt < 25; ++attempt) {
        SCOPED_TRACE(attempt);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteUntilKilled(save.Path);
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 1700 * attempt));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        ProgressStore reader(*save.Folder);
        EXPECT_TRUE(reader.Load(kNow));
        EXPECT_EQ(reader.LastLoadOutcome(), SaveLoadOutcome::Loaded);
        const auto& progress = *reader.Progress();
        EXPECT_EQ(progress.CompletedTutorModules.size(), static_cast<std::size_t>(progress.UnixTime));
        lastSeen = std::max(lastSeen, progress.UnixTime);
        EXPECT_FALSE(save.Has("progress.bin.tmp"));  // a leftover temporary file is removed at load
    }
    EXPECT_GT(lastSeen, 0);  // the children did get writes through
}
