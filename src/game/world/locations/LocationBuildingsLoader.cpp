/*
 * Walks the economy entries of a location, creates a building for each, and ties it to its scene
 * view and saved record. A list of views still without an entry shrinks along the way, and what is
 * left at the end is logged. A building without a view is still created and loaded.
 */
#include "game/world/locations/LocationBuildingsLoader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/progress/ProgressModel.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

void LocationBuildingsLoader::Load(LocationEconomy& locEco, LocationView& locView, LocationModel& locModel) {
    std::vector<BuildingView*> unmatched;
    for (const auto& view : locView.BuildingViews)
        if (auto* alive = view.TryGet()) unmatched.push_back(alive);

    for (const BuildingEconomy& entry : locEco.BuildingEconomies) {
        const std::optional<LocationBuilding> locBuilding = locEco.GetLocationBuilding(entry.Name);
        if (!locBuilding || !locBuilding->Economy) {
            engine::Log::Error("[Locations] Could not load building from id {}", entry.Name);
            // Skipping leaves any view of this building in the list, so it is named again in the
            // closing log line.
            continue;
        }
        const std::string& id = locBuilding->Id;
        auto found = std::find_if(unmatched.begin(), unmatched.end(), [&](BuildingView* v) { return v->BuildingId == id; });
        BuildingView* view = found == unmatched.end() ? nullptr : *found;

        if (engine::Shared<Building> building = _system.CreateBuilding(id, locBuilding->Economy, view)) {
            if (view) view->SetOrigin(building->GetViewOrigin());
            engine::Shared<BuildingModel>& model = locModel.Buildings[id];
            // A new record starts at the economy's start level; an existing one keeps its saved
            // level.
            if (!model) {
                model = engine::MakeShared<BuildingModel>();
                model->Level = locBuilding->StartLevel;
            }
            building->LoadFromModel(model);
            // With a start level of 0, a saved level of 0 closes the building and 1 opens it; a
            // start level of 1 opens it whatever was saved.
            if (locBuilding->StartLevel > 0 || model->Level > locBuilding->StartLevel)
                building->Open();
            else
                building->Close();
        }

        // Removed even when no building was created, so a second entry with the same id cannot
        // take this view. The iterator still holds, as the list has not changed since the search.
        if (view)
            unmatched.erase(found);
        else
            engine::Log::Error("[Locations] No matching view for building {}", id);
    }

    if (unmatched.empty()) return;
    std::string names;
    for (const BuildingView* view : unmatched) names += view->BuildingId + " | ";
    engine::Log::Error("[Locations] Not loaded views: {}", names);
}

}  // namespace Tessarn
