/*
 * Checks a report file made of lines that is kept below a size cap, using real files. When a line
 * no longer fits, the current file becomes the one older file, replacing the previous older one,
 * and LastLines reads across both.
 */
#include "platform/ReportFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using platform::ReportFile;
using testing::ElementsAre;

namespace {

/// A fresh folder for one test, removed with what it holds.
class ReportFolder : public ::testing::Test {
protected:
    // The test's own name keeps the tests of this fixture apart; it is already known when the
    // fixture is built. Clearing first matters because lines left by a stopped run would be read
    // back.
    ReportFolder() {
        folder = std::filesystem::temp_directory_path() /
                 ("report-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ReportFolder() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(ReportFolder, KeepsTheFileBelowItsCapWithOneOlderFileAndReadsAcrossBoth) {
    // Lines of 11 bytes with their line break: three fit in 33 bytes, the fourth moves the file aside.
    ReportFile file(folder.string(), "analytics.jsonl", 33);
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(file.Append("{\"n\":" + std::to_string(i) + "123}"));

    // Counts what was appended, including the lines that have since been dropped.
    EXPECT_EQ(file.LinesWritten(), 7);
    EXPECT_LE(std::filesystem::file_size(file.CurrentPath()), 33u);
    EXPECT_LE(std::filesystem::file_size(file.RotatedPath()), 33u);
    EXPECT_FALSE(std::filesystem::exists(file.RotatedPath() + ".1")) << "only one older file is kept";
    EXPECT_THAT(file.LastLines(4), ElementsAre("{\"n\":3123}", "{\"n\":4123}", "{\"n\":5123}", "{\"n\":6123}"));
    EXPECT_EQ(file.LastLines(100).size(), 4u) << "the first three lines went with the first older file";
}

TEST_F(ReportFolder, ALineStaysOneLineAndAFolderPathNameIsRefused) {
    ReportFile file(folder.string(), "attribution.jsonl");
    // Each line break becomes a space; otherwise one record would be read back as several.
    ASSERT_TRUE(file.Append("a\nb\rc"));
    EXPECT_THAT(file.LastLines(5), ElementsAre("a b c"));

    // Construction gives no sign of the refused name; it shows in Append returning false and in
    // LastLines being empty.
    ReportFile escaping(folder.string(), "../outside.jsonl");
    EXPECT_FALSE(escaping.Append("{}"));
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "outside.jsonl"));
    EXPECT_TRUE(escaping.LastLines(5).empty());
}

}  // namespace
