#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace engine {

class Application;

/// Where an asset comes from, handed to its loader.
struct AssetSource {
    std::string Path;         // as asked, without the extension: "UI/Icons/Coin"
    std::string File;         // the file on disk
    std::string DisplayName;  // for messages: "assets/UI/Icons/Coin.svg"
};

/// The assets under the read-only assets folder, loaded once and shared. Each kind of asset has a
/// loader that its module registers with the file extension it reads (templates ".json", icons
/// ".svg", clips ".wav"); described data classes need none and are read from JSON. Paths from
/// data must stay under the assets folder.
class Resources {
public:
    explicit Resources(std::string assetsRoot);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::string& Root() const { return _root; }

    /// `load` returns an empty Shared after logging why it could not.
    template <class T>
    void RegisterLoader(std::string extension, std::function<Shared<T>(const AssetSource&)> load) {
        AddLoader(typeid(T), std::move(extension), [load = std::move(load)](const AssetSource& source) {
            return std::static_pointer_cast<void>(load(source).Std());
        });
    }

    /// The asset at `path` (with or without its extension), loaded on first use; empty, with one
    /// logged error, when the path is unsafe, the file is missing or the loader refused it.
    template <class T>
    Shared<T> Load(std::string_view path) {
        if (HasLoader(typeid(T))) return Shared<T>(std::static_pointer_cast<T>(LoadErased(typeid(T), path)));
        if constexpr (std::is_default_constructible_v<T> && requires(Archive& a, T& t) { Serialize(a, t); }) {
            return LoadData<T>(path);
        } else {
            NoLoader(typeid(T), path);
            return Shared<T>();
        }
    }

    /// The asset if it is already loaded, without touching the disk.
    template <class T>
    Shared<T> Cached(std::string_view path) const {
        return Shared<T>(std::static_pointer_cast<T>(FindCached(typeid(T), path)));
    }

    /// Every asset of one kind under `folder`, sorted by path; those that fail are left out.
    template <class T>
    std::vector<Shared<T>> LoadAll(std::string_view folder) {
        std::string extension = HasLoader(typeid(T)) ? ExtensionOf(typeid(T)) : ".json";
        std::vector<Shared<T>> all;
        for (const auto& path : List(folder, extension))
            if (auto asset = Load<T>(path)) all.push_back(std::move(asset));
        return all;
    }

    /// A data class (a designer record, a settings asset) read strictly from "<path>.json" and cached.
    template <class T>
    Shared<T> LoadData(std::string_view path) {
        if (auto cached = FindCached(typeid(T), path)) return Shared<T>(std::static_pointer_cast<T>(cached));
        auto data = MakeShared<T>();
        if (!ReadData(path, *data)) return Shared<T>();
        Store(typeid(T), path, data.Std());
        return data;
    }

    /// Reads "<path>.json" into `value`, uncached. False when the path is unsafe, the file is missing
    /// or unreadable, or a field was wrong (the other fields are still read).
    template <class T>
    bool ReadData(std::string_view path, T& value, const JsonOptions& options = JsonOptions::Data()) {
        return ReadDataWith(path, [&](Archive& a) { Serialize(a, value); }, options);
    }

    /// Drops cached assets that nobody else holds; returns how many.
    std::size_t ReleaseUnused();
    std::size_t CachedCount() const { return _cache.size(); }

    /// True for a relative path inside the assets folder: no leading '/', no "..", no backslash.
    /// Otherwise logs one error naming the path.
    static bool CheckPath(std::string_view path);
    /// The same test without the log line, for callers that name the place themselves.
    static bool IsSafePath(std::string_view path);
    /// Whether the asset of type T at a safe `path` has a file.
    template <class T>
    bool Exists(std::string_view path) const {
        return IsSafePath(path) && FileExists(FileOf(path, ExtensionOf(typeid(T))));
    }
    /// The file for a checked path and extension (appended unless the path has it).
    std::string FileOf(std::string_view path, std::string_view extension) const;
    static std::string DisplayNameOf(std::string_view path, std::string_view extension);
    /// The asset paths (without extension) of the files with `extension` under `folder`, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const AssetSource&)>;
    struct Loader {
        std::string Extension;
        ErasedLoader Load;
    };
    void AddLoader(std::type_index type, std::string extension, ErasedLoader load);
    bool HasLoader(std::type_index type) const;
    std::string ExtensionOf(std::type_index type) const;
    static bool FileExists(const std::string& file);
    std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    std::shared_ptr<void> FindCached(std::type_index type, std::string_view path) const;
    void Store(std::type_index type, std::string_view path, std::shared_ptr<void> asset);
    bool ReadDataWith(std::string_view path, const std::function<void(Archive&)>& visit, const JsonOptions& options);
    void NoLoader(std::type_index type, std::string_view path) const;
    std::pair<std::type_index, std::string> CacheKey(std::type_index type, std::string_view path) const;

    std::string _root;
    std::unordered_map<std::type_index, Loader> _loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _cache;  // by path without extension
};

/// The application's Resources over the device's assets folder, installed on first call.
Resources& InstallResources(Application& app);

}  // namespace engine
