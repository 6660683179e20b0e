/*
 * Checks a location's use places against its economy records and, when a scene path is given,
 * against the scene's JSON. Two walks fill one ScenePlaces: Collect gathers view ids and waypoint
 * names and opens instanced templates, and CollectSpots runs on each opened tree to learn at which
 * upgrade level a view appears. The scene is read in full before the places are checked, because a
 * view or waypoint may sit in any of the templates. Faults are logged and checking goes on.
 */
#include "tools/content/PlaceRules.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "game/economy/files/LocationEconomy.h"

namespace content {

namespace fs = std::filesystem;
using namespace Tessarn;

namespace {

/// Where a use-place view stands in its building: in the state that a level of an upgrade shows,
/// or (no upgrade) wherever the built building shows it.
struct PlaceSpot {
    // Both fields at their defaults stand for "with its building". The comparison covers both, so
    // level 2 of one upgrade does not equal level 2 of another.
    std::string UpgradeId;
    int Level = 0;

    bool operator==(const PlaceSpot&) const = default;
};

/// The use-place view ids and waypoint names of a scene template and every template it instances.
struct ScenePlaces {
    std::set<std::string> ViewIds;
    std::set<std::string> Waypoints;
    std::map<std::string, PlaceSpot> Spots;
};

/// The use-place views and upgrade states of one building, with paths from the building's root as
/// the upgrade views name their states.
struct BuildingScope {
    std::vector<std::pair<std::string, PlaceSpot>> States;
    std::vector<std::pair<std::string, std::string>> Views;

