/*
 * Finds asset files under a root folder and turns them into shared objects through loaders
 * registered per C++ type. LoadErased checks the path, tries the cache, then runs the type's
 * loader and stores a successful result. The cache is keyed by type and extensionless path, and
 * holds its own reference to each asset until ReleaseUnused finds no other owner. ReadDataWith
 * reads JSON without a loader or the cache.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace engine {

namespace {
// An empty ending matches nothing, so WithoutExtension then returns the path whole and List finds
// no files.
bool EndsWith(std::string_view text, std::string_view end) {
    return !end.empty() && text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}
std::string_view WithoutExtension(std::string_view path, std::string_view extension) {
    return EndsWith(path, extension) ? path.substr(0, path.size() - extension.size()) : path;
}
}  // namespace

Resources::Resources(std::string assetsRoot) : _root(std::move(assetsRoot)) {}

Resources::~Resources() = default;

void Resources::AddLoader(std::type_index type, std::string extension, ErasedLoader load) {
    // Registering a type again replaces its loader; assets already cached stay as they are.
    _loaders.insert_or_assign(type, Loader{std::move(extension), std::move(load)});
}

bool Resources::HasLoader(std::type_index type) const { return _loaders.count(type) > 0; }

std::string Resources::ExtensionOf(std::type_index type) const {
    auto it = _loaders.find(type);
    return it == _loaders.end() ? ".json" : it->second.Extension;
}

bool Resources::CheckPath(std::string_view path) {
    bool safe = IsSafePath(path);
    if (!safe) Log::Error("[Data] asset path \"{}\" refused: it must be a relative path inside the assets folder", path);
    return safe;
}

bool Resources::FileExists(const std::string& file) {
    std::error_code error;
    // The error code overload makes a failed lookup return false instead of throwing.
    return std::filesystem::is_regular_file(file, error);
}

bool Resources::IsSafePath(std::string_view path) {
    bool safe = !path.empty() && path.front() != '/' && path.find('\\') == std::string_view::npos &&
                path.find('\0') == std::string_view::npos;
    // Walks the path one segment at a time and refuses a segment that is exactly "..": "a/../b"
    // fails, while "a..b" passes. After the last segment, start is one past the size and the loop
    // ends.
    for (std::size_t start = 0; safe && start <= path.size();) {
        auto end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") safe = false;
        start = end + 1;
    }
    return safe;
}

std::string Resources::FileOf(std::string_view path, std::string_view extension) const {
    return _root + "/" + std::string(WithoutExtension(path, extension)) + std::string(extension);
}

std::string Resources::DisplayNameOf(std::string_view path, std::string_view extension) {
    return "assets/" + std::string(WithoutExtension(path, extension)) + std::string(extension);
}

std::pair<std::type_index, std::string> Resources::CacheKey(std::type_index type, std::string_view path) const {
    // Dropping the extension gives both spellings one entry: with ".json", "UI/Menu" and
    // "UI/Menu.json" share a key. The type keeps different assets of the same path apart.
    return {type, std::string(WithoutExtension(path, ExtensionOf(type)))};
}

std::shared_ptr<void> Resources::FindCached(std::type_index type, std::string_view path) const {
    auto it = _cache.find(CacheKey(type, path));
    return it == _cache.end() ? nullptr : it->second;
}

void Resources::Store(std::type_index type, std::string_view path, std::shared_ptr<void> asset) {
    _cache.insert_or_assign(CacheKey(type, path), std::move(asset));
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    if (!CheckPath(path)) return nullptr;
    // A cached asset is returned without looking at the disk, so later changes to its file are not
    // picked up.
    if (auto cached = FindCached(type, path)) return cached;
    // Throws for a type without a loader, so one must be registered before this call.
    const Loader& loader = _loaders.at(type);
    AssetSource source{std::string(WithoutExtension(path, loader.Extension)), FileOf(path, loader.Extension),
                       DisplayNameOf(path, loader.Extension)};
    std::error_code error;
    if (!std::filesystem::is_regular_file(source.File, error)) {
        Log::Error("[Data] {}: no such asset", source.DisplayName);
        return nullptr;
    }
    std::shared_ptr<void> asset;
    // A broken file is named with its place, as every bad asset is.
    Attempt([&] { asset = loader.Load(source); },
            [&](std::string_view reason) { Log::Error("[Data] {}: cannot be loaded: {}", source.DisplayName, reason); });
    // Failures are not cached, so the next request tries the file again. If the loader throws,
    // asset is still null here.
    if (asset) Store(type, path, asset);
    return asset;
}

bool Resources::ReadDataWith(std::string_view path, const std::function<void(Archive&)>& visit,
                             const JsonOptions& options) {
    if (!CheckPath(path)) return false;
    return static_cast<bool>(ReadJsonFile(FileOf(path, ".json"), visit, options, DisplayNameOf(path, ".json")));
}

void Resources::NoLoader(std::type_index type, std::string_view path) const {
    Log::Error("[Data] assets/{}: no loader is registered for {}", path, type.name());
}

std::size_t Resources::ReleaseUnused() {
    // A count of one means the cache is the sole owner. If a released asset itself held others,
    // those may need another call before they go.
    return std::erase_if(_cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    if (!folder.empty() && !CheckPath(folder)) return {};
    namespace fs = std::filesystem;
    fs::path root(_root);
    fs::path dir = folder.empty() ? root : root / std::string(folder);
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        Log::Error("[Data] assets/{}: no such folder", folder);
        return {};
    }
    std::vector<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(dir, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // Relative to the assets root, not to the folder, so the results can be used as asset
        // paths: listing "UI" for ".png" gives "UI/Icons/Coin".
        std::string relative = it->path().lexically_relative(root).generic_string();
        if (!EndsWith(relative, extension)) continue;
        paths.emplace_back(WithoutExtension(relative, extension));
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

Resources& InstallResources(Application& app) {
    // Repeated calls return the instance already installed, keeping its loaders and cache.
    if (auto* installed = app.Find<Resources>()) return *installed;
    return app.Install(std::make_unique<Resources>(app.Device().AssetsRoot));
}

}  // namespace engine
