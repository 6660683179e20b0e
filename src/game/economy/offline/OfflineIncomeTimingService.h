#pragma once
#include <cstdint>

#include "engine/core/Multicast.h"
#include "game/framework/services/Service.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// The length of the offline-income window: the default offline time plus the pets' card bonus.
class OfflineIncomeTimingService : public Service {
public:
    /// The remote configuration's "DefaultOfflineTimeSeconds" when it is a whole number, else the
    /// economy settings' `LocationOfflineIncomeRealSeconds`.
    std::int32_t DefaultOfflineTimeSeconds() const;
    float GetPetBonus(LocationType locationType) const {
        (void)locationType;
        return 0;  // UNBUILT
    }
    float FullOfflineSeconds(LocationType locationType) const {
        return static_cast<float>(DefaultOfflineTimeSeconds()) + GetPetBonus(locationType);
    }
    float OfflineSecondsWithoutBonus(LocationType) const { return static_cast<float>(DefaultOfflineTimeSeconds()); }

    /// Raised when the default offline time changes.
    engine::Multicast<> OnExtraTimeChanged;
};

}  // namespace Tessarn
