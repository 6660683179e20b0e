#include "game/progress/ProgressMigrations.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/progress/AppVersion.h"

namespace Tessarn::ProgressMigrations {

bool IsOlderThan(std::string_view previousVersion, std::string_view version) {
    return !previousVersion.empty() && CompareVersion(previousVersion, version) == -1;
}

void ValidateAllLocations_02(PlayerProgressData& progress, std::string_view previousVersion,
                             const std::function<void(const std::string&)>& offerForPurchase) {
    if (!IsOlderThan(previousVersion, "0.2")) return;
    auto found = progress.Locations.find("Location2");
    if (found == progress.Locations.end() || !found->second) return;
    LocationModel& location = *found->second;
    if (location.LocationState == LocationState::ComingSoon) location.LocationState = LocationState::AvailableForPurchase;
    const auto& modules = progress.CompletedTutorModules;
    if (std::find(modules.begin(), modules.end(), "TutorLocTransit") == modules.end()) return;
    if (offerForPurchase)
        offerForPurchase("Location2");
    else
        location.LocationState = LocationState::AvailableForPurchase;
}

void Validate_012(LocationModel& model, std::string_view previousVersion) {
    if (!IsOlderThan(previousVersion, "0.1.2")) return;
    constexpr std::int32_t kMaxPetLevel = 9;
    for (auto* list : {&model.Pets, &model.AdoptedPets}) {
        for (auto& pet : *list) {
            if (!pet) continue;
            pet->MaxLevel = std::min(pet->MaxLevel, kMaxPetLevel);
            pet->Level = std::min(pet->Level, kMaxPetLevel);
        }
    }
}

void ValidateLocationModel_02(LocationModel& model, std::string_view previousVersion) {
    if (!IsOlderThan(previousVersion, "0.2")) return;

    auto manager = model.Buildings.find("Service_Manager");
    if (manager != model.Buildings.end() && manager->second) {
        // Held by value: adding the vault below moves the map's entries.
        engine::Shared<BuildingModel> managerModel = manager->second;
        auto& upgrades = managerModel->Upgrades;
        auto safe = upgrades.find("L1_Manager_Safe");
        if (safe != upgrades.end()) {
            std::int32_t level = safe->second;
            if (model.Buildings.contains("Service_Vault")) {
                // Keep a vault the player already has; only the manager's old upgrade goes.
                engine::Log::Warning("{}: a vault exists already; the manager's safe upgrade is dropped",
                                     model.Id.value_or(""));
            } else {
                auto vault = engine::MakeShared<BuildingModel>();
                vault->Level = 1;
                vault->Upgrades.insert({"L1_Manager_Safe", level});
                model.Buildings.insert({"Service_Vault", vault});
            }
            upgrades.erase("L1_Manager_Safe");
        }
    }

    for (auto& [id, building] : model.Buildings) {
        if (!building || !building->ResearchId || building->ResearchId->empty() || building->ResearchEndUnixTime == 0)
            continue;
        building->ResearchesEndUnixTime.insert_or_assign(*building->ResearchId, building->ResearchEndUnixTime);
        building->ResearchId.reset();
        building->ResearchEndUnixTime = 0;
    }
}

}  // namespace Tessarn::ProgressMigrations
