/*
 * Chooses the group folder for an economy file and loads the file, falling back to GroupA. The
 * Global and Location templates supply a typed reader and store whatever LoadFromGroup returns,
 * including null, so a failed load is not tried again while its entry stays.
 */
#include "game/economy/files/EconomyFileCache.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/framework/services/Get.h"
#include "game/progress/GameStatisticService.h"

namespace Tessarn {

namespace {
constexpr std::string_view kFallbackFolder = "GroupA";
}

EconomyFileCache::EconomyFileCache(engine::Resources& resources) : _resources(resources) {}

// Installs the cache in the application on the first call; later calls find that same instance.
EconomyFileCache& EconomyFileCache::Current() {
    auto& app = engine::Application::Current();
    if (auto* cache = app.Find<EconomyFileCache>()) return *cache;
    return app.Install(std::make_unique<EconomyFileCache>(engine::InstallResources(app)));
}

std::optional<std::string> EconomyFileCache::StatisticsConfig(const std::string& key) {
    // Looked up when asked: the statistics service may be made after the cache.
    GameStatisticService* statistics = Get::Service<GameStatisticService>();
    if (!statistics) return std::nullopt;
    const auto& configs = statistics->GeneralStatistic().GameConfigs;
    auto found = configs.find(key);
    return found == configs.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::string EconomyFileCache::GlobalGroupFolder(const std::string& typeName) const {
    // A lookup that has been set replaces the statistics entirely: when it gives none, GroupA is
    // used and the statistics are not asked.
    std::optional<std::string> text = _config ? _config(typeName) : StatisticsConfig(typeName);
    if (!text) return std::string(kFallbackFolder);
    return AbGroupFolder(ParseAbGroupOrA(*text, "GameConfigs \"" + typeName + "\""));
}

// For "GroupB" and "ShopEconomy" this tries GroupB/ShopEconomy, then GroupA/ShopEconomy. A file
// merely missing from the group is passed over silently, since groups need not hold every file.
std::shared_ptr<void> EconomyFileCache::LoadFromGroup(const std::string& groupFolder, std::string_view name,
                                                      const Reader& read) {
    DesignerFileStatus status = DesignerFileStatus::Missing;
    // A group that names no folder has no files of its own.
    if (!groupFolder.empty() && groupFolder != kFallbackFolder) {
        if (auto file = read(groupFolder + "/" + std::string(name), status)) return file;
        if (status == DesignerFileStatus::Damaged)
            engine::Log::Warning("[Economy] {}/{}: damaged; the file of GroupA is used", groupFolder, name);
    }
    auto file = read(std::string(kFallbackFolder) + "/" + std::string(name), status);
    // Only Missing is logged here; a damaged file was already reported while it was being read.
    if (!file && status == DesignerFileStatus::Missing)
        engine::Log::Error("[Economy] {}/{}: no such economy file", kFallbackFolder, name);
    return file;
}

}  // namespace Tessarn
