/*
 * Runs the file-backed data folder against real directories: queued and immediate writes, reads,
 * removal, refused names, leftovers and a simulated full disk. Replace queues the bytes and later
 * reports through mainThread, so a test calls Flush to get the writes done and then RunPending to
 * run the callbacks; outcomes are looked at for good only after both. ReplaceNow and Remove answer
 * by their return value instead. Most tests share a fixture with a temporary folder, while those
 * that check what construction or destruction does build FileSystemDataFolder themselves.
 */
#include "platform/FileSystemDataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/LogCapture.h"
#include "platform/MainThreadQueue.h"
#include "platform/simulated/TemporaryDataFolder.h"

using namespace platform;
using testing::HasSubstr;

namespace {

// The order of a directory_iterator is unspecified, so the names are sorted to let ElementsAre
// compare them. Subfolders and links are listed too, without descending into them, and a missing
// path throws.
std::vector<std::string> FolderEntries(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class DataFolderTest : public testing::Test {
protected:
    // Declared before the folder, so the queue is built first and destroyed last and still exists
    // while the folder's destructor runs.
    MainThreadQueue mainThread;
    simulated::TemporaryDataFolder folder{mainThread};
};

}  // namespace

TEST_F(DataFolderTest, ReplacedFileReadsBackAndReportsOnTheMainThreadOnly) {
    std::vector<bool> outcomes;
    // The length is given because the text holds a zero byte: 11 characters of JSON, the zero and
    // "tail" make 16. Built from the bare literal, the string would end after 11 and the test
    // would not cover binary content.
    folder.Replace("save.json", std::string("{\"coins\":5}\0tail", 16), [&](bool ok) { outcomes.push_back(ok); });
    folder.Flush();
    EXPECT_TRUE(outcomes.empty()) << "done must wait for the main thread's queue";

    mainThread.RunPending();
    EXPECT_THAT(outcomes, testing::ElementsAre(true));
    EXPECT_EQ(folder.Read("save.json"), std::string("{\"coins\":5}\0tail", 16));
    EXPECT_TRUE(folder.Exists("save.json"));
    EXPECT_FALSE(folder.Read("missing.json").has_value());
    EXPECT_FALSE(folder.Exists("missing.json"));
}

TEST_F(DataFolderTest, ManyQueuedWritesOfOneFileLandInOrderAndLeaveNoTemporaryFile) {
    std::vector<int> finished;
    // The callbacks run long after the loop has ended, so each one copies its own i and shares
    // only the vector.
    for (int i = 0; i < 200; ++i)
        folder.Replace("save.json", "version " + std::to_string(i), [&finished, i](bool ok) {
            if (ok) finished.push_back(i);
        });
    // A read before the writer caught up sees the newest bytes asked for.
    EXPECT_EQ(folder.Read("save.json"), "version 199");

    folder.Flush();
    mainThread.RunPending();
    // Each callback adds its number at most once, so 200 entries in sorted order can only be 0 to
    // 199 in the order they were queued. Writes that a newer version replaced report success as
    // well.
    ASSERT_EQ(finished.size(), 200u);
    EXPECT_TRUE(std::is_sorted(finished.begin(), finished.end()));
    EXPECT_EQ(folder.Read("save.json"), "version 199");
    EXPECT_THAT(FolderEntries(folder.Path()), testing::ElementsAre("save.json"));
}

TEST_F(DataFolderTest, ImmediateWriteAndRemoveAreNotUndoneByEarlierQueuedWrites) {
    for (int i = 0; i < 50; ++i) folder.Replace("save.json", "queued " + std::to_string(i));
    // The Flush after this gives older queued writes their chance to land late. Reading straight
    // away could miss one that overwrites "final" afterwards.
    ASSERT_TRUE(folder.ReplaceNow("save.json", "final"));
    folder.Flush();
    EXPECT_EQ(folder.Read("save.json"), "final");

    for (int i = 0; i < 50; ++i) folder.Replace("old.json", "queued");
    EXPECT_TRUE(folder.Remove("old.json"));
    folder.Flush();
    EXPECT_FALSE(folder.Exists("old.json"));
    EXPECT_FALSE(folder.Remove("old.json"));
}

TEST_F(DataFolderTest, RefusesNamesThatLeaveTheFolder) {
    LogCapture log;
    std::vector<bool> outcomes;
    // The escape name is this folder's own, so a stray entry of another program in the shared
    // temporary folder cannot look like a leak.
    const std::string escaped = std::filesystem::path(folder.Path()).filename().string() + "-escaped";
    // The loop needs a single element type, and the first element is a std::string, so the
    // literals are wrapped as well.
    for (std::string name : {"../" + escaped, std::string("a/b"), std::string(".."), std::string(), std::string("a\\b")}) {
        SCOPED_TRACE(name);
        // A refused name still gets its callback, with false and by way of the main thread's
        // queue, so a caller waiting for an answer is not left hanging.
        folder.Replace(name, "bytes", [&](bool ok) { outcomes.push_back(ok); });
        EXPECT_FALSE(folder.ReplaceNow(name, "bytes"));
        EXPECT_FALSE(folder.Read(name).has_value());
        EXPECT_FALSE(folder.Remove(name));
    }
    folder.Flush();
    mainThread.RunPending();
    // Each(false) also holds for an empty list, so the count below is what proves that all five
    // callbacks ran.
    EXPECT_THAT(outcomes, testing::Each(false));
    EXPECT_EQ(outcomes.size(), 5u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path()).parent_path() / escaped));
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_THAT(log.Errors().front(), HasSubstr("\"../" + escaped + "\""));
}