    // Must run after the whole building is walked, since a view can come before the upgrade whose
    // state shows it.
    void Resolve(ScenePlaces& scene) const {
        for (const auto& [id, path] : Views) {
            PlaceSpot spot;
            // The added slash keeps state "Stage1" from claiming a view at "Stage10/Bed". When
            // several states match, the last one collected wins; when none does, the spot stays at
            // its default.
            for (const auto& [state, at] : States)
                if (path == state || path.starts_with(state + "/")) spot = at;
            scene.Spots[id] = spot;
        }
    }
};

const nlohmann::json* Component(const nlohmann::json& node, const char* name) {
    auto components = node.find("components");
    if (components == node.end() || !components->is_object()) return nullptr;
    auto found = components->find(name);
    return found != components->end() && found->is_object() ? &*found : nullptr;
}

void CollectSpots(const nlohmann::json& node, const std::string& path, BuildingScope* scope, ScenePlaces& scene) {
    if (!node.is_object()) return;
    std::optional<BuildingScope> own;
    std::string at = path;
    // A building node opens its own scope and restarts the path, so a building nested in another
    // keeps its views and states apart. The scope lives in this call's frame, so the pointer given
    // to the children is valid only until the call returns.
    if (Component(node, "BuildingView")) {
        own.emplace();
        scope = &*own;
        at.clear();
    }
    if (const auto* upgrade = Component(node, "BuildingUpgradeView"); upgrade && scope) {
        const std::string id = upgrade->value("Id", std::string());
        // The position in the list is the level: index 0 is level 1. An entry that is not a string
        // is skipped but still uses up its number.
        if (auto states = upgrade->find("States"); states != upgrade->end() && states->is_array())
            for (std::size_t i = 0; i < states->size(); ++i)
                if ((*states)[i].is_string())
                    scope->States.push_back({(*states)[i].get<std::string>(), {id, static_cast<int>(i) + 1}});
    }
    // A view outside a building gets no spot, which later leaves its place out of the level
    // comparison.
    if (const auto* view = Component(node, "InteractableObjectView"); view && scope)
        if (auto id = view->find("Id"); id != view->end() && id->is_string()) scope->Views.push_back({id->get<std::string>(), at});
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) {
            const std::string name = child.is_object() ? child.value("name", std::string()) : std::string();
            CollectSpots(child, at.empty() ? name : at + "/" + name, scope, scene);
        }
    if (own) own->Resolve(scene);
}

std::string Describe(const PlaceSpot& spot) {
    if (spot.UpgradeId.empty()) return "with its building";
    return "from level " + std::to_string(spot.Level) + " of \"" + spot.UpgradeId + "\"";
}

// Visits nested values of any key, not just child nodes, so a view component written inside an
// override is found as well as one in a components map.
void Collect(const nlohmann::json& node, const fs::path& root, ScenePlaces& scene, std::set<std::string>& visited) {
    if (node.is_object()) {
        if (auto view = node.find("InteractableObjectView"); view != node.end() && view->is_object())
            if (auto id = view->find("Id"); id != view->end() && id->is_string()) scene.ViewIds.insert(id->get<std::string>());
        // Cutting 10 characters removes "Waypoints/": the key "Waypoints/Place.Bed1" is stored as
        // "Place.Bed1", the form the place check looks up.
        if (auto overrides = node.find("overrides"); overrides != node.end() && overrides->is_object())
            for (const auto& [key, value] : overrides->items())
                if (key.starts_with("Waypoints/") && value.is_object() && value.contains("MapWaypoint"))
                    scene.Waypoints.insert(key.substr(10));
        // The insert both tests and marks the path, so a template is opened once and templates
        // that instance each other cannot recurse forever.
        if (auto path = node.find("template"); path != node.end() && path->is_string() && visited.insert(*path).second) {
            std::ifstream in(root / (path->get<std::string>() + ".json"));
            // With exceptions off, a missing or malformed file gives a discarded value, and the
            // template then adds nothing.
            nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
            if (!tree.is_discarded()) {
                CollectSpots(tree, std::string(), nullptr, scene);
                Collect(tree, root, scene, visited);
            }
        }
    }
    if (node.is_structured())
        for (const auto& child : node) Collect(child, root, scene, visited);
}

/// The upgrades of the kind record that a building of the location names, or none.
const std::vector<BuildingUpgradeEconomy>* UpgradesOf(const LocationEconomy& economy, const std::string& buildingId) {
    // Null means that no building has this name. A building whose record is not in the four lists
    // gives an empty list instead, so the caller can log the two cases differently.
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
    // Static, so the returned pointer stays valid after the call.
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
    // Without a scene path this stays empty and the scene rules are skipped. With a path whose
    // file cannot be parsed, it holds empty sets, so each place is logged as lacking its view and
    // its walking node.
    std::optional<ScenePlaces> scene;
    if (!scenePath.empty()) {
        scene.emplace();
        std::set<std::string> visited{scenePath};
        std::ifstream in(fs::path(assetsRoot) / (scenePath + ".json"));
        nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
        if (!tree.is_discarded()) {
            CollectSpots(tree, std::string(), nullptr, *scene);
            Collect(tree, assetsRoot, *scene, visited);
        }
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
            // Level 0 is accepted and asks for no upgrade level: for an upgrade with three levels,
            // 0 to 3 pass.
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
        // A place opens at a level of its upgrade; its view must appear at that same level, or a
        // building shows a place nobody may use, or hides one that pets are sent to.
        if (auto spot = scene->Spots.find(place.Name); spot != scene->Spots.end()) {
            // A required level of 0 means the place opens with its building, even if an upgrade is
            // named. If a place requires level 2 of "Beds" but its view lies under the third
            // state, level 2 is compared with level 3 and logged.
            const PlaceSpot opens = place.OriginBuildingUpgradeRequiredLevel > 0
                                        ? PlaceSpot{place.OriginBuildingUpgradeId, place.OriginBuildingUpgradeRequiredLevel}
                                        : PlaceSpot{};
            if (!(spot->second == opens))
                engine::Log::Error("{}: it opens {}, but its view shows {}", at, Describe(opens), Describe(spot->second));
        }
    }
}

}  // namespace content
