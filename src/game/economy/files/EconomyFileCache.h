#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/economy/ABGroup.h"
#include "game/economy/files/DesignerData.h"

namespace engine {
class Resources;
}

namespace Tessarn {

/// The economy files loaded this run. Each kind of file exists once per A/B group, in the folder
/// named after the group; a file missing there comes from "GroupA/". A file, found or not, is
/// cached for the rest of the run, so a later change of the group reaches only files not yet
/// asked for. One per application.
class EconomyFileCache {
public:
    /// The configuration text under a key (the device statistics' GameConfigs), none when absent.
    using ConfigLookup = std::function<std::optional<std::string>(const std::string& key)>;

    explicit EconomyFileCache(engine::Resources& resources);

    /// The application's cache, made over its resources on first use.
    static EconomyFileCache& Current();

    /// Where the group of a global file is read; by default the device statistics' GameConfigs.
    void SetConfigLookup(ConfigLookup lookup) { _config = std::move(lookup); }

    /// The global file of type T ("GlobalEconomy", "ShopEconomy"), in the group that the
    /// configuration names under the type's name.
    template <class T>
    engine::Shared<T> Global(std::string_view typeName);

    /// The economy file `economyName` of the location `locationId`, in the location group.
    template <class T>
    engine::Shared<T> Location(const std::string& locationId, std::string_view economyName);

    ABGroup EconomyAbGroup = ABGroup::Empty;
    /// Forgets the location files; the group stays.
    void ResetLocationCache() { _locations.clear(); }

private:
    using Reader = std::function<std::shared_ptr<void>(std::string_view path, DesignerFileStatus& status)>;
    /// group folder + "/" + name, then "GroupA/" + name.
    std::shared_ptr<void> LoadFromGroup(const std::string& groupFolder, std::string_view name, const Reader& read);
    std::string GlobalGroupFolder(const std::string& typeName) const;
    static std::optional<std::string> StatisticsConfig(const std::string& key);

    engine::Resources& _resources;
    ConfigLookup _config;
    std::map<std::string, std::shared_ptr<void>, std::less<>> _globals;
    std::map<std::string, std::shared_ptr<void>, std::less<>> _locations;
};

template <class T>
engine::Shared<T> EconomyFileCache::Global(std::string_view typeName) {
    if (auto cached = _globals.find(typeName); cached != _globals.end())
        return engine::Shared<T>(std::static_pointer_cast<T>(cached->second));
    std::string name(typeName);
    auto file = LoadFromGroup(GlobalGroupFolder(name), name, [this](std::string_view path, DesignerFileStatus& status) {
        return ReadDesignerFile<T>(_resources, path, &status).Std();
    });
    _globals.emplace(name, file);
    return engine::Shared<T>(std::static_pointer_cast<T>(file));
}

template <class T>
engine::Shared<T> EconomyFileCache::Location(const std::string& locationId, std::string_view economyName) {
    if (auto cached = _locations.find(locationId); cached != _locations.end())
        return engine::Shared<T>(std::static_pointer_cast<T>(cached->second));
    auto file = LoadFromGroup(AbGroupFolder(EconomyAbGroup), economyName,
                              [this](std::string_view path, DesignerFileStatus& status) {
                                  return ReadDesignerFile<T>(_resources, path, &status).Std();
                              });
    _locations.emplace(locationId, file);
    return engine::Shared<T>(std::static_pointer_cast<T>(file));
}

}  // namespace Tessarn