TEST(DataFolder, DestructionWritesWhatWasQueuedAndTheTemporaryFolderGoes) {
    MainThreadQueue mainThread;
    // Named by the process: other runs of the tests on this machine use the same temporary folder.
    std::string kept = testing::TempDir() + "/data-folder-kept-" + std::to_string(::getpid());
    // An earlier process may have had the same id and left its files here, which would spoil the
    // count of 20.
    std::filesystem::remove_all(kept);
    {
        FileSystemDataFolder folder(kept + "/nested", mainThread);
        // No Flush follows: the block ends with writes possibly still queued, and the destructor
        // has to finish them. The 10000 bytes per file make it likelier that some are still
        // waiting.
        for (int i = 0; i < 20; ++i) folder.Replace("file" + std::to_string(i), std::string(10000, 'a' + i % 26));
    }
    EXPECT_EQ(FolderEntries(kept + "/nested").size(), 20u);
    std::filesystem::remove_all(kept);

    std::string temporary;
    {
        simulated::TemporaryDataFolder folder(mainThread);
        // Copied out because the folder object is gone by the time the path is checked.
        temporary = folder.Path();
        folder.Replace("save.json", "{}");
    }
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(DataFolderTest, ReadsOnlyRegularFilesAndStopsPastTheCap) {
    namespace fs = std::filesystem;
    const fs::path path = folder.Path();
    // Opening a pipe that has no writer normally blocks, so a read that did not check the kind of
    // file first could hang the test here.
    ASSERT_EQ(::mkfifo((path / "fifo.bin").c_str(), 0644), 0);
    // This link leads to a device that never reaches its end, so the file kind must be judged by
    // the link's target.
    fs::create_symlink("/dev/zero", path / "zero.bin");
    fs::create_directory(path / "folder.bin");
    {
        // Sparse: two gigabytes on paper, nothing on the disk.
        std::ofstream sparse(path / "sparse.bin");
    }
    // 2 << 30 is 2147483648, one more than a 32-bit int can hold, hence the wide type.
    fs::resize_file(path / "sparse.bin", std::uintmax_t{2} << 30);

    LogCapture log;
    for (const char* name : {"fifo.bin", "zero.bin", "folder.bin"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(folder.Read(name).has_value());
    }
    auto sparse = folder.Read("sparse.bin");
    ASSERT_TRUE(sparse.has_value());
    // Reading stops one byte past the cap. That extra byte lets a caller tell a file that is too
    // large from one that fits exactly.
    EXPECT_EQ(sparse->size(), DataFolder::kMaxReadBytes + 1);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("fifo.bin: not read"), HasSubstr("zero.bin: not read"),
                                                   HasSubstr("folder.bin"), HasSubstr("sparse.bin: larger than")));
}

