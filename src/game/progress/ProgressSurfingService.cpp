/*
 * Finds locations, cards and shop free items in the progress by their key, and adds a default
 * entry when there is none. The static overloads do the work on a progress handed in; the member
 * overloads take the loaded one from the storage service and forward to them. Those members
 * dereference Progress() without a test, so they may be called once a progress is loaded and not
 * before.
 */
#include "game/progress/ProgressSurfingService.h"

#include "game/framework/services/Get.h"
#include "game/progress/ProgressStorageService.h"
#include "game/world/locations/LocationsCacheSystem.h"

namespace Tessarn {

using engine::Shared;

// Both pointers are tested where they are used: without the storage there is no progress, and
// without the cache a new location is Regular.
void ProgressSurfingService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    _storage = Get::Service<ProgressStorageService>();
    _locations = Get::Service<LocationsCacheSystem>();
}

Shared<PlayerProgressData> ProgressSurfingService::Progress() const {
    return _storage ? _storage->ProgressData() : Shared<PlayerProgressData>();
}

// `type` counts on creation alone; a location already stored keeps the type it has.
Shared<LocationModel> ProgressSurfingService::GetOrCreateLocation(PlayerProgressData& progress,
                                                                  const std::string& locId, LocationType type) {
    auto found = progress.Locations.find(locId);
    if (found != progress.Locations.end() && found->second) return found->second;
    auto location = engine::MakeShared<LocationModel>();
    location->Id = locId;
    location->LocationType = type;
    // A key may be present with a null pointer, and that counts as missing. A plain insert would
    // leave the null in place; this replaces it.
    progress.Locations.insert_or_assign(locId, location);
    return location;
}

Shared<CardModel> ProgressSurfingService::GetCard(PlayerProgressData& progress, CardType cardType) {
    auto found = progress.Pets.find(cardType);
    if (found != progress.Pets.end() && found->second) return found->second;
    auto card = engine::MakeShared<CardModel>();
    card->CardType = cardType;
    progress.Pets.insert_or_assign(cardType, card);
    return card;
}

RewardItemState ProgressSurfingService::GetShopFreeItemState(PlayerProgressData& progress, const std::string& storeId) {
    // try_emplace leaves a stored state untouched, so a claimed item stays claimed, while an id
    // asked for the first time is stored as NotClaimed and returned as such.
    return progress.ShopFreeItems.try_emplace(storeId, RewardItemState::NotClaimed).first->second;
}

std::string ProgressSurfingService::GetMaxUnlockedLocationId(const PlayerProgressData& progress) {
    std::string result = "Location1";
    // A later match overwrites an earlier one, so the answer is the last match in the map's
    // iteration order, or "Location1" when nothing matches.
    for (const auto& [id, location] : progress.Locations)
        if (location && location->LocationState == LocationState::AvailableToVisit &&
            location->LocationType == LocationType::Regular)
            result = id;
    return result;
}

Shared<LocationModel> ProgressSurfingService::GetOrCreateLocation(const std::string& locId) {
    LocationType type = LocationType::Regular;
    if (_locations) {
        for (const auto& info : _locations->CachedLocations()) {
            if (info && info->Id == locId) {
                type = info->LocationType;
                break;
            }
        }
    }
    return GetOrCreateLocation(*Progress(), locId, type);
}

Shared<CardModel> ProgressSurfingService::GetCard(CardType cardType) { return GetCard(*Progress(), cardType); }

RewardItemState ProgressSurfingService::GetShopFreeItemState(const std::string& storeId) {
    return GetShopFreeItemState(*Progress(), storeId);
}

std::string ProgressSurfingService::GetMaxUnlockedLocationId() const { return GetMaxUnlockedLocationId(*Progress()); }

std::unique_ptr<Service> MakeProgressSurfingService() { return std::make_unique<ProgressSurfingService>(); }

}  // namespace Tessarn
