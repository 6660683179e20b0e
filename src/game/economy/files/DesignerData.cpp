/*
 * Locates a designer file, checks it and hands its JSON to a visitor. ReadDesignerFileWith runs
 * FindDesignerFile first and parses only on Loaded, so the status tells an absent file from an
 * unusable one.
 */
#include "game/economy/files/DesignerData.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Tessarn {

namespace {
// 16 x 1,048,576 = 16,777,216 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t kMostBytes = 16u << 20;
}

DesignerFileStatus FindDesignerFile(const engine::Resources& resources, std::string_view path, std::string& file) {
    if (!engine::Resources::CheckPath(path)) return DesignerFileStatus::Damaged;
    file = resources.FileOf(path, ".json");
    // With an error code the filesystem calls report failure without throwing. A failed file_size
    // returns the largest value, so it ends in the Damaged branch below.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return DesignerFileStatus::Missing;
    if (std::filesystem::file_size(file, error) > kMostBytes) {
        engine::Log::Error("[Economy] {}: larger than 16 MiB; not read", engine::Resources::DisplayNameOf(path, ".json"));
        return DesignerFileStatus::Damaged;
    }
    return DesignerFileStatus::Loaded;
}

bool ReadDesignerFileWith(const engine::Resources& resources, std::string_view path,
                          const std::function<void(engine::Archive&)>& visit, DesignerFileStatus& status) {
    std::string file;
    status = FindDesignerFile(resources, path, file);
    if (status != DesignerFileStatus::Loaded) return false;
    engine::JsonResult result =
        engine::ReadJsonFile(file, visit, engine::JsonOptions::Data(), engine::Resources::DisplayNameOf(path, ".json"));
    // Only a failed parse changes the status; field errors alone leave it Loaded.
    if (!result.Parsed) status = DesignerFileStatus::Damaged;
    return result.Parsed;
}

}  // namespace Tessarn