TEST_F(DataFolderTest, WritesNeverFollowALinkAtTheTemporaryName) {
    namespace fs = std::filesystem;
    // Built from the folder's own name so that parallel runs do not share the file outside.
    const fs::path outside = fs::path(folder.Path()).parent_path() / (fs::path(folder.Path()).filename().string() + "-outside");
    {
        std::ofstream target(outside);
        target << "theirs";
    }
    // A write that opened its temporary file through this link would put its bytes into the
    // outside file, and "theirs" would be lost.
    fs::create_symlink(outside, fs::path(folder.Path()) / "preferences.json.tmp");

    ASSERT_TRUE(folder.ReplaceNow("preferences.json", "{}"));
    folder.Replace("preferences.json", "{\"music\":1}");
    folder.Flush();
    // Renaming the planted link into place would also leave the outside file alone, so the final
    // name is checked to be no link.
    EXPECT_FALSE(fs::is_symlink(fs::path(folder.Path()) / "preferences.json"));
    EXPECT_EQ(folder.Read("preferences.json"), "{\"music\":1}");
    std::ifstream target(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "theirs");
    fs::remove(outside);
}

TEST(DataFolder, OpeningRemovesEveryLeftoverTemporaryFile) {
    namespace fs = std::filesystem;
    MainThreadQueue mainThread;
    const fs::path path = testing::TempDir() + "/data-folder-leftovers-" + std::to_string(::getpid());
    fs::remove_all(path);
    // A directory whose name ends in .tmp; it must survive, as only files and links are cleared
    // away.
    fs::create_directories(path / "kept.tmp");
    for (const char* name : {"progress.bin.tmp", "preferences.json.tmp", "statistic_backup.bin.tmp", "keep.json"})
        std::ofstream(path / name) << "x";
    // The link's target is missing, so a check that follows links would report that nothing is
    // there and leave it behind.
    fs::create_symlink("/nowhere", path / "link.tmp");
    {
        FileSystemDataFolder folder(path, mainThread);
        // Nothing has been written or flushed yet, so the cleaning must be done by the constructor
        // itself.
        EXPECT_THAT(FolderEntries(path), testing::ElementsAre("keep.json", "kept.tmp"));
    }
    fs::remove_all(path);
}

TEST_F(DataFolderTest, FailingWritesKeepTheLastGoodFileAndAreLoggedOnce) {
    ASSERT_TRUE(folder.ReplaceNow("progress.bin", "good"));
    folder.SetDiskFull(true);
    LogCapture log;
    std::vector<bool> outcomes;
    for (int i = 0; i < 30; ++i) {
        folder.Replace("progress.bin", "newer " + std::to_string(i), [&](bool ok) { outcomes.push_back(ok); });
        // Flushing inside the loop makes each attempt finish before the next is queued, giving 30
        // separate failures.
        folder.Flush();
    }
    EXPECT_FALSE(folder.ReplaceNow("progress.bin", "last"));
    mainThread.RunPending();
    // The failed ReplaceNow adds nothing here, since it answers through its return value.
    EXPECT_EQ(outcomes, std::vector<bool>(30, false));
    EXPECT_EQ(folder.Read("progress.bin"), "good");
    EXPECT_THAT(FolderEntries(folder.Path()), testing::ElementsAre("progress.bin"));
    // Thirty queued failures and the immediate one together give a single line.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("No space left on device")));

    folder.SetDiskFull(false);
    EXPECT_TRUE(folder.ReplaceNow("progress.bin", "saved"));
    EXPECT_EQ(folder.Read("progress.bin"), "saved");
    folder.SetDiskFull(true);
    // The recovery adds no error line of its own, so the total is the first failure plus this one.
    EXPECT_FALSE(folder.ReplaceNow("progress.bin", "again"));
    EXPECT_EQ(log.Errors().size(), 2u) << "a failure after a recovery is news again";
}
