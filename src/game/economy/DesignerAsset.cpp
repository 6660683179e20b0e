/*
 * Checks a resource path part by part, then reads the JSON text below the assets root. The path
 * check comes before any access to the file system.
 */
#include "game/economy/DesignerAsset.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace Tessarn {

bool IsSafeResourcePath(std::string_view path) {
    bool bad = path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
               path.find('\0') != std::string_view::npos;
    for (std::size_t start = 0; !bad && start <= path.size();) {
        std::size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // An empty part is refused after the start, so "a//b" and "a/" both fail. For "a/" the
        // last part begins at 2, equal to the size, which is why the loop runs while start <=
        // size.
        if (part == ".." || part == "." || (part.empty() && start != 0)) bad = true;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (bad) engine::Log::Error("Resource path refused: \"{}\"", std::string(path.substr(0, 200)));
    return !bad;
}

bool LoadDesignerAssetText(const std::string& assetsRoot, std::string_view path, std::string& text, bool& missing) {
    missing = false;
    if (!IsSafeResourcePath(path)) return false;
    std::string file = assetsRoot + "/" + std::string(path) + ".json";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        // Only this exit sets the flag; a refused path, an oversized file and a failed read return
        // false with it cleared.
        missing = true;
        return false;
    }
    // On an error file_size returns the largest value of its type, so a file whose size cannot be
    // read also ends here.
    if (std::filesystem::file_size(file, error) > (16u << 20)) {
        engine::Log::Error("{}.json: larger than 16 MiB", std::string(path));
        return false;
    }
    if (!engine::ReadTextFile(file, text)) {
        engine::Log::Error("{}.json: cannot be read", std::string(path));
        return false;
    }
    return true;
}

}  // namespace Tessarn
