#include "tools/content/PlaceRules.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/core/Log.h"
#include "game/economy/files/LocationEconomy.h"

namespace content {

namespace fs = std::filesystem;
using namespace Tessarn;

namespace {

/// The use-place view ids and waypoint names of a scene template and every template it instances.
struct ScenePlaces {
    std::set<std::string> ViewIds;
    std::set<std::string> Waypoints;
};

void Collect(const nlohmann::json& node, const fs::path& root, ScenePlaces& scene, std::set<std::string>& visited) {
    if (node.is_object()) {
        if (auto view = node.find("InteractableObjectView"); view != node.end() && view->is_object())
            if (auto id = view->find("Id"); id != view->end() && id->is_string()) scene.ViewIds.insert(id->get<std::string>());
        if (auto overrides = node.find("overrides"); overrides != node.end() && overrides->is_object())
            for (const auto& [key, value] : overrides->items())
                if (key.starts_with("Waypoints/") && value.is_object() && value.contains("MapWaypoint"))
                    scene.Waypoints.insert(key.substr(10));
        if (auto path = node.find("template"); path != node.end() && path->is_string() && visited.insert(*path).second) {
            std::ifstream in(root / (path->get<std::string>() + ".json"));
            nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
            if (!tree.is_discarded()) Collect(tree, root, scene, visited);
        }
    }
    if (node.is_structured())
        for (const auto& child : node) Collect(child, root, scene, visited);
}

/// The upgrades of the kind record that a building of the location names, or none.
const std::vector<BuildingUpgradeEconomy>* UpgradesOf(const LocationEconomy& economy, const std::string& buildingId) {
    const BuildingEconomy* building = nullptr;
    for (const auto& entry : economy.BuildingEconomies)
        if (entry.Name == buildingId) building = &entry;
    if (!building) return nullptr;
    const std::vector<BuildingUpgradeEconomy>* found = nullptr;
    auto look = [&](const auto& records) {
        for (const auto& record : records)
            if (record && record->Id == building->EconomyId) found = &record->Upgrades;
    };
    look(economy.Services);
    look(economy.Management);
    look(economy.Vaults);
    look(economy.Parking);
    static const std::vector<BuildingUpgradeEconomy> kNone;
    return found ? found : &kNone;
}

}  // namespace

void CheckLocationPlaces(const std::string& file, const LocationEconomy& economy, const std::string& assetsRoot,
                         const std::string& scenePath) {
    std::set<std::string> kinds;
    for (const auto& kind : economy.InteractableObjects) {
        if (!kinds.insert(kind.Name).second)
            engine::Log::Error("{}: InteractableObjects: the kind \"{}\" repeats", file, kind.Name);
        if (kind.ActorType.empty())
            engine::Log::Error("{}: InteractableObjects/{}: no character may use it", file, kind.Name);
        if (kind.DirtyChance < 0 || kind.DirtyChance > 1)
            engine::Log::Error("{}: InteractableObjects/{}: DirtyChance {} is not from 0 to 1", file, kind.Name, kind.DirtyChance);
    }
    std::optional<ScenePlaces> scene;
    if (!scenePath.empty()) {
        scene.emplace();
        std::set<std::string> visited{scenePath};
        std::ifstream in(fs::path(assetsRoot) / (scenePath + ".json"));
        nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
        if (!tree.is_discarded()) Collect(tree, assetsRoot, *scene, visited);
    }
    std::set<std::string> names;
    for (const auto& place : economy.InteractablePlaces) {
        const std::string at = file + ": InteractablePlaces/" + place.Name;
        if (!names.insert(place.Name).second) engine::Log::Error("{}: InteractablePlaces: the place \"{}\" repeats", file, place.Name);
        if (!kinds.contains(place.EconomyId)) engine::Log::Error("{}: the kind \"{}\" does not exist", at, place.EconomyId);
        const auto* upgrades = UpgradesOf(economy, place.OriginBuildingId);
        if (!upgrades) {
            engine::Log::Error("{}: the building \"{}\" does not exist", at, place.OriginBuildingId);
        } else if (!place.OriginBuildingUpgradeId.empty()) {
            auto upgrade = std::find_if(upgrades->begin(), upgrades->end(),
                                        [&](const auto& u) { return u.Id == place.OriginBuildingUpgradeId; });
            if (upgrade == upgrades->end())
                engine::Log::Error("{}: the building \"{}\" has no upgrade \"{}\"", at, place.OriginBuildingId,
                                   place.OriginBuildingUpgradeId);
            else if (place.OriginBuildingUpgradeRequiredLevel < 0 ||
                     place.OriginBuildingUpgradeRequiredLevel > static_cast<int>(upgrade->Levels.size()))
                engine::Log::Error("{}: level {} of \"{}\" does not exist", at, place.OriginBuildingUpgradeRequiredLevel,
                                   place.OriginBuildingUpgradeId);
        }
        if (!scene) continue;
        if (!scene->ViewIds.contains(place.Name)) engine::Log::Error("{}: no InteractableObjectView of the scene has this Id", at);
        if (!scene->Waypoints.contains("Place." + place.Name)) engine::Log::Error("{}: no walking node is on the place", at);
    }
}

}  // namespace content
