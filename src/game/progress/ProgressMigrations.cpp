/*
 * Converts a loaded save in place, step by step, according to the version that last ran with it.
 * Each conversion first asks IsOlderThan whether the save predates its change and otherwise leaves
 * the data untouched. One works on the whole progress, the other two on a single location. None of
 * them stores a new version or writes the save, so that stays with the caller.
 */
#include "game/progress/ProgressMigrations.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/progress/AppVersion.h"

namespace Tessarn::ProgressMigrations {

// An empty previous version counts as not older, so progress without a recorded version is not
// converted.
bool IsOlderThan(std::string_view previousVersion, std::string_view version) {
    return !previousVersion.empty() && Utils::CompareVersion(previousVersion, version) == -1;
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
    // What telling the purchase service does to the saved state, also when it is not there.
    location.LocationState = LocationState::AvailableForPurchase;
    // Called after the state is set, so the callback finds the location already purchasable, and
    // an empty callback leaves the same state behind.
    if (offerForPurchase) offerForPurchase("Location2");
}

// The cap only lowers values: a pet at level 12 of 15 becomes 9 of 9, while one at level 4 of 7
// stays as it is. Null entries are skipped.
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
            auto existing = model.Buildings.find("Service_Vault");
            if (existing != model.Buildings.end() && existing->second) {
                // A vault the player has already keeps its record; the safe level moved into it is
                // the higher of the two, so nothing bought is lost.
                auto& safeLevel = existing->second->Upgrades.try_emplace("L1_Manager_Safe", level).first.value();
                // With a safe at level 5 in the manager and 3 in the vault, the vault ends at 5.
                // If the vault had no safe entry, try_emplace has just added the manager's level
                // and the maximum changes nothing.
                safeLevel = std::max(safeLevel, level);
            } else {
                // Also reached when the "Service_Vault" key exists with a null record, which
                // insert_or_assign then replaces.
                auto vault = engine::MakeShared<BuildingModel>();
                vault->Level = 1;
                vault->Upgrades.insert({"L1_Manager_Safe", level});
                model.Buildings.insert_or_assign("Service_Vault", vault);
            }
            // Removing the entry is what makes a second run find nothing to move.
            upgrades.erase("L1_Manager_Safe");
        }
    }

    for (auto& [id, building] : model.Buildings) {
        if (!building || !building->ResearchId || building->ResearchId->empty() || building->ResearchEndUnixTime == 0)
            continue;
        // The end time is now keyed by research id. The old pair is cleared afterwards, so a later
        // run cannot overwrite the table with it.
        building->ResearchesEndUnixTime.insert_or_assign(*building->ResearchId, building->ResearchEndUnixTime);
        building->ResearchId.reset();
        building->ResearchEndUnixTime = 0;
    }
}

}  // namespace Tessarn::ProgressMigrations
