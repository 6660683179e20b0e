/*
 * Answers lookups on the tables of one location's economy and checks its quest rewards. Buildings
 * and interactable places name their kind by an economy id, so resolving one takes two searches:
 * name to entry, then id to kind record. Resolving a building also writes into the shared kind
 * record, while the upgrade ids are collected on first request and kept until cleared. A row that
 * cannot be found comes back as null or nullopt, so callers must test the result.
 */
#include "game/economy/files/LocationEconomy.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace Tessarn {

namespace {

constexpr std::int32_t kAnyPreset = -1;
constexpr std::int32_t kAnyPetNumber = -1;
constexpr std::int32_t kMostGemsForAQuest = 50;

// Appends to what the list already holds, so one list passed through several tables stays free of
// duplicates across them: upgrades a, b followed by b, c give a, b, c. The linear search keeps the
// order of first occurrence.
template <class T>
void AddUpgradeIds(std::vector<std::string>& ids, const std::vector<engine::Shared<T>>& records) {
    for (const auto& record : records)
        for (const auto& upgrade : record->Upgrades)
            if (std::find(ids.begin(), ids.end(), upgrade.Id) == ids.end()) ids.push_back(upgrade.Id);
}

// Leaves the match alone when no record fits and does not stop at the first hit, so the last
// record with the id wins, both within a table and over a match from an earlier call.
template <class T>
void MatchKind(engine::Shared<BaseBuildingEconomy>& match, const std::vector<engine::Shared<T>>& records,
               std::string_view economyId) {
    for (const auto& record : records)
        if (record->Id == economyId) match = record;
}

}  // namespace

std::vector<std::string> LocationEconomy::BuildingIds() const {
    std::vector<std::string> ids;
    for (const auto& building : BuildingEconomies) ids.push_back(building.Name);
    return ids;
}

std::vector<std::string> LocationEconomy::InteractablePlacesIds() const {
    std::vector<std::string> ids;
    for (const auto& place : InteractablePlaces) ids.push_back(place.Name);
    return ids;
}

std::vector<std::string> LocationEconomy::BuildingUpgradeIds() {
    // Empty stands for not collected yet, so a location without upgrades repeats the collection on
    // each call.
    if (_upgradeIds.empty()) CacheUpgradeIds();
    return _upgradeIds;
}

void LocationEconomy::CacheUpgradeIds() {
    _upgradeIds.clear();
    AddUpgradeIds(_upgradeIds, Services);
    AddUpgradeIds(_upgradeIds, Parking);
    AddUpgradeIds(_upgradeIds, Management);
    AddUpgradeIds(_upgradeIds, Vaults);
}

// Needed after the upgrades of a kind record change: BuildingUpgradeIds refills only an empty list
// and would otherwise keep returning the old ids.
void LocationEconomy::ClearCachedUpgradeIds() { _upgradeIds.clear(); }

