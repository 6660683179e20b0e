/*
 * Makes a uniquely named folder before the base class is constructed on it, and deletes it again
 * in the destructor.
 */
#include "platform/simulated/TemporaryDataFolder.h"

#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace platform::simulated {
namespace {

std::string MakeTemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tessarn-shelter-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the pattern is the folder's real path.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary data folder from " + pattern + ": " + std::strerror(errno));
    return pattern;
}

}  // namespace

TemporaryDataFolder::TemporaryDataFolder(MainThreadQueue& mainThread)
    : SimDataFolder(MakeTemporaryFolder(), mainThread) {}

TemporaryDataFolder::~TemporaryDataFolder() {
    // Comes before the removal, while the folder still exists.
    Close();
    std::error_code error;
    // The error_code overload reports failure without throwing from a destructor.
    std::filesystem::remove_all(Path(), error);
    if (error) spdlog::error("[Files] data folder {}: cannot be removed: {}", Path(), error.message());
}

}  // namespace platform::simulated
