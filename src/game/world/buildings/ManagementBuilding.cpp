/*
 * Finds the upgrade that stands for a research type by scanning the level records of the upgrades,
 * then reads its current level or its text key. Both go through GetResearchUpgradeId, so they
 * agree on the upgrade.
 */
#include "game/world/buildings/ManagementBuilding.h"

namespace Tessarn {

namespace {

bool StandsFor(const std::vector<BuildingUpgradeLevelInfo>& levels, ResearchType type) {
    for (const auto& level : levels)
        if (level.Researches.ContainsKey(type)) return true;
    return false;
}

}  // namespace

std::string ManagementBuilding::GetResearchUpgradeId(ResearchType type) const {
    for (const auto& [id, wrappers] : ViewOrigin->UpgradeLevels) {
        const BuildingUpgradeEconomy* upgrade = GetUpgradeEconomy(id);
        if (upgrade && StandsFor(upgrade->Levels, type)) return id;
    }
    return {};
}

bool ManagementBuilding::TryGetResearchLevel(ResearchType type, std::int32_t& researchLevel) const {
    researchLevel = 0;
    const std::string id = GetResearchUpgradeId(type);
    if (id.empty()) return false;
    auto current = GetUpgradeLevelInfo(id);
    // Without a current level the research level stays 0, yet the result is true because the
    // upgrade exists.
    if (current) researchLevel = current->Info.Researches.Get(type).value_or(0);
    return true;
}

std::string ManagementBuilding::GetResearchLocKey(ResearchType type) const {
    const std::string id = GetResearchUpgradeId(type);
    auto key = ViewOrigin->UpgradeLocalizations.find(id);
    // An empty id yields an empty key even if the map has an entry under it.
    return id.empty() || key == ViewOrigin->UpgradeLocalizations.end() ? std::string{} : key->second;
}

}  // namespace Tessarn
