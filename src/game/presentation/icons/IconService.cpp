/*
 * Loads two icon tables from assets and answers lookups by id. Init subscribes to the progress
 * event, whose handler calls LoadIcons; until then lookups find nothing and the panel icon is
 * empty. Both getters share one search, which logs misses.
 */
#include "game/presentation/icons/IconService.h"

#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progress/ProgressEvents.h"

namespace Tessarn {

namespace {

/// Adds the pairs in list order; a second pair of an id is an error of the asset and is skipped.
void Fill(tsl::ordered_map<std::string, Sprite>& table, const IdIconsList& icons, const char* asset) {
    // emplace leaves an existing entry alone and reports false in second, which is how a repeated
    // id is noticed.
    for (const auto& pair : icons)
        if (!table.emplace(pair.Id, pair.Icon).second)
            engine::Log::Error("[Icons] {}: the id \"{}\" is listed twice; the first icon is kept", asset, pair.Id);
}

std::optional<Sprite> Find(const tsl::ordered_map<std::string, Sprite>& table, const std::string& id, const char* what) {
    auto found = table.find(id);
    // An entry with an empty picture is treated as a miss, so callers never receive an empty
    // sprite as a found icon.
    if (found != table.end() && !found->second.empty()) return found->second;
    constexpr engine::Color kRed{1, 0, 0, 1};
    engine::Log::Info("[Icons] {}", Utils::StringUtils::AddColorTag(std::string(what) + id + " was not found.", kRed));
    return std::nullopt;
}

}  // namespace

void IconService::Init() { Subscribe<EventProgressLoaded>(engine::Bind<&IconService::OnProgressLoaded>(this)); }

void IconService::LoadIcons() {
    auto& resources = engine::InstallResources(engine::Application::Current());
    // The tables are checked separately. One whose asset failed to load, or had no entries, stays
    // empty and is tried again at the next call.
    if (_buildingIcons.empty())
        if (auto asset = resources.LoadData<BuildingIconSettings>(kBuildingIconsPath))
            Fill(_buildingIcons, asset->Icons, kBuildingIconsPath);
    if (!_buildingUpgradeIcons.empty()) return;
    if (auto asset = resources.LoadData<BuildingUpgradeIconSettings>(kBuildingUpgradeIconsPath)) {
        Fill(_buildingUpgradeIcons, asset->Icons, kBuildingUpgradeIconsPath);
        // The panel icon comes from the upgrade asset, so it is set together with that table and
        // is empty before.
        _buildingIconForPanel = asset->BuildingIcon;
    }
}

std::optional<Sprite> IconService::GetBuildingIcon(const std::string& iconId) const {
    return Find(_buildingIcons, iconId, "Building icon with id ");
}

std::optional<Sprite> IconService::GetBuildingUpgradeIcon(const std::string& iconId) const {
    return Find(_buildingUpgradeIcons, iconId, "Building upgrade icon with id ");
}

}  // namespace Tessarn