std::optional<std::string> LocationEconomy::GetLocationConstantValue(std::string_view key) const {
    const std::string* value = FindConstant(LocationConstants, key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

const InteractableObjectEconomy* LocationEconomy::GetInteractableEconomy(std::string_view interactableName) const {
    auto place = std::find_if(InteractablePlaces.begin(), InteractablePlaces.end(),
                              [&](const InteractablePlaceEconomy& p) { return p.Name == interactableName; });
    if (place == InteractablePlaces.end()) return nullptr;
    // The place holds just the id of its kind, hence this second search. The returned pointer
    // refers into InteractableObjects and is valid only while that vector is left unchanged.
    for (const auto& kind : InteractableObjects)
        if (kind.Name == place->EconomyId) return &kind;
    return nullptr;
}

const PetTaskEconomy* LocationEconomy::GetPetTaskEconomy(std::int32_t preset, std::int32_t level) const {
    return GetPetTaskEconomy(preset, level, *engine::Application::Current().Device().Chance);
}

const PetTaskEconomy* LocationEconomy::GetPetTaskEconomy(std::int32_t preset, std::int32_t level,
                                                         platform::Random& random) const {
    if (PetProgression.empty()) return nullptr;
    const PetProgressionEconomy* progression = nullptr;
    if (preset != kAnyPreset)
        for (const auto& candidate : PetProgression)
            if (candidate.Preset == preset) {
                progression = &candidate;
                break;
            }
    // Reached for -1 and for a preset that no row has. Each such call draws anew, so asking for
    // levels 1 and 2 in turn may read two different progressions. The draw is used directly as an
    // index and must stay below the size; a matched preset uses no draw.
    if (!progression)
        progression = &PetProgression[static_cast<std::size_t>(
            random.Range(0, static_cast<std::int32_t>(PetProgression.size())))];
    // Levels must match exactly, with no fallback to the nearest: with rows for 1, 2 and 3, level
    // 4 gives null.
    for (const auto& task : progression->LevelTasks)
        if (task.Level == level) return &task;
    return nullptr;
}

const PetGenerationEconomy* LocationEconomy::GetPetGenerationEconomy(std::int32_t checkInNumber) const {
    if (PetGeneration.empty()) return nullptr;
    // The exact number gets a full pass of its own, so it wins even when the -1 row stands earlier
    // in the table. With rows 1, -1, 2, check-in 2 gives row 2 and check-in 5 gives the -1 row;
    // with rows 1, 2, 3, check-in 5 gives row 3.
    for (const auto& row : PetGeneration)
        if (row.PetNumber == checkInNumber) return &row;
    for (const auto& row : PetGeneration)
        if (row.PetNumber == kAnyPetNumber) return &row;
    return &PetGeneration.back();
}

std::vector<BuildingType> LocationEconomy::GetServiceBuildingTypes() const {
    std::vector<BuildingType> types;
    for (const auto& service : Services)
        if (std::find(types.begin(), types.end(), service->Type) == types.end()) types.push_back(service->Type);
    return types;
}

std::optional<LocationBuilding> LocationEconomy::GetLocationBuilding(std::string_view buildingName) {
    auto entry = std::find_if(BuildingEconomies.begin(), BuildingEconomies.end(),
                              [&](const BuildingEconomy& b) { return b.Name == buildingName; });
    if (entry == BuildingEconomies.end()) return std::nullopt;

    LocationBuilding building{std::string(buildingName), {}, entry->StartLevel};
    // The order of these calls sets the precedence when an id occurs in several tables: a vault
    // replaces a management record, which replaces a service, which replaces parking.
    MatchKind(building.Economy, Parking, entry->EconomyId);
    MatchKind(building.Economy, Services, entry->EconomyId);
    MatchKind(building.Economy, Management, entry->EconomyId);
    MatchKind(building.Economy, Vaults, entry->EconomyId);
    // A building whose kind record is missing is a designer error: it is left out, not half made.
    if (!building.Economy) {
        engine::Log::Error("[Economy] LocationEconomy {}: building \"{}\" names the missing kind \"{}\"", LocationId,
                           entry->Name, entry->EconomyId);
        return std::nullopt;
    }
    // The record is shared, not copied, so two buildings naming the same kind get the same object,
    // and its levels are those of whichever was resolved last.
    building.Economy->Levels = entry->Levels;
    return building;
}

int LocationEconomy::EconomySanityCheck() const {
    int faults = 0;
    for (const auto& quest : Quests) {
        const auto& rewards = quest.RewardArray.GetArray();
        // Only the first reward is examined. The empty test must come first, because front() on an
        // empty array is undefined.
        if (rewards.empty() || rewards.front()->Amount() == 0) {
            engine::Log::Error("[Economy] Check reward for quest {}. It's 0 ", quest.QuestID);
            ++faults;
            continue;
        }
        auto currency = rewards.front().Cast<CurrencyRewardEntity>();
        // The cast gives nothing for a reward that is not a currency, which then passes. The limit
        // itself is allowed: 50 gems pass, 51 count as a fault.
        if (currency && currency->Type == CurrencyType::Hard && currency->Amount() > kMostGemsForAQuest) {
            engine::Log::Error("[Economy] Check reward for quest {}. It's {} gems", quest.QuestID, currency->Amount());
            ++faults;
        }
    }
    return faults;
}

// The cached upgrade ids are not registered, since they are derived from the four kind tables.
void LocationEconomy::Describe(engine::ClassBuilder<LocationEconomy>& c) {
    c.Field<&LocationEconomy::LocationId>("LocationId")
        .Field<&LocationEconomy::BuildingEconomies>("BuildingEconomies")
        .Field<&LocationEconomy::InteractableObjects>("InteractableObjects")
        .Field<&LocationEconomy::InteractablePlaces>("InteractablePlaces")
        .Field<&LocationEconomy::Services>("Services")
        .Field<&LocationEconomy::Management>("Management")
        .Field<&LocationEconomy::Vaults>("Vaults")
        .Field<&LocationEconomy::Parking>("Parking")
        .Field<&LocationEconomy::Quests>("Quests")
        .Field<&LocationEconomy::Dialogues>("Dialogues")
        .Field<&LocationEconomy::GuestSpawnData>("GuestSpawnData")
        .Field<&LocationEconomy::LocationConstants>("LocationConstants")
        .Field<&LocationEconomy::LocationVolunteers>("LocationVolunteers")
        .Field<&LocationEconomy::PetProgression>("PetProgression")
        .Field<&LocationEconomy::PetGeneration>("PetGeneration");
}

}  // namespace Tessarn
