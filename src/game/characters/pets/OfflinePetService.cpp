/*
 * Works out how much the pets' building tasks progressed over an elapsed time and adds it to their
 * records. GetCalculationDataList gathers one set of figures per building and task from the
 * building's stats, its places and its volunteers. ProduceOfflineBonus turns these into a total
 * number of uses, limited by either the places or the pets, and splits it among tasks and evenly
 * among pets. The two efficiency constants are cached members that feed both steps. Init must run
 * first, since it looks up the services used here.
 */
#include "game/characters/pets/OfflinePetService.h"

#include <cmath>

#include "game/characters/pets/EnumUtils.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharacterUpgradeSystem.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/staff/VolunteerCharactersSystem.h"
#include "game/economy/files/ConstantReader.h"
#include "game/economy/files/EconomyConstants.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/services/Get.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/cards/Card.h"
#include "game/progression/cards/VolunteerCardService.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/useplaces/InteractableObject.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"

namespace Tessarn {

namespace {

// Turns NaN and infinity into 0, so the divisions by zero that ProduceOfflineBonus can meet add
// nothing to a pet's saved progress.
float NumberOrZero(double value) { return std::isfinite(value) ? static_cast<float>(value) : 0.0f; }

}  // namespace

const Card* OfflinePetService::CardOfType(CardType type) const {
    if (!_cards) return nullptr;
    for (const auto& card : _cards->Cards())
        if (card && card->CardType() == type) return card.Get();
    return nullptr;
}

// A service that is not found leaves its pointer null, so the methods below test each pointer
// before using it.
void OfflinePetService::Init() {
    _pets = Get::Service<PetCharactersSystem>();
    _upgrades = Get::Service<PetCharacterUpgradeSystem>();
    _buildings = Get::Service<BuildingsSystem>();
    _places = Get::Service<InteractableObjectsSystem>();
    _volunteers = Get::Service<VolunteerCharactersSystem>();
    _cards = Get::Service<VolunteerCardService>();
    _locationLoadService = Get::Service<LocationLoadService>();
    Subscribe<EventLocationLoaded>(engine::Bind<&OfflinePetService::OnLocationLoaded>(this));
}

void OfflinePetService::OnLocationLoaded(const EventLocationLoaded&) { CacheConstants(); }

void OfflinePetService::CacheConstants() {
    const auto* economy = _locationLoadService ? _locationLoadService->CurrentLocationEconomy().Get() : nullptr;
    if (!economy) return;
    const auto info = _locationLoadService->CurrentLocationInfo();
    const std::string file = info ? info->Economy + ".json" : std::string("the location's economy file");
    // A constant that gives no value leaves its member untouched, so a figure read for an earlier
    // location stays in use.
    const auto read = [&](std::string_view key, float& into) {
        if (const auto value = ReadNumberConstant(economy->GetLocationConstantValue(key), file, key, false,
                                                  "the pets' progress while away keeps its last figure"))
            into = static_cast<float>(*value);
    };
    read(LocationConstant::VolunteersEfficiency, _volunteersEfficiency);
    read(LocationConstant::PetsEfficiency, _petsEfficiency);
}

std::vector<PetOfflineCalculationData> OfflinePetService::GetCalculationDataList() const {
    std::vector<PetOfflineCalculationData> list;
    if (!_buildings || !_places) return list;
    for (const PetTaskType task : EnumUtils::GetPetTasksIncreasedByBuilding()) {
        // The answer of PetTaskToBuildingStat can be ignored, because the five tasks in this list
        // all have a building stat. A pill task added to the list would leave stat at its zero
        // value.
        BuildingStatType stat{};
        EnumUtils::PetTaskToBuildingStat(task, stat);
        _buildings->ForeachBuilding([&](const std::string& buildingId, Building& building) {
            if (!building.IsOpenAndReadyForInteractions()) return;
            // A building without this stat, or with one of practically 0, would add nothing to the
            // task. A building that raises several tasks gets one entry for each of them.
            const auto increase = building.GetStatValue(stat);
            if (!increase || std::abs(*increase) < 1e-6f) return;
            // A building that serves no pet (no places of its kind) has nothing to count.
            const auto places = _places->GetInteractablesForService(building.EconomyId);
            if (!places) return;
            PetOfflineCalculationData data;
            data.TaskType = task;
            data.StatIncreasePerInteraction = *increase;
            data.VolunteerEfficiency = _volunteersEfficiency;
            data.PetsEfficiency = _petsEfficiency;
            engine::Shared<InteractableObject> first;
            for (const auto& place : *places) {
                PetTaskType served{};
                if (!EnumUtils::TryGetPetTaskAfterInteraction(place->ActionType, served) || served != task) continue;
                // The first place serving the task, purchased or not, supplies the duration and
                // the dirt chance for the building's whole entry. Only purchased places are
                // counted.
                if (!first) first = place;
                if (place->IsPurchased) ++data.InteractablesPurchased;
            }
            // The place's own duration takes precedence over the building's ServiceDuration stat;
            // with neither, the time is 0.
            data.InteractionTime = first && first->CustomInteractionDuration
                                       ? *first->CustomInteractionDuration
                                       : building.GetStatValue(BuildingStatType::ServiceDuration).value_or(0.0f);
            data.PollutionChance = first ? first->DirtyChance : 0.0f;
            data.CleaningTime = building.GetStatValue(BuildingStatType::CleanDuration).value_or(0.0f);
            if (_volunteers) {
                const auto shifts = _volunteers->VolunteersByBuildings().find(buildingId);
                if (shifts != _volunteers->VolunteersByBuildings().end()) {
                    // Every shift counts here, while the cleaning speed below sums only the shifts
                    // whose card is found.
                    data.ShiftsCount = static_cast<std::int32_t>(shifts->second.size());
                    for (const auto& shift : shifts->second)
                        if (const Card* card = CardOfType(shift.CardType)) data.VolunteerCleaningSpeed += card->UnlockSpeed();
                }
            }
            list.push_back(data);
        });
    }
    return list;
}

void OfflinePetService::ProduceOfflineBonus(std::int64_t elapsed) {
    // Read again here, so the result does not depend on the location-loaded event having reached
    // this service first.
    CacheConstants();
    if (!_pets) return;
    const auto& pets = _pets->PetCharacters();
    const auto n = static_cast<std::int64_t>(pets.size());
    const auto figures = GetCalculationDataList();
    double a = 0, t = 0;
    std::int64_t p = 0;
    for (const auto& d : figures) {
        a += d.GetCapacity();
        // Weighted by purchased places, so t / p is the average use time: 2 places of 20 and 3 of
        // 30 give 130 / 5 = 26.
        t += static_cast<double>(d.InteractionTime) * d.InteractablesPurchased;
        p += d.InteractablesPurchased;
    }
    const double e = static_cast<double>(elapsed);
    // What the places, their cleaning and the volunteers allow, and what n pets, each busy for the
    // average use, can use.
    const double byPlaces = a * e;
    // With 4 pets, an elapsed time of 1000, an average use of 26 and an efficiency of 0.5, this is
    // 0.5 * (4000 / 26), about 77 uses. With no purchased place, t / p is 0 / 0 and the result is
    // NaN.
    const double byPets = _petsEfficiency * (static_cast<double>(n * elapsed) / (t / static_cast<double>(p)));
    // A comparison with NaN is false, so a NaN in byPets is taken over into uses and ends as 0 in
    // NumberOrZero.
    const double uses = byPlaces < byPets ? byPlaces : byPets;
    for (const auto& pet : pets) {
        if (!pet || !pet->Model) continue;
        for (const PetTaskType task : EnumUtils::GetPetTasksIncreasedByBuilding()) {
            // Because byPlaces is a * e, the inner factor comes down to this entry's capacity
            // divided by a, its share of all uses. With capacities of 0.02 and 0.03, an elapsed
            // time of 1000 and 50 uses, the first entry gets 0.4 of them, 20 uses. Split among 4
            // pets that is 5 each, and a stat increase of 3 adds 15. An elapsed time of 0 makes
            // the share NaN, which counts as 0.
            double sum = 0;
            for (const auto& d : figures)
                if (d.TaskType == task)
                    sum += NumberOrZero(uses * ((d.GetCapacity() / byPlaces) * e) / static_cast<double>(n) *
                                        d.StatIncreasePerInteraction);
            // Only tasks the pet already has are raised; a missing one is not created. The sum is
            // added without a cap here.
            auto found = pet->Model->Tasks.find(task);
            if (found != pet->Model->Tasks.end()) found.value() += static_cast<float>(sum);
        }
        // Called after all the tasks are raised, so the check sees the pet's full progress.
        if (_upgrades) _upgrades->CheckReadyForUpgrade(*pet);
    }
}

}  // namespace Tessarn
