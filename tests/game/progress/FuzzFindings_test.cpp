/*
 * Feeds each file kept in the fuzz folder to the save loaders and checks no result, so only a
 * crash or an escaping exception counts against an input.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SaveLoaders.h"
#include "game/progress/SaveFolder.h"

// Every input the save fuzzer kept (tools/fuzz/run.sh) goes through the loaders again.
TEST(FuzzFindings, EveryKeptInputLoadsWithoutFault) {
    const std::filesystem::path folder = std::filesystem::path(SHELTER_SOURCE_DIR) / "tests/game/progress/fuzz";
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        Tessarn::FeedSaveLoaders(support::ReadSourceFile("tests/game/progress/fuzz/" + entry.path().filename().string()));
        ++replayed;
    }
    // An empty folder would otherwise pass with nothing replayed.
    EXPECT_GT(replayed, 0);
}
