#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/progress/ProgressModel.h"

namespace Tessarn {

class LocationsCacheSystem;
class ProgressStorageService;

/// Get-or-create access to the keyed parts of the progress, so that no feature meets a missing
/// entry. Created entries stay for good; no write is requested here.
class ProgressSurfingService : public Service {
public:
    void PreInit(EventVariable<int>& lockInteger) override;

    /// None before the storage has loaded.
    engine::Shared<PlayerProgressData> Progress() const;

    engine::Shared<LocationModel> GetOrCreateLocation(const std::string& locId);
    engine::Shared<CardModel> GetCard(CardType cardType);
    RewardItemState GetShopFreeItemState(const std::string& storeId);
    std::string GetMaxUnlockedLocationId() const;

    // The same rules on a given progress.
    static engine::Shared<LocationModel> GetOrCreateLocation(PlayerProgressData& progress, const std::string& locId,
                                                             LocationType type);
    static engine::Shared<CardModel> GetCard(PlayerProgressData& progress, CardType cardType);
    static RewardItemState GetShopFreeItemState(PlayerProgressData& progress, const std::string& storeId);
    static std::string GetMaxUnlockedLocationId(const PlayerProgressData& progress);

private:
    ProgressStorageService* _storage = nullptr;
    LocationsCacheSystem* _locations = nullptr;
};

}  // namespace Tessarn
